#pragma once
#include "edit/BankWindowBar.h"

// The menu bar of the Phantom bank view.
class PhantomViewMenuBar : public BankWindowBar {
public:
    // The bar's items: a constant table, built on first request.
    static const PhantomViewMenuBar& Table();

    PhantomViewMenuBar();

private:
    void BuildFileMenu(); // File
    void BuildEditMenu(); // Edit
    void BuildMIDIMenu(); // MIDI
};
