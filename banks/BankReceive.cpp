/*
 * Receives one program bank or all of them by asking for one program at a time. StartButtonAction
 * sends the first request; Progress takes note of a program that came and calls RequestDump for
 * the next, which waits out the pause before Request sends it and arms the watchdog. When an
 * answer fails to come, WatchdogElapsed lets the user repeat the request or stop. Hold and Resume
 * suspend this chain, and End or EventClose finishes it and sets kind_ to 0, which is no valid
 * kind.
 */
#include "banks/BankReceive.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "midi/MessageBoxes.h"
#include "midi/MidiSetup.h"
#include "midi/ProgramReceive.h"
#include "midi/InstrumentSysex.h"
#include "midi/InstrumentLink.h"
#include <QPointer>

BankReceive::BankReceive(EditSession& session, InstrumentLink& link, BankReceiveView& view, QPointer<BankReceive>& running, int kind)
    : session_(session), link_(link), view_(view), kind_(kind)
{
    // The timers are members and are destroyed before the QObject base deletes its children, so
    // having this object as parent does not delete them twice.
    pause_.setParent(this);
    pause_.setObjectName("PauseTimer");
    pause_.setSingleShot(true);
    pause_.setInterval(10);
    pause_.setTimerType(Qt::PreciseTimer);
    watchdog_.setParent(this);
    watchdog_.setObjectName("WatchdogTimer");
    watchdog_.setSingleShot(true);
    watchdog_.setInterval(1200);
    QObject::connect(&pause_, &QTimer::timeout, this, [this] { PauseElapsed(); });
    QObject::connect(&watchdog_, &QTimer::timeout, this, [this] { WatchdogElapsed(); });
    // A QPointer turns null by itself once this object is destroyed.
    running = this;
}

bool BankReceive::ValidKind(int kind) { return (kind >= 1 && kind <= 4) || kind == 7; }

int BankReceive::Total() const
{
    // BankCount serves as the highest bank index, hence the + 1: a result of 3 means four banks
    // and 512 programs.
    if (kind_ == 7)
        return 128 * (ProgramReceive::BankCount(session_.Profile()) + 1);
    return ValidKind(kind_) ? 128 : 0;
}

void BankReceive::EventActivate()
{
    int& pause = session_.Run().BankReceivePause;
    if (pause < 1)
        pause = 1;
    // 64 + kind_ is the code of the bank's letter: 1 gives A and 4 gives D.
    if (kind_ >= 1 && kind_ <= 4)
        view_.SetHeading("Receive Program Bank " + std::string(1, char(64 + kind_)));
    else if (kind_ == 7)
        view_.SetHeading("Receive Program Banks");
    else
        return;
    view_.SetSlider(pause);
}

void BankReceive::PauseChanged(int n)
{
    if (!ValidKind(kind_))
        return;
    session_.Run().BankReceivePause = n;
    view_.SetPause(std::to_string(10 * n) + " mS");
    // The slider counts steps of 10 ms: 5 is shown as 50 mS and sets an interval of 51 ms.
    pause_.setInterval(10 * n + 1);
}

void BankReceive::Send(int64_t bank, int64_t program)
{
    InstrumentSysex::DumpRequest(session_, InstrumentSysex::CmdProgramRequest, int(bank), int(program));
}

void BankReceive::StartButtonAction()
{
    if (running_) {
        // Start again before any dump came: the first request went unanswered, so it goes out
        // once more. Once dumps come, the chain runs on its own; a second would double it.
        if (received_ == 0 && ValidKind(kind_))
            Send(FirstBank(), 0);
        return;
    }
    view_.SetStat("Check MIDI Communication");
    session_.Reception().SetBankReceiveRunning(true);
    if (!ValidKind(kind_))
        return;
    running_ = true;
    started_ = true;
    done_ = false;
    received_ = 0;
    view_.SetProgressMax(128);
    if (kind_ == 7)
        view_.SetStat("Requesting All Program Banks ");
    else
        view_.SetStat("Requesting Program Bank U" + std::to_string(kind_));
    Send(FirstBank(), 0);
}

// Kinds 1 to 4 count from 1 but requested banks from 0, so kind 2 starts at bank 1.
int BankReceive::FirstBank() const { return kind_ == 7 ? 0 : kind_ - 1; }

