#include "app/view/WiringCheck.h"
#include "app/FileH.h"
#include "app/view/AppView.h"
#include "banks/Bank_Module.h"
#include "banks/NewLibrary_Module1.h"
#include "banks/WritePhantomStore.h"
#include "banks/view/ListBox_Prog_Class.h"
#include "banks/view/P_BANK.h"
#include "controls/GridDrag.h"
#include "controls/ZeltCommand.h"
#include "edit/EditXActions.h"
#include "edit/EditorHooks.h"
#include "edit/ModPop.h"
#include "edit/ProgramDisplay.h"
#include "edit/RenameRules.h"
#include "edit/view/EditACon.h"
#include "edit/view/EditX.h"
#include "generators/GeneratorLinks.h"
#include "generators/view/SndGen.h"
#include "library/LIBWIN_BankOps.h"
#include "library/Library_Class.h"
#include "library/ProgLib_Commands.h"
#include "library/QSnapShots.h"
#include "library/drag_Class_Prg.h"
#include "library/view/LIBWIN.h"
#include "midi/Debug.h"
#include "midi/MIDI_IO.h"
#include "midi/MIDI_IO_Core.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/PGlobals_Module.h"
#include "midi/Transmit_Support.h"
#include "midi/ZZZZZ.h"
#include "midi/new_sup_module.h"
#include "midi/on_line_module.h"
#include "midi/view/MChannelClassView.h"
#include "model/CaptionModule.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/EditViews.h"
#include "model/MidiLinks.h"
#include "model/Migration_Module.h"
#include "model/New_Fun_Module.h"
#include "model/Program_Hooks.h"
#include "model/ZeltVirCont.h"
#include "sequencer/SeqAE.h"
#include "sequencer/SeqClass.h"
#include "sequencer/SeqHooks.h"
#include "ui/view/SplitW.h"
#include "app/App.h"
#include "model/ZOR_FileL_Module.h"
#include <QtGlobal>

