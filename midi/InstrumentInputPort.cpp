/*
 * Takes packets from two MIDI input ports and passes them on. Each constructor installs a read
 * handler that wraps the packet in a one-element list for the virtual Event_Read. Instrument
 * packets go to MIDI_Module unchanged. Keyboard packets are cut to one message by ThruBytes and
 * sent on, and notes on the session's channel also reach the piano.
 */
#include "midi/InstrumentInputPort.h"
#include "midi/MidiInputTargets.h"
#include "model/EditSession.h"
#include "midi/MIDI_Module.h"
#include "midi/PlayState.h"
#include "platform/MidiStreamSplitter.h"
#include <algorithm>

InstrumentInputPort::InstrumentInputPort(EditSession& session, std::unique_ptr<platform::MidiInputPort> port)
    : session_(session), port_(std::move(port))
{
    port_->SetReadHandler([this](const Bytes& packet) { Event_Read({packet}); });
}

void InstrumentInputPort::Event_Read(const std::vector<Bytes>& packets)
{
    for (const Bytes& p : packets)
        MIDI_Module::SysexFilter(session_, p);
}

KeyboardInputPort::KeyboardInputPort(EditSession& session, std::unique_ptr<platform::MidiInputPort> port)
    : session_(session), port_(std::move(port))
{
    port_->SetReadHandler([this](const Bytes& packet) { Event_Read({packet}); });
}

Bytes KeyboardInputPort::ThruBytes(const Bytes& packet)
{
    // Needed before packet[0] is read below.
    if (packet.empty())
        return {};
    int len = platform::MidiStreamSplitter::MessageLength(packet[0]);
    if (len == 0)
        len = 3; // SysEx start or a stray byte: the first three bytes
    // C0 05 90 3C has a first message of two bytes, so C0 05 is returned and the rest dropped; a
    // lone 90 gives one byte.
    return Bytes(packet.begin(), packet.begin() + std::min<size_t>(size_t(len), packet.size()));
}

void KeyboardInputPort::Event_Read(const std::vector<Bytes>& packets)
{
    for (const Bytes& p : packets) {
        if (p.empty())
            continue;
        const uint8_t st = p[0];
        const Bytes thru = ThruBytes(p);
        // The low four bits of a channel message are its channel counted from 0, so 93 matches a
        // session channel of 3.
        const bool ownChannel = PlayState::VPiano_Win > 0 && st % 16 == session_.Channel();
        if (st >= 0xF1) {
            if (MIDI_Module::ClockOn)
                MIDI_Module::Send_Thru(thru);
        } else if (st >= 0x80 && st <= 0x8F) {
            MIDI_Module::Send_Thru(thru);
            // The note number is read from p[1], so a one-byte packet is passed on but not shown.
            if (ownChannel && p.size() >= 2 && MidiInputTargets::Installed())
                MidiInputTargets::Installed()->PianoNoteOff(p[1] & 0x7F);
        } else if (st >= 0x90 && st <= 0x9F) {
            MIDI_Module::Send_Thru(thru);
            if (ownChannel && p.size() >= 2 && MidiInputTargets::Installed())
                MidiInputTargets::Installed()->PianoNoteOn(p[1] & 0x7F);
        } else {
            MIDI_Module::Send_Thru(thru);
        }
    }
}
