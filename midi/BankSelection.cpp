#include "midi/BankSelection.h"
#include "model/UserQuestions.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "base/Wiring.h"
#include "model/GeneratorResults.h"
#include "midi/MidiSetup.h"
#include "model/BankWindows.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "midi/InstrumentSysex.h"
#include "midi/PlayState.h"
#include <algorithm>

namespace BankSelection {
namespace {
Hooks*& WindowsSlot()
{
    static Hooks* windows = nullptr;
    return windows;
}
}

void Connect(Hooks* windows) { WindowsSlot() = windows; }
Hooks* Connected() { return WindowsSlot(); }
Hooks& hooks() { return Wiring::Require(WindowsSlot(), "BankSelection::Connected()"); }

void SelectBankProgram(EditSession& session, int bank, int program, bool send)
{
    if (program == -1)
        return;
    ProgramReceive::SetCurrentBank(session, bank);
    ProgramReceive::Of(session).CurrentProgram = program;
    if (hooks().BankWindowExists(session))
        BankWindows::Of(session).SelectInBankWindow(bank, program);
    if (!send)
        return;
    const int ch = session.Channel();
    session.Out().SendCC(0xB0 + ch, 32, bank);
    session.Out().SendProgramChange(0xC0 + ch, program, program);
    InstrumentSysex::DumpRequest(session, InstrumentSysex::CmdProgramRequest, bank, program);
}

void SelectPrg(EditSession& session, int bank, int program)
{
    if (program == -1)
        return;
    ProgramReceive::SetCurrentBank(session, bank);
    ProgramReceive::Of(session).CurrentProgram = program;
    BankWindows::Of(session).SelectInBankWindow(bank, program);
    const int ch = session.Channel();
    session.Out().SendCC(0xB0 + ch, 32, bank);
    session.Out().SendProgramChange(0xC0 + ch, program, program);
    UserQuestions::Of(session).SetStatusLine("Trn Prg Chng No. " + std::to_string(program));
    const ProgramReceive::State& current = ProgramReceive::Of(session);
    InstrumentSysex::DumpRequest(session, InstrumentSysex::CmdProgramRequest, current.CurrentBank, current.CurrentProgram);
    session.Out().SendProgramChange(0xC0 + ch, program, program);
}

void P08ReceiveBank(EditSession& session, int bank)
{
    MidiSetup::Of(session).BankReceiveKind = bank + 1;
    hooks().ShowReceive();
}

void P08ShowBanks() { hooks().P08ShowBanks(); }
void P08ShowLib() { hooks().P08ShowLib(); }
void P08ShowPhan() { hooks().P08ShowPhan(); }
}
