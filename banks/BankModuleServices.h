#pragma once
#include <string>

class EditSession;

// What the program exchange, the bank refresh and the bank lists' menus need of the bank
// window and of other subsystems. The windows' side links one to each session it wires.
class BankModuleServices {
public:
    virtual ~BankModuleServices() = default;
    static constexpr const char* Name = "BankModuleServices";
    // The one linked to session (a session wired without one stops the run).
    static BankModuleServices& Of(EditSession& session);
    // The bank lists' one-shot 500 ms exchange timer; its action clears ExchangeJustDone.
    virtual void TimerExStart() = 0;
    // Repaints every bank list of the bank view.
    virtual void RefreshAll() = 0;
    // Repaints the librarian panel's list of the current bank.
    virtual void PrgGridRefreshMe() = 0;
    // Marks the current bank on the librarian panel's bank buttons.
    virtual void UpdateCaptions() = 0;
    // A program command by code on a bank slot (copy 1, paste 4, save 5, load 6,
    // initialize 7, rename 9).
    virtual void ProgramListMenu(int code, int bank, int slot) = 0;
    // The library copy buffer's range text; empty when it holds nothing with a name.
    virtual std::string CopyRangeString(bool all) = 0;
    // The write window takes category as the one it will give the edit program.
    virtual void WriteDialogSetCategory(int category) = 0;
};
