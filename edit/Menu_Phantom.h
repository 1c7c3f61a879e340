#pragma once
#include "edit/BankWindowBar.h"

// The menu bar of the Phantom bank view.
class Menu_Phantom : public BankWindowBar {
public:
    // The one instance, built on first request and kept for the run.
    static Menu_Phantom& Instance();

    Menu_Phantom() { Constructor(); }

private:
    void Constructor();
    void BuildFileMenu(); // File
    void BuildEditMenu(); // Edit
    void BuildMIDIMenu(); // MIDI
};
