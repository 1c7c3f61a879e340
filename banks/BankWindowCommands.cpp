#include "banks/BankWindowCommands.h"
#include "model/EditSession.h"
#include "banks/NewLibrary_Module1.h"
#include "midi/new_sup_module.h"
#include "midi/MIDI_Module.h"
#include "midi/ZOR_MIDI_Module.h"
#include "midi/ZZZZZ.h"
#include "model/Declaration_Module.h"
#include "model/Program_Hooks.h"
#include "midi/Program_Module.h"
#include "model/TQ_Program.h"
#include "model/ZOR_Format.h"

namespace BankWindowCommands {

Hooks& hooks()
{
    static Hooks h;
    return h;
}

namespace {
template <class F, class... A>
void call(const F& f, A&&... a)
{
    if (f)
        f(std::forward<A>(a)...);
}

bool ask(const std::string& text) { return Program_Hooks::AskYesNo && Program_Hooks::AskYesNo(text); }

int viewType() { return hooks().VIEW_TYPE ? hooks().VIEW_TYPE() : 0; }

bool validSlot(int bank, int slot)
{
    return bank >= 0 && bank <= Program_Module::BankCount() && slot >= 0 && slot <= Declaration_Module::ProgramBound;
}

// The program in the current slot, or nothing when the slot is outside the user banks or empty.
std::shared_ptr<TQ_Program> current()
{
    const int b = Program_Module::Cur_SBn, p = Program_Module::Cur_SPr;
    if (!validSlot(b, p))
        return nullptr;
    return EditSession::Current().Slot(b, p);
}

// A new initial program in the slot, written to the instrument (and the bank memory) at once.
void initializeSlot(int bank, int slot)
{
    auto fresh = std::make_shared<TQ_Program>();
    fresh->INITIALIZE();
    EditSession::Current().SetSlot(bank, slot, fresh);
    fresh->Transmit(bank, slot);
}


bool librarian() { return viewType() == 1; }

bool phc(const char* operation, int bank = -1)
{
    call(hooks().PhC, std::string(operation), bank);
    return true;
}
}

// ---- the window's own commands ----

bool _CloseMenu_Action()
{
    call(hooks().Close);
    return true;
}
bool _HelpOnLine_Action()
{
    call(hooks().OpenHelpPage);
    return true;
}
bool _mnuPatcgView_Action() { return true; }
bool _m_MIDI_ReceiveCur_Action()
{
    ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::CmdEditRequest, 0, 0);
    return true;
}
bool _mnuRen_Action()
{
    call(hooks().LIBW_RenameB);
    return true;
}
bool _mnuUOS_Action()
{
    call(hooks().OSUPDATER);
    return true;
}
bool _OptionsGenetics_Action()
{
    call(hooks().ShowGen, false);
    return true;
}
bool _OptionsVPiano_Action()
{
    call(hooks().ShowVPiano);
    return true;
}
bool _SoundGeneratorsPresetGenetics_Action() { return _OptionsGenetics_Action(); }
bool _SoundGeneratorsPresetGeneticsnew_Action() { return _OptionsGenetics_Action(); }
bool _SoundGeneratorsPresetMorpher_Action()
{
    call(hooks().ShowGen, true);
    return true;
}
bool _OptionsXYPad_Action()
{
    call(hooks().ShowMousePad);
    return true;
}
bool _ViewExpanded_Action()
{
    NewLibrary_Module1::Change_List_View_Mode(0);
    return true;
}

// ---- bank and librarian commands ----

