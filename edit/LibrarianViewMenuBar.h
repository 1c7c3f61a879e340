#pragma once
#include "edit/BankWindowBar.h"

// The menu bar of the bank window's librarian view.
class LibrarianViewMenuBar : public BankWindowBar {
public:
    // The bar's items: a constant table, built on first request.
    static const LibrarianViewMenuBar& Table();

    LibrarianViewMenuBar();

private:
    void AddBankMenu();
    void AddLibrarianMenu();
    void AddMIDIMenu();
};
