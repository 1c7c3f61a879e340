#include "midi/BankSelection.h"
#include "model/UserQuestions.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/SessionLink.h"
#include "model/GeneratorResults.h"
#include "model/BankWindows.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "midi/InstrumentSysex.h"
#include "midi/PlayState.h"
#include <algorithm>

namespace BankSelection {
Hooks& Hooks::Of(EditSession& session) { return SessionLink<Hooks>::Of(session); }

void SelectBankProgram(EditSession& session, int bank, int program, bool send)
{
    if (program == -1)
        return;
    ProgramReceive::SetCurrentBank(session, bank);
    session.Reception().CurrentProgram = program;
    if (Hooks::Of(session).BankWindowExists(session))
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
    session.Reception().CurrentProgram = program;
    BankWindows::Of(session).SelectInBankWindow(bank, program);
    const int ch = session.Channel();
    session.Out().SendCC(0xB0 + ch, 32, bank);
    session.Out().SendProgramChange(0xC0 + ch, program, program);
    UserQuestions::Of(session).SetStatusLine("Trn Prg Chng No. " + std::to_string(program));
    const ReceiveState& current = session.Reception();
    InstrumentSysex::DumpRequest(session, InstrumentSysex::CmdProgramRequest, current.CurrentBank, current.CurrentProgram);
    session.Out().SendProgramChange(0xC0 + ch, program, program);
}

void ReceiveBank(EditSession& session, int bank)
{
    session.Setup().BankReceiveKind = bank + 1;
    Hooks::Of(session).ShowReceive();
}

void ShowBanks(EditSession& session) { Hooks::Of(session).ShowBanks(); }
void ShowLibrary(EditSession& session) { Hooks::Of(session).ShowLibrary(); }
void ShowPhantoms(EditSession& session) { Hooks::Of(session).ShowPhantoms(); }
}
