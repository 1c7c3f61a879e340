#pragma once
#include "edit/MenuBarModel.h"
#include <string>
#include <vector>

// What the bank window's three menu bars (bank, librarian and Phantom views) have in common.
class BankWindowBar : public MenuBarModel {
protected:
    static constexpr const char* Letters[] = {"Bank A", "Bank B", "Bank C", "Bank D"};

    // The end of each File menu: the three views (F2, F3, F4) and Close with its shortcut.
    void AddViewsAndClose(const std::vector<std::string>& fileMenu, const std::string& closeShortcut);
    // The Sound Generators, Options, View and Help menus of the bank and librarian views.
    void AddGeneratorsMenu();
    void AddOptionsMenu();
    void AddViewMenu();
    void AddHelpMenu();
};
