/*
 * Sends the 128 programs of one bank, or of each bank in turn, one per timer tick. ShowMe picks
 * the bank and resets the counters, StartButtonClick starts the repeating timer, and each tick
 * sends the next program, moves to the next bank or closes the window. Once closed_ is set, no
 * tick sends.
 */
#include "banks/BankTransmit.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "midi/ProgramReceive.h"
#include "midi/ProgramSend.h"
#include "model/Program.h"

BankTransmit::BankTransmit(EditSession& session, BankTransmitView& view) : session_(session), view_(view)
{
    sendTimer_.setInterval(10);
    sendTimer_.setSingleShot(false);
    sendTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sendTimer_, &QTimer::timeout, this, [this] { TimerSendAction(); });
}

void BankTransmit::ShowMe(int64_t bank, std::vector<Program> programs)
{
    programs_ = std::move(programs);
    view_.SetDelayCaption(std::to_string(delay_) + " mS");
    sendTimer_.setInterval(delay_);
    view_.SetProgress(0);
    program_ = 0;
    const int top = ProgramReceive::BankCount(session_.Profile());
    // A bank outside 0..top means all banks, and top itself is a bank: with top 3, bank 4 or -1
    // sends banks 0 to 3.
    if (bank > top || bank < 0) {
        view_.SetHeading("Send All Banks");
        bankToSend_ = top + 1;
        bank_ = 0;
    } else {
        view_.SetHeading("Send Bank " + std::string(1, char(65 + bank)));
        bankToSend_ = 0;
        bank_ = bank;
    }
}

void BankTransmit::DelTimeValueChanged(int value)
{
    delay_ = value;
    view_.SetDelayCaption(std::to_string(value) + " mS");
    sendTimer_.setInterval(value);
}

void BankTransmit::StartButtonClick()
{
    sendTimer_.start();
    view_.Started();
}

void BankTransmit::SendOne()
{
    // Transmit puts a copy into this very slot: the program must outlive the call.
    const std::shared_ptr<Program> own = programs_.empty() ? session_.MakeSlot(int(bank_), int(program_)) : nullptr;
    // Programs given to ShowMe must number at least 128, as at() throws past their end.
    const Program& program = own ? *own : programs_.at(size_t(program_));
    const std::string text = ProgramSend::Transmit(session_, program, int(bank_), int(program_));
    view_.SetStat("Transmiting Program: " + text);
    ++program_;
    view_.SetProgress(int(program_));
}

void BankTransmit::TimerSendAction()
{
    if (closed_)
        return;
    // The tick that finds program_ at 128 either sends program 0 of the next bank or, after the
    // last bank, closes the window.
    const int top = ProgramReceive::BankCount(session_.Profile());
    if (program_ < 128) {
        SendOne();
    } else if (bankToSend_ >= top + 1 && bank_ < top) {
        ++bank_;
        program_ = 0;
        SendOne();
    } else {
        CloseWindow();
    }
}

void BankTransmit::CloseClicked() { CloseWindow(); }

void BankTransmit::CloseWindow()
{
    sendTimer_.stop();
    if (closed_)
        return;
    // Set before Close, so a call that comes back here meanwhile does not close twice.
    closed_ = true;
    view_.Close();
}

void BankTransmit::EventClose()
{
    sendTimer_.stop();
    closed_ = true;
}
