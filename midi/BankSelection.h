#pragma once
#include <functional>
#include <string>

class EditSession;

// The current bank and program: selecting one (and on the instrument), and the entry points
// into the bank window's views and the bank receive.
namespace BankSelection {
struct State {
    bool BANK_WIN = false; // the bank window is open
};
extern State state;
inline bool& BANK_WIN = state.BANK_WIN;

// Windows owned elsewhere; app/ connects them. Empty: nothing is shown.
struct Hooks {
    std::function<void()> ShowReceive;      // the bank receive window
    std::function<void()> P08_SHOW_BANKS;
    std::function<void()> P08_SHOW_LIB;
    std::function<void()> P08_SHOW_PHAN;
};
Hooks& hooks();

// Makes (bank, program) current and marks it in the bank window's lists; with send also
// selects it on the instrument (CC 32, program change) and requests its dump (05).
void SelectBankProgram(EditSession& session, int bank, int program, bool send);

// Receive one bank: Receive_TYPE = bank + 1, then the receive window.
void P08_RECEIVE_BANK(int bank);
void P08_SHOW_BANKS();
void P08_SHOW_LIB();
void P08_SHOW_PHAN();
}
