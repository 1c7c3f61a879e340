#include "banks/BankWindowCommands.h"
#include "model/EditSession.h"
#include "banks/BankWriteCommands.h"
#include "midi/BankNaming.h"
#include "midi/BankSelection.h"
#include "midi/MIDI_Module.h"
#include "midi/InstrumentSysex.h"
#include "midi/ProgramSend.h"
#include "model/RunState.h"
#include "model/Program_Hooks.h"
#include "midi/Program_Module.h"
#include "model/TQ_Program.h"
#include "model/BankDumps.h"

namespace BankWindowCommands {

namespace {
bool ask(const std::string& text) { return Program_Hooks::User().AskYesNo(text); }


bool validSlot(const EditSession& session, int bank, int slot)
{
    return bank >= 0 && bank <= Program_Module::BankCount(session) && slot >= 0 && slot <= RunState::ProgramBound;
}

// The program in the current slot, or nothing when the slot is outside the user banks or empty.
std::shared_ptr<TQ_Program> current(EditSession& session)
{
    const int b = Program_Module::Of(session).Cur_SBn, p = Program_Module::Of(session).Cur_SPr;
    if (!validSlot(session, b, p))
        return nullptr;
    return session.Slot(b, p);
}

// A new initial program in the slot, written to the instrument (and the bank memory) at once.
void initializeSlot(EditSession& session, int bank, int slot)
{
    auto fresh = std::make_shared<TQ_Program>();
    fresh->INITIALIZE(session);
    session.SetSlot(bank, slot, fresh);
    fresh->Transmit(bank, slot);
}


bool librarian(BankWindowServices& s) { return s.VIEW_TYPE() == 1; }

bool phc(BankWindowServices& s, const char* operation, int bank = -1)
{
    s.PhC(std::string(operation), bank);
    return true;
}
}

// ---- the window's own commands ----

bool _CloseMenu_Action(BankWindowServices& s)
{
    s.Close();
    return true;
}
bool _HelpOnLine_Action(BankWindowServices& s)
{
    s.OpenHelpPage();
    return true;
}
bool _mnuPatcgView_Action() { return true; }
bool _m_MIDI_ReceiveCur_Action(EditSession& session)
{
    InstrumentSysex::Dump_Request(session, InstrumentSysex::CmdEditRequest, 0, 0);
    return true;
}
bool _mnuRen_Action(BankWindowServices& s)
{
    s.LIBW_RenameB();
    return true;
}
bool _mnuUOS_Action(BankWindowServices& s)
{
    s.OSUPDATER();
    return true;
}
bool _OptionsGenetics_Action(BankWindowServices& s)
{
    s.ShowGen(false);
    return true;
}
bool _OptionsVPiano_Action(BankWindowServices& s)
{
    s.ShowVPiano();
    return true;
}
bool _SoundGeneratorsPresetGenetics_Action(BankWindowServices& s) { return _OptionsGenetics_Action(s); }
bool _SoundGeneratorsPresetGeneticsnew_Action(BankWindowServices& s) { return _OptionsGenetics_Action(s); }
bool _SoundGeneratorsPresetMorpher_Action(BankWindowServices& s)
{
    s.ShowGen(true);
    return true;
}
bool _OptionsXYPad_Action(BankWindowServices& s)
{
    s.ShowMousePad();
    return true;
}
bool _ViewExpanded_Action(EditSession& session)
{
    BankWriteCommands::Change_List_View_Mode(session, 0);
    return true;
}

// ---- bank and librarian commands ----

bool _m_Bank_Initialize_Action(EditSession& session, BankWindowServices& s)
{
    const int bank = Program_Module::Of(session).Cur_SBn;
    if (s.VIEW_TYPE() == 0) {
        auto p = current(session);
        if (!p)
            return true;
        const std::string text = "Initialize " + BankNaming::FormatBank(bank) + ": " +
                                 std::to_string(Program_Module::Of(session).Cur_SPr + 1) + "  " + (p->Data ? p->trimName() : "") + " ?";
        if (!ask(text))
            return true;
        initializeSlot(session, bank, Program_Module::Of(session).Cur_SPr);
        return true;
    }
    const std::vector<int> rows = s.LIBW_PrgGrid_get_Selected();
    // Nothing selected: nothing to initialise, so nothing is asked.
    if (rows.empty() || !validSlot(session, bank, 0))
        return true;
    const std::string text = s.LIBW_PrgGrid_getFunctionString(3);
    if (!ask(text))
        return true;
    for (int row : rows)
        if (validSlot(session, bank, row))
            initializeSlot(session, bank, row);
    s.LIBW_PrgGrid_set_Selected(rows);
    return true;
}

bool _m_Bank_NewBank_Action(EditSession& session, BankWindowServices& s)
{
    const int bank = Program_Module::Of(session).Cur_SBn;
    if (!validSlot(session, bank, 0))
        return true;
    const int answer = s.AskYesNoCancel("Would you like to save changes to the  Rerez a4  Bank?");
    if (answer == 0)
        return true;
    // A save dialog the user cancels leaves the bank as it is.
    if (answer == 1 && !s.SaveBankAsked(bank))
        return true;
    for (int p = 0; p <= EditSession::ProgramBound; ++p) {
        session.MakeSlot(bank, p)->INITIALIZE(session);
        session.SlotEdited(bank, p);
    }
    BankDumps::P08_TRANSMIT_BANK(bank);
    return true;
}

bool _Bank_Search_Action(BankWindowServices& s)
{
    s.ShowSearch();
    return true;
}

bool _Librarian_AddTopOffspring_Action(BankWindowServices& s)
{
    if (librarian(s))
        s.CopyFromTopToLib();
    return true;
}
bool _Librarian_LoadFile_Action(BankWindowServices& s)
{
    if (librarian(s))
        s.LIBW_LibGrid_Load_LibraryPrg_Import_As();
    return true;
}
bool _Librarian_LoadFromUserBank_Action(BankWindowServices& s)
{
    if (librarian(s))
        s.LIBW_LibGrid_fun_Add_BankToLib();
    return true;
}
bool _Librarian_New_Action(BankWindowServices& s)
{
    if (librarian(s))
        s.LIBW_LibGrid_fun_New_Library();
    return true;
}
bool _Librarian_Save_Action(BankWindowServices& s)
{
    s.PLIB_file_Save_Library_As();
    return true;
}
bool _Librarian_Copy_Action(BankWindowServices& s)
{
    if (librarian(s))
        s.LIBW_LibGrid_fun_CopyProgramsFromLib();
    return true;
}
bool _Librarian_Paste_Action(BankWindowServices& s)
{
    if (librarian(s))
        s.LIBW_LibGrid_fun_Add_FromCopyToLib();
    return true;
}
bool _Librarian_Cut_Action(BankWindowServices& s)
{
    if (librarian(s)) {
        s.LIBW_LibGrid_fun_CopyProgramsFromLib();
        s.LIBW_LibGrid_fun_DeleteSelected();
    }
    return true;
}
bool _Librarian_Delete_Action(BankWindowServices& s)
{
    if (librarian(s))
        s.LIBW_LibGrid_fun_DeleteSelected();
    return true;
}
bool _Librarian_ClearCategory_Action(BankWindowServices& s)
{
    if (librarian(s))
        s.LIBW_LibGrid_fun_DeleteCurrentCat();
    return true;
}
bool _Librarian_EditProgramFromLib_Action(BankWindowServices& s)
{
    const int r = s.LIBW_LibGrid_ListIndex();
    if (s.LIBW_LibGrid_notAsserted(r))
        return true;
    s.LIBW_LibGrid_SEND(r);
    s.HideAndShowEditor();
    return true;
}
bool _Librarian_Rename_Action(BankWindowServices& s)
{
    if (librarian(s))
        s.LIBW_LibGrid_RenameItem();
    return true;
}

bool _m_Bank_Copy_Action(EditSession& session, BankWindowServices& s)
{
    const int view = s.VIEW_TYPE();
    if (view == 0) {
        if (auto p = current(session)) {
            // A new object that shares the program's data.
            auto copy = std::make_shared<TQ_Program>();
            copy->Data = p->Data;
            s.PLIB_copy_Add_OneProgram(copy);
        }
    } else if (view == 1) {
        s.LIBW_PrgGrid_ExecuteMe(0);
    }
    return true;
}
bool _m_Bank_Paste_Action(EditSession& session, BankWindowServices& s)
{
    s.PLIB_copy_PasteToBank(Program_Module::Of(session).Cur_SBn, Program_Module::Of(session).Cur_SPr);
    return true;
}
bool _m_Bank_Rename_Action(EditSession& session, BankWindowServices& s)
{
    if (auto p = current(session))
        s.Set_Rename(p, Program_Module::Of(session).Cur_SBn, Program_Module::Of(session).Cur_SPr, std::string("BN"));
    return true;
}
bool _m_Bank_EditProgramFromBank_Action(EditSession& session)
{
    if (auto p = current(session); p && p->Data)
        ProgramSend::Send_Edit_Program(session, *p, true);
    return false;
}

// ---- file, MIDI and Phantom commands ----

bool _MIDI_MidiSetup_Action(BankWindowServices& s)
{
    s.Show_MIDI_Setup();
    return true;
}
bool _ViewNamesandCategory_Action(EditSession& session)
{
    BankWriteCommands::Change_List_View_Mode(session, 2);
    return true;
}
bool _ViewNameOnly_Action(EditSession& session)
{
    BankWriteCommands::Change_List_View_Mode(session, 1);
    return true;
}
bool _m_File_ProgramBanks_Action()
{
    BankSelection::P08_SHOW_BANKS();
    return true;
}
bool _m_File_ProgramLibrary_Action()
{
    BankSelection::P08_SHOW_LIB();
    return true;
}
bool _m_File_PhantomBanks_Action()
{
    BankSelection::P08_SHOW_PHAN();
    return true;
}
bool _m_File_LoadAll_Action(BankWindowServices& s)
{
    s.F_LOAD(KindAllBanks, 0);
    return true;
}
bool _m_File_SaveAll_Action(BankWindowServices& s)
{
    s.F_SAVE(KindAllBanks, 0);
    return true;
}
bool _m_File_Quit_Action(BankWindowServices& s) { return _CloseMenu_Action(s); }
bool _Help_About_Action(BankWindowServices& s)
{
    s.ShowAbout();
    return true;
}
bool _Help_HelpOnLine_Action(BankWindowServices& s) { return _HelpOnLine_Action(s); }
bool _m_BankLoad_Action(EditSession& session, BankWindowServices& s) { return _m_Banks_Load_Action(s, Program_Module::Of(session).Cur_SBn); }
bool _m_BankSave_Action(EditSession& session, BankWindowServices& s) { return _m_Banks_Save_Action(s, Program_Module::Of(session).Cur_SBn); }
bool _m_MIDI_ReceiveBank_Action(EditSession& session) { return _m_MIDI_Receive_Banks_Action(session, Program_Module::Of(session).Cur_SBn); }
bool _m_MIDI_TransmitBank_Action(EditSession& session) { return _m_MIDI_Transmit_Banks_Action(Program_Module::Of(session).Cur_SBn); }
bool _m_Banks_Load_Action(BankWindowServices& s, int index)
{
    s.F_LOAD(KindBank, index);
    return true;
}
bool _m_Banks_Save_Action(BankWindowServices& s, int index)
{
    s.F_SAVE(KindBank, index);
    return true;
}
bool _m_MIDI_Receive_Banks_Action(EditSession& session, int index)
{
    BankSelection::P08_RECEIVE_BANK(session, index);
    return true;
}
bool _m_MIDI_Transmit_Banks_Action(int index)
{
    BankDumps::P08_TRANSMIT_BANK(index);
    return true;
}
bool _m_MIDITransmitCur_Action(BankWindowServices& s)
{
    s.EditorsListMenu(std::string("Send"));
    return true;
}
bool _MIDI_GlobalSettings_Action(BankWindowServices& s)
{
    s.ShowGlobal();
    return true;
}
bool _Generator_Genetics_Action(BankWindowServices& s) { return _OptionsGenetics_Action(s); }
bool _Generator_Morpher_Action(BankWindowServices& s) { return _SoundGeneratorsPresetMorpher_Action(s); }
bool _Options_Piano_Action(BankWindowServices& s)
{
    s.EditorsListMenu(std::string("Piano"));
    return true;
}
bool _Options_XYPad_Action(BankWindowServices& s) { return _OptionsXYPad_Action(s); }
bool _ph_EditNewCollection_Action(BankWindowServices& s) { return phc(s, "menu_EditNewCollection"); }
bool _ph_FileLoadBankCollectionFile_Action(BankWindowServices& s) { return phc(s, "menu_FileLoadBankCollectionFile"); }
bool _ph_FileSaveBankCollectionFile_Action(BankWindowServices& s) { return phc(s, "menu_FileSaveBankCollectionFile"); }
bool _ph_FileLoadBankFrom_Action(BankWindowServices& s) { return phc(s, "menu_LoadBankFromFromFile"); }
bool _ph_UserBankBank_Action(BankWindowServices& s, int index) { return phc(s, "menu_LoadFromProgramBank", index); }
bool _ph_LoadFromGeneticsTopOffSpring_Action(BankWindowServices& s) { return phc(s, "menu_LoadFromGeneticsTopOffSpring"); }
bool _ph_ExportBankSyx_Action(BankWindowServices& s, int index) { return phc(s, "menu_ExportBank", index); }
bool _ph_EditCopy_Action(BankWindowServices& s) { return phc(s, "menu_EditCopyX"); }
bool _ph_EditPaste_Action(BankWindowServices& s) { return phc(s, "menu_EditPaste"); }
bool _ph_EditInitialize_Action(BankWindowServices& s) { return phc(s, "menu_EditInitialize"); }
bool _ph_EditAddCurrentProgram_Action(BankWindowServices& s) { return phc(s, "menu_EditAddCurrentProgram"); }
bool _ph_EditClearBank_Action(BankWindowServices& s) { return phc(s, "menu_EditClearBank"); }
bool _ph_EditAddIntializedbank_Action(BankWindowServices& s) { return phc(s, "menu_EditAddIntializedbank"); }
bool _ph_DumptoUserBank_Action(BankWindowServices& s, int index) { return phc(s, "menu_MIDIDumpBanktoBank", index); }
bool _ReceiveBankAllBanks_Action(EditSession& session)
{
    MIDI_Module::Of(session).Receive_TYPE = 7;
    BankSelection::hooks().ShowReceive();
    return true;
}
bool _TransmitBankAllBanks_Action()
{
    BankDumps::P08_TRANSMIT_ALL_BANKS();
    return true;
}

std::vector<Binding> Bindings(EditSession& session, BankWindowServices& s)
{
    auto plain = [](const char* name, bool (*f)()) { return Binding{name, false, [f](int) { return f(); }}; };
    auto indexed = [](const char* name, bool (*f)(int)) { return Binding{name, true, f}; };
    auto served = [&s](const char* name, bool (*f)(BankWindowServices&)) {
        return Binding{name, false, [f, &s](int) { return f(s); }};
    };
    auto withSession = [&session](const char* name, bool (*f)(EditSession&)) {
        return Binding{name, false, [f, &session](int) { return f(session); }};
    };
    auto servedWithSession = [&session, &s](const char* name, bool (*f)(EditSession&, BankWindowServices&)) {
        return Binding{name, false, [f, &session, &s](int) { return f(session, s); }};
    };
    auto sessionIndexed = [&session](const char* name, bool (*f)(EditSession&, int)) {
        return Binding{name, true, [f, &session](int index) { return f(session, index); }};
    };
    auto servedIndexed = [&s](const char* name, bool (*f)(BankWindowServices&, int)) {
        return Binding{name, true, [f, &s](int index) { return f(s, index); }};
    };
    return {
        served("CloseMenu", _CloseMenu_Action),
        served("HelpOnLine", _HelpOnLine_Action),
        plain("mnuPatcgView", _mnuPatcgView_Action),
        withSession("m_MIDI_ReceiveCur", _m_MIDI_ReceiveCur_Action),
        served("mnuRen", _mnuRen_Action),
        served("mnuUOS", _mnuUOS_Action),
        served("OptionsGenetics", _OptionsGenetics_Action),
        served("OptionsVPiano", _OptionsVPiano_Action),
        served("SoundGeneratorsPresetGenetics", _SoundGeneratorsPresetGenetics_Action),
        served("SoundGeneratorsPresetGeneticsnew", _SoundGeneratorsPresetGeneticsnew_Action),
        served("SoundGeneratorsPresetMorpher", _SoundGeneratorsPresetMorpher_Action),
        served("OptionsXYPad", _OptionsXYPad_Action),
        withSession("ViewExpanded", _ViewExpanded_Action),
        servedWithSession("m_Bank_Initialize", _m_Bank_Initialize_Action),
        servedWithSession("m_Bank_NewBank", _m_Bank_NewBank_Action),
        served("Bank_Search", _Bank_Search_Action),
        served("Librarian_AddTopOffspring", _Librarian_AddTopOffspring_Action),
        served("Librarian_LoadFile", _Librarian_LoadFile_Action),
        served("Librarian_LoadFromUserBank", _Librarian_LoadFromUserBank_Action),
        served("Librarian_New", _Librarian_New_Action),
        served("Librarian_Save", _Librarian_Save_Action),
        served("MIDI_MidiSetup", _MIDI_MidiSetup_Action),
        withSession("ViewNamesandCategory", _ViewNamesandCategory_Action),
        withSession("ViewNameOnly", _ViewNameOnly_Action),
        served("Librarian_Copy", _Librarian_Copy_Action),
        served("Librarian_Paste", _Librarian_Paste_Action),
        served("Librarian_Cut", _Librarian_Cut_Action),
        served("Librarian_Delete", _Librarian_Delete_Action),
        served("Librarian_ClearCategory", _Librarian_ClearCategory_Action),
        served("Librarian_EditProgramFromLib", _Librarian_EditProgramFromLib_Action),
        served("Librarian_Rename", _Librarian_Rename_Action),
        servedWithSession("m_Bank_Copy", _m_Bank_Copy_Action),
        servedWithSession("m_Bank_Paste", _m_Bank_Paste_Action),
        servedWithSession("m_Bank_Rename", _m_Bank_Rename_Action),
        withSession("m_Bank_EditProgramFromBank", _m_Bank_EditProgramFromBank_Action),
        plain("m_File_ProgramBanks", _m_File_ProgramBanks_Action),
        plain("m_File_ProgramLibrary", _m_File_ProgramLibrary_Action),
        plain("m_File_PhantomBanks", _m_File_PhantomBanks_Action),
        served("m_File_LoadAll", _m_File_LoadAll_Action),
        served("m_File_SaveAll", _m_File_SaveAll_Action),
        served("m_File_Quit", _m_File_Quit_Action),
        served("Help_About", _Help_About_Action),
        served("Help_HelpOnLine", _Help_HelpOnLine_Action),
        servedWithSession("m_BankLoad", _m_BankLoad_Action),
        servedWithSession("m_BankSave", _m_BankSave_Action),
        withSession("m_MIDI_ReceiveBank", _m_MIDI_ReceiveBank_Action),
        withSession("m_MIDI_TransmitBank", _m_MIDI_TransmitBank_Action),
        servedIndexed("m_Banks_Load", _m_Banks_Load_Action),
        servedIndexed("m_Banks_Save", _m_Banks_Save_Action),
        sessionIndexed("m_MIDI_Receive_Banks", _m_MIDI_Receive_Banks_Action),
        indexed("m_MIDI_Transmit_Banks", _m_MIDI_Transmit_Banks_Action),
        served("m_MIDITransmitCur", _m_MIDITransmitCur_Action),
        served("MIDI_GlobalSettings", _MIDI_GlobalSettings_Action),
        served("Generator_Genetics", _Generator_Genetics_Action),
        served("Generator_Morpher", _Generator_Morpher_Action),
        served("Options_Piano", _Options_Piano_Action),
        served("Options_XYPad", _Options_XYPad_Action),
        served("ph_EditNewCollection", _ph_EditNewCollection_Action),
        served("ph_FileLoadBankCollectionFile", _ph_FileLoadBankCollectionFile_Action),
        served("ph_FileSaveBankCollectionFile", _ph_FileSaveBankCollectionFile_Action),
        served("ph_FileLoadBankFrom", _ph_FileLoadBankFrom_Action),
        servedIndexed("ph_UserBankBank", _ph_UserBankBank_Action),
        served("ph_LoadFromGeneticsTopOffSpring", _ph_LoadFromGeneticsTopOffSpring_Action),
        servedIndexed("ph_ExportBankSyx", _ph_ExportBankSyx_Action),
        served("ph_EditCopy", _ph_EditCopy_Action),
        served("ph_EditPaste", _ph_EditPaste_Action),
        served("ph_EditInitialize", _ph_EditInitialize_Action),
        served("ph_EditAddCurrentProgram", _ph_EditAddCurrentProgram_Action),
        served("ph_EditClearBank", _ph_EditClearBank_Action),
        served("ph_EditAddIntializedbank", _ph_EditAddIntializedbank_Action),
        servedIndexed("ph_DumptoUserBank", _ph_DumptoUserBank_Action),
        withSession("ReceiveBankAllBanks", _ReceiveBankAllBanks_Action),
        plain("TransmitBankAllBanks", _TransmitBankAllBanks_Action),
    };
}
}