namespace WiringCheck {
namespace {
#define HOOK(expr) Slot{#expr, [] { return bool(expr); }, false}
#define SEAM(expr) Slot{#expr, [] { return bool(expr); }, true}
std::vector<Slot> makeSlots()
{
    return {
        // Messages, dialogs, start-up.
        HOOK(ZZZZZ::MOKBoxHook), HOOK(Program_Hooks::ShowMessage), HOOK(Program_Hooks::AskYesNo),
        HOOK(FileH::DialogHook), HOOK(MIDI_OSX_Module::MessageHook), HOOK(MIDI_OSX_Module::ReadWriteMIDIHook),
        HOOK(AppView::FirstWindow), HOOK(Declaration_Module::LoadKnobFilmImage), HOOK(App::Instance().TickCount),
        // Drawn controls.
        HOOK(ZeltVirCont::PaintCntHook), HOOK(ZeltVirCont::PaintCapHook), HOOK(ZeltVirCont::ValueTextHook),
        HOOK(ZeltCommand::SendCommandMessageHook),
        HOOK(ZeltCommand::SendChangeMessageHook), HOOK(CaptionModule::PopupHook), HOOK(SeqClass::PaintHook),
        HOOK(SeqHooks::PenModeMenu), HOOK(MChannelClassView::RunMenu),
        // Parameter paths and the program display.
        HOOK(Program_Hooks::Display),
        HOOK(Program_Hooks::Display_FlashEAKB), HOOK(Program_Hooks::Display_FlashSQKB),
        // MIDI setup window and traffic log.
        HOOK(MIDI_IO::CreatedHook), HOOK(MIDI_IO::ClosedHook), HOOK(MIDI_IO::HideHook),
        HOOK(MIDI_Module::ShowSetupHook), HOOK(MIDI_Module::SetOffLineHook), HOOK(MIDI_IO_Core::EnsureWindowHook),
        HOOK(Program_Hooks::SetupStatus), HOOK(Program_Hooks::SetupOnLine), HOOK(Debug::CreatedHook),
        HOOK(Debug::ClosedHook),
        // Editor commands, files, the instrument.
        HOOK(ModPop::PopupMenu), HOOK(ModPop::Hooks().F_SAVE), HOOK(ModPop::Hooks().F_LOAD),
        HOOK(ModPop::Hooks().Format_TQ_Program_Edit), HOOK(ModPop::Hooks().Send_Write_Program),
        HOOK(ModPop::Hooks().Send_Edit_Program), HOOK(ModPop::Hooks().Dump_Request),
        HOOK(ModPop::Hooks().req_DUMP_toWRITE), HOOK(ModPop::Hooks().Show_MIDI_Setup),
        HOOK(ModPop::Hooks().Set_Rename), HOOK(ModPop::Hooks().renwin_SetCategory),
        HOOK(MidiLinks::SendEditProgram), HOOK(MidiLinks::SendWriteProgram),
        HOOK(MidiLinks::GetMidiSettings), HOOK(MidiLinks::SetMidiSettings),
        HOOK(Migration_Module::QuitAppHook), HOOK(EditXActions::hooks().OpenHelpPage),
        // Main window, pop-ups, sequencer panel, note picker.
        HOOK(EditX::MakeSQ), HOOK(EditX::FlashSQHide), HOOK(EditACon::SequencerViewShown),
        HOOK(EditorHooks::EditX), HOOK(EditorHooks::FlashEA), HOOK(EditorHooks::FlashSQ), HOOK(EditViews::EditX),
        HOOK(EditViews::EditX_EA), HOOK(EditViews::EditX_SQ), HOOK(EditViews::FlashEA_EA),
        HOOK(EditViews::FlashSQ_SQ), HOOK(EditViews::SplitW), HOOK(Program_Hooks::SetStatusLine),
        HOOK(on_line_module::StartIndicatorTimer),
        HOOK(Transmit_Support::StartTimerED), HOOK(EditXActions::hooks().RepaintMainOnLine),
        HOOK(SeqHooks::Display_FlashSQKB), HOOK(SeqHooks::FlashSQ_ShowMe), HOOK(SplitW::MakePiano),
        HOOK(SplitW::Hooks().Set_Silence), HOOK(SplitW::Hooks().SetParameter), HOOK(SplitW::Hooks().SetStep),
        // The library's bank writes, the snapshots' copy buffer, the Phantom drags and write page.
        HOOK(Library_Class::Hooks().WriteToBank), HOOK(QSnapShots::Hooks().COPY_COUNT),
        HOOK(QSnapShots::Hooks().Copy_RangeString), HOOK(QSnapShots::Hooks().CopyPrograms),
        HOOK(drag_Class_Prg::Hooks().PhantomActive), HOOK(drag_Class_Prg::Hooks().assert_BP),
        HOOK(drag_Class_Prg::Hooks().PhantomProgram), HOOK(drag_Class_Prg::Hooks().Update_Row),
        HOOK(WritePhantomStore::Instance().Store), HOOK(WritePhantomStore::Instance().BankNames),
        HOOK(WritePhantomStore::Instance().ProgramNames), HOOK(WritePhantomStore::Instance().ProgramCategories),

        // Piano window and computer-keyboard playing.
        HOOK(EditXActions::hooks().PlayNoteON), HOOK(ModPop::Hooks().ShowPiano), HOOK(MIDI_Module::PianoNoteOnHook),
        HOOK(MIDI_Module::PianoNoteOffHook), HOOK(MIDI_IO_Core::NoteKeySetHook), HOOK(MIDI_IO_Core::PlayNoteOffHook),
        // Sequencer step editor and sequencer functions.
        HOOK(EditorHooks::ShowSeqFun), HOOK(EditorHooks::SeqEdit_ShowMe), HOOK(SeqHooks::HideSeqFun),
        HOOK(MIDI_Module::SeqEditChangeByKeyHook),
        // Global settings window.
        HOOK(ModPop::Hooks().ShowGlobal), HOOK(MIDI_IO_Core::GlobalParamHook),
        // Bank window, bank receive, transmit and write dialogs.
        HOOK(EditXActions::hooks().P08_SHOW_BANKS), HOOK(EditXActions::hooks().RepaintBankOnLine),
        HOOK(EditXActions::hooks().ShowWriteWindow), HOOK(Program_Hooks::SelectInBankWindow),
        HOOK(Program_Hooks::DisplayBanks), HOOK(Program_Hooks::ReceiveProgress), HOOK(Program_Hooks::FireReq),
        HOOK(Program_Hooks::CloseReceive), HOOK(Program_Hooks::ShowTransmit), HOOK(Program_Hooks::ShowWriteWindow),
        HOOK(ModPop::Hooks().writesnd_SetCategory), HOOK(App::Instance().Services.New_DRAG_P),
        // Program exchange, bank refresh and the bank lists' pop-up menus.
        HOOK(GridDrag::Exchanger.SetSource_A), HOOK(GridDrag::Exchanger.SetSource_B),
        HOOK(GridDrag::Exchanger.Execute), HOOK(Bank_Module::hooks().TimerEX_Start),
        HOOK(Bank_Module::hooks().ProgramListMenu), HOOK(Bank_Module::hooks().Copy_RangeString),
        HOOK(Bank_Module::hooks().writesnd_SetCategory), HOOK(Bank_Module::hooks().Refresh_ALL),
        HOOK(Bank_Module::hooks().PrgGrid_RefreshMe), HOOK(Bank_Module::hooks().Update_Captions),
        HOOK(new_sup_module::hooks().P08_SHOW_BANKS), HOOK(new_sup_module::hooks().P08_SHOW_LIB),
        HOOK(new_sup_module::hooks().P08_SHOW_PHAN), HOOK(P_BANK::Panels()), HOOK(P_BANK::Services()),
        HOOK(ListBox_Prog_Class::hooks().CopyClear),
        HOOK(ListBox_Prog_Class::hooks().CopyAdd), HOOK(ListBox_Prog_Class::hooks().CopyCount),
        HOOK(ListBox_Prog_Class::hooks().CopyRangeString), HOOK(ListBox_Prog_Class::hooks().CopyPasteToBank), HOOK(NewLibrary_Module1::hooks().ApplyListViewMode),
        // Program library.
        HOOK(EditXActions::hooks().P08_SHOW_LIB), HOOK(Program_Hooks::CategoryName), HOOK(Program_Hooks::AddToLibrary),
        HOOK(Program_Hooks::CopyToLibraryBuffer), HOOK(ModPop::Hooks().copy_Add_OneProgram),
        HOOK(ModPop::Hooks().copy_Add_EditProgram), HOOK(ModPop::Hooks().copy_PasteToEdit),
        HOOK(ModPop::Hooks().copy_PasteToBank), HOOK(App::Instance().Services.New_PLIB),
        HOOK(App::Instance().Services.PreSave_Lib), HOOK(RenameRules::Hooks().Library_get_Name),
        HOOK(RenameRules::Hooks().Library_set_Name), HOOK(RenameRules::Hooks().LibraryListRedraw),
        HOOK(ProgLib_Commands::Hooks().ChangeCategory), HOOK(ProgLib_Commands::Hooks().DisplayCats),
        HOOK(ProgLib_Commands::Hooks().DisplayBank), HOOK(drag_Class_Prg::Hooks().LibListRefresh),
        HOOK(drag_Class_Prg::Hooks().MoveFromCurCatToOtherCat),
        // The librarian panel.
        HOOK(LIBWIN::PrgGridHooks().Make), HOOK(LIBWIN::PrgGridHooks().set_ListIndex),
        HOOK(LIBWIN::RenameItem), HOOK(LIBWIN_BankOps::Hooks().P08_RECEIVE_BANK),
        HOOK(LIBWIN_BankOps::Hooks().P08_LOAD_BANK), HOOK(LIBWIN_BankOps::Hooks().P08_SAVE_BANK),
        HOOK(LIBWIN_BankOps::Hooks().Change_Current_Bank), HOOK(LIBWIN_BankOps::Hooks().Display_Banks),
        HOOK(LIBWIN_BankOps::Hooks().PlayNoteON), HOOK(LIBWIN_BankOps::Hooks().SYNTH_NAME),
        HOOK(LIBWIN_BankOps::Hooks().VIRIR_MODEL),
        // Phantom banks.
        HOOK(EditXActions::hooks().P08_SHOW_PHAN), HOOK(Program_Hooks::AddToPhantom), HOOK(Program_Hooks::PhantomProgram),
        HOOK(App::Instance().Services.New_PhC), HOOK(App::Instance().Services.PreSave_PHANTOM),
        HOOK(RenameRules::Hooks().PhantomProgram), HOOK(RenameRules::Hooks().Phantom_Update_Row),
        // Snapshots and sequence templates.
        HOOK(ModPop::Hooks().ShowSnap), HOOK(ModPop::Hooks().AddSnapShot), HOOK(ModPop::Hooks().ShowSeqlib),
        HOOK(App::Instance().Services.Load_ProgramSnaps), HOOK(App::Instance().Services.Save_SnapPrg),
        HOOK(App::Instance().Services.Load_Sequence_Templates), HOOK(App::Instance().Services.Save_Sequence_Templates),
        HOOK(RenameRules::Hooks().Snapshot), HOOK(RenameRules::Hooks().SnapList),
        // Genetics, morpher and XY pad.
        HOOK(ModPop::Hooks().ShowGen), HOOK(ModPop::Hooks().ShowMousePad),
        HOOK(SndGen::MakeMorpher),
        // Program drags between the genetics lists and the other program lists.
        HOOK(drag_Class_Prg::Hooks().Kid), HOOK(drag_Class_Prg::Hooks().TopKid),
        HOOK(drag_Class_Prg::Hooks().AddToTopOf), HOOK(GeneratorLinks::DragKids), HOOK(GeneratorLinks::DragTopKids),
        HOOK(GeneratorLinks::DropOnTopKids), HOOK(GeneratorLinks::DragNames),
        // Preferences, about and the instrument OS update.
        HOOK(EditXActions::hooks().ShowPreferences), HOOK(EditXActions::hooks().ShowAbout),
        HOOK(Program_Hooks::ShowOSUpdate),
        // The Desktop and Keyboard models, which this build never selects.
        HOOK(New_Fun_Module::SetParametersDK), HOOK(ProgramDisplay::DisplayDK), HOOK(SeqHooks::Display_FlashSQDK),
        HOOK(SeqAE::SetParametersDKHook), HOOK(MIDI_IO::DesktopGlobalHook), HOOK(App::Instance().Services.ZidPamDK),
        // Seams for tests only: the start-up leaves them empty and reads the bundle.
        SEAM(Program_Hooks::InitialProgramKB), SEAM(Program_Hooks::InitialProgramDK),
        SEAM(ZOR_FileL_Module::FactoryBanks), SEAM(ZeltVirCont::PrefControlHook),
    };
}
#undef HOOK
#undef SEAM
}

const std::vector<Slot>& Slots()
{
    static const std::vector<Slot> all = makeSlots();
    return all;
}

std::vector<std::string> EmptySlots()
{
    std::vector<std::string> empty;
    for (const Slot& s : Slots())
        if (!s.mayStayEmpty && !s.isSet())
            empty.push_back(s.name);
    return empty;
}

std::string Message(const std::vector<std::string>& empty)
{
    std::string text = "The start-up left " + std::to_string(empty.size()) + " connection(s) empty:";
    for (const std::string& name : empty)
        text += "\n  " + name;
    return text;
}

void Verify()
{
    const std::vector<std::string> empty = EmptySlots();
    if (empty.empty())
        return;
#ifdef NDEBUG
    const bool stop = qEnvironmentVariableIsSet("ZOR_STRICT_WIRING");
#else
    const bool stop = true;
#endif
    if (stop)
        qFatal("%s", Message(empty).c_str());
    qWarning("%s", Message(empty).c_str());
}
}
