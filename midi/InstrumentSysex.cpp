/*
 * Builds the dump requests sent to the instrument and sorts the SysEx messages that come back. A
 * request is logged and then sent through the session's way out; its answer later enters at
 * MIDIExclRec, which hands it to the program, panel or global reader by its command byte. A
 * device-inquiry reply takes a separate path and only produces a status text. Sending is kept
 * quiet for as long as a received message is being handled.
 */
#include "midi/InstrumentSysex.h"
#include "model/EditSession.h"
#include "model/MidiSetupState.h"
#include "model/ProgramDumps.h"
#include "model/StartValues.h"
#include "midi/OnLineState.h"
#include "model/ParameterPathsState.h"
#include "midi/InstrumentGlobals.h"
#include "midi/ProgramReceive.h"
#include "midi/MidiTrafficLog.h"

namespace InstrumentSysex {

namespace {
// Filling controls from received data must send nothing back; cleared on every way out.
struct SendSuppression {
    explicit SendSuppression(EditSession& session) : Session(session) { session.SetQuiet(1); }
    ~SendSuppression() { Session.SetQuiet(0); }
    EditSession& Session;
};
}

bool SkipNextDumpRequest(MidiSetupState& setup, bool on) { return setup.DumpSkip.Set(on); }

void DumpRequest(EditSession& session, int kind, int bank, int program)
{
    // The skip is used up before the kind is looked at, so a request of an unknown kind spends it
    // too.
    if (session.Setup().DumpSkip.Take())
        return;
    Bytes msg = Header(session.Model());
    switch (kind) {
    case CmdProgramRequest:
        msg.push_back(CmdProgramRequest);
        // The mask keeps both numbers in the 7 bits of a SysEx data byte. Bank 1, program 3 gives
        // F0 01 <model> 05 01 03 F7.
        msg.push_back(uint8_t(bank & 0x7F));
        msg.push_back(uint8_t(program & 0x7F));
        break;
    case CmdEditRequest:
    case CmdGlobalRequest:
        msg.push_back(uint8_t(kind));
        // The on-line test runs before the request goes out, so the Answered call for its reply
        // comes after it.
        OnLineState::OnLineTest(session.Reception(), session.EditorEvents());
        break;
    default:
        return;
    }
    msg.push_back(0xF7);
    // In the traffic log beside the answers: a request asked again shows as a repeated line.
    session.Out().LogSent(msg);
    session.Out().SendSysex(msg);
}

std::string OnLineText(const ProgramDumps& instrument, int model)
{
    const auto member = instrument.FamilyMember(model);
    return member ? "VUVI DADUR OROREDARAVE:  " + member->Name + " ON-LINE" : std::string();
}

void MIDIExclRec(EditSession& session, const Bytes& m)
{
    SendSuppression guard(session);
    if (m.size() < 4)
        return;
    // Must come before the model check: in this reply byte 2 is a device channel and not a model,
    // so the family lookup below could turn it away.
    if (m[3] == 0x06 && m[1] == 0x7E) {
        DeviceInq(session, m);
        return;
    }
    const int model = m[2];
    if (!session.Instrument().FamilyMember(model))
        return;
    switch (m[3]) {
    case CmdProgramDump:
        OnLineState::Answered(session.Reception());
        ProgramReceive::SoundDump(session, m);
        break;
    case CmdEditDump:
        OnLineState::Answered(session.Reception());
        ProgramReceive::PanelDump(session, m);
        break;
    case CmdGlobalDump:
        OnLineState::Answered(session.Reception());
        emit session.SetupOnLine(QString::fromStdString(OnLineText(session.Instrument(), model)));
        InstrumentGlobals::MainDump(session, m);
        break;
    default:
        break;
    }
}

std::optional<std::string> DeviceInqText(const ProgramDumps& instrument, const Bytes& m)
{
    // Byte 12 is the highest one read below, hence at least 13 bytes.
    if (m.size() < 13)
        return std::nullopt;
    // One byte holds both halves of the main version. 0x12 splits into 1 and 2 and reads "1.2", or
    // "2.1" for a member with VersionLowFirst.
    const int hi = m[10] >> 4, lo = m[10] & 0x0F;
    const auto member = instrument.FamilyMember(m[6]);
    if (!member)
        return std::string("Connected - Device Unknown");
    const std::string prefix = " ZOR - " + member->Name + " - Main Software version: ";
    const std::string main = member->VersionLowFirst ? std::to_string(lo) + "." + std::to_string(hi)
                                                     : std::to_string(hi) + "." + std::to_string(lo);
    return prefix + main + " Voice Software version: " + std::to_string(m[12]) + "." + std::to_string(m[11]);
}

void DeviceInq(EditSession& session, const Bytes& m)
{
    auto text = DeviceInqText(session.Instrument(), m);
    // A reply that is too short leaves the status line as it was; an unknown model still gets a
    // text.
    if (text)
        emit session.SetupStatus(QString::fromStdString(*text));
}

}
