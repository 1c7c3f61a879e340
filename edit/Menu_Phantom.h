#pragma once
#include "edit/BankWindowBar.h"

// The menu bar of the Phantom bank view.
class Menu_Phantom : public BankWindowBar {
public:
    // The bar's items: a constant table, built on first request.
    static const Menu_Phantom& Table();

    Menu_Phantom() { Constructor(); }

private:
    void Constructor();
    void BuildFileMenu(); // File
    void BuildEditMenu(); // Edit
    void BuildMIDIMenu(); // MIDI
};
