/*
 * Turns initialize and paste requests for a bank into write spool entries. Both commands go
 * through SpoolWrites, which hands the views a callback that clears the spool and then queues one
 * entry per slot. RunSpool returns only after the spool window has closed, so the callbacks can
 * capture locals by reference.
 */
#include "banks/BankWriteCommands.h"
#include "model/ProgramNameText.h"
#include "model/EditSession.h"
#include "model/RunStateState.h"
#include "banks/WriteSpool.h"
#include "model/GeneratorResults.h"
#include "midi/MidiSetup.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "midi/PlayState.h"
#include <QTimer>

namespace BankWriteCommands {
std::string EntryText(int bank, int slot, const Program& program)
{
    return "Transmitting... " + GeneratorResults::FormatPrg(bank, slot) + "  " + ProgramNameText::ShownUtf8(program.TrimName());
}

void ChangeListViewMode(EditSession& session, BankWriteViews& views, int mode)
{
    // Mode 0 gives 48, mode 1 gives 20 and every other value 32.
    session.Run().BankRowsHeight = mode == 0 ? 48 : mode == 1 ? 20 : 32;
    views.ApplyListViewMode(mode);
}

namespace {
void SpoolWrites(BankWriteViews& views, const std::string& line1, const std::string& line2,
                 const std::function<void(WriteSpool&)>& queue)
{
    views.RunSpool([&](WriteSpool& spool) {
        spool.SetBoxes(line1, line2);
        // Entries and backups of an earlier fill must go first, or they would be sent again along
        // with the new ones.
        spool.EmptyQueue();
        spool.ResetBckp();
        queue(spool);
    });
}
}

void ExeInitializeProgramsInBank(EditSession& session, BankWriteViews& views, int bank, const std::string& line1,
                                 const std::string& line2, const std::vector<int>& targets)
{
    // One initial program serves every target slot, because the spool copies it on queuing.
    Program work;
    work.Initialize(session.Instrument());
    SpoolWrites(views, line1, line2, [&](WriteSpool& spool) {
        for (int slot : targets)
            spool.Queue(work, bank, slot, EntryText(bank, slot, work));
    });
    // The instrument shows the current program again once the writes are through.
    QTimer::singleShot(500, &session, [&session] {
        // Channel, bank and program are read when the timer fires, not when the command started.
        const int ch = session.Channel();
        // MIDI bank select (controllers 0 and 32) only takes effect with the next program change,
        // so this order matters.
        session.Out().SendCC(0xB0 + ch, 0, 0);
        session.Out().SendCC(0xB0 + ch, 32, session.Reception().CurrentBank());
        session.Out().SendProgramChange(0xC0 + ch, session.Reception().CurrentProgram(), session.Reception().CurrentProgram());
    });
}

void ExePasteToProgramBank(BankWriteViews& views, int bank, int first, int last, const std::string& line1,
                           const std::string& line2, const std::vector<std::shared_ptr<Program>>& copy)
{
    SpoolWrites(views, line1, line2, [&](WriteSpool& spool) {
        Program work;
        // Slots past 127 are dropped: with first 126 and last 130 only copy[0] and copy[1] are
        // queued.
        for (int slot = first, k = 0; slot <= last && slot <= 127; ++slot, ++k) {
            // A copy buffer shorter than the range ends the queue.
            if (size_t(k) >= copy.size() || !copy[size_t(k)])
                break;
            work.CopyFrom(*copy[size_t(k)]);
            spool.Queue(work, bank, slot, EntryText(bank, slot, work));
        }
    });
}
}