void BankReceive::RequestDump(int64_t request, int64_t bank, int64_t program)
{
    // The request is stored rather than sent, so that the end of the pause and a repeat after a
    // timeout use the same values.
    requestKind_ = request;
    requestBank_ = bank;
    requestProgram_ = program;
    awaiting_ = false;
    watchdog_.stop();
    // While held no timer may start; the flag tells Resume to begin the pause then.
    if (held_) {
        heldPause_ = true;
        heldWatch_ = false;
        return;
    }
    pause_.start();
}

void BankReceive::PauseElapsed() { Request(); }

void BankReceive::Request()
{
    // The state is set before sending, so an answer handled during the send would still find a
    // request to settle. Clearing postponed_ grants each request its own extra period.
    awaiting_ = true;
    postponed_ = false;
    ArmWatchdog();
    InstrumentSysex::DumpRequest(session_, int(requestKind_), int(requestBank_), int(requestProgram_));
}

void BankReceive::ArmWatchdog()
{
    if (held_)
        heldWatch_ = true;
    else
        watchdog_.start();
}

void BankReceive::WatchdogElapsed()
{
    watchdog_.stop();
    // A busy GUI thread may run the watchdog before the answer that reached the input: what
    // waits there is handed over first, and an answer still coming in gets one more period.
    link_.DeliverWaitingInput();
    if (!awaiting_)
        return; // the answer was waiting: it is stored and the next request follows
    // The extra period is given once; at the next timeout postponed_ is set and the user is asked.
    if (link_.InputArriving() && !postponed_) {
        postponed_ = true;
        ArmWatchdog();
        return;
    }
    if (MessageBoxes::MOKBox(session_.MidiHost(), "Data not received or received incomplete - request again?") == 1) {
        Request();
        return;
    }
    // Stalled: Start begins again from program 0; the status tells what is stored so far.
    running_ = false;
    awaiting_ = false;
    view_.SetStat(HowFar());
}

void BankReceive::Hold()
{
    // A second Hold must not go on: it would find both timers stopped and lose what Resume has to
    // restart.
    if (held_)
        return;
    held_ = true;
    heldPause_ = pause_.isActive();
    heldWatch_ = watchdog_.isActive();
    pause_.stop();
    watchdog_.stop();
}

void BankReceive::Resume()
{
    if (!held_)
        return;
    held_ = false;
    // The timer starts over with its full interval, not with the time that was left.
    if (heldPause_)
        pause_.start();
    else if (heldWatch_)
        watchdog_.start();
    heldPause_ = heldWatch_ = false;
}

void BankReceive::Progress(int bank, int program, const std::string& text)
{
    // Counts arrivals, not distinct slots, so a program that comes twice counts twice.
    ++received_;
    if (received_ >= Total() && Total() > 0)
        done_ = true;
    // Programs run from 0 to 127, so the bar reaches its maximum of 128 with the bank's last one.
    view_.SetProgress(program + 1);
    view_.SetStat(text);
    // The next request follows the slot that came, also when it is not the one asked for.
    const int banks = ProgramReceive::BankCount(session_.Profile());
    if (kind_ >= 1 && kind_ <= banks + 1) {
        if (program < 127)
            RequestDump(InstrumentSysex::CmdProgramRequest, bank, program + 1);
        else
            End();
    } else if (kind_ == 7) {
        // After program 127 the chain goes on with program 0 of the next bank, until the highest
        // bank is done.
        if (program < 127)
            RequestDump(InstrumentSysex::CmdProgramRequest, bank, program + 1);
        else if (bank < banks)
            RequestDump(InstrumentSysex::CmdProgramRequest, bank + 1, 0);
        else
            End();
    }
}

void BankReceive::End()
{
    Finished();
    session_.Reception().SetBankReceiveRunning(false);
    kind_ = 0;
    view_.Close();
}

std::string BankReceive::HowFar() const
{
    return "Receive stopped: " + std::to_string(received_) + " of " + std::to_string(Total()) + " programs received";
}

void BankReceive::EventClose()
{
    pause_.stop();
    watchdog_.stop();
    const bool cutShort = started_ && !done_;
    // Composed before kind_ is cleared, because Total() gives 0 for kind 0.
    const std::string text = HowFar();
    running_ = false;
    awaiting_ = false;
    held_ = heldPause_ = heldWatch_ = false;
    session_.Reception().SetBankReceiveRunning(false);
    kind_ = 0;
    // Only a receive that was started and did not reach its total is reported, after the timers
    // and flags are reset.
    if (cutShort)
        session_.ShowMessage(text);
}
