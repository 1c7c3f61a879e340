#include "model/BankDumps.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/SysexFormat.h"
#include "model/Program_Hooks.h"
#include "base/RuntimeErrors.h"
#include "model/TQ_Program.h"

namespace BankDumps {

namespace {
const char* synthName() { return "Rerez a4"; }
std::string bankLetter(int bank) { return std::string(1, char('A' + bank)); }
bool ask(const std::string& text) { return Program_Hooks::User().AskYesNo(text); }
void showTransmit(int bank)
{
    Program_Hooks::Banks().ShowTransmit(bank);
}
}

void Format_Program_Set(const EditSession& session, const TQ_Program& program, int bank, int programNumber,
                        std::vector<Bytes>& queue)
{
    queue.push_back(SysexFormat::ProgramDump(session, program, bank, programNumber));
}

void Format_Program_Bank(const EditSession& session, int bank, std::vector<Bytes>& queue, bool reset)
{
    if (reset)
        queue.clear();
    for (int p = 0; p <= RunState::ProgramBound; ++p) {
        const auto& slot = session.Slot(size_t(bank), p);
        if (!slot)
            throw NilObjectException("BankDumps::Format_Program_Bank: empty bank memory slot");
        Format_Program_Set(session, *slot, bank, p, queue);
    }
}

void P08_TRANSMIT_BANK(int bank)
{
    if (ask("Send to " + std::string(synthName()) + " Bank " + bankLetter(bank) + "?"))
        showTransmit(bank);
}

void P08_TRANSMIT_PHANTOM_BANK(EditSession& session, int bank)
{
    // Every Phantom program must be there: a gap would send the user's own program of that
    // slot under the Phantom bank's name.
    std::vector<const TQ_Program*> sources;
    std::string missing;
    bool anyShown = false;
    for (int p = 0; p <= RunState::ProgramBound; ++p) {
        const TQ_Program* source = Program_Hooks::Phantoms().PhantomProgram(p);
        anyShown = anyShown || source;
        if (!source || !source->Data || source->Data->size() != size_t(TQ_Program::Size))
            missing += (missing.empty() ? "" : ", ") + std::to_string(p + 1);
        sources.push_back(source);
    }
    if (!anyShown) {
        Program_Hooks::User().ShowMessage("No Phantom bank is shown. Nothing was sent.");
        return;
    }
    if (!missing.empty()) {
        Program_Hooks::User().ShowMessage("The Phantom bank is missing programs " + missing + ". Nothing was sent.");
        return;
    }
    // Asked before the bank memory is touched: No leaves the user's bank as it was.
    if (!ask("Send to " + std::string(synthName()) + " Bank " + bankLetter(bank) + "?"))
        return;
    for (int p = 0; p <= RunState::ProgramBound; ++p) {
        if (!session.Slot(bank, p))
            session.SetSlot(bank, p, std::make_shared<TQ_Program>());
        session.Slot(bank, p)->CopyFrom(*sources[size_t(p)]);
        session.SlotEdited(bank, p);
    }
    showTransmit(bank);
}

void P08_TRANSMIT_ALL_BANKS()
{
    if (ask("Send All Banks to " + std::string(synthName()) + "?"))
        showTransmit(100);
}

}
