/*
 * Turns a program into a dump message for a bank slot or for the edit buffer, and sends it. Both
 * senders first build the message in the shared MIDIOutXBuffer, then update the copy held in
 * memory and the display, and transmit last.
 */
#include "midi/Debug.h"
#include "midi/ZZZZZ.h"
#include "model/Declaration_Module.h"
#include "midi/MIDI_Module.h"
#include "model/Program_Hooks.h"
#include "base/RuntimeErrors.h"
#include "model/TQ_Program.h"
#include "midi/ZOR_MIDI_Module.h"
#include "model/ZOR_Zip.h"

namespace ZZZZZ {

namespace {
Bytes packedData(const TQ_Program& program)
{
    // Checked before the dereference below. The senders format first, so a program without data
    // throws before a buffer, slot or edit program has changed.
    if (!program.Data)
        throw NilObjectException("ZZZZZ: the program has no parameter block");
    return ZOR_Zip::PackData(*program.Data);
}
}

Bytes Format_TQ_Program(const TQ_Program& program, int bank, int programNumber)
{
    Bytes msg = ZOR_MIDI_Module::Header();
    msg.push_back(ZOR_MIDI_Module::CmdProgramDump);
    // A data byte inside a system exclusive message must stay below 0x80, so only seven bits go
    // out: bank 130 would be sent as 2.
    msg.push_back(uint8_t(bank & 0x7F));
    msg.push_back(uint8_t(programNumber & 0x7F));
    Bytes packed = packedData(program);
    msg.insert(msg.end(), packed.begin(), packed.end());
    msg.push_back(0xF7);
    return msg;
}

Bytes Format_TQ_Program_Edit(const TQ_Program& program)
{
    Bytes msg = ZOR_MIDI_Module::Header();
    msg.push_back(ZOR_MIDI_Module::CmdEditDump);
    Bytes packed = packedData(program);
    msg.insert(msg.end(), packed.begin(), packed.end());
    msg.push_back(0xF7);
    Debug::LogSent(msg);
    return msg;
}

void PUSHpr(const TQ_Program& program, int bank, int programNumber)
{
    auto fresh = std::make_shared<TQ_Program>();
    fresh->CopyFrom(program);
    // The slot gets a new object, so holders of the old pointer keep the old program. at() throws
    // on a slot outside the table.
    Declaration_Module::ZID_PROG.at(size_t(bank)).at(size_t(programNumber)) = fresh;
}

void Send_Write_Program(const TQ_Program& program, int bank, int programNumber)
{
    Declaration_Module::MIDIOutXBuffer = Format_TQ_Program(program, bank, programNumber);
    PUSHpr(program, bank, programNumber);
    if (Program_Hooks::DisplayBanks)
        Program_Hooks::DisplayBanks();
    MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer);
}

void Send_Edit_Program(const TQ_Program& program, bool redisplay)
{
    Declaration_Module::MIDIOutXBuffer = Format_TQ_Program_Edit(program);
    if (!Declaration_Module::EVL_EDIT)
        Declaration_Module::EVL_EDIT = std::make_shared<TQ_Program>();
    Declaration_Module::EVL_EDIT->CopyFrom(program);
    if (redisplay)
        Declaration_Module::EVL_EDIT->Display(false);
    MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer);
}

}
