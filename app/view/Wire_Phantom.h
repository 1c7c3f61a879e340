#pragma once

#include <memory>

class App;
class EditSession;
class FileDialogs;
class PhantomCollection;
class WritePhantomStore;

// The Phantom store of session, its file read, its dialogs and sends through the editor.
std::shared_ptr<PhantomCollection> NewPhantomStore(EditSession& session, FileDialogs& dialogs);

// The write dialog's Phantom page of session: the edit program into its collection.
WritePhantomStore& PhantomWriteStore(EditSession& session);

// Connects the Phantom banks to the application: the edit-buffer dump and bank transmit hooks. The Phantom panel is the bank
// window's Phantom view.
void WirePhantom(App& app);
