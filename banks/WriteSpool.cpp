/*
 * Queues program dumps, sends them one per timer tick and then copies what was sent into the
 * session's bank memory. Queue fills dumps_, names_ and entries_ at the same index;
 * TransmitStartPrg sends the first dump and TransmitContinuePrg the next one at each timeout.
 * sent_ records how far sending got, and both the normal end and Cancel hand over to
 * RefreshTheBankPrg before the window closes.
 */
#include "banks/WriteSpool.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "midi/InstrumentSysex.h"
#include "model/GeneratorResults.h"
#include "midi/MidiSetup.h"
#include "model/Program.h"
#include "model/SysexPacking.h"
#include <algorithm>

WriteSpool::WriteSpool(EditSession& session, WriteSpoolView& view) : session_(session), view_(view)
{
    spoolTimer_.setSingleShot(true);
    spoolTimer_.setInterval(1000);
    QObject::connect(&spoolTimer_, &QTimer::timeout, this, [this] { TransmitContinuePrg(); });
}

void WriteSpool::SetBoxes(const std::string& first, const std::string& second)
{
    view_.SetLabelA(first);
    view_.SetLabelB(second);
}

void WriteSpool::ResetBckp()
{
    for (auto& p : backups_)
        p.reset();
}

Bytes WriteSpool::FormatProgram(const Program& program, int bank, int number) const
{
    Bytes m = InstrumentSysex::Header(session_.Model());
    m.push_back(0x02);
    // ProgressLine and RefreshTheBankPrg read bank and number back from bytes 4 and 5 of the dump,
    // which relies on a header of three bytes before the 0x02.
    m.push_back(uint8_t(bank));
    m.push_back(uint8_t(number));
    const Bytes packed = SysexPacking::PackData(program.GetData());
    m.insert(m.end(), packed.begin(), packed.end());
    m.push_back(0xF7);
    return m;
}

std::optional<Bytes> WriteSpool::MakeWriteProgram(const Program& program, int bank, int number)
{
    // Number also indexes the 128 backups, so this check has to come before the store below.
    if (bank > 6 || number > 127 || bank < 0 || number < 0)
        return std::nullopt;
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(program);
    backups_[size_t(number)] = copy;
    return FormatProgram(program, bank, number);
}

bool WriteSpool::Queue(const Program& program, int bank, int number, const std::string& text)
{
    // Checked before the dump is made, so an entry refused for a full queue leaves the backups
    // untouched.
    if (dumpCount_ >= Capacity)
        return false;
    auto dump = MakeWriteProgram(program, bank, number);
    if (!dump)
        return false;
    const auto k = size_t(dumpCount_);
    dumps_[k] = *dump;
    names_[k] = text;
    entries_[k] = std::make_shared<Program>();
    // The entry needs its own copy, because callers reuse one Program object for several slots.
    entries_[k]->CopyFrom(program);
    ++dumpCount_;
    return true;
}

int WriteSpool::EventOpen(int sliderValue)
{
    // A period already chosen, from 1 to 1000 ms, wins over the slider; at the first opening it is
    // 0, so the slider's value is taken.
    if (spoolPeriod_ >= 1 && spoolPeriod_ <= 1000)
        sliderValue = int(spoolPeriod_);
    else
        spoolPeriod_ = sliderValue;
    view_.SetIntervalCaption(std::to_string(sliderValue) + " mS");
    return sliderValue;
}

void WriteSpool::TmValueChanged(int value)
{
    spoolPeriod_ = value;
    view_.SetIntervalCaption(std::to_string(value) + " mS");
}

std::string WriteSpool::ProgressLine(int64_t k) const
{
    const Bytes& d = dumps_[size_t(k)];
    // The slot named is the one the dump itself writes.
    return "To:  " + GeneratorResults::FormatPrg(d[4], d[5]) + "  " + names_[size_t(k)];
}

void WriteSpool::TransmitStartPrg()
{
    view_.ShowDone(false);
    nextDump_ = 0;
    if (dumpCount_ == 0)
        return;
    session_.Out().SendSysex(dumps_[0]);
    // OK again starts the queue over; what went out before is still on the instrument.
    sent_ = std::max<int64_t>(sent_, 1);
    const std::string line = ProgressLine(0);
    view_.SetLabelA(line);
    view_.ClearList();
    view_.AddRow(line);
    nextDump_ = 1;
    if (dumpCount_ > 1) {
        view_.SetIntervalCaption(std::to_string(spoolPeriod_) + " mS");
        spoolTimer_.setInterval(int(spoolPeriod_));
        spoolTimer_.start();
    } else {
        // A single dump needs no tick: the bank memory is updated and the window closed at once.
        TransmitStopPrg();
    }
}

void WriteSpool::TransmitContinuePrg()
{
    if (nextDump_ < dumpCount_) {
        session_.Out().SendSysex(dumps_[size_t(nextDump_)]);
        sent_ = std::max(sent_, nextDump_ + 1);
        const std::string line = ProgressLine(nextDump_);
        view_.SetLabelA(line);
        view_.SetLabelB("");
        view_.AddRow(line);
        ++nextDump_;
        // The timer is single-shot and set anew after each dump, so a moved slider counts from the
        // next interval on. It also runs after the last dump: three dumps at 100 ms go out at 0,
        // 100 and 200, and the run ends at 300.
        spoolTimer_.setInterval(int(spoolPeriod_));
        spoolTimer_.start();
        return;
    }
    spoolTimer_.stop();
    // With more to come the window stays open showing DONE, and TransmitStopPrg does the copying
    // later.
    if (hasMore_) {
        view_.ShowDone(true);
    } else {
        TransmitStopPrg();
    }
}

void WriteSpool::TransmitStopPrg()
{
    RefreshTheBankPrg();
    CloseWindow();
}

void WriteSpool::Cancel()
{
    // A running timer means a queue is under way, so the request is ignored until that has
    // finished.
    if (spoolTimer_.isActive())
        return;
    // Whatever went out is on the instrument: the bank memory follows it.
    RefreshTheBankPrg();
    CloseWindow();
}

void WriteSpool::SetMore(bool more) { hasMore_ = more; }

void WriteSpool::RefreshTheBankPrg()
{
    // Only entries that were really sent, in queue order: a later entry for the same slot wins.
    for (int64_t k = 0; k < sent_ && k < dumpCount_; ++k) {
        const Bytes& d = dumps_[size_t(k)];
        const int bank = d[4], number = d[5];
        if (bank > RunState::BankBound || number > RunState::ProgramBound || !entries_[size_t(k)])
            continue;
        // The data comes from the copy made on queuing, so changes to the source program since
        // then do not reach the bank memory.
        session_.MakeSlot(bank, number)->SetData(entries_[size_t(k)]->GetData());
        session_.SlotEdited(bank, number);
    }
    // Cleared so that a second call, such as Cancel after the end step, does not copy the entries
    // over newer edits.
    sent_ = 0;
}

void WriteSpool::CloseWindow()
{
    spoolTimer_.stop();
    if (closed_)
        return;
    // Set before the view is told to close, so a view that calls back in while closing does not
    // get a second Close.
    closed_ = true;
    view_.Close();
}
