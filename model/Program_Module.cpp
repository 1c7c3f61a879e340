/*
 * Keeps editor state for the whole process; BankCount gives the highest number, counted from 0, so
 * 3 means four banks.
 */
#include "model/Program_Module.h"
#include "edit/ModuleNew.h"

namespace Program_Module {
int Cur_SBn = 0;
int Cur_SPr = 0;
bool Receive_ON = false;
bool SeqEdit_Win = false;
int BankCount() { return ModuleNew::VIRIR_MODEL == 0x29 ? 3 : 2; }
}
