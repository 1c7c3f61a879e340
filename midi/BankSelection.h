#pragma once
#include <functional>
#include <string>

class BankWindows;
class EditSession;

// The current bank and program: selecting one (and on the instrument), and the entry points
// into the bank window's views and the bank receive (told through the session's BankViews).
namespace BankSelection {

// Makes (bank, program) current and marks it in the bank window's lists; with send also
// selects it on the instrument (CC 32, program change) and requests its dump (05).
void SelectBankProgram(EditSession& session, int bank, int program, bool send);

// Selects a stored program on the instrument: bank select (CC 32), program change, status
// text, program request, program change again. Program -1 does nothing.
void SelectPrg(EditSession& session, int bank, int program);

// Receive one bank: the receive window, receiving kind bank + 1.
void ReceiveBank(BankWindows& windows, int bank);
void ShowBanks(BankWindows& windows);
void ShowLibrary(BankWindows& windows);
void ShowPhantoms(BankWindows& windows);
}
