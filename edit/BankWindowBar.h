#pragma once
#include "edit/MenuBarModel.h"
#include <string>
#include <vector>

// What the bank window's three menu bars (bank, librarian and Phantom views) have in common.
class BankWindowBar : public MenuBarModel {
protected:
    static constexpr const char* Letters[] = {"Bank A", "Bank B", "Bank C", "Bank D"};

    // The File menu of the bank and librarian views: load and save all, the views, Close.
    void AddFileMenu(const std::string& closeShortcut);
    // The Bank menu's first items (the bank and librarian views): the program commands and a separator.
    void AddBankMenuHead();
    // The MIDI menu's first items (the bank and librarian views): the setup windows and a separator.
    void AddMIDIMenuHead();
    // The Sound Generators, Options, View and Help menus that end the bank and librarian bars.
    void AddCommonMenus();
    // The end of each File menu: the three views (F2, F3, F4) and Close with its shortcut.
    void AddViewsAndClose(const std::vector<std::string>& fileMenu, const std::string& closeShortcut);
    // The Sound Generators, Options, View and Help menus of the bank and librarian views.
    void AddGeneratorsMenu();
    void AddOptionsMenu();
    void AddViewMenu();
    void AddHelpMenu();
};
