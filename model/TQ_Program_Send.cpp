#include "midi/ZZZZZ.h"
#include "model/TQ_Program.h"

void TQ_Program::sendEdit() { ZZZZZ::Send_Edit_Program(*this, true); }

std::string TQ_Program::Transmit(int bank, int program)
{
    ZZZZZ::Send_Write_Program(*this, bank, program);
    return std::string(1, char('A' + bank)) + " " + std::to_string(program + 1) + " " + Name();
}
