/*
 * Turns one stored program, or the two ends of a span, into display text, taking the names from
 * the session's slots; banks and programs are first pulled into range, then each end becomes a
 * label and the labels are joined.
 */
#include "midi/BankNaming.h"
#include "model/ProgramNameText.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/GeneratorResults.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "midi/InstrumentSysex.h"
#include "midi/PlayState.h"
#include <algorithm>

namespace BankNaming {

namespace {
std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    // All-blank text must leave here, because substr with npos as its start would throw.
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// An empty slot gives only its number text and two blanks.
std::string SlotText(const EditSession& session, int bank, int program)
{
    const auto& p = session.Slot(bank, program);
    return GeneratorResults::FormatPrg(bank, program) + "  " + (p ? ProgramNameText::ShownUtf8(p->TrimName()) : std::string());
}
}

std::string FormatBank(int bank) { return std::string(1, char(65 + bank)); }

std::string StringProgramRange(const EditSession& session, int bank1, int program1, int bank2, int program2)
{
    const int top = ProgramReceive::BankCount(session.Profile());
    auto clampBank = [top](int b) { return std::clamp(b, 0, top); };
    auto clampPrg = [](int p) { return std::clamp(p, 0, 127); };
    bank1 = clampBank(bank1);
    bank2 = clampBank(bank2);
    program1 = clampPrg(program1);
    program2 = clampPrg(program2);
    std::string first = SlotText(session, bank1, program1);
    // Compared after clamping, so programs 127 and 130 of one bank are the same slot and give one
    // label.
    if (bank1 == bank2 && program1 == program2)
        return first;
    const std::string second = SlotText(session, bank2, program2);
    if (program2 == program1 + 1)
        return Trim(first) + " and " + Trim(second);
    return Trim(first) + "... to " + Trim(second);
}
}
