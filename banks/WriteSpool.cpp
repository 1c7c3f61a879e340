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
    for (auto& p : BCKP)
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
    BCKP[size_t(number)] = copy;
    return FormatProgram(program, bank, number);
}

bool WriteSpool::Queue(const Program& program, int bank, int number, const std::string& text)
{
    if (DATA_COUNT >= Capacity)
        return false;
    auto dump = MakeWriteProgram(program, bank, number);
    if (!dump)
        return false;
    const auto k = size_t(DATA_COUNT);
    DATA_DAT[k] = *dump;
    DATA_NAM[k] = text;
    entries_[k] = std::make_shared<Program>();
    entries_[k]->CopyFrom(program);
    ++DATA_COUNT;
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
    const Bytes& d = DATA_DAT[size_t(k)];
    // The slot named is the one the dump itself writes.
    return "To:  " + GeneratorResults::FormatPrg(d[4], d[5]) + "  " + DATA_NAM[size_t(k)];
}

void WriteSpool::TransmitStartPrg()
{
    view_.ShowDone(false);
    DATA_INCR = 0;
    if (DATA_COUNT == 0)
        return;
    session_.Out().SendSysex(DATA_DAT[0]);
    // OK again starts the queue over; what went out before is still on the instrument.
    sent_ = std::max<int64_t>(sent_, 1);
    const std::string line = ProgressLine(0);
    view_.SetLabelA(line);
    view_.ClearList();
    view_.AddRow(line);
    DATA_INCR = 1;
    if (DATA_COUNT > 1) {
        view_.SetIntervalCaption(std::to_string(TimerSpoolPeriod) + " mS");
        TimerSpool.setInterval(int(TimerSpoolPeriod));
        TimerSpool.start();
    } else {
        TransmitStopPrg();
    }
}

void WriteSpool::TransmitContinuePrg()
{
    if (DATA_INCR < DATA_COUNT) {
        session_.Out().SendSysex(DATA_DAT[size_t(DATA_INCR)]);
        sent_ = std::max(sent_, DATA_INCR + 1);
        const std::string line = ProgressLine(DATA_INCR);
        view_.SetLabelA(line);
        view_.SetLabelB("");
        view_.AddRow(line);
        ++DATA_INCR;
        TimerSpool.setInterval(int(TimerSpoolPeriod));
        TimerSpool.start();
        return;
    }
    TimerSpool.stop();
    if (isMore) {
        view_.ShowDone(true);
    } else {
        TransmitStopPrg();
    }
}

void WriteSpool::TransmitStopPrg()
{
    RefreshTheBankPrg();
    close();
}

void WriteSpool::Cancel()
{
    if (TimerSpool.isActive())
        return;
    // Whatever went out is on the instrument: the bank memory follows it.
    RefreshTheBankPrg();
    close();
}

void WriteSpool::SetMore(bool more) { isMore = more; }

void WriteSpool::RefreshTheBankPrg()
{
    // Only entries that were really sent, in queue order: a later entry for the same slot wins.
    for (int64_t k = 0; k < sent_ && k < DATA_COUNT; ++k) {
        const Bytes& d = DATA_DAT[size_t(k)];
        const int bank = d[4], number = d[5];
        if (bank > RunState::BankBound || number > RunState::ProgramBound || !entries_[size_t(k)])
            continue;
        session_.MakeSlot(bank, number)->SetData(entries_[size_t(k)]->GetData());
        session_.SlotEdited(bank, number);
    }
    sent_ = 0;
}

void WriteSpool::close()
{
    TimerSpool.stop();
    if (closed_)
        return;
    closed_ = true;
    view_.Close();
}