bool _m_Bank_Initialize_Action()
{
    const int bank = Program_Module::Cur_SBn;
    if (viewType() == 0) {
        auto p = current();
        if (!p)
            return true;
        const std::string text = "Initialize " + new_sup_module::FormatBank(bank) + ": " +
                                 std::to_string(Program_Module::Cur_SPr + 1) + "  " + (p->Data ? p->trimName() : "") + " ?";
        if (!ask(text))
            return true;
        initializeSlot(bank, Program_Module::Cur_SPr);
        return true;
    }
    const std::vector<int> rows = hooks().LIBW_PrgGrid_get_Selected ? hooks().LIBW_PrgGrid_get_Selected() : std::vector<int>{};
    // Nothing selected: nothing to initialise, so nothing is asked.
    if (rows.empty() || !validSlot(bank, 0))
        return true;
    const std::string text = hooks().LIBW_PrgGrid_getFunctionString ? hooks().LIBW_PrgGrid_getFunctionString(3) : "";
    if (!ask(text))
        return true;
    for (int row : rows)
        if (validSlot(bank, row))
            initializeSlot(bank, row);
    call(hooks().LIBW_PrgGrid_set_Selected, rows);
    return true;
}

bool _m_Bank_NewBank_Action()
{
    const int bank = Program_Module::Cur_SBn;
    if (!validSlot(bank, 0))
        return true;
    const int answer = hooks().AskYesNoCancel
                           ? hooks().AskYesNoCancel("Would you like to save changes to the  Rerez a4  Bank?")
                           : 0;
    if (answer == 0)
        return true;
    // A save dialog the user cancels leaves the bank as it is.
    if (answer == 1 && !(hooks().SaveBankAsked && hooks().SaveBankAsked(bank)))
        return true;
    EditSession& session = EditSession::Current();
    for (int p = 0; p <= EditSession::ProgramBound; ++p) {
        session.MakeSlot(bank, p)->INITIALIZE();
        session.SlotEdited(bank, p);
    }
    ZOR_Format::P08_TRANSMIT_BANK(bank);
    return true;
}

bool _Bank_Search_Action()
{
    call(hooks().ShowSearch);
    return true;
}

bool _Librarian_AddTopOffspring_Action()
{
    if (librarian())
        call(hooks().CopyFromTopToLib);
    return true;
}
bool _Librarian_LoadFile_Action()
{
    if (librarian())
        call(hooks().LIBW_LibGrid_Load_LibraryPrg_Import_As);
    return true;
}
bool _Librarian_LoadFromUserBank_Action()
{
    if (librarian())
        call(hooks().LIBW_LibGrid_fun_Add_BankToLib);
    return true;
}
bool _Librarian_New_Action()
{
    if (librarian())
        call(hooks().LIBW_LibGrid_fun_New_Library);
    return true;
}
bool _Librarian_Save_Action()
{
    call(hooks().PLIB_file_Save_Library_As);
    return true;
}
bool _Librarian_Copy_Action()
{
    if (librarian())
        call(hooks().LIBW_LibGrid_fun_CopyProgramsFromLib);
    return true;
}
bool _Librarian_Paste_Action()
{
    if (librarian())
        call(hooks().LIBW_LibGrid_fun_Add_FromCopyToLib);
    return true;
}
bool _Librarian_Cut_Action()
{
    if (librarian()) {
        call(hooks().LIBW_LibGrid_fun_CopyProgramsFromLib);
        call(hooks().LIBW_LibGrid_fun_DeleteSelected);
    }
    return true;
}
bool _Librarian_Delete_Action()
{
    if (librarian())
        call(hooks().LIBW_LibGrid_fun_DeleteSelected);
    return true;
}
bool _Librarian_ClearCategory_Action()
{
    if (librarian())
        call(hooks().LIBW_LibGrid_fun_DeleteCurrentCat);
    return true;
}
bool _Librarian_EditProgramFromLib_Action()
{
    const int r = hooks().LIBW_LibGrid_ListIndex ? hooks().LIBW_LibGrid_ListIndex() : -1;
    if (!hooks().LIBW_LibGrid_notAsserted || hooks().LIBW_LibGrid_notAsserted(r))
        return true;
    call(hooks().LIBW_LibGrid_SEND, r);
    call(hooks().HideAndShowEditor);
    return true;
}
bool _Librarian_Rename_Action()
{
    if (librarian())
        call(hooks().LIBW_LibGrid_RenameItem);
    return true;
}

