#pragma once

class EditSession;

// Connects the program library to the application: its start-up and quit steps, the
// category names the editor shows, the copy buffer behind the editor's Copy and Paste, the
// edit-buffer receive destinations, the rename dialog's library entries, and its dialogs.
void WireLibrary(EditSession& session);

class LibraryPanel_BankOps;
// What the librarian panel of session is made with.
LibraryPanel_BankOps& LibraryPanelOps(EditSession& session);
