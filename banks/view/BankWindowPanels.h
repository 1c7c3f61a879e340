#pragma once
#include <functional>
#include <string>

class QMenuBar;
class QWidget;

// What the bank window takes from outside: its four panels, built by factories, every call it
// makes into a panel (named after the panel operation), its menu bars and the note keys.
// app/ fills it; an empty factory gives a plain placeholder, an empty operation does nothing.
struct BankWindowPanels {
    // The panels, created in this order as children of the window's content area.
    std::function<QWidget*(QWidget* parent)> LIBW;
    std::function<QWidget*(QWidget* parent)> PCON;
    std::function<QWidget*(QWidget* parent)> ToolBarC;
    std::function<QWidget*(QWidget* parent)> PRX;

    // Each panel fits its contents to its size.
    std::function<void()> PRX_ResizeMe;
    std::function<void()> LIBW_ResizeMe;
    std::function<void()> PCON_ResizeMe;

    // The bank view: bank lists or category view; one bank's list.
    std::function<void()> PRX_show_BANKLIST;
    std::function<void()> PRX_show_CATLIST;
    std::function<void(int bank)> PRX_pGrid_RefreshMe;
    std::function<void(int bank, int row)> PRX_pGrid_setListindex;

    // The librarian panel's lists and bank buttons.
    std::function<void(bool enabled)> LIBW_PrgGrid_SetEnabled;
    std::function<void(bool enabled)> LIBW_LibGrid_SetEnabled;
    std::function<void(int row)> LIBW_PrgGrid_set_ListIndex;
    std::function<void()> LIBW_PrgGrid_RefreshMe;
    std::function<void(int mode)> LIBW_PrgGrid_Change_View;
    std::function<void(int bank, bool on)> LIBW_BankNo_SetValue;
    // How far right of its place in the layout the librarian panel's library side stands when
    // the panel has this height (its category boxes take two columns on a low panel).
    std::function<int(int height)> LIBW_LibraryShift;

    // The tool bar's on-line mark.
    std::function<void(bool online)> ToolBarC_SetOnLine;

    // The menu bar of a view (0 bank, 1 librarian, 2 Phantom), asked once per view and kept;
    // its chosen items reach the window's handlers by name.
    std::function<QMenuBar*(int view, QWidget* window)> MenuBar;

    // A key press no control used: plays it as a note; true when the key was used.
    std::function<bool(const std::string& key)> PlayNoteON;
};