bool _m_Bank_Copy_Action()
{
    const int view = viewType();
    if (view == 0) {
        if (auto p = current()) {
            // A new object that shares the program's data.
            auto copy = std::make_shared<TQ_Program>();
            copy->Data = p->Data;
            call(hooks().PLIB_copy_Add_OneProgram, copy);
        }
    } else if (view == 1) {
        call(hooks().LIBW_PrgGrid_ExecuteMe, 0);
    }
    return true;
}
bool _m_Bank_Paste_Action()
{
    call(hooks().PLIB_copy_PasteToBank, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
    return true;
}
bool _m_Bank_Rename_Action()
{
    if (auto p = current())
        call(hooks().Set_Rename, p, Program_Module::Cur_SBn, Program_Module::Cur_SPr, std::string("BN"));
    return true;
}
bool _m_Bank_EditProgramFromBank_Action()
{
    if (auto p = current(); p && p->Data)
        ZZZZZ::Send_Edit_Program(*p, true);
    return false;
}

// ---- file, MIDI and Phantom commands ----

bool _MIDI_MidiSetup_Action()
{
    call(hooks().Show_MIDI_Setup);
    return true;
}
bool _ViewNamesandCategory_Action()
{
    NewLibrary_Module1::Change_List_View_Mode(2);
    return true;
}
bool _ViewNameOnly_Action()
{
    NewLibrary_Module1::Change_List_View_Mode(1);
    return true;
}
bool _m_File_ProgramBanks_Action()
{
    new_sup_module::P08_SHOW_BANKS();
    return true;
}
bool _m_File_ProgramLibrary_Action()
{
    new_sup_module::P08_SHOW_LIB();
    return true;
}
bool _m_File_PhantomBanks_Action()
{
    new_sup_module::P08_SHOW_PHAN();
    return true;
}
bool _m_File_LoadAll_Action()
{
    call(hooks().F_LOAD, KindAllBanks, 0);
    return true;
}
bool _m_File_SaveAll_Action()
{
    call(hooks().F_SAVE, KindAllBanks, 0);
    return true;
}
bool _m_File_Quit_Action() { return _CloseMenu_Action(); }
bool _Help_About_Action()
{
    call(hooks().ShowAbout);
    return true;
}
bool _Help_HelpOnLine_Action() { return _HelpOnLine_Action(); }
bool _m_BankLoad_Action() { return _m_Banks_Load_Action(Program_Module::Cur_SBn); }
bool _m_BankSave_Action() { return _m_Banks_Save_Action(Program_Module::Cur_SBn); }
bool _m_MIDI_ReceiveBank_Action() { return _m_MIDI_Receive_Banks_Action(Program_Module::Cur_SBn); }
bool _m_MIDI_TransmitBank_Action() { return _m_MIDI_Transmit_Banks_Action(Program_Module::Cur_SBn); }
bool _m_Banks_Load_Action(int index)
{
    call(hooks().F_LOAD, KindBank, index);
    return true;
}
bool _m_Banks_Save_Action(int index)
{
    call(hooks().F_SAVE, KindBank, index);
    return true;
}
bool _m_MIDI_Receive_Banks_Action(int index)
{
    new_sup_module::P08_RECEIVE_BANK(index);
    return true;
}
bool _m_MIDI_Transmit_Banks_Action(int index)
{
    ZOR_Format::P08_TRANSMIT_BANK(index);
    return true;
}
bool _m_MIDITransmitCur_Action()
{
    call(hooks().EditorsListMenu, std::string("Send"));
    return true;
}
bool _MIDI_GlobalSettings_Action()
{
    call(hooks().ShowGlobal);
    return true;
}
bool _Generator_Genetics_Action() { return _OptionsGenetics_Action(); }
bool _Generator_Morpher_Action() { return _SoundGeneratorsPresetMorpher_Action(); }
bool _Options_Piano_Action()
{
    call(hooks().EditorsListMenu, std::string("Piano"));
    return true;
}
bool _Options_XYPad_Action() { return _OptionsXYPad_Action(); }
bool _ph_EditNewCollection_Action() { return phc("menu_EditNewCollection"); }
bool _ph_FileLoadBankCollectionFile_Action() { return phc("menu_FileLoadBankCollectionFile"); }
bool _ph_FileSaveBankCollectionFile_Action() { return phc("menu_FileSaveBankCollectionFile"); }
bool _ph_FileLoadBankFrom_Action() { return phc("menu_LoadBankFromFromFile"); }
bool _ph_UserBankBank_Action(int index) { return phc("menu_LoadFromProgramBank", index); }
bool _ph_LoadFromGeneticsTopOffSpring_Action() { return phc("menu_LoadFromGeneticsTopOffSpring"); }
bool _ph_ExportBankSyx_Action(int index) { return phc("menu_ExportBank", index); }
bool _ph_EditCopy_Action() { return phc("menu_EditCopyX"); }
bool _ph_EditPaste_Action() { return phc("menu_EditPaste"); }
bool _ph_EditInitialize_Action() { return phc("menu_EditInitialize"); }
bool _ph_EditAddCurrentProgram_Action() { return phc("menu_EditAddCurrentProgram"); }
bool _ph_EditClearBank_Action() { return phc("menu_EditClearBank"); }
bool _ph_EditAddIntializedbank_Action() { return phc("menu_EditAddIntializedbank"); }
bool _ph_DumptoUserBank_Action(int index) { return phc("menu_MIDIDumpBanktoBank", index); }
bool _ReceiveBankAllBanks_Action()
{
    MIDI_Module::Receive_TYPE = 7;
    call(new_sup_module::hooks().ShowReceive);
    return true;
}
bool _TransmitBankAllBanks_Action()
{
    ZOR_Format::P08_TRANSMIT_ALL_BANKS();
    return true;
}

const std::vector<Binding>& Bindings()
{
    auto plain = [](const char* name, bool (*f)()) { return Binding{name, false, [f](int) { return f(); }}; };
    auto indexed = [](const char* name, bool (*f)(int)) { return Binding{name, true, f}; };
    static const std::vector<Binding> table = {
        plain("CloseMenu", _CloseMenu_Action),
        plain("HelpOnLine", _HelpOnLine_Action),
        plain("mnuPatcgView", _mnuPatcgView_Action),
        plain("m_MIDI_ReceiveCur", _m_MIDI_ReceiveCur_Action),
        plain("mnuRen", _mnuRen_Action),
        plain("mnuUOS", _mnuUOS_Action),
        plain("OptionsGenetics", _OptionsGenetics_Action),
        plain("OptionsVPiano", _OptionsVPiano_Action),
        plain("SoundGeneratorsPresetGenetics", _SoundGeneratorsPresetGenetics_Action),
        plain("SoundGeneratorsPresetGeneticsnew", _SoundGeneratorsPresetGeneticsnew_Action),
        plain("SoundGeneratorsPresetMorpher", _SoundGeneratorsPresetMorpher_Action),
        plain("OptionsXYPad", _OptionsXYPad_Action),
        plain("ViewExpanded", _ViewExpanded_Action),
        plain("m_Bank_Initialize", _m_Bank_Initialize_Action),
        plain("m_Bank_NewBank", _m_Bank_NewBank_Action),
        plain("Bank_Search", _Bank_Search_Action),
        plain("Librarian_AddTopOffspring", _Librarian_AddTopOffspring_Action),
        plain("Librarian_LoadFile", _Librarian_LoadFile_Action),
        plain("Librarian_LoadFromUserBank", _Librarian_LoadFromUserBank_Action),
        plain("Librarian_New", _Librarian_New_Action),
        plain("Librarian_Save", _Librarian_Save_Action),
        plain("MIDI_MidiSetup", _MIDI_MidiSetup_Action),
        plain("ViewNamesandCategory", _ViewNamesandCategory_Action),
        plain("ViewNameOnly", _ViewNameOnly_Action),
        plain("Librarian_Copy", _Librarian_Copy_Action),
        plain("Librarian_Paste", _Librarian_Paste_Action),
        plain("Librarian_Cut", _Librarian_Cut_Action),
        plain("Librarian_Delete", _Librarian_Delete_Action),
        plain("Librarian_ClearCategory", _Librarian_ClearCategory_Action),
        plain("Librarian_EditProgramFromLib", _Librarian_EditProgramFromLib_Action),
        plain("Librarian_Rename", _Librarian_Rename_Action),
        plain("m_Bank_Copy", _m_Bank_Copy_Action),
        plain("m_Bank_Paste", _m_Bank_Paste_Action),
        plain("m_Bank_Rename", _m_Bank_Rename_Action),
        plain("m_Bank_EditProgramFromBank", _m_Bank_EditProgramFromBank_Action),
        plain("m_File_ProgramBanks", _m_File_ProgramBanks_Action),
        plain("m_File_ProgramLibrary", _m_File_ProgramLibrary_Action),
        plain("m_File_PhantomBanks", _m_File_PhantomBanks_Action),
        plain("m_File_LoadAll", _m_File_LoadAll_Action),
        plain("m_File_SaveAll", _m_File_SaveAll_Action),
        plain("m_File_Quit", _m_File_Quit_Action),
        plain("Help_About", _Help_About_Action),
        plain("Help_HelpOnLine", _Help_HelpOnLine_Action),
        plain("m_BankLoad", _m_BankLoad_Action),
        plain("m_BankSave", _m_BankSave_Action),
        plain("m_MIDI_ReceiveBank", _m_MIDI_ReceiveBank_Action),
        plain("m_MIDI_TransmitBank", _m_MIDI_TransmitBank_Action),
        indexed("m_Banks_Load", _m_Banks_Load_Action),
        indexed("m_Banks_Save", _m_Banks_Save_Action),
        indexed("m_MIDI_Receive_Banks", _m_MIDI_Receive_Banks_Action),
        indexed("m_MIDI_Transmit_Banks", _m_MIDI_Transmit_Banks_Action),
        plain("m_MIDITransmitCur", _m_MIDITransmitCur_Action),
        plain("MIDI_GlobalSettings", _MIDI_GlobalSettings_Action),
        plain("Generator_Genetics", _Generator_Genetics_Action),
        plain("Generator_Morpher", _Generator_Morpher_Action),
        plain("Options_Piano", _Options_Piano_Action),
        plain("Options_XYPad", _Options_XYPad_Action),
        plain("ph_EditNewCollection", _ph_EditNewCollection_Action),
        plain("ph_FileLoadBankCollectionFile", _ph_FileLoadBankCollectionFile_Action),
        plain("ph_FileSaveBankCollectionFile", _ph_FileSaveBankCollectionFile_Action),
        plain("ph_FileLoadBankFrom", _ph_FileLoadBankFrom_Action),
        indexed("ph_UserBankBank", _ph_UserBankBank_Action),
        plain("ph_LoadFromGeneticsTopOffSpring", _ph_LoadFromGeneticsTopOffSpring_Action),
        indexed("ph_ExportBankSyx", _ph_ExportBankSyx_Action),
        plain("ph_EditCopy", _ph_EditCopy_Action),
        plain("ph_EditPaste", _ph_EditPaste_Action),
        plain("ph_EditInitialize", _ph_EditInitialize_Action),
        plain("ph_EditAddCurrentProgram", _ph_EditAddCurrentProgram_Action),
        plain("ph_EditClearBank", _ph_EditClearBank_Action),
        plain("ph_EditAddIntializedbank", _ph_EditAddIntializedbank_Action),
        indexed("ph_DumptoUserBank", _ph_DumptoUserBank_Action),
        plain("ReceiveBankAllBanks", _ReceiveBankAllBanks_Action),
        plain("TransmitBankAllBanks", _TransmitBankAllBanks_Action),
    };
    return table;
}
}
