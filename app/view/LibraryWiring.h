#pragma once

#include "library/LibraryCommands.h"
#include "library/ProgramLibrary.h"
#include <memory>

class BankPanelViews;
class BankWindow;
class EditorLinks;
class GeneratorsWindow;
class KeyStatusPopup;
class RenameWindow;
template <class W>
class WindowOwner;
class EditSession;
class FileCommands;
class FileDialogs;
class LibraryPanelServices;
class PhantomCollection;
class ProgramDrag;
namespace RenameRules {
class Targets;
}

// The drag controller of the program lists of session, reaching into the editor's windows (the
// generator window's top list is generators') and the Phantom store.
std::shared_ptr<ProgramDrag> NewProgramDrag(EditSession& session, PhantomCollection& phantoms, WindowOwner<GeneratorsWindow>& generators,
                                            const BankPanelViews& bankPanels);

// The library's dialogs and bank write (its questions in front of bank's window, where the
// library is worked), and the librarian panel's list as the library redraws it.
std::unique_ptr<ProgramLibrary::Services> NewLibraryDialogs(FileDialogs& dialogs, const WindowOwner<BankWindow>& bank);
// The list is the librarian panel among bankPanels, while the bank window is open.
std::unique_ptr<LibraryCommands::View> NewLibraryListView(const BankPanelViews& bankPanels);

// What the librarian panel of session is made with (its banks loaded and saved through files);
// its rename item opens renameWindow's dialog on rename, with links.
std::unique_ptr<LibraryPanelServices> NewLibraryPanelOps(EditSession& session, FileCommands& files, RenameRules::Targets& rename,
                                                         EditorLinks& links, WindowOwner<KeyStatusPopup>& keyStatus,
                                                         WindowOwner<RenameWindow>& renameWindow);
