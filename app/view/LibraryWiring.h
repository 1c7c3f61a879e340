#pragma once

#include "library/LibraryCommands.h"
#include "library/ProgramLibrary.h"
#include <memory>

class App;
class BankPanelViews;
class EditorLinks;
class GeneratorsWindow;
class KeyStatusPopup;
class RenameWindow;
template <class W>
class WindowOwner;
class EditSession;
class FileDialogs;
class LibraryPanelServices;
class ProgramDrag;
class LibrarySink;
namespace RenameRules {
class Targets;
}

// The drag controller of the program lists of app's session, reaching into the editor's windows
// (the generator window's top list is generators').
std::shared_ptr<ProgramDrag> NewProgramDrag(App& app, WindowOwner<GeneratorsWindow>& generators, const BankPanelViews& bankPanels);

// The program library of app's current session as the program model asks it: the category names the
// editor shows, and the library and its copy buffer as destinations of a received edit buffer.
std::unique_ptr<LibrarySink> NewLibrarySink(App& app);

// The library's dialogs and bank write, and the librarian panel's list as the library redraws it.
std::unique_ptr<ProgramLibrary::Services> NewLibraryDialogs(FileDialogs& dialogs);
// The list is the librarian panel among bankPanels, while the bank window is open.
std::unique_ptr<LibraryCommands::View> NewLibraryListView(const BankPanelViews& bankPanels);

// What the librarian panel of the application's session is made with; its rename item opens
// renameWindow's dialog on rename, with links.
std::unique_ptr<LibraryPanelServices> NewLibraryPanelOps(App& app, RenameRules::Targets& rename, EditorLinks& links,
                                                         WindowOwner<KeyStatusPopup>& keyStatus,
                                                         WindowOwner<RenameWindow>& renameWindow);
