#pragma once

namespace Program_Module {
extern int Cur_SBn;       // bank of the current program (0 = A)
extern int Cur_SPr;       // program 0..127
extern bool Receive_ON;   // a bank receive is running
extern bool SeqEdit_Win;  // the step editor is open
// Highest user bank number of the served model.
int BankCount();
}
