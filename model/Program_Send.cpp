/*
 * Sends a program through MidiLinks, to the edit buffer or to a bank place.
 */
#include "model/MidiLinks.h"
#include "model/Program.h"

void Program::sendEdit()
{
    MidiLinks::SendEditProgram(*this);
}

std::string Program::Transmit(int bank, int program)
{
    MidiLinks::SendWriteProgram(*this, bank, program);
    // Bank 1, program 4 reads as B 5 and the name.
    return std::string(1, char('A' + bank)) + " " + std::to_string(program + 1) + " " + Name();
}
