/*
 * Passes a program on to MidiLinks, either as an edit or as a write to a given bank and program.
 */
#include "model/MidiLinks.h"
#include "model/TQ_Program.h"

void TQ_Program::sendEdit()
{
    MidiLinks::SendEditProgram(*this);
}

std::string TQ_Program::Transmit(int bank, int program)
{
    MidiLinks::SendWriteProgram(*this, bank, program);
    // Both numbers count from 0: bank 1 and program 4 read "B 5", then the name.
    return std::string(1, char('A' + bank)) + " " + std::to_string(program + 1) + " " + Name();
}
