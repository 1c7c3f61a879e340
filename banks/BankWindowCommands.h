#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TQ_Program;

// The bank window's menu commands, one handler per menu-item name. The window registers the
// whole table under the names when it is built; each view's menu bar decides which of them the
// user reaches. What lives in other folders (the librarian panel's lists, the library, the
// Phantom collection, other windows, files) is reached through Hooks, which app/ fills.
namespace BankWindowCommands {

struct Hooks {
    // The window itself.
    std::function<int()> VIEW_TYPE;
    std::function<void()> Close;             // the window's close operation: it hides itself
    std::function<void()> HideAndShowEditor; // hide the bank window, show the main editor window
    std::function<void()> CopyFromTopToLib;
    std::function<void()> LIBW_RenameB;

    // The librarian panel's bank list.
    std::function<std::vector<int>()> LIBW_PrgGrid_get_Selected;
    std::function<void(const std::vector<int>& rows)> LIBW_PrgGrid_set_Selected;
    std::function<std::string(int k)> LIBW_PrgGrid_getFunctionString;
    std::function<void(int k)> LIBW_PrgGrid_ExecuteMe;

    // The librarian panel's library list (current category of the library).
    std::function<void()> LIBW_LibGrid_fun_CopyProgramsFromLib;
    std::function<void()> LIBW_LibGrid_fun_Add_FromCopyToLib; // with the library's Current_Cat
    std::function<void()> LIBW_LibGrid_fun_DeleteSelected;
    std::function<void()> LIBW_LibGrid_fun_DeleteCurrentCat;
    std::function<void()> LIBW_LibGrid_RenameItem;
    std::function<void()> LIBW_LibGrid_fun_New_Library;
    std::function<void()> LIBW_LibGrid_Load_LibraryPrg_Import_As;
    std::function<void()> LIBW_LibGrid_fun_Add_BankToLib;
    std::function<int()> LIBW_LibGrid_ListIndex;
    std::function<bool(int row)> LIBW_LibGrid_notAsserted;
    std::function<void(int row)> LIBW_LibGrid_SEND;

    // The program library's copy buffer and file.
    std::function<void(std::shared_ptr<TQ_Program> program)> PLIB_copy_Add_OneProgram;
    std::function<void(int bank, int program)> PLIB_copy_PasteToBank;
    std::function<void()> PLIB_file_Save_Library_As;

    // One menu operation of the Phantom collection by name ("menu_EditCopyX"...), with the
    // bank index where the operation takes one.
    std::function<void(const std::string& operation, int bank)> PhC;

    // Other windows and services.
    std::function<void(std::shared_ptr<TQ_Program> program, int bank, int slot, const std::string& mode)> Set_Rename;
    std::function<void()> ShowSearch;
    std::function<void(bool morpher)> ShowGen;
    std::function<void()> ShowVPiano;
    std::function<void()> ShowMousePad;
    std::function<void()> ShowAbout;
    std::function<void()> OpenHelpPage;
    std::function<void()> OSUPDATER;
    std::function<void()> Show_MIDI_Setup;
    std::function<void()> ShowGlobal;                     // the global window of the model byte
    std::function<void(const std::string& name)> EditorsListMenu;
    std::function<void(int kind, int bank)> F_LOAD;
    std::function<void(int kind, int bank)> F_SAVE;
    // Offers one bank for saving; false when the user cancelled the save dialog.
    std::function<bool(int bank)> SaveBankAsked;
    // 1 Yes, 2 No, 0 Cancel.
    std::function<int(const std::string& text)> AskYesNoCancel;
};
Hooks& hooks();

// File kinds of the file commands.
constexpr int KindAllBanks = 6;
constexpr int KindBank = 8;

// One bound name: its handler takes the item's index (menu arrays) or -1.
struct Binding {
    const char* Name;
    bool Indexed;
    std::function<bool(int index)> Handler;
};
// All bound names, in binding order.
const std::vector<Binding>& Bindings();

// The window's own commands.
bool _CloseMenu_Action();
bool _HelpOnLine_Action();
bool _mnuPatcgView_Action();
bool _m_MIDI_ReceiveCur_Action();
bool _mnuRen_Action();
bool _mnuUOS_Action();
bool _OptionsGenetics_Action();
bool _OptionsVPiano_Action();
bool _SoundGeneratorsPresetGenetics_Action();
bool _SoundGeneratorsPresetGeneticsnew_Action();
bool _SoundGeneratorsPresetMorpher_Action();
bool _OptionsXYPad_Action();
bool _ViewExpanded_Action();

// Bank and librarian commands.
bool _m_Bank_Initialize_Action();
bool _m_Bank_NewBank_Action();
bool _Bank_Search_Action();
bool _Librarian_AddTopOffspring_Action();
bool _Librarian_LoadFile_Action();
bool _Librarian_LoadFromUserBank_Action();
bool _Librarian_New_Action();
bool _Librarian_Save_Action();
bool _Librarian_Copy_Action();
bool _Librarian_Paste_Action();
bool _Librarian_Cut_Action();
bool _Librarian_Delete_Action();
bool _Librarian_ClearCategory_Action();
bool _Librarian_EditProgramFromLib_Action();
bool _Librarian_Rename_Action();
bool _m_Bank_Copy_Action();
bool _m_Bank_Paste_Action();
bool _m_Bank_Rename_Action();
bool _m_Bank_EditProgramFromBank_Action();

// File, MIDI and Phantom commands.
bool _MIDI_MidiSetup_Action();
bool _ViewNamesandCategory_Action();
bool _ViewNameOnly_Action();
bool _m_File_ProgramBanks_Action();
bool _m_File_ProgramLibrary_Action();
bool _m_File_PhantomBanks_Action();
bool _m_File_LoadAll_Action();
bool _m_File_SaveAll_Action();
bool _m_File_Quit_Action();
bool _Help_About_Action();
bool _Help_HelpOnLine_Action();
bool _m_BankLoad_Action();
bool _m_BankSave_Action();
bool _m_MIDI_ReceiveBank_Action();
bool _m_MIDI_TransmitBank_Action();
bool _m_Banks_Load_Action(int index);
bool _m_Banks_Save_Action(int index);
bool _m_MIDI_Receive_Banks_Action(int index);
bool _m_MIDI_Transmit_Banks_Action(int index);
bool _m_MIDITransmitCur_Action();
bool _MIDI_GlobalSettings_Action();
bool _Generator_Genetics_Action();
bool _Generator_Morpher_Action();
bool _Options_Piano_Action();
bool _Options_XYPad_Action();
bool _ph_EditNewCollection_Action();
bool _ph_FileLoadBankCollectionFile_Action();
bool _ph_FileSaveBankCollectionFile_Action();
bool _ph_FileLoadBankFrom_Action();
bool _ph_UserBankBank_Action(int index);
bool _ph_LoadFromGeneticsTopOffSpring_Action();
bool _ph_ExportBankSyx_Action(int index);
bool _ph_EditCopy_Action();
bool _ph_EditPaste_Action();
bool _ph_EditInitialize_Action();
bool _ph_EditAddCurrentProgram_Action();
bool _ph_EditClearBank_Action();
bool _ph_EditAddIntializedbank_Action();
bool _ph_DumptoUserBank_Action(int index);
bool _ReceiveBankAllBanks_Action();
bool _TransmitBankAllBanks_Action();
}
