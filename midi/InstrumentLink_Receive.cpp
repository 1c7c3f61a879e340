#include "midi/InstrumentLink.h"
#include "midi/MidiTrafficLog.h"
#include "midi/InstrumentSysex.h"
#include "midi/MidiInputTargets.h"
#include "midi/PlayState.h"
#include "midi/ProgramReceive.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/Program.h"
#include "platform/MidiStreamSplitter.h"
#include <algorithm>

namespace {

// Received SysEx longer than this is not a message of the instrument: dropped
// rather than grown without end.
constexpr size_t SysexLimit = 1 << 20;

bool IsData(uint8_t b) { return b < 0x80; }

} // namespace

void InstrumentLink::HandOver()
{
    Bytes message;
    message.swap(sysexBuffer_); // the buffer starts empty for the next message
    InstrumentSysex::MIDIExclRec(session_, message);
}

// False when the pair could not be queued.
bool InstrumentLink::QueuePair()
{
    const int64_t number = int64_t(nrpn_.ParMsb) * 128 + nrpn_.ParLsb;
    const int64_t value = int64_t(nrpn_.ValMsb) * 128 + nrpn_.ValLsb;
    if (!receivedNrpns_.Add(number, value)) {
        // Full: apply what is queued now, in order, so nothing is lost.
        DrainQueue();
        if (!receivedNrpns_.Add(number, value))
            return false;
    }
    return true;
}

// One control change; false ends the handling of the packet.
bool InstrumentLink::ControlChange(int controller, int value)
{
    switch (controller) {
    case 99: nrpn_.ParMsb = value; break;
    case 98: nrpn_.ParLsb = value; break;
    case 6: nrpn_.ValMsb = value; break;
    case 38:
        pendingWork_ = 1;
        nrpn_.ValLsb = value;
        if (!QueuePair())
            return false;
        // A running timer is left to run: a burst is applied 10 ms after its first pair and
        // every 10 ms while it lasts, and arming costs nothing per pair. A pair that may be
        // alone waits for the end of its packet (InstrumentPacket).
        if (!alone_ && !parameterTimer_.isActive())
            parameterTimer_.start();
        break;
    case 32:
        if (value > RunState::BankBound)
            break; // no such bank in memory
        ProgramReceive::SetCurrentBank(session_.Reception(), session_.BankViews(), value);
        pendingWork_ = 2;
        parameterTimer_.start();
        break;
    default: break;
    }
    return true;
}

void InstrumentLink::ForgetNrpnNumber()
{
    nrpn_.ParMsb = 255;
    nrpn_.ParLsb = 255;
}

void InstrumentLink::Receive(const Bytes& packet)
{
    LogReceived(packet);
    if (packet.empty())
        return;
    EditSession& session = session_;
    const uint8_t st = packet[0];
    if (st >= 0xB0 && st <= 0xBF) {
        if (packet.size() > 3)
            Separate(packet);
        else if (packet.size() == 3 && IsData(packet[1]) && IsData(packet[2]))
            ControlChange(packet[1], packet[2]);
        return;
    }
    if (st >= 0xC0 && st <= 0xCF) {
        if (packet.size() >= 2 && IsData(packet[1])) {
            ProgramReceive::SetCurrentProgram(session.Reception(), packet[1]);
            pendingWork_ = 2;
            parameterTimer_.start();
        }
        return;
    }
    if (st >= 0x80 && st <= 0x8F) {
        if (packet.size() >= 2 && input_.PianoOpened() && st % 16 == session.Channel())
            input_.PianoNoteOff(session.EditorEvents(), packet[1] & 0x7F);
        return;
    }
    if (st >= 0x90 && st <= 0x9F) {
        if (packet.size() < 2)
            return;
        if (input_.PianoOpened() && st % 16 == session.Channel())
            input_.PianoNoteOn(session.EditorEvents(), packet[1] & 0x7F);
        if (input_.StepEditorOpen())
            input_.StepNote(session.EditorEvents(), packet[1] & 0x7F);
        return;
    }
    if (st == 0xF0) {
        sysexBuffer_ = packet;
        if (packet.back() == 0xF7)
            HandOver();
        else if (sysexBuffer_.size() > SysexLimit)
            sysexBuffer_.clear();
        return;
    }
    if (IsData(st) || st == 0xF7) {
        // Continues a message only while one is being gathered.
        if (sysexBuffer_.empty())
            return;
        if (sysexBuffer_.size() + packet.size() > SysexLimit) {
            sysexBuffer_.clear();
            return;
        }
        sysexBuffer_.insert(sysexBuffer_.end(), packet.begin(), packet.end());
        if (sysexBuffer_.back() == 0xF7)
            HandOver();
        return;
    }
    // MIDI start and stop, timing clock and everything else: no effect.
}

