#pragma once
#include "banks/BankWindowServices.h"
#include <functional>
#include <string>
#include <vector>

class EditSession;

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
bool _CloseMenu_Action(BankWindowServices& s);
bool _HelpOnLine_Action(BankWindowServices& s);
bool _mnuPatcgView_Action();
bool _m_MIDI_ReceiveCur_Action(EditSession& session);
bool _mnuRen_Action(BankWindowServices& s);
bool _mnuUOS_Action(BankWindowServices& s);
bool _OptionsGenetics_Action(BankWindowServices& s);
bool _OptionsVPiano_Action(BankWindowServices& s);
bool _SoundGeneratorsPresetGenetics_Action(BankWindowServices& s);
bool _SoundGeneratorsPresetGeneticsnew_Action(BankWindowServices& s);
bool _SoundGeneratorsPresetMorpher_Action(BankWindowServices& s);
bool _OptionsXYPad_Action(BankWindowServices& s);
bool _ViewExpanded_Action();

// Bank and librarian commands.
bool _m_Bank_Initialize_Action(EditSession& session, BankWindowServices& s);
bool _m_Bank_NewBank_Action(EditSession& session, BankWindowServices& s);
bool _Bank_Search_Action(BankWindowServices& s);
bool _Librarian_AddTopOffspring_Action(BankWindowServices& s);
bool _Librarian_LoadFile_Action(BankWindowServices& s);
bool _Librarian_LoadFromUserBank_Action(BankWindowServices& s);
bool _Librarian_New_Action(BankWindowServices& s);
bool _Librarian_Save_Action(BankWindowServices& s);
bool _Librarian_Copy_Action(BankWindowServices& s);
bool _Librarian_Paste_Action(BankWindowServices& s);
bool _Librarian_Cut_Action(BankWindowServices& s);
bool _Librarian_Delete_Action(BankWindowServices& s);
bool _Librarian_ClearCategory_Action(BankWindowServices& s);
bool _Librarian_EditProgramFromLib_Action(BankWindowServices& s);
bool _Librarian_Rename_Action(BankWindowServices& s);
bool _m_Bank_Copy_Action(EditSession& session, BankWindowServices& s);
bool _m_Bank_Paste_Action(EditSession& session, BankWindowServices& s);
bool _m_Bank_Rename_Action(EditSession& session, BankWindowServices& s);
bool _m_Bank_EditProgramFromBank_Action(EditSession& session);

// File, MIDI and Phantom commands.
bool _MIDI_MidiSetup_Action(BankWindowServices& s);
bool _ViewNamesandCategory_Action();
bool _ViewNameOnly_Action();
bool _m_File_ProgramBanks_Action();
bool _m_File_ProgramLibrary_Action();
bool _m_File_PhantomBanks_Action();
bool _m_File_LoadAll_Action(BankWindowServices& s);
bool _m_File_SaveAll_Action(BankWindowServices& s);
bool _m_File_Quit_Action(BankWindowServices& s);
bool _Help_About_Action(BankWindowServices& s);
bool _Help_HelpOnLine_Action(BankWindowServices& s);
bool _m_BankLoad_Action(EditSession& session, BankWindowServices& s);
bool _m_BankSave_Action(EditSession& session, BankWindowServices& s);
bool _m_MIDI_ReceiveBank_Action(EditSession& session);
bool _m_MIDI_TransmitBank_Action(EditSession& session);
bool _m_Banks_Load_Action(BankWindowServices& s, int index);
bool _m_Banks_Save_Action(BankWindowServices& s, int index);
bool _m_MIDI_Receive_Banks_Action(EditSession& session, int index);
bool _m_MIDI_Transmit_Banks_Action(int index);
bool _m_MIDITransmitCur_Action(BankWindowServices& s);
bool _MIDI_GlobalSettings_Action(BankWindowServices& s);
bool _Generator_Genetics_Action(BankWindowServices& s);
bool _Generator_Morpher_Action(BankWindowServices& s);
bool _Options_Piano_Action(BankWindowServices& s);
bool _Options_XYPad_Action(BankWindowServices& s);
bool _ph_EditNewCollection_Action(BankWindowServices& s);
bool _ph_FileLoadBankCollectionFile_Action(BankWindowServices& s);
bool _ph_FileSaveBankCollectionFile_Action(BankWindowServices& s);
bool _ph_FileLoadBankFrom_Action(BankWindowServices& s);
bool _ph_UserBankBank_Action(BankWindowServices& s, int index);
bool _ph_LoadFromGeneticsTopOffSpring_Action(BankWindowServices& s);
bool _ph_ExportBankSyx_Action(BankWindowServices& s, int index);
bool _ph_EditCopy_Action(BankWindowServices& s);
bool _ph_EditPaste_Action(BankWindowServices& s);
bool _ph_EditInitialize_Action(BankWindowServices& s);
bool _ph_EditAddCurrentProgram_Action(BankWindowServices& s);
bool _ph_EditClearBank_Action(BankWindowServices& s);
bool _ph_EditAddIntializedbank_Action(BankWindowServices& s);
bool _ph_DumptoUserBank_Action(BankWindowServices& s, int index);
bool _ReceiveBankAllBanks_Action(EditSession& session);
bool _TransmitBankAllBanks_Action();
}
