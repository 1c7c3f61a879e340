#pragma once
#include "edit/MenuBarModel.h"

// The main editor window's menu bar.
class MenuEdit : public MenuBarModel {
public:
    MenuEdit();

private:
    void BuildFileMenu(); // File
    void BuildEditMenu(); // Edit
    void BuildMIDIMenu(); // MIDI
    void BuildOptionsMenu(); // Options
    void BuildSnapShotsMenu(); // Snap Shots
    void BuildModelMenu(); // Model
    void BuildHelpMenu(); // Help
};
