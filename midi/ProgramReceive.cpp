/*
 * Takes received program dumps into the session. SoundDump files a bank-slot dump and, outside a
 * bank receive, also makes it the edit program and its slot the current one; PanelDump loads the
 * edit program and passes it on to the pending destinations. Both show a dump of at most 15 bytes
 * as text and drop any other wrong length, so a rejected message changes no program.
 */
#include "midi/ProgramReceive.h"
#include "model/ProgramNameText.h"
#include "model/EditSession.h"
#include "model/ModelProfile.h"
#include "model/RunState.h"
#include "model/GeneratorResults.h"
#include "model/ParameterPathsState.h"
#include "model/BankWindows.h"
#include "model/PhantomBankSink.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include "midi/MidiTrafficLog.h"
#include "model/SysexFormat.h"
#include "model/SysexPacking.h"
#include "midi/PlayState.h"

namespace ProgramReceive {
// Banks count from 0: with 4 user banks this gives 3, the highest bank number and not the count.
int BankCount(const ModelProfile& served) { return served.UserBanks - 1; }

void SetCurrentBank(ReceiveState& reception, BankWindows& windows, int bank)
{
    if (reception.CurrentBank() == bank)
        return;
    // Stored before the signal, so a directly connected receiver already reads the new bank.
    reception.SetCurrentBank(bank);
    emit windows.ShowCurrentBank(bank);
}

void ChooseCurrentBank(ReceiveState& reception, BankWindows& windows, int bank)
{
    if (reception.CurrentBank() == bank)
        return;
    reception.SetCurrentBank(bank);
    emit windows.UpdateCaptions();
}

void SetCurrentProgram(ReceiveState& reception, int program) { reception.SetCurrentProgram(program); }

namespace {
Program& EditProgram(EditSession& session)
{
    if (!session.EditProgram())
        session.NewEditProgram();
    return *session.EditProgram();
}

Program& SlotAt(EditSession& session, int bank, int program)
{
    return *session.MakeSlot(bank, program);
}

// The caller checks the message length first. With 293 packed bytes from offset 6 of a 300-byte
// dump, the copy stops before index 299, the closing F7.
Bytes PackedAt(const Bytes& m, size_t offset)
{
    return Bytes(m.begin() + offset, m.begin() + offset + SysexPacking::PackedSize);
}

}

std::string ShortDumpText(const Bytes& m)
{
    return "PROGRAM EDIT BUFFER DUMP len:( " + std::to_string(m.size()) + ") " + MidiTrafficLog::DisplayExcl(m);
}

void SoundDump(EditSession& session, const Bytes& m)
{
    if (m.size() <= 15) {
        session.ShowMessage(ShortDumpText(m));
        return;
    }
    if (m.size() != SysexFormat::ProgramDumpLength)
        return;
    const int bank = m[4];
    const int program = m[5];
    // A slot outside the bank memory cannot be stored: the dump is ignored.
    if (bank > RunState::BankBound || program > RunState::ProgramBound)
        return;
    // A bank receive leaves the current slot and the edit program alone. A single dump moves the
    // current slot first, because the store further down reads it back.
    if (!session.Reception().BankReceiveRunning()) {
        SetCurrentBank(session.Reception(), session.BankViews(), bank);
        SetCurrentProgram(session.Reception(), program);
    }
    const Bytes data = SysexPacking::UnPackData(PackedAt(m, SysexFormat::ProgramDumpPackedOffset));
    if (!session.Reception().BankReceiveRunning()) {
        session.TakeProgram(data);
        SlotAt(session, session.Reception().CurrentBank(), session.Reception().CurrentProgram()).SetData(data);
        session.SlotEdited(session.Reception().CurrentBank(), session.Reception().CurrentProgram());
        return;
    }
    // A bank receive fills only the user banks: a dump for any other bank is dropped.
    if (bank > BankCount(session.Profile()))
        return;
    Program& stored = SlotAt(session, bank, program);
    stored.SetData(data);
    session.SlotEdited(bank, program);
    // The slot already holds the new data here, so the progress text shows the received name.
    emit session.BankViews().ReceiveProgress(bank, program, "Receiving Programs " + GeneratorResults::FormatPrg(bank, program) + " "
                                                                 + ProgramNameText::ShownUtf8(stored.TrimName()));
}

void PanelDump(EditSession& session, const Bytes& m)
{
    if (m.size() <= 15) {
        session.ShowMessage(ShortDumpText(m));
        return;
    }
    if (m.size() != SysexFormat::EditDumpLength)
        return;
    session.TakeProgram(SysexPacking::UnPackData(PackedAt(m, SysexFormat::EditDumpPackedOffset)));
    Program& edit = EditProgram(session);

    // Reached only by a dump of the right length, so a short or odd one leaves the destinations
    // pending. The tests below are independent: one dump can serve several destinations.
    const EditSession::DumpDestinations to = session.TakePendingDump();
    if (to.ToLibrary)
        emit session.Library().AddToLibrary(*edit.Data(), edit.Cat());
    if (to.ToPhantom)
        emit session.Phantoms().AddToPhantom(edit.TrimName(), edit.Cat(), true);
    if (to.ToWrite)
        emit session.BankViews().ShowWriteWindow();
    if (to.ToCopy)
        emit session.Library().CopyToLibraryBuffer(edit, true);
}
}