void InstrumentLink::InstrumentPacket(const Bytes& packet)
{
    // The timer gathers a burst. A value that arrives alone, with nothing received waiting
    // before it and nothing behind it at the port, is no burst: it is applied in the turn of the
    // event loop that brought it, without a timer and a turn of its own.
    alone_ = pendingWork_ == 0 && receivedNrpns_.Count() == 0 && !parameterTimer_.isActive();
    Receive(packet);
    if (!alone_)
        return;
    alone_ = false;
    if (pendingWork_ != 1 || receivedNrpns_.Count() == 0)
        return;
    if (InputArriving())
        parameterTimer_.start(); // more is coming: gathered as a burst
    else
        ParameterTimerAction();
}

void InstrumentLink::DeliverWaitingInput()
{
    if (BackEnd())
        BackEnd()->DeliverWaitingInput();
}

bool InstrumentLink::InputArriving() const { return !sysexBuffer_.empty() || (BackEnd() && BackEnd()->InputWaiting()); }

void InstrumentLink::Separate(const Bytes& packet)
{
    // Several messages in one packet; running status is resolved, so NRPN
    // groups sent as B0 63 00 62 2A 06 00 26 05 are read as four controllers.
    bool go = true;
    platform::MidiStreamSplitter splitter([&](const Bytes& m) {
        if (!go)
            return;
        if (m.size() == 3 && m[0] >= 0xB0 && m[0] <= 0xBF)
            go = ControlChange(m[1], m[2]);
        else if (m[0] != 0xF0)
            Receive(m);
    });
    splitter.Feed(packet); // a trailing incomplete message stays unsent
}

// ---- The received-parameter timer ----

void InstrumentLink::DrainQueue()
{
    EditSession& session = session_;
    // Sending stays off for the whole drain: a global pair in the middle must not switch it
    // back on for the pairs after it.
    const EditSession::QuietGuard quiet(session);
    while (receivedNrpns_.Count() > 0) {
        const int64_t n = receivedNrpns_.Number(0);
        const int64_t v = receivedNrpns_.Value(0);
        session.ReceiveNrpn(n, v);
        receivedNrpns_.Remove();
    }
}

void InstrumentLink::ParameterTimerAction()
{
    if (pendingWork_ == 1) {
        pendingWork_ = 0;
        DrainQueue();
    } else if (pendingWork_ == 2) {
        pendingWork_ = 0;
        EditSession& session = session_;
        const int bank = session.Reception().CurrentBank();
        const int program = session.Reception().CurrentProgram();
        if (bank >= 0 && bank <= RunState::BankBound && program >= 0 && program <= RunState::ProgramBound) {
            const auto& slot = session.Slot(bank, program);
            if (slot && slot->Data() && session.EditProgram())
                session.TakeProgram(*slot);
        }
    }
    parameterTimer_.stop();
}

// ---- The keyboard controller ----

Bytes InstrumentLink::ThruBytes(const Bytes& packet)
{
    if (packet.empty())
        return {};
    int len = platform::MidiStreamSplitter::MessageLength(packet[0]);
    if (len == 0)
        len = 3; // SysEx start or a stray byte: the first three bytes
    return Bytes(packet.begin(), packet.begin() + std::min<size_t>(size_t(len), packet.size()));
}

void InstrumentLink::ReceiveKeyboard(const Bytes& p)
{
    if (p.empty())
        return;
    const uint8_t st = p[0];
    const Bytes thru = ThruBytes(p);
    if (st >= 0xF1) {
        if (Ports().ClockOn)
            SendThru(thru);
        return;
    }
    SendThru(thru);
    if (p.size() >= 2)
        KeyboardNote(st, p[1]);
}

void InstrumentLink::KeyboardNote(int status, int data1)
{
    const bool ownChannel = input_.PianoOpened() && status % 16 == session_.Channel();
    if (!ownChannel)
        return;
    if (status >= 0x80 && status <= 0x8F)
        input_.PianoNoteOff(session_.EditorEvents(), data1 & 0x7F);
    else if (status >= 0x90 && status <= 0x9F)
        input_.PianoNoteOn(session_.EditorEvents(), data1 & 0x7F);
}
