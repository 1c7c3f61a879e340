#pragma once

#include "model/view/WindowOwner.h"
#include <memory>

class App;
class BankPanelViews;
class EditSession;
class FileDialogs;
class PhantomCollection;
class WritePhantomStore;
class PhantomBankSink;
class ToolWindows;

// The Phantom store of app's session, its file read, its dialogs and sends through the editor;
// the factory selection is read from the Phantom view of tools' bank window.
std::shared_ptr<PhantomCollection> NewPhantomStore(App& app, FileDialogs& dialogs, ToolWindows& tools);

// The write dialog's Phantom page of session: the edit program into its collection.
std::unique_ptr<WritePhantomStore> NewPhantomWriteStore(App& app);

// The Phantom banks of app's current session as a destination of a received edit buffer, and
// the programs of the bank the Phantom view (among bankPanels) shows.
std::unique_ptr<PhantomBankSink> NewPhantomSink(App& app, const BankPanelViews& bankPanels);
