#pragma once
#include "banks/PhantomCommand.h"
#include "model/EditorNamedCommand.h"
#include "model/ProgramPlace.h"
#include <memory>
#include <string>
#include <vector>

class BankWriteViews;
class Program;

// What the bank window's menu commands reach outside this folder: the window itself, the
// librarian panel's lists, the library, the Phantom collection, other windows and files.
// app/ implements it and hands it to the window when the window is made.
class BankWindowServices {
public:
    virtual ~BankWindowServices() = default;

    // The window itself.
    virtual int ViewType() = 0;
    virtual void Close() = 0;             // the window's close operation: it hides itself
    virtual void HideAndShowEditor() = 0; // hide the bank window, show the main editor window
    virtual void CopyFromTopToLib() = 0;
    virtual void LibrarianRenameB() = 0;

    // The librarian panel's bank list.
    virtual std::vector<int> LibrarianPrgGridGetSelected() = 0;
    virtual void LibrarianPrgGridSetSelected(const std::vector<int>& rows) = 0;
    virtual std::string LibrarianPrgGridGetFunctionString(int k) = 0;
    virtual void LibrarianPrgGridExecuteMe(int k) = 0;

    // The librarian panel's library list (current category of the library).
    virtual void LibrarianLibGridFunCopyProgramsFromLib() = 0;
    virtual void LibrarianAddCopiedToLibrary() = 0; // with the library's Current_Cat
    virtual void LibrarianLibGridFunDeleteSelected() = 0;
    virtual void LibrarianLibGridFunDeleteCurrentCat() = 0;
    virtual void LibrarianLibGridRenameItem() = 0;
    virtual void LibrarianLibGridFunNewLibrary() = 0;
    virtual void LibrarianLibGridLoadLibraryPrgImportAs() = 0;
    virtual void LibrarianLibGridFunAddBankToLib() = 0;
    virtual int LibrarianLibGridListIndex() = 0;
    virtual bool LibrarianLibGridNotAsserted(int row) = 0;
    virtual void LibrarianLibGridSend(int row) = 0;

    // The program library's copy buffer and file.
    virtual void PlibCopyAddOneProgram(std::shared_ptr<Program> program) = 0;
    virtual void PlibCopyPasteToBank(int bank, int program) = 0;
    virtual void PlibFileSaveLibraryAs() = 0;

    // One menu operation of the Phantom collection, with the bank index where the operation
    // takes one.
    virtual void PhantomOperation(PhantomCommand command, int bank) = 0;

    // Other windows and services.
    virtual void SetRename(std::shared_ptr<Program> program, int bank, int slot, ProgramPlace place) = 0;
    virtual void ShowSearch() = 0;
    virtual void ShowGen(bool morpher) = 0;
    virtual void ShowVPiano() = 0;
    virtual void ShowMousePad() = 0;
    virtual void ShowAbout() = 0;
    virtual void OpenHelpPage() = 0;
    virtual void ShowOSUpdate() = 0;
    virtual void ShowMidiSetup() = 0;
    virtual void ShowGlobal() = 0; // the global window of the model byte
    virtual void EditorsListMenu(EditorNamedCommand command) = 0;
    virtual void LoadFromFile(int kind, int bank) = 0;
    virtual void SaveToFile(int kind, int bank) = 0;
    // Offers one bank for saving; false when the user cancelled the save dialog.
    virtual bool SaveBankAsked(int bank) = 0;
    // 1 Yes, 2 No, 0 Cancel.
    virtual int AskYesNoCancel(const std::string& text) = 0;
    // The write spool's window and the lists' row height.
    virtual BankWriteViews& WriteViews() = 0;
};
