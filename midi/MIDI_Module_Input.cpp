#include "model/RunState.h"
#include "model/EditSession.h"
#include "midi/MIDI_IO_Core.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiInputTargets.h"
#include "midi/Debug.h"
#include "midi/Program_Module.h"
#include "midi/InstrumentSysex.h"
#include "midi/PlayState.h"
#include "platform/MidiStreamSplitter.h"

namespace MIDI_Module {

namespace {

// Received SysEx longer than this is not a message of the instrument: dropped
// rather than grown without end.
constexpr size_t SysexLimit = 1 << 20;

void handOver(EditSession& session)
{
    Bytes message;
    message.swap(*sMIDIMes); // the buffer starts empty for the next message
    InstrumentSysex::MIDIExclRec(session, message);
}

// False when the pair could not be queued.
bool queuePair(EditSession& session)
{
    CreateQueue();
    const int64_t number = int64_t(PAR_MSB) * 128 + PAR_LSB;
    const int64_t value = int64_t(VAL_MSB) * 128 + VAL_LSB;
    if (!PRMC->Add(number, value)) {
        // Full: apply what is queued now, in order, so nothing is lost.
        MIDI_IO_Core::DrainQueue(session);
        if (!PRMC->Add(number, value))
            return false;
    }
    return true;
}

// One control change; false ends the handling of the packet.
bool controlChange(EditSession& session, int controller, int value)
{
    switch (controller) {
    case 99: PAR_MSB = value; break;
    case 98: PAR_LSB = value; break;
    case 6: VAL_MSB = value; break;
    case 38:
        PAR_ON = 1;
        VAL_LSB = value;
        if (!queuePair(session))
            return false;
        MIDI_IO_Core::ArmParTimer(session);
        break;
    case 32:
        if (value > RunState::BankBound)
            break; // no such bank in memory
        Program_Module::Cur_SBn = value;
        PAR_ON = 2;
        MIDI_IO_Core::ArmParTimer(session);
        break;
    default: break;
    }
    return true;
}

bool isData(uint8_t b) { return b < 0x80; }

} // namespace

void SysexFilter(EditSession& session, const Bytes& packet)
{
    Debug::LogReceived(packet);
    if (packet.empty())
        return;
    const uint8_t st = packet[0];
    MidiInputTargets* targets = MidiInputTargets::Installed();

    if (st >= 0xB0 && st <= 0xBF) {
        if (packet.size() > 3)
            SepMess(session, packet);
        else if (packet.size() == 3 && isData(packet[1]) && isData(packet[2]))
            controlChange(session, packet[1], packet[2]);
        return;
    }
    if (st >= 0xC0 && st <= 0xCF) {
        if (packet.size() >= 2 && isData(packet[1])) {
            Program_Module::Cur_SPr = packet[1];
            PAR_ON = 2;
            MIDI_IO_Core::ArmParTimer(session);
        }
        return;
    }
    if (st >= 0x80 && st <= 0x8F) {
        if (packet.size() >= 2 && PlayState::VPiano_Win > 0 && st % 16 == session.Channel() && targets)
            targets->PianoNoteOff(packet[1] & 0x7F);
        return;
    }
    if (st >= 0x90 && st <= 0x9F) {
        if (packet.size() < 2)
            return;
        if (PlayState::VPiano_Win > 0 && st % 16 == session.Channel() && targets)
            targets->PianoNoteOn(packet[1] & 0x7F);
        if (Program_Module::SeqEdit_Win && targets)
            targets->StepNote(packet[1] & 0x7F);
        return;
    }
    if (st == 0xFA) {
        Seq_Start_Stop(11);
        return;
    }
    if (st == 0xFC) {
        Seq_Start_Stop(10);
        return;
    }
    if (st == 0xF0) {
        sMIDIMes = std::make_shared<Bytes>(packet);
        if (packet.back() == 0xF7)
            handOver(session);
        else if (sMIDIMes->size() > SysexLimit)
            sMIDIMes->clear();
        return;
    }
    if (isData(st) || st == 0xF7) {
        // Continues a message only while one is being gathered.
        if (!sMIDIMes || sMIDIMes->empty())
            return;
        if (sMIDIMes->size() + packet.size() > SysexLimit) {
            sMIDIMes->clear();
            return;
        }
        sMIDIMes->insert(sMIDIMes->end(), packet.begin(), packet.end());
        if (sMIDIMes->back() == 0xF7)
            handOver(session);
        return;
    }
    // Timing clock and everything else: no effect.
}

void SepMess(EditSession& session, const Bytes& packet)
{
    // Several messages in one packet; running status is resolved, so NRPN
    // groups sent as B0 63 00 62 2A 06 00 26 05 are read as four controllers.
    bool go = true;
    platform::MidiStreamSplitter splitter([&](const Bytes& m) {
        if (!go)
            return;
        if (m.size() == 3 && m[0] >= 0xB0 && m[0] <= 0xBF)
            go = controlChange(session, m[1], m[2]);
        else if (m[0] != 0xF0)
            SysexFilter(session, m);
    });
    splitter.Feed(packet); // a trailing incomplete message stays unsent
}

} // namespace MIDI_Module
