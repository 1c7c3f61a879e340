#pragma once
#include "banks/BankWindowServices.h"
#include <functional>
#include <string>
#include <vector>

class BankWindows;
class EditSession;
class ReceiveState;
namespace RunState {
struct State;
}

// The bank window's menu commands, one handler per menu-item name. The window registers the
// whole table under the names when it is built; each view's menu bar decides which of them the
// user reaches. What lives in other folders (the librarian panel's lists, the library, the
// Phantom collection, other windows, files) is reached through the window's BankWindowServices.
namespace BankWindowCommands {

// File kinds of the file commands.
constexpr int KindAllBanks = 6;
constexpr int KindBank = 8;

// One bound name: its handler takes the item's index (menu arrays) or -1.
struct Binding {
    const char* Name;
    bool Indexed;
    std::function<bool(int index)> Handler;
};
// All bound names, in binding order; the handlers reach the session's bank memory and the
// window's services.
std::vector<Binding> Bindings(EditSession& session, BankWindowServices& s);

// The window's own commands.
bool CloseMenuAction(BankWindowServices& s);
bool HelpOnLineAction(BankWindowServices& s);
bool MnuPatcgViewAction();
bool ReceiveEditBufferAction(EditSession& session);
bool MnuRenAction(BankWindowServices& s);
bool MnuUosAction(BankWindowServices& s);
bool OptionsGeneticsAction(BankWindowServices& s);
bool OptionsVPianoAction(BankWindowServices& s);
bool SoundGeneratorsPresetGeneticsAction(BankWindowServices& s);
bool SoundGeneratorsPresetGeneticsnewAction(BankWindowServices& s);
bool SoundGeneratorsPresetMorpherAction(BankWindowServices& s);
bool OptionsXYPadAction(BankWindowServices& s);
bool ViewExpandedAction(RunState::State& run, BankWindowServices& s);

// Bank and librarian commands.
bool MBankInitializeAction(EditSession& session, BankWindowServices& s);
bool MBankNewBankAction(EditSession& session, BankWindowServices& s);
bool BankSearchAction(BankWindowServices& s);
bool LibrarianAddTopOffspringAction(BankWindowServices& s);
bool LibrarianLoadFileAction(BankWindowServices& s);
bool LibrarianLoadFromUserBankAction(BankWindowServices& s);
bool LibrarianNewAction(BankWindowServices& s);
bool LibrarianSaveAction(BankWindowServices& s);
bool LibrarianCopyAction(BankWindowServices& s);
bool LibrarianPasteAction(BankWindowServices& s);
bool LibrarianCutAction(BankWindowServices& s);
bool LibrarianDeleteAction(BankWindowServices& s);
bool LibrarianClearCategoryAction(BankWindowServices& s);
bool LibrarianEditProgramFromLibAction(BankWindowServices& s);
bool LibrarianRenameAction(BankWindowServices& s);
bool MBankCopyAction(EditSession& session, BankWindowServices& s);
bool MBankPasteAction(const ReceiveState& reception, BankWindowServices& s);
bool MBankRenameAction(EditSession& session, BankWindowServices& s);
bool MBankEditProgramFromBankAction(EditSession& session);

// File, MIDI and Phantom commands.
bool MidiMidiSetupAction(BankWindowServices& s);
bool ViewNamesandCategoryAction(RunState::State& run, BankWindowServices& s);
bool ViewNameOnlyAction(RunState::State& run, BankWindowServices& s);
bool MFileProgramBanksAction(BankWindows& views);
bool MFileProgramLibraryAction(BankWindows& views);
bool MFilePhantomBanksAction(BankWindows& views);
bool MFileLoadAllAction(BankWindowServices& s);
bool MFileSaveAllAction(BankWindowServices& s);
bool MFileQuitAction(BankWindowServices& s);
bool HelpAboutAction(BankWindowServices& s);
bool HelpHelpOnLineAction(BankWindowServices& s);
bool MBankLoadAction(const ReceiveState& reception, BankWindowServices& s);
bool MBankSaveAction(const ReceiveState& reception, BankWindowServices& s);
bool MMidiReceiveBankAction(EditSession& session);
bool MMidiTransmitBankAction(EditSession& session);
bool MBanksLoadAction(BankWindowServices& s, int index);
bool MBanksSaveAction(BankWindowServices& s, int index);
bool MMidiReceiveBanksAction(BankWindows& views, int index);
bool MMidiTransmitBanksAction(EditSession& session, int index);
bool MMidiTransmitCurAction(BankWindowServices& s);
bool MidiGlobalSettingsAction(BankWindowServices& s);
bool GeneratorGeneticsAction(BankWindowServices& s);
bool GeneratorMorpherAction(BankWindowServices& s);
bool OptionsPianoAction(BankWindowServices& s);
bool OptionsMenuXYPadAction(BankWindowServices& s);
bool PhantomNewCollectionAction(BankWindowServices& s);
bool PhantomLoadCollectionFileAction(BankWindowServices& s);
bool PhantomSaveCollectionFileAction(BankWindowServices& s);
bool PhantomLoadBankFromFileAction(BankWindowServices& s);
bool PhantomLoadUserBankAction(BankWindowServices& s, int index);
bool PhantomLoadTopOffspringAction(BankWindowServices& s);
bool PhantomExportBankAction(BankWindowServices& s, int index);
bool PhantomCopyAction(BankWindowServices& s);
bool PhantomPasteAction(BankWindowServices& s);
bool PhantomInitializeAction(BankWindowServices& s);
bool PhantomAddCurrentProgramAction(BankWindowServices& s);
bool PhantomClearBankAction(BankWindowServices& s);
bool PhantomAddInitializedBankAction(BankWindowServices& s);
bool PhantomDumpToUserBankAction(BankWindowServices& s, int index);
bool ReceiveBankAllBanksAction(BankWindows& views);
bool TransmitBankAllBanksAction(EditSession& session);
}
