#pragma once
#include "edit/BankWindowBar.h"

// The menu bar of the bank window's bank view, and the bar the window is built with.
class Menu_Bank : public BankWindowBar {
public:
    // The one instance, built on first request and kept for the run.
    static Menu_Bank& Instance();
    // How many times a bar has been built (the bar is built once per run).
    static int& BuildCount();

    Menu_Bank() { Constructor(); }

private:
    void Constructor();
    void BuildFileMenu(); // File
    void BuildBankMenu(); // Bank
    void BuildMIDIMenu(); // MIDI
    void BuildSoundGeneratorsMenu(); // Sound Generators
    void BuildOptionsMenu(); // Options
    void BuildViewMenu(); // View
    void BuildHelpMenu(); // Help
};
