#pragma once
#include <functional>
#include <map>
#include <string>

class QMenuBar;
class QWidget;

// What the bank window takes from outside: its four panels, built by factories, every call it
// makes into a panel (named after the panel operation), its menu bars and the note keys.
// app/ implements it and hands it to the window when the window is made; a factory that
// answers null gets a plain placeholder.
class BankWindowPanels {
public:
    virtual ~BankWindowPanels() = default;

    // The panels, created in this order as children of the window's content area.
    virtual QWidget* Librarian(QWidget* parent) = 0;
    virtual QWidget* Phantom(QWidget* parent) = 0;
    virtual QWidget* ToolBarC(QWidget* parent) = 0;
    virtual QWidget* Banks(QWidget* parent) = 0;

    // Each panel fits its contents to its size.
    virtual void BanksResizeMe() = 0;
    virtual void LibrarianResizeMe() = 0;
    virtual void PhantomResizeMe() = 0;

    // The bank view: bank lists or category view.
    virtual void BanksShowBanklist() = 0;
    virtual void BanksShowCatlist() = 0;
    // Redraws every bank list of the bank view.
    virtual void BanksRefreshAll() = 0;

    // The librarian panel's lists and bank buttons.
    virtual void LibrarianPrgGridSetEnabled(bool enabled) = 0;
    virtual void LibrarianLibGridSetEnabled(bool enabled) = 0;
    virtual void LibrarianPrgGridSetListIndex(int row) = 0;
    virtual void LibrarianPrgGridRefreshMe() = 0;
    virtual void LibrarianPrgGridChangeView(int mode) = 0;
    virtual void LibrarianBankNoSetValue(int bank, bool on) = 0;

    // The tool bar's on-line mark.
    virtual void ToolBarCSetOnLine(bool online) = 0;

    // The menu bar of a view (0 bank, 1 librarian, 2 Phantom) in window, asked once per view
    // and kept; its chosen items reach the window's handlers by name.
    virtual QMenuBar* MenuBar(int view, const std::map<std::string, std::function<bool(int)>>& handlers, QWidget* window) = 0;

    // A key press no control used: plays it as a note; true when the key was used.
    virtual bool PlayNoteON(const std::string& key) = 0;
};
