#pragma once
#include <functional>
#include <string>

class EditSession;

// The current bank and program: selecting one (and on the instrument), and the entry points
// into the bank window's views and the bank receive.
namespace BankSelection {
// Windows owned elsewhere; app/ connects them at start-up, and hooks() without them stops
// the run (a wiring fault).
class Hooks {
public:
    virtual ~Hooks() = default;
    virtual void ShowReceive() = 0; // the bank receive window
    // The bank window, switched to its bank, library or Phantom view first.
    virtual void P08ShowBanks() = 0;
    virtual void P08ShowLib() = 0;
    virtual void P08ShowPhan() = 0;
    // Whether the bank window of session has been made (hidden or shown).
    virtual bool BankWindowExists(EditSession& session) = 0;
};
void Connect(Hooks* windows);
Hooks* Connected();
Hooks& hooks();

// Makes (bank, program) current and marks it in the bank window's lists; with send also
// selects it on the instrument (CC 32, program change) and requests its dump (05).
void SelectBankProgram(EditSession& session, int bank, int program, bool send);

// Selects a stored program on the instrument: bank select (CC 32), program change, status
// text, program request, program change again. Program -1 does nothing.
void SelectPrg(EditSession& session, int bank, int program);

// Receive one bank: BankReceiveKind = bank + 1, then the receive window.
void P08ReceiveBank(EditSession& session, int bank);
void P08ShowBanks();
void P08ShowLib();
void P08ShowPhan();
}
