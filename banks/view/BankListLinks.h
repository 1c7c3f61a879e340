#pragma once
#include <string>
#include <vector>

// What the bank lists reach outside this folder: the program drag controller, the slot and
// category menus and the end of an exchange. app/ implements it; the lists are made with it.
class BankListLinks {
public:
    virtual ~BankListLinks() = default;
    // Start a drag of the selected rows (answers whether it goes on and sets text), record the
    // row under a passing drag, complete a drop. The drop answers the row the dropping list
    // selects afterwards: -1 none, UserBanksPanel::KeepSelection to leave the list as it is.
    virtual bool DragRowPrg(const std::vector<int>& selected, std::string& text, int bank, int row) = 0;
    virtual void SourceB(int bank, int row) = 0;
    virtual int DropToBanks(const std::string& dragText, int bank) = 0;
    // Whether a drag text is one of the system's own; others are refused.
    virtual bool IsDragText(const std::string& text) = 0;
    // The names the picture of a started drag shows.
    virtual std::vector<std::string> DragPicture() = 0;
    // The slot menu and the category menu of the bank window.
    virtual void ProgBankMenu(const std::string& name, int bank, int program) = 0;
    virtual void PopCatMenu(int bank, int program) = 0;
    // Half a second after an exchange.
    virtual void TimerExAction() = 0;
};
