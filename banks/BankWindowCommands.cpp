/*
 * Carries out the bank window's menu commands as free functions and ties them to their menu-item
 * names. A handler works on the session's bank memory, on the window's services, or on both;
 * commands for the current slot take its bank and program from the session's reception state at
 * the moment they run. Bindings, at the end, wraps the handlers into one uniform table, and
 * several names lead to the same action through small forwarding handlers. A handler returns true
 * even when the user declined or there was nothing to do; only MBankEditProgramFromBankAction
 * returns false.
 */
#include "banks/BankWindowCommands.h"
#include "model/ProgramNameText.h"
#include "model/UserQuestions.h"
#include "model/EditSession.h"
#include "banks/BankWriteCommands.h"
#include "midi/BankNaming.h"
#include "midi/BankSelection.h"
#include "midi/MidiSetup.h"
#include "midi/InstrumentSysex.h"
#include "midi/ProgramSend.h"
#include "model/RunState.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "model/BankDumps.h"

namespace BankWindowCommands {

namespace {
// The question is put through the session rather than through the window's services;
// MBankInitializeAction changes nothing unless this returns true.
bool Ask(EditSession& session, const std::string& text) { return session.Questions().AskYesNo(text); }


// Both upper bounds are inclusive: BankCount gives the highest bank index, not a number of banks.
// With BankCount 3, banks 0 to 3 pass and 4 fails. Callers that care only about the bank pass slot
// 0.
bool ValidSlot(const EditSession& session, int bank, int slot)
{
    return bank >= 0 && bank <= ProgramReceive::BankCount(session) && slot >= 0 && slot <= RunState::ProgramBound;
}

// The program in the current slot, or nothing when the slot is outside the user banks or empty.
std::shared_ptr<Program> Current(EditSession& session)
{
    const int b = session.Reception().CurrentBank(), p = session.Reception().CurrentProgram();
    // Checked before Slot is called, so that no index outside the bank memory reaches it.
    if (!ValidSlot(session, b, p))
        return nullptr;
    return session.Slot(b, p);
}

// A new initial program in the slot, written to the instrument (and the bank memory) at once.
void InitializeSlot(EditSession& session, int bank, int slot)
{
    // A new object takes the slot instead of the old one being reset, so whoever still holds the
    // old program keeps it unchanged. The local pointer also keeps the new program alive through
    // WriteToSlot, even if the slot is given another object during that call.
    auto fresh = std::make_shared<Program>();
    fresh->Initialize(session.Instrument());
    // The slot gets the program only after Initialize, so it does not hold a blank one in between.
    session.SetSlot(bank, slot, fresh);
    ProgramSend::WriteToSlot(session, *fresh, bank, slot);
}


// View type 1 is the librarian; MBankInitializeAction and MBankCopyAction treat type 0 as the view
// that works on the current slot.
bool IsLibrarianView(BankWindowServices& s) { return s.ViewType() == 1; }

// The operation is chosen by its text, which the compiler cannot check: a changed spelling here
// must match what PhantomOperation understands. Operations that concern no particular bank leave
// bank at -1.
bool RunPhantomOperation(BankWindowServices& s, const char* operation, int bank = -1)
{
    s.PhantomOperation(std::string(operation), bank);
    return true;
}
}

// ---- the window's own commands ----

bool CloseMenuAction(BankWindowServices& s)
{
    s.Close();
    return true;
}
bool HelpOnLineAction(BankWindowServices& s)
{
    s.OpenHelpPage();
    return true;
}
// Needs neither session nor services, which is why Bindings has the plain wrapper; the command has
// no effect of its own.
bool MnuPatcgViewAction() { return true; }
bool ReceiveEditBufferAction(EditSession& session)
{
    // This handler only asks for the edit buffer; it does not itself wait for the dump or store
    // it.
    InstrumentSysex::DumpRequest(session, InstrumentSysex::CmdEditRequest, 0, 0);
    return true;
}
bool MnuRenAction(BankWindowServices& s)
{
    s.LibrarianRenameB();
    return true;
}
bool MnuUosAction(BankWindowServices& s)
{
    s.ShowOSUpdate();
    return true;
}
bool OptionsGeneticsAction(BankWindowServices& s)
{
    // Genetics and the morpher open through the same call: false here, true in
    // SoundGeneratorsPresetMorpherAction.
    s.ShowGen(false);
    return true;
}
bool OptionsVPianoAction(BankWindowServices& s)
{
    s.ShowVPiano();
    return true;
}
// This name and the next lead to the same genetics window as OptionsGenetics, so a change there
// reaches all of them.
bool SoundGeneratorsPresetGeneticsAction(BankWindowServices& s) { return OptionsGeneticsAction(s); }
bool SoundGeneratorsPresetGeneticsnewAction(BankWindowServices& s) { return OptionsGeneticsAction(s); }
bool SoundGeneratorsPresetMorpherAction(BankWindowServices& s)
{
    s.ShowGen(true);
    return true;
}
bool OptionsXYPadAction(BankWindowServices& s)
{
    s.ShowMousePad();
    return true;
}
bool ViewExpandedAction(EditSession& session, BankWindowServices& s)
{
    // The list view modes used here are 0 for expanded, 1 for names only and 2 for names with
    // category.
    BankWriteCommands::ChangeListViewMode(session, s.WriteViews(), 0);
    return true;
}

// ---- bank and librarian commands ----

bool MBankInitializeAction(EditSession& session, BankWindowServices& s)
{
    // View type 0 initialises the one current slot; any other type takes the rows selected in the
    // librarian's program grid, all of them in this same bank. Both paths ask once before anything
    // is written.
    const int bank = session.Reception().CurrentBank();
    if (s.ViewType() == 0) {
        auto p = Current(session);
        if (!p)
            return true;
        // The program is shown counted from 1, so slot 4 reads as 5. A program without data has no
        // name to read, hence the empty text in its place.
        const std::string text = "Initialize " + BankNaming::FormatBank(bank) + ": " +
                                 std::to_string(session.Reception().CurrentProgram() + 1) + "  " + (p->Data() ? ProgramNameText::ShownUtf8(p->TrimName()) : "") + " ?";
        if (!Ask(session, text))
            return true;
        InitializeSlot(session, bank, session.Reception().CurrentProgram());
        return true;
    }
    const std::vector<int> rows = s.LibrarianPrgGridGetSelected();
    // Nothing selected: nothing to initialise, so nothing is asked.
    if (rows.empty() || !ValidSlot(session, bank, 0))
        return true;
    // The grid words the question for its own selection, so a single question covers all the rows.
    const std::string text = s.LibrarianPrgGridGetFunctionString(3);
    if (!Ask(session, text))
        return true;
    // A row outside the bank is skipped and the others are still done. Each valid row is written
    // to the instrument on its own through InitializeSlot.
    for (int row : rows)
        if (ValidSlot(session, bank, row))
            InitializeSlot(session, bank, row);
    // Puts the same rows back as the selection once their slots have been replaced.
    s.LibrarianPrgGridSetSelected(rows);
    return true;
}

bool MBankNewBankAction(EditSession& session, BankWindowServices& s)
{
    // Replaces the whole current bank with initial programs. The offer to save has to come first,
    // because the loop below overwrites every slot.
    const int bank = session.Reception().CurrentBank();
    if (!ValidSlot(session, bank, 0))
        return true;
    // Answer 0 stops here, 1 saves and goes on only if the save went through, and any other answer
    // goes on without saving.
    const int answer = s.AskYesNoCancel("Would you like to save changes to the  Rerez a4  Bank?");
    if (answer == 0)
        return true;
    // A save dialog the user cancels leaves the bank as it is.
    if (answer == 1 && !s.SaveBankAsked(bank))
        return true;
    // The bound is the last slot's index, so the loop includes it.
    for (int p = 0; p <= EditSession::ProgramBound; ++p) {
        // Here the program that MakeSlot returns is initialised in place and SlotEdited is told
        // afterwards, whereas InitializeSlot puts in a new object and writes it to the instrument
        // at once.
        session.MakeSlot(bank, p)->Initialize(session.Instrument());
        session.SlotEdited(bank, p);
    }
    // The loop itself sends no program; the bank goes out as one transmit, after its last slot is
    // set.
    BankDumps::TransmitBank(session, bank);
    return true;
}

bool BankSearchAction(BankWindowServices& s)
{
    s.ShowSearch();
    return true;
}

// Like most librarian commands below, this one acts only in the librarian view; in another view it
// does nothing and still returns true.
bool LibrarianAddTopOffspringAction(BankWindowServices& s)
{
    if (IsLibrarianView(s))
        s.CopyFromTopToLib();
    return true;
}
bool LibrarianLoadFileAction(BankWindowServices& s)
{
    if (IsLibrarianView(s))
        s.LibrarianLibGridLoadLibraryPrgImportAs();
    return true;
}
bool LibrarianLoadFromUserBankAction(BankWindowServices& s)
{
    if (IsLibrarianView(s))
        s.LibrarianLibGridFunAddBankToLib();
    return true;
}
bool LibrarianNewAction(BankWindowServices& s)
{
    if (IsLibrarianView(s))
        s.LibrarianLibGridFunNewLibrary();
    return true;
}
// Has no view check, so the library can be saved from whichever view the command is called in.
bool LibrarianSaveAction(BankWindowServices& s)
{
    s.PlibFileSaveLibraryAs();
    return true;
}
bool LibrarianCopyAction(BankWindowServices& s)
{
    if (IsLibrarianView(s))
        s.LibrarianLibGridFunCopyProgramsFromLib();
    return true;
}
bool LibrarianPasteAction(BankWindowServices& s)
{
    if (IsLibrarianView(s))
        s.LibrarianAddCopiedToLibrary();
    return true;
}
// Copy has to come before delete: both work from the library list, and after the delete the
// selected programs are no longer there to copy.
bool LibrarianCutAction(BankWindowServices& s)
{
    if (IsLibrarianView(s)) {
        s.LibrarianLibGridFunCopyProgramsFromLib();
        s.LibrarianLibGridFunDeleteSelected();
    }
    return true;
}
bool LibrarianDeleteAction(BankWindowServices& s)
{
    if (IsLibrarianView(s))
        s.LibrarianLibGridFunDeleteSelected();
    return true;
}
bool LibrarianClearCategoryAction(BankWindowServices& s)
{
    if (IsLibrarianView(s))
        s.LibrarianLibGridFunDeleteCurrentCat();
    return true;
}
bool LibrarianEditProgramFromLibAction(BankWindowServices& s)
{
    // No view check here: the row itself decides. If the grid reports it as not asserted, nothing
    // is sent and the editor stays as it is.
    const int r = s.LibrarianLibGridListIndex();
    if (s.LibrarianLibGridNotAsserted(r))
        return true;
    // The program is sent before the editor is brought up.
    s.LibrarianLibGridSend(r);
    s.HideAndShowEditor();
    return true;
}
bool LibrarianRenameAction(BankWindowServices& s)
{
    if (IsLibrarianView(s))
        s.LibrarianLibGridRenameItem();
    return true;
}

bool MBankCopyAction(EditSession& session, BankWindowServices& s)
{
    // In view 0 the current slot's program is added to the copied programs here; in view 1 the
    // librarian's program grid does the copying. Other views copy nothing, and neither does an
    // empty current slot.
    const int view = s.ViewType();
    if (view == 0) {
        if (auto p = Current(session)) {
            // A new object that shares the program's data.
            auto copy = std::make_shared<Program>();
            copy->SetBlock(p->Data());
            s.PlibCopyAddOneProgram(copy);
        }
    } else if (view == 1) {
        s.LibrarianPrgGridExecuteMe(0);
    }
    return true;
}
bool MBankPasteAction(EditSession& session, BankWindowServices& s)
{
    // The target is the current slot, whichever view is shown.
    s.PlibCopyPasteToBank(session.Reception().CurrentBank(), session.Reception().CurrentProgram());
    return true;
}
bool MBankRenameAction(EditSession& session, BankWindowServices& s)
{
    // The rename gets the program together with its bank and slot, and BankMemory to tell where it
    // lives. An empty current slot starts no rename.
    if (auto p = Current(session))
        s.SetRename(p, session.Reception().CurrentBank(), session.Reception().CurrentProgram(), ProgramPlace::BankMemory);
    return true;
}
bool MBankEditProgramFromBankAction(EditSession& session)
{
    // Both tests are needed: the slot may be empty, and a program may exist without data to send.
    // The pointer declared in the condition keeps the program alive until the send returns.
    if (auto p = Current(session); p && p->Data())
        ProgramSend::SendToEditBuffer(session, *p, true);
    return false;
}

// ---- file, MIDI and Phantom commands ----

bool MidiMidiSetupAction(BankWindowServices& s)
{
    s.ShowMidiSetup();
    return true;
}
bool ViewNamesandCategoryAction(EditSession& session, BankWindowServices& s)
{
    BankWriteCommands::ChangeListViewMode(session, s.WriteViews(), 2);
    return true;
}
bool ViewNameOnlyAction(EditSession& session, BankWindowServices& s)
{
    BankWriteCommands::ChangeListViewMode(session, s.WriteViews(), 1);
    return true;
}
bool MFileProgramBanksAction(EditSession& session)
{
    // This command and the two after it choose what the bank windows show: user banks, library or
    // Phantom banks.
    BankSelection::ShowBanks(session.BankViews());
    return true;
}
bool MFileProgramLibraryAction(EditSession& session)
{
    BankSelection::ShowLibrary(session.BankViews());
    return true;
}
bool MFilePhantomBanksAction(EditSession& session)
{
    BankSelection::ShowPhantoms(session.BankViews());
    return true;
}
bool MFileLoadAllAction(BankWindowServices& s)
{
    // The file kind alone says that all banks are meant; the index carries no choice here and is
    // 0. The same holds for saving.
    s.LoadFromFile(KindAllBanks, 0);
    return true;
}
bool MFileSaveAllAction(BankWindowServices& s)
{
    s.SaveToFile(KindAllBanks, 0);
    return true;
}
// Quit does just what CloseMenu does: it closes this window through the services.
bool MFileQuitAction(BankWindowServices& s) { return CloseMenuAction(s); }
bool HelpAboutAction(BankWindowServices& s)
{
    s.ShowAbout();
    return true;
}
bool HelpHelpOnLineAction(BankWindowServices& s) { return HelpOnLineAction(s); }
// These four act on the current bank by calling the indexed commands below with it: with current
// bank 2, this is the same as choosing m_Banks_Load with index 2. The bank is read when the
// command runs, not when the table is built.
bool MBankLoadAction(EditSession& session, BankWindowServices& s) { return MBanksLoadAction(s, session.Reception().CurrentBank()); }
bool MBankSaveAction(EditSession& session, BankWindowServices& s) { return MBanksSaveAction(s, session.Reception().CurrentBank()); }
bool MMidiReceiveBankAction(EditSession& session) { return MMidiReceiveBanksAction(session, session.Reception().CurrentBank()); }
bool MMidiTransmitBankAction(EditSession& session) { return MMidiTransmitBanksAction(session, session.Reception().CurrentBank()); }
// The index from the menu goes on unchanged as the bank, with the file kind for a single bank.
bool MBanksLoadAction(BankWindowServices& s, int index)
{
    s.LoadFromFile(KindBank, index);
    return true;
}
bool MBanksSaveAction(BankWindowServices& s, int index)
{
    s.SaveToFile(KindBank, index);
    return true;
}
bool MMidiReceiveBanksAction(EditSession& session, int index)
{
    // Receiving goes through the bank windows, while transmitting goes straight to BankDumps with
    // the session.
    BankSelection::ReceiveBank(session.BankViews(), index);
    return true;
}
bool MMidiTransmitBanksAction(EditSession& session, int index)
{
    BankDumps::TransmitBank(session, index);
    return true;
}
bool MMidiTransmitCurAction(BankWindowServices& s)
{
    // The command is picked by its text in the editors' menu, so the word must stay as that menu
    // knows it; OptionsPianoAction does the same with its own word.
    s.EditorsListMenu(std::string("Send"));
    return true;
}
bool MidiGlobalSettingsAction(BankWindowServices& s)
{
    s.ShowGlobal();
    return true;
}
bool GeneratorGeneticsAction(BankWindowServices& s) { return OptionsGeneticsAction(s); }
bool GeneratorMorpherAction(BankWindowServices& s) { return SoundGeneratorsPresetMorpherAction(s); }
bool OptionsPianoAction(BankWindowServices& s)
{
    // Goes through the editors' menu, unlike OptionsVPianoAction, which calls ShowVPiano.
    s.EditorsListMenu(std::string("Piano"));
    return true;
}
bool OptionsMenuXYPadAction(BankWindowServices& s) { return OptionsXYPadAction(s); }
// The Phantom handlers differ only in the operation text, which often is not the bound name:
// ph_EditCopy, for example, asks for menu_EditCopyX. When renaming a menu item, keep the two
// apart.
bool PhantomNewCollectionAction(BankWindowServices& s) { return RunPhantomOperation(s, "menu_EditNewCollection"); }
bool PhantomLoadCollectionFileAction(BankWindowServices& s) { return RunPhantomOperation(s, "menu_FileLoadBankCollectionFile"); }
bool PhantomSaveCollectionFileAction(BankWindowServices& s) { return RunPhantomOperation(s, "menu_FileSaveBankCollectionFile"); }
bool PhantomLoadBankFromFileAction(BankWindowServices& s) { return RunPhantomOperation(s, "menu_LoadBankFromFromFile"); }
// The menu index becomes the operation's bank, so index 1 arrives as bank 1 instead of the default
// -1. Exporting a bank and dumping to a user bank pass theirs in the same way.
bool PhantomLoadUserBankAction(BankWindowServices& s, int index) { return RunPhantomOperation(s, "menu_LoadFromProgramBank", index); }
bool PhantomLoadTopOffspringAction(BankWindowServices& s) { return RunPhantomOperation(s, "menu_LoadFromGeneticsTopOffSpring"); }
bool PhantomExportBankAction(BankWindowServices& s, int index) { return RunPhantomOperation(s, "menu_ExportBank", index); }
bool PhantomCopyAction(BankWindowServices& s) { return RunPhantomOperation(s, "menu_EditCopyX"); }
bool PhantomPasteAction(BankWindowServices& s) { return RunPhantomOperation(s, "menu_EditPaste"); }
bool PhantomInitializeAction(BankWindowServices& s) { return RunPhantomOperation(s, "menu_EditInitialize"); }
bool PhantomAddCurrentProgramAction(BankWindowServices& s) { return RunPhantomOperation(s, "menu_EditAddCurrentProgram"); }
bool PhantomClearBankAction(BankWindowServices& s) { return RunPhantomOperation(s, "menu_EditClearBank"); }
bool PhantomAddInitializedBankAction(BankWindowServices& s) { return RunPhantomOperation(s, "menu_EditAddIntializedbank"); }
bool PhantomDumpToUserBankAction(BankWindowServices& s, int index) { return RunPhantomOperation(s, "menu_MIDIDumpBanktoBank", index); }
bool ReceiveBankAllBanksAction(EditSession& session)
{
    // The request is a Qt signal carrying BankReceive's kind for all banks, not a bank index;
    // nothing opens unless a receiver is connected.
    emit session.BankViews().ShowReceive(7);
    return true;
}
bool TransmitBankAllBanksAction(EditSession& session)
{
    BankDumps::TransmitAllBanks(session);
    return true;
}

// The wrappers below give handlers of different signatures the one form bool(int). They capture
// session and s by reference, so both must outlive the returned table and every copy of its
// handlers. The function pointer is captured by value, because the wrapper's own parameter is gone
// once the wrapper returns.
std::vector<Binding> Bindings(EditSession& session, BankWindowServices& s)
{
    // The wrappers that set Indexed to false ignore the number they are called with, so the -1 of
    // a plain menu item never reaches a handler.
    auto plain = [](const char* name, bool (*f)()) { return Binding{name, false, [f](int) { return f(); }}; };
    auto served = [&s](const char* name, bool (*f)(BankWindowServices&)) {
        return Binding{name, false, [f, &s](int) { return f(s); }};
    };
    auto withSession = [&session](const char* name, bool (*f)(EditSession&)) {
        return Binding{name, false, [f, &session](int) { return f(session); }};
    };
    auto servedWithSession = [&session, &s](const char* name, bool (*f)(EditSession&, BankWindowServices&)) {
        return Binding{name, false, [f, &session, &s](int) { return f(session, s); }};
    };
    // With Indexed true the item's index is handed on as it comes; the wrapper does not check its
    // range.
    auto sessionIndexed = [&session](const char* name, bool (*f)(EditSession&, int)) {
        return Binding{name, true, [f, &session](int index) { return f(session, index); }};
    };
    auto servedIndexed = [&s](const char* name, bool (*f)(BankWindowServices&, int)) {
        return Binding{name, true, [f, &s](int index) { return f(s, index); }};
    };
    // To add a command, pick the wrapper that fits its parameters: a handler with another
    // signature does not compile there. The names are plain text, though, and have to equal the
    // menu items' names exactly.
    return {
        served("CloseMenu", CloseMenuAction),
        served("HelpOnLine", HelpOnLineAction),
        plain("mnuPatcgView", MnuPatcgViewAction),
        withSession("m_MIDI_ReceiveCur", ReceiveEditBufferAction),
        served("mnuRen", MnuRenAction),
        served("mnuUOS", MnuUosAction),
        served("OptionsGenetics", OptionsGeneticsAction),
        served("OptionsVPiano", OptionsVPianoAction),
        served("SoundGeneratorsPresetGenetics", SoundGeneratorsPresetGeneticsAction),
        served("SoundGeneratorsPresetGeneticsnew", SoundGeneratorsPresetGeneticsnewAction),
        served("SoundGeneratorsPresetMorpher", SoundGeneratorsPresetMorpherAction),
        served("OptionsXYPad", OptionsXYPadAction),
        servedWithSession("ViewExpanded", ViewExpandedAction),
        servedWithSession("m_Bank_Initialize", MBankInitializeAction),
        servedWithSession("m_Bank_NewBank", MBankNewBankAction),
        served("Bank_Search", BankSearchAction),
        served("Librarian_AddTopOffspring", LibrarianAddTopOffspringAction),
        served("Librarian_LoadFile", LibrarianLoadFileAction),
        served("Librarian_LoadFromUserBank", LibrarianLoadFromUserBankAction),
        served("Librarian_New", LibrarianNewAction),
        served("Librarian_Save", LibrarianSaveAction),
        served("MIDI_MidiSetup", MidiMidiSetupAction),
        servedWithSession("ViewNamesandCategory", ViewNamesandCategoryAction),
        servedWithSession("ViewNameOnly", ViewNameOnlyAction),
        served("Librarian_Copy", LibrarianCopyAction),
        served("Librarian_Paste", LibrarianPasteAction),
        served("Librarian_Cut", LibrarianCutAction),
        served("Librarian_Delete", LibrarianDeleteAction),
        served("Librarian_ClearCategory", LibrarianClearCategoryAction),
        served("Librarian_EditProgramFromLib", LibrarianEditProgramFromLibAction),
        served("Librarian_Rename", LibrarianRenameAction),
        servedWithSession("m_Bank_Copy", MBankCopyAction),
        servedWithSession("m_Bank_Paste", MBankPasteAction),
        servedWithSession("m_Bank_Rename", MBankRenameAction),
        withSession("m_Bank_EditProgramFromBank", MBankEditProgramFromBankAction),
        withSession("m_File_ProgramBanks", MFileProgramBanksAction),
        withSession("m_File_ProgramLibrary", MFileProgramLibraryAction),
        withSession("m_File_PhantomBanks", MFilePhantomBanksAction),
        served("m_File_LoadAll", MFileLoadAllAction),
        served("m_File_SaveAll", MFileSaveAllAction),
        served("m_File_Quit", MFileQuitAction),
        served("Help_About", HelpAboutAction),
        served("Help_HelpOnLine", HelpHelpOnLineAction),
        servedWithSession("m_BankLoad", MBankLoadAction),
        servedWithSession("m_BankSave", MBankSaveAction),
        withSession("m_MIDI_ReceiveBank", MMidiReceiveBankAction),
        withSession("m_MIDI_TransmitBank", MMidiTransmitBankAction),
        servedIndexed("m_Banks_Load", MBanksLoadAction),
        servedIndexed("m_Banks_Save", MBanksSaveAction),
        sessionIndexed("m_MIDI_Receive_Banks", MMidiReceiveBanksAction),
        sessionIndexed("m_MIDI_Transmit_Banks", MMidiTransmitBanksAction),
        served("m_MIDITransmitCur", MMidiTransmitCurAction),
        served("MIDI_GlobalSettings", MidiGlobalSettingsAction),
        served("Generator_Genetics", GeneratorGeneticsAction),
        served("Generator_Morpher", GeneratorMorpherAction),
        served("Options_Piano", OptionsPianoAction),
        served("Options_XYPad", OptionsMenuXYPadAction),
        served("ph_EditNewCollection", PhantomNewCollectionAction),
        served("ph_FileLoadBankCollectionFile", PhantomLoadCollectionFileAction),
        served("ph_FileSaveBankCollectionFile", PhantomSaveCollectionFileAction),
        served("ph_FileLoadBankFrom", PhantomLoadBankFromFileAction),
        servedIndexed("ph_UserBankBank", PhantomLoadUserBankAction),
        served("ph_LoadFromGeneticsTopOffSpring", PhantomLoadTopOffspringAction),
        servedIndexed("ph_ExportBankSyx", PhantomExportBankAction),
        served("ph_EditCopy", PhantomCopyAction),
        served("ph_EditPaste", PhantomPasteAction),
        served("ph_EditInitialize", PhantomInitializeAction),
        served("ph_EditAddCurrentProgram", PhantomAddCurrentProgramAction),
        served("ph_EditClearBank", PhantomClearBankAction),
        served("ph_EditAddIntializedbank", PhantomAddInitializedBankAction),
        servedIndexed("ph_DumptoUserBank", PhantomDumpToUserBankAction),
        withSession("ReceiveBankAllBanks", ReceiveBankAllBanksAction),
        withSession("TransmitBankAllBanks", TransmitBankAllBanksAction),
    };
}
}
