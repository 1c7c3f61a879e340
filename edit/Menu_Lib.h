#pragma once
#include "edit/BankWindowBar.h"

// The menu bar of the bank window's librarian view.
class Menu_Lib : public BankWindowBar {
public:
    // The one instance, built on first request and kept for the run.
    static Menu_Lib& Instance();
    // How many times a bar has been built (the bar is built once per run).
    static int& BuildCount();

    Menu_Lib() { Constructor(); }

private:
    void Constructor();
    void Untitled0(); // File
    void Untitled1(); // Bank
    void Untitled2(); // Librarian
    void Untitled3(); // MIDI
    void Untitled4(); // Sound Generators
    void Untitled5(); // Options
    void Untitled6(); // View
    void Untitled7(); // Help
};
