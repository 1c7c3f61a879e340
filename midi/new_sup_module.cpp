/*
 * Formats program slots and ranges for display, cleans file names, and makes a slot current, on
 * request also on the instrument. Requests to open a window go through the table from hooks(),
 * where an empty function means that nothing happens.
 */
#include "midi/new_sup_module.h"
#include "model/EditSession.h"
#include "model/Declaration_Module.h"
#include "base/ModuleState.h"
#include "model/Module_GenSupport.h"
#include "midi/MIDI_Module.h"
#include "model/Program_Hooks.h"
#include "midi/Program_Module.h"
#include "model/TQ_Program.h"
#include "midi/ZOR_MIDI_Module.h"
#include "midi/Key_Piano_Module.h"
#include <algorithm>

namespace new_sup_module {
State state;
// The reset assigns the whole struct in place, so BANK_WIN and PLIB, which are references into it,
// stay valid.
static const ModuleState::Registrar reg("new_sup_module", [] { state = State{}; });

Hooks& hooks()
{
    // Built on the first call, so it can be filled in whatever order the modules start. The state
    // reset above does not touch it.
    static Hooks h;
    return h;
}

namespace {
std::string trim(const std::string& s)
{
    // Text of blanks only has no first character to keep and gives an empty string.
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::string slotText(const EditSession& session, int bank, int program)
{
    // An empty slot still gives its number, with no name after it.
    const auto& p = session.Slot(bank, program);
    return Module_GenSupport::FormatPrg(bank, program) + "  " + (p ? p->trimName() : std::string());
}

void call(const std::function<void()>& f)
{
    if (f)
        f();
}
}

// Bank 0 gives "A" and bank 2 gives "C".
std::string FormatBank(int bank) { return std::string(1, char(65 + bank)); }

std::string String_ProgramRange(const EditSession& session, int bank1, int program1, int bank2, int program2)
{
    const int top = Program_Module::BankCount(session);
    auto clampBank = [top](int b) { return std::clamp(b, 0, top); };
    auto clampPrg = [](int p) { return std::clamp(p, 0, 127); };
    bank1 = clampBank(bank1);
    bank2 = clampBank(bank2);
    program1 = clampPrg(program1);
    program2 = clampPrg(program2);
    // Both ends are clamped before they are compared, so programs 130 and 127 of one bank both
    // become 127 and give a single entry.
    const std::string first = slotText(session, bank1, program1);
    if (bank1 == bank2 && program1 == program2)
        return first;
    const std::string second = slotText(session, bank2, program2);
    if (program2 == program1 + 1)
        return trim(first) + " and " + trim(second);
    return trim(first) + "... to " + trim(second);
}

std::string checkFileName(const std::string& name)
{
    std::string out = name;
    // Blanks that replace a separator at either end go with the trim: ".a/b" becomes "a b".
    for (char& c : out)
        if (c == '/' || c == '\\' || c == '|' || c == '.' || c == ',' || c == ':' || c == ';')
            c = ' ';
    return trim(out);
}

void SelectBankProgram(EditSession& session, int bank, int program, bool send)
{
    // Program -1 stands for no choice: the current slot stays and nothing is sent.
    if (program == -1)
        return;
    Program_Module::Cur_SBn = bank;
    Program_Module::Cur_SPr = program;
    if (BANK_WIN && Program_Hooks::SelectInBankWindow)
        Program_Hooks::SelectInBankWindow(bank, program);
    if (!send)
        return;
    // The channel is added to the status byte, so channel 2 gives 0xB2 and 0xC2. The bank must go
    // out first, because a bank select takes effect with the program change that follows.
    const int ch = session.Channel();
    MIDI_Module::Send_CC(0xB0 + ch, 32, bank);
    MIDI_Module::Send_PR(0xC0 + ch, program, program);
    ZOR_MIDI_Module::Dump_Request(session, ZOR_MIDI_Module::CmdProgramRequest, bank, program);
}

void P08_RECEIVE_BANK(int bank)
{
    MIDI_Module::Receive_TYPE = bank + 1;
    call(hooks().ShowReceive);
}

void P08_SHOW_BANKS() { call(hooks().P08_SHOW_BANKS); }
void P08_SHOW_LIB() { call(hooks().P08_SHOW_LIB); }
void P08_SHOW_PHAN() { call(hooks().P08_SHOW_PHAN); }
}
