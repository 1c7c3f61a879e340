#pragma once

#include <memory>

class BankPanelViews;
class EditSession;
class FileDialogs;
class PhantomCollection;
class Program;
class ProgramLibrary;
class WritePhantomStore;

// The Phantom store of session, its file not read yet: its dialogs and sends through the editor,
// its copies through library's copy buffer; the factory selection is read from the Phantom view
// among bankPanels, and its questions show in front of the bank window the view lies in.
std::shared_ptr<PhantomCollection> NewPhantomStore(EditSession& session, ProgramLibrary& library, FileDialogs& dialogs,
                                                   const BankPanelViews& bankPanels);

// The write dialog's Phantom page: the edit program (the session's, as held by edit when a
// store comes) into phantoms.
std::unique_ptr<WritePhantomStore> NewPhantomWriteStore(const std::shared_ptr<Program>& edit, PhantomCollection& phantoms);
