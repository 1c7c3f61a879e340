/*
 * Builds program dumps, keeps the session in step with them and sends them to the instrument.
 * WriteToSlot updates a bank slot and SendToEditBuffer the edit program; both format the bytes
 * first, then change the session, then send.
 */
#include "midi/MidiTrafficLog.h"
#include "model/ProgramNameText.h"
#include "model/EditSession.h"
#include "midi/ProgramSend.h"
#include "base/RuntimeErrors.h"
#include "model/Program.h"
#include "midi/InstrumentSysex.h"
#include "model/SysexFormat.h"

namespace ProgramSend {

Bytes FormatProgramDump(int model, const Program& program, int bank, int programNumber)
{
    return SysexFormat::ProgramDump(model, program, bank, programNumber);
}

// The message is logged here, before the caller sends it; FormatProgramDump does not log.
Bytes FormatProgramEdit(int model, InstrumentOut& out, const Program& program)
{
    Bytes msg = SysexFormat::EditDump(model, program);
    out.LogSent(msg);
    return msg;
}

void PUSHpr(EditSession& session, const Program& program, int bank, int programNumber)
{
    // A fresh object, so later edits of program do not reach the slot.
    auto fresh = std::make_shared<Program>();
    fresh->CopyFrom(program);
    session.SetSlot(size_t(bank), size_t(programNumber), fresh);
}

void WriteToSlot(EditSession& session, const Program& program, int bank, int programNumber)
{
    const Bytes dump = FormatProgramDump(session.Model(), program, bank, programNumber);
    PUSHpr(session, program, bank, programNumber);
    session.Out().SendSysex(dump);
}

std::string Transmit(EditSession& session, const Program& program, int bank, int programNumber)
{
    WriteToSlot(session, program, bank, programNumber);
    // Bank 1, program 9 gives "B 10": letters start at A, shown numbers at 1.
    return std::string(1, char('A' + bank)) + " " + std::to_string(programNumber + 1) + " " + ProgramNameText::ShownUtf8(program.Name());
}

void SendToEditBuffer(EditSession& session, const Program& program, bool redisplay)
{
    const Bytes dump = FormatProgramEdit(session.Model(), session.Out(), program);
    session.TakeProgram(program, redisplay);
    session.Out().SendSysex(dump);
}

}
