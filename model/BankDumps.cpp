/*
 * Turns bank programs into queues of sysex dumps, and separately asks the user before a bank
 * transmit. The Transmit functions send nothing themselves: after a Yes they emit ShowTransmit,
 * and whatever is connected to that signal takes over. The Format functions only append to the
 * caller's queue.
 */
#include "model/BankDumps.h"
#include "model/UserQuestions.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/SysexFormat.h"
#include "model/BankWindows.h"
#include "base/RuntimeErrors.h"
#include "model/Program.h"

namespace BankDumps {

namespace {
const char* ModelName() { return "Rerez a4"; }
std::string BankLetter(int bank) { return std::string(1, char('A' + bank)); }
// An empty programs list means that the bank memory itself is to go out.
void ShowTransmitWindow(BankWindows& windows, int bank, const std::vector<Program>& programs = {})
{
    emit windows.ShowTransmit(bank, programs);
}
}

void FormatProgramSet(int model, const Program& program, int bank, int programNumber, std::vector<Bytes>& queue)
{
    queue.push_back(SysexFormat::ProgramDump(model, program, bank, programNumber));
}

void FormatProgramBank(int model, const EditSession::Bank& programs, int bank, std::vector<Bytes>& queue, bool reset)
{
    if (reset)
        queue.clear();
    for (int p = 0; p <= RunState::ProgramBound; ++p) {
        const auto& slot = programs[size_t(p)];
        // An empty slot throws with the dumps before it already queued: if slot 5 is empty, those
        // of slots 0 to 4 remain.
        if (!slot)
            throw NilObjectException("BankDumps::Format_Program_Bank: empty bank memory slot");
        FormatProgramSet(model, *slot, bank, p, queue);
    }
}

void TransmitBank(UserQuestions& questions, BankWindows& windows, int bank)
{
    if (questions.AskYesNo("Send to " + std::string(ModelName()) + " Bank " + BankLetter(bank) + "?"))
        ShowTransmitWindow(windows, bank);
}

void TransmitPhantomBank(EditSession& session, int bank, const std::vector<const Program*>& shown)
{
    // Every Phantom program must be there: a gap would send the user's own program of that
    // slot under the Phantom bank's name.
    std::vector<Program> sources(size_t(RunState::ProgramBound) + 1);
    std::string missing;
    // Tells a bank that is not shown at all from one with gaps, so each gets its own message.
    bool anyShown = false;
    for (int p = 0; p <= RunState::ProgramBound; ++p) {
        const Program* source = size_t(p) < shown.size() ? shown[size_t(p)] : nullptr;
        anyShown = anyShown || source;
        // A program without data or of the wrong size counts as missing too. Numbers are reported
        // from 1, so gaps at slots 0 and 4 read "1, 5".
        if (!source || !source->Data() || source->Data()->size() != size_t(Program::Size))
            missing += (missing.empty() ? "" : ", ") + std::to_string(p + 1);
        else
            sources[size_t(p)].CopyFrom(*source);
    }
    if (!anyShown) {
        session.ShowMessage("No Phantom bank is shown. Nothing was sent.");
        return;
    }
    if (!missing.empty()) {
        session.ShowMessage("The Phantom bank is missing programs " + missing + ". Nothing was sent.");
        return;
    }
    if (!session.Questions().AskYesNo("Send to " + std::string(ModelName()) + " Bank " + BankLetter(bank) + "?"))
        return;
    ShowTransmitWindow(session.BankViews(), bank, sources);
}

void TransmitAllBanks(UserQuestions& questions, BankWindows& windows)
{
    if (questions.AskYesNo("Send All Banks to " + std::string(ModelName()) + "?"))
        ShowTransmitWindow(windows, 100);
}

}
