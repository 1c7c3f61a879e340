#pragma once
#include "edit/MenuBarModel.h"

// The main editor window's menu bar.
class MenuEdit : public MenuBarModel {
public:
    // The one instance, built on first request and kept for the run.
    static MenuEdit& Instance();

    MenuEdit() { Constructor(); }

private:
    void Constructor();
    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // MIDI
    void Untitled3(); // Options
    void Untitled4(); // Snap Shots
    void Untitled5(); // Model
    void Untitled6(); // Help
};
