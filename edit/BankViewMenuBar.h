#pragma once
#include "edit/BankWindowBar.h"

// The menu bar of the bank window's bank view, and the bar the window is built with.
class BankViewMenuBar : public BankWindowBar {
public:
    // The bar's items: a constant table, built on first request.
    static const BankViewMenuBar& Table();

    BankViewMenuBar();

private:
    void AddBankMenu();
    void AddMIDIMenu();
};
