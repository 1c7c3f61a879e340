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
    TimerSpool.setSingleShot(true);
    TimerSpool.setInterval(1000);
    QObject::connect(&TimerSpool, &QTimer::timeout, this, [this] { TransmitContinuePrg(); });
}

void WriteSpool::SetBoxes(const std::string& first, const std::string& second)
{
    view_.SetLabelA(first);
    view_.SetLabelB(second);
}

void WriteSpool::ResetBckp()
{
    for (auto& p : Backups)
        p.reset();
}

Bytes WriteSpool::FormatProgram(const Program& program, int bank, int number) const
{
    Bytes m = InstrumentSysex::Header(session_);
    m.push_back(0x02);
    m.push_back(uint8_t(bank));
    m.push_back(uint8_t(number));
    const Bytes packed = SysexPacking::PackData(program.GetData());
    m.insert(m.end(), packed.begin(), packed.end());
    m.push_back(0xF7);
    return m;
}

std::optional<Bytes> WriteSpool::MakeWriteProgram(const Program& program, int bank, int number)
{
    if (bank > 6 || number > 127 || bank < 0 || number < 0)
        return std::nullopt;
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(program);
    Backups[size_t(number)] = copy;
    return FormatProgram(program, bank, number);
}

bool WriteSpool::Queue(const Program& program, int bank, int number, const std::string& text)
{
    if (DumpCount >= Capacity)
        return false;
    auto dump = MakeWriteProgram(program, bank, number);
    if (!dump)
        return false;
    const auto k = size_t(DumpCount);
    Dumps[k] = *dump;
    Names[k] = text;
    entries_[k] = std::make_shared<Program>();
    entries_[k]->CopyFrom(program);
    ++DumpCount;
    return true;
}

int WriteSpool::EventOpen(int sliderValue)
{
    if (TimerSpoolPeriod >= 1 && TimerSpoolPeriod <= 1000)
        sliderValue = int(TimerSpoolPeriod);
    else
        TimerSpoolPeriod = sliderValue;
    view_.SetIntervalCaption(std::to_string(sliderValue) + " mS");
    return sliderValue;
}

void WriteSpool::TmValueChanged(int value)
{
    TimerSpoolPeriod = value;
    view_.SetIntervalCaption(std::to_string(value) + " mS");
}

std::string WriteSpool::ProgressLine(int64_t k) const
{
    const Bytes& d = Dumps[size_t(k)];
    // The slot named is the one the dump itself writes.
    return "To:  " + GeneratorResults::FormatPrg(d[4], d[5]) + "  " + Names[size_t(k)];
}

void WriteSpool::TransmitStartPrg()
{
    view_.ShowDone(false);
    NextDump = 0;
    if (DumpCount == 0)
        return;
    session_.Out().SendSysex(Dumps[0]);
    // OK again starts the queue over; what went out before is still on the instrument.
    sent_ = std::max<int64_t>(sent_, 1);
    const std::string line = ProgressLine(0);
    view_.SetLabelA(line);
    view_.ClearList();
    view_.AddRow(line);
    NextDump = 1;
    if (DumpCount > 1) {
        view_.SetIntervalCaption(std::to_string(TimerSpoolPeriod) + " mS");
        TimerSpool.setInterval(int(TimerSpoolPeriod));
        TimerSpool.start();
    } else {
        TransmitStopPrg();
    }
}

void WriteSpool::TransmitContinuePrg()
{
    if (NextDump < DumpCount) {
        session_.Out().SendSysex(Dumps[size_t(NextDump)]);
        sent_ = std::max(sent_, NextDump + 1);
        const std::string line = ProgressLine(NextDump);
        view_.SetLabelA(line);
        view_.SetLabelB("");
        view_.AddRow(line);
        ++NextDump;
        TimerSpool.setInterval(int(TimerSpoolPeriod));
        TimerSpool.start();
        return;
    }
    TimerSpool.stop();
    if (HasMore) {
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
    if (TimerSpool.isActive())
        return;
    // Whatever went out is on the instrument: the bank memory follows it.
    RefreshTheBankPrg();
    CloseWindow();
}

void WriteSpool::SetMore(bool more) { HasMore = more; }

void WriteSpool::RefreshTheBankPrg()
{
    // Only entries that were really sent, in queue order: a later entry for the same slot wins.
    for (int64_t k = 0; k < sent_ && k < DumpCount; ++k) {
        const Bytes& d = Dumps[size_t(k)];
        const int bank = d[4], number = d[5];
        if (bank > RunState::BankBound || number > RunState::ProgramBound || !entries_[size_t(k)])
            continue;
        session_.MakeSlot(bank, number)->SetData(entries_[size_t(k)]->GetData());
        session_.SlotEdited(bank, number);
    }
    sent_ = 0;
}

void WriteSpool::CloseWindow()
{
    TimerSpool.stop();
    if (closed_)
        return;
    closed_ = true;
    view_.Close();
}
