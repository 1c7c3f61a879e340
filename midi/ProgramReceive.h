#pragma once
#include "base/Bytes.h"

class BankWindows;
class EditSession;
struct ModelProfile;
class ReceiveState;

namespace ProgramReceive {
// Highest user bank number of the served model.
int BankCount(const ModelProfile& served);
// The current slot changes here only.
// Makes bank current; a change is shown where the current bank is shown (through windows).
void SetCurrentBank(ReceiveState& reception, BankWindows& windows, int bank);
// The library's choice of bank: a change renames the bank lists' captions (through windows).
void ChooseCurrentBank(ReceiveState& reception, BankWindows& windows, int bank);
void SetCurrentProgram(ReceiveState& reception, int program);

// A received program dump (command 02): single receive or one step of a bank receive.
void SoundDump(EditSession& session, const Bytes& message);
// A received edit-buffer dump (command 03): becomes the edit program, then serves the
// pending destinations.
void PanelDump(EditSession& session, const Bytes& message);
// Text of the box shown for a dump of at most 15 bytes.
std::string ShortDumpText(const Bytes& message);
}
