#pragma once
#include "edit/BankWindowBar.h"

// The menu bar of the bank window's librarian view.
class LibrarianViewMenuBar : public BankWindowBar {
public:
    // The bar's items: a constant table, built on first request.
    static const LibrarianViewMenuBar& Table();

    LibrarianViewMenuBar();

private:
    void BuildFileMenu(); // File
    void BuildBankMenu(); // Bank
    void BuildLibrarianMenu(); // Librarian
    void BuildMIDIMenu(); // MIDI
    void BuildSoundGeneratorsMenu(); // Sound Generators
    void BuildOptionsMenu(); // Options
    void BuildViewMenu(); // View
    void BuildHelpMenu(); // Help
};
