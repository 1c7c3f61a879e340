#pragma once
#include <memory>

class App;
class BankViewLinks;
class BankWindowPanels;
class BankWindowServices;
class BankWriteViews;
class EditSession;
class EditorWindows;
class LibraryPanelServices;
class MenuBarView;
class ToolBarLinks;
class QObject;
namespace RenameRules {
class Targets;
}

// The bank window: its panels, its three menu bars with the commands behind them, and the
// routes that make it and open it in a view (the editor's BANKS button, F2, F3, F4).
namespace BankWindowWiring {
// The menu bar view of a bank-window view (0 bank, 1 librarian, 2 Phantom) of the open bank
// window; null until the window has first shown that view.
MenuBarView* MenuBar(int view);
// The panels the bank window of app's session is made with: the librarian panel with
// libraryOps, the bank program list's rename dialog on rename.
std::unique_ptr<BankWindowPanels> MakePanels(App& app, LibraryPanelServices& libraryOps, RenameRules::Targets& rename,
                                             ToolBarLinks& toolBar, BankViewLinks& bankView, BankWriteViews& writeViews);
// What the bank window's menu commands reach.
std::unique_ptr<BankWindowServices> MakeServices(App& app, LibraryPanelServices& libraryOps, BankWriteViews& writeViews,
                                                 EditorWindows& windows);
// The routes into the bank window of session, connected while the object returned lives; they
// make the window with panels and services.
std::unique_ptr<QObject> MakeRoutes(EditSession& session, BankWindowPanels& panels, BankWindowServices& services);
}
