#pragma once
#include "base/Bytes.h"
#include "banks/WriteSpoolView.h"
#include <QObject>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class EditSession;
class Program;

// The write spool: a queue of program dumps into slots of one bank, sent one per tick after
// the user's OK. At the end the programs that really went out are copied into the bank
// memory. The window (banks/view/WriteSpoolWindow) shows it and forwards the user's input.
class WriteSpool : public QObject {
public:
    static constexpr int Capacity = 201;

    // What really went out is copied into the session's bank memory.
    WriteSpool(EditSession& session, WriteSpoolView& view);

    void SetBoxes(const std::string& first, const std::string& second);
    void ResetBckp();
    // The dump of program into (bank, number); none for bank above 6 or number above 127.
    std::optional<Bytes> MakeWriteProgram(const Program& program, int bank, int number);
    Bytes FormatProgram(const Program& program, int bank, int number) const;
    // One queue entry: the dump, its progress text and the program as queued. False when
    // the slot is refused or the queue is full.
    bool Queue(const Program& program, int bank, int number, const std::string& text);

    // The window opened with the slider at sliderValue; returns the value the slider takes.
    int EventOpen(int sliderValue);
    void TmValueChanged(int value);
    void TransmitStartPrg();    // OK
    void TransmitContinuePrg(); // each tick
    void TransmitStopPrg();     // end step (also DONE)
    // Cancel or a click on the background: ignored while sending; else closes, keeping in
    // the bank memory what was really sent.
    void Cancel();
    void SetMore(bool more);
    void RefreshTheBankPrg();
    bool Sending() const { return spoolTimer_.isActive(); }
    int64_t DumpCount() const { return dumpCount_; }
    void EmptyQueue() { dumpCount_ = 0; }
    const std::string& Name(int64_t k) const { return names_[size_t(k)]; } // progress text of entry k
    // The bank's programs as they were before the run; none where nothing was queued.
    const std::shared_ptr<Program>& Backup(int number) const { return backups_[size_t(number)]; }
    bool HasMore() const { return hasMore_; }

private:
    void CloseWindow();
    std::string ProgressLine(int64_t k) const;

    EditSession& session_;
    WriteSpoolView& view_;
    std::array<std::shared_ptr<Program>, Capacity> entries_;
    int64_t sent_ = 0;
    bool closed_ = false;
    std::array<std::string, Capacity> names_;
    std::array<Bytes, Capacity> dumps_;
    int64_t dumpCount_ = 0;
    int64_t nextDump_ = 0;
    std::array<std::shared_ptr<Program>, 128> backups_;
    bool hasMore_ = false;
    int64_t spoolPeriod_ = 0;
    QTimer spoolTimer_;
};
