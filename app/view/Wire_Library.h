#pragma once

#include "library/ProgLib_Commands.h"
#include "library/ProgramLibrary.h"
#include <memory>

class App;
class EditSession;
class FileDialogs;
class ProgramDrag;

// The drag controller of session's program lists, reaching into the editor's windows.
std::shared_ptr<ProgramDrag> NewProgramDrag(EditSession& session);

// Connects the program library to the application: the
// category names the editor shows, the copy buffer behind the editor's Copy and Paste, the
// edit-buffer receive destinations, the rename dialog's library entries, and its dialogs.
void WireLibrary(App& app);

// The library's dialogs and bank write, and the librarian panel's list as the library redraws it.
std::unique_ptr<ProgramLibrary::Services> NewLibraryDialogs(FileDialogs& dialogs);
std::unique_ptr<ProgLib_Commands::View> NewLibraryListView();

class LibraryPanel_BankOps;
// What the librarian panel of the application's session is made with.
LibraryPanel_BankOps& LibraryPanelOps(App& app);
