#pragma once
#include <functional>
#include <memory>
#include <string>

class EditSession;
class Library_Class;

// Values and naming shared by the bank window, its lists, the write dialog, the bank search
// and the library; bank selection on the instrument and the bank entry points. It sits below
// banks/ and library/ because both use it.
namespace new_sup_module {
struct State {
    bool BANK_WIN = false; // the bank window is open
    // The program library of the run: made at start-up (its construction reads the auto-save
    // file), written back at quit (App's New_PLIB and PreSave_Lib).
    std::shared_ptr<Library_Class> PLIB;
};
extern State state;
inline bool& BANK_WIN = state.BANK_WIN;
inline std::shared_ptr<Library_Class>& PLIB = state.PLIB;

// Windows owned elsewhere; app/ connects them. Empty: nothing is shown.
struct Hooks {
    std::function<void()> ShowReceive;      // the bank receive window
    std::function<void()> P08_SHOW_BANKS;
    std::function<void()> P08_SHOW_LIB;
    std::function<void()> P08_SHOW_PHAN;
};
Hooks& hooks();

// The bank's letter: the character 65 + bank.
std::string FormatBank(int bank);
// One program, two neighbours (" and ") or a range ("... to "), each with its trimmed name.
std::string String_ProgramRange(const EditSession& session, int bank1, int program1, int bank2, int program2);
// The seven separators / \ | . , : ; become blanks; the result is trimmed.
std::string checkFileName(const std::string& name);

// Makes (bank, program) current and marks it in the bank window's lists; with send also
// selects it on the instrument (CC 32, program change) and requests its dump (05).
void SelectBankProgram(EditSession& session, int bank, int program, bool send);

// Receive one bank: Receive_TYPE = bank + 1, then the receive window.
void P08_RECEIVE_BANK(int bank);
void P08_SHOW_BANKS();
void P08_SHOW_LIB();
void P08_SHOW_PHAN();
}
