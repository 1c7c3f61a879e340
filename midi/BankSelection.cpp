/*
 * Makes a bank and program current in the session's reception state, has the bank window mark it,
 * and can repeat the choice on the instrument. The state is set first, then the view is told, then
 * MIDI goes out. The remaining functions only pass a request on as a signal of BankWindows.
 */
#include "midi/BankSelection.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/GeneratorResults.h"
#include "model/BankWindows.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "midi/InstrumentSysex.h"
#include "midi/PlayState.h"
#include <algorithm>

namespace BankSelection {
void SelectBankProgram(EditSession& session, int bank, int program, bool send)
{
    // -1 leaves before anything is stored, so the current bank and program stay as they were.
    if (program == -1)
        return;
    ProgramReceive::SetCurrentBank(session.Reception(), session.BankViews(), bank);
    ProgramReceive::SetCurrentProgram(session.Reception(), program);
    emit session.BankViews().SelectInBankWindow(bank, program, true);
    if (!send)
        return;
    const int ch = session.Channel();
    // Bank select has to come before the program change, since MIDI applies the bank with the next
    // program change. With Channel() at 2 the status bytes are 0xB2 and 0xC2.
    session.Out().SendCC(0xB0 + ch, 32, bank);
    session.Out().SendProgramChange(0xC0 + ch, program, program);
    InstrumentSysex::DumpRequest(session, InstrumentSysex::CmdProgramRequest, bank, program);
}

void SelectPrg(EditSession& session, int bank, int program)
{
    if (program == -1)
        return;
    ProgramReceive::SetCurrentBank(session.Reception(), session.BankViews(), bank);
    ProgramReceive::SetCurrentProgram(session.Reception(), program);
    emit session.BankViews().SelectInBankWindow(bank, program, false);
    const int ch = session.Channel();
    session.Out().SendCC(0xB0 + ch, 32, bank);
    session.Out().SendProgramChange(0xC0 + ch, program, program);
    session.ShowStatus("Trn Prg Chng No. " + std::to_string(program));
    // The request uses the bank and program read back from the reception state, so it follows what
    // the two setters stored.
    const ReceiveState& current = session.Reception();
    InstrumentSysex::DumpRequest(session, InstrumentSysex::CmdProgramRequest, current.CurrentBank(), current.CurrentProgram());
    session.Out().SendProgramChange(0xC0 + ch, program, program);
}

void ReceiveBank(BankWindows& windows, int bank) { emit windows.ShowReceive(bank + 1); }

void ShowBanks(BankWindows& windows) { emit windows.ShowBanks(); }
void ShowLibrary(BankWindows& windows) { emit windows.ShowLibrary(); }
void ShowPhantoms(BankWindows& windows) { emit windows.ShowPhantoms(); }
}
