#pragma once
#include "model/view/WindowOwner.h"
#include <QPointer>
#include <memory>

class BankPanelViews;
class BankReceive;
class BankWindow;
class BankWindowOwners;
class BankViewLinks;
class BankWindowPanels;
class BankWindowServices;
class BankWriteViews;
class EditSession;
class EditorLinks;
class EditorWindows;
class FileCommands;
class InstrumentLink;
class LibraryPanelServices;
class PhantomCollection;
class ProgramDrag;
class ProgramLibrary;
class RenameWindow;
template <class W>
class WindowOwner;
class ToolBarLinks;
class QObject;
namespace RenameRules {
class Targets;
}

// The bank window: its panels, its three menu bars with the commands behind them, and the
// routes that make it and open it in a view (the editor's BANKS button, F2, F3, F4).
namespace BankWindowWiring {
// What the bank window of one session works on.
struct Stores {
    EditSession& Session;
    ProgramLibrary& Library;
    PhantomCollection& Phantoms;
    ProgramDrag& Drag;
};
// The panels the bank window of stores' session is made with, each kept in panels as it is
// made: the librarian panel with libraryOps, the bank program list's rename dialog
// (renameWindow's) on rename; what they reach of the editor goes through links.
std::unique_ptr<BankWindowPanels> MakePanels(const Stores& stores, EditorLinks& links, BankPanelViews& panels,
                                             LibraryPanelServices& libraryOps, RenameRules::Targets& rename,
                                             WindowOwner<RenameWindow>& renameWindow, ToolBarLinks& toolBar, BankViewLinks& bankView,
                                             BankWriteViews& writeViews);
// What the bank window's menu commands reach (the windows of owners and the panels among them,
// the editor's commands through links, the files through files).
std::unique_ptr<BankWindowServices> MakeServices(const Stores& stores, FileCommands& files, EditorLinks& links, BankWindowOwners& owners,
                                                 const BankPanelViews& panels, LibraryPanelServices& libraryOps, BankWriteViews& writeViews,
                                                 EditorWindows& windows);
// The routes into the bank window of session and its receive window (those of owners),
// connected while the object returned lives; they make the bank window with panels and
// services, the receive on link, found in runningReceive, as a child of editor's main window.
std::unique_ptr<QObject> MakeRoutes(EditSession& session, InstrumentLink& link, EditorWindows& editor, BankWindowOwners& owners,
                                    QPointer<BankReceive>& runningReceive, BankWindowPanels& panels, BankWindowServices& services);
}
