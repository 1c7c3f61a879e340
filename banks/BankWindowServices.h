#pragma once
#include <memory>
#include <string>
#include <vector>

class TQ_Program;

// What the bank window's menu commands reach outside this folder: the window itself, the
// librarian panel's lists, the library, the Phantom collection, other windows and files.
// app/ implements it and hands it to the window when the window is made.
class BankWindowServices {
public:
    virtual ~BankWindowServices() = default;

    // The window itself.
    virtual int VIEW_TYPE() = 0;
    virtual void Close() = 0;             // the window's close operation: it hides itself
    virtual void HideAndShowEditor() = 0; // hide the bank window, show the main editor window
    virtual void CopyFromTopToLib() = 0;
    virtual void LIBW_RenameB() = 0;

    // The librarian panel's bank list.
    virtual std::vector<int> LIBW_PrgGrid_get_Selected() = 0;
    virtual void LIBW_PrgGrid_set_Selected(const std::vector<int>& rows) = 0;
    virtual std::string LIBW_PrgGrid_getFunctionString(int k) = 0;
    virtual void LIBW_PrgGrid_ExecuteMe(int k) = 0;

    // The librarian panel's library list (current category of the library).
    virtual void LIBW_LibGrid_fun_CopyProgramsFromLib() = 0;
    virtual void LIBW_LibGrid_fun_Add_FromCopyToLib() = 0; // with the library's Current_Cat
    virtual void LIBW_LibGrid_fun_DeleteSelected() = 0;
    virtual void LIBW_LibGrid_fun_DeleteCurrentCat() = 0;
    virtual void LIBW_LibGrid_RenameItem() = 0;
    virtual void LIBW_LibGrid_fun_New_Library() = 0;
    virtual void LIBW_LibGrid_Load_LibraryPrg_Import_As() = 0;
    virtual void LIBW_LibGrid_fun_Add_BankToLib() = 0;
    virtual int LIBW_LibGrid_ListIndex() = 0;
    virtual bool LIBW_LibGrid_notAsserted(int row) = 0;
    virtual void LIBW_LibGrid_SEND(int row) = 0;

    // The program library's copy buffer and file.
    virtual void PLIB_copy_Add_OneProgram(std::shared_ptr<TQ_Program> program) = 0;
    virtual void PLIB_copy_PasteToBank(int bank, int program) = 0;
    virtual void PLIB_file_Save_Library_As() = 0;

    // One menu operation of the Phantom collection by name ("menu_EditCopyX"...), with the
    // bank index where the operation takes one.
    virtual void PhC(const std::string& operation, int bank) = 0;

    // Other windows and services.
    virtual void Set_Rename(std::shared_ptr<TQ_Program> program, int bank, int slot, const std::string& mode) = 0;
    virtual void ShowSearch() = 0;
    virtual void ShowGen(bool morpher) = 0;
    virtual void ShowVPiano() = 0;
    virtual void ShowMousePad() = 0;
    virtual void ShowAbout() = 0;
    virtual void OpenHelpPage() = 0;
    virtual void OSUPDATER() = 0;
    virtual void Show_MIDI_Setup() = 0;
    virtual void ShowGlobal() = 0; // the global window of the model byte
    virtual void EditorsListMenu(const std::string& name) = 0;
    virtual void F_LOAD(int kind, int bank) = 0;
    virtual void F_SAVE(int kind, int bank) = 0;
    // Offers one bank for saving; false when the user cancelled the save dialog.
    virtual bool SaveBankAsked(int bank) = 0;
    // 1 Yes, 2 No, 0 Cancel.
    virtual int AskYesNoCancel(const std::string& text) = 0;
};
