#pragma once
#include "base/Bytes.h"
#include <string>

class EditSession;
class InstrumentOut;
class Program;

// Program dumps to the instrument: formatting, writing to a slot, sending to the edit buffer.
namespace ProgramSend {

// Program dump (for the model byte) of the program for slot (bank, program): 300 bytes for a
// 256-byte program.
Bytes FormatProgramDump(int model, const Program& program, int bank, int programNumber);
// Edit-buffer dump of the program: 298 bytes for a 256-byte program, logged as sent through out.
Bytes FormatProgramEdit(int model, InstrumentOut& out, const Program& program);

// Writes the program into a bank slot of the instrument and of the bank memory (a separate copy).
void WriteToSlot(EditSession& session, const Program& program, int bank, int programNumber);
// Writes it as WriteToSlot does; returns the slot and the program's name ("B 10 <name>").
std::string Transmit(EditSession& session, const Program& program, int bank, int programNumber);
// Sends the program to the instrument's edit buffer and copies it into the edit program;
// redisplay redraws the editor from it. The program may be the edit program itself.
void SendToEditBuffer(EditSession& session, const Program& program, bool redisplay);
// Puts a new program holding a copy of the given one into slot (bank, program) of the bank memory.
void PUSHpr(EditSession& session, const Program& program, int bank, int programNumber);
}
