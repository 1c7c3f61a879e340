#pragma once
#include <functional>
#include <string>

class EditSession;

// The current bank and program: selecting one (and on the instrument), and the entry points
// into the bank window's views and the bank receive.
namespace BankSelection {
// Windows owned elsewhere; the windows' side links them to each session it wires, and the
// selection reaches them through the session.
class Hooks {
public:
    virtual ~Hooks() = default;
    static constexpr const char* Name = "BankSelection::Hooks";
    // The ones linked to session (a session wired without them stops the run).
    static Hooks& Of(EditSession& session);
    virtual void ShowReceive() = 0; // the bank receive window
    // The bank window, switched to its bank, library or Phantom view first.
    virtual void ShowBanks() = 0;
    virtual void ShowLibrary() = 0;
    virtual void ShowPhantoms() = 0;
    // Whether the bank window of session has been made (hidden or shown).
    virtual bool BankWindowExists(EditSession& session) = 0;
};

// Makes (bank, program) current and marks it in the bank window's lists; with send also
// selects it on the instrument (CC 32, program change) and requests its dump (05).
void SelectBankProgram(EditSession& session, int bank, int program, bool send);

// Selects a stored program on the instrument: bank select (CC 32), program change, status
// text, program request, program change again. Program -1 does nothing.
void SelectPrg(EditSession& session, int bank, int program);

// Receive one bank: BankReceiveKind = bank + 1, then the receive window.
void ReceiveBank(EditSession& session, int bank);
void ShowBanks(EditSession& session);
void ShowLibrary(EditSession& session);
void ShowPhantoms(EditSession& session);
}
