#pragma once
#include <memory>

class BankModuleWiring;
class BankViewLinks;
class BankWindowOwners;
class BankWindowPanels;
class BankWindowServices;
class BankWriteViews;
class EditSession;
class EditorLinks;
class EditorWindows;
class LibrarianWiring;
class ToolBarLinks;
class ToolWindows;
class QObject;
class SessionParts;

// The bank side of the editor, made for one editing state: the bank window's panels, views and
// menu services, the bank lists' services, the routes into the window and the bank windows as
// the program model reaches them. The bank window is made with its parts here, so it goes
// with them.
class BankWiring {
public:
    // On what session runs on; the librarian panel, the rename dialog and the write dialog are
    // made with librarian's parts.
    // The window's "show the editor" brings up the main window of the windows given; the
    // tool windows it reaches are those of tools, the editor's commands go through links.
    BankWiring(SessionParts& session, LibrarianWiring& librarian, EditorWindows& windows, ToolWindows& tools, EditorLinks& links);
    ~BankWiring();
    BankWiring(const BankWiring&) = delete;
    BankWiring& operator=(const BankWiring&) = delete;

    // The bank lists' wiring: their redraw and exchange timers.
    BankModuleWiring& Lists() { return *lists_; }

private:
    EditSession& session_;
    // The bank windows' owners (the tool windows' own): the parts below are handed them.
    BankWindowOwners& owners_;
    std::unique_ptr<BankWriteViews> writeViews_;
    std::unique_ptr<ToolBarLinks> toolBar_;
    std::unique_ptr<BankViewLinks> bankView_;
    std::unique_ptr<BankWindowPanels> panels_;
    std::unique_ptr<BankWindowServices> services_;
    // What the engine tells the bank windows, the bank lists and the routes into the window,
    // each connected to the session while it lives.
    std::unique_ptr<QObject> windows_;
    std::unique_ptr<BankModuleWiring> lists_;
    std::unique_ptr<QObject> routes_;
};
