#include "banks/BankTransmit.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "midi/ProgramReceive.h"
#include "midi/ProgramSend.h"
#include "model/Program.h"

BankTransmit::BankTransmit(EditSession& session, BankTransmitView& view) : session_(session), view_(view)
{
    TimerSend.setInterval(10);
    TimerSend.setSingleShot(false);
    TimerSend.setTimerType(Qt::PreciseTimer);
    QObject::connect(&TimerSend, &QTimer::timeout, this, [this] { TimerSendAction(); });
}

void BankTransmit::ShowMe(int64_t bank)
{
    view_.SetDelayCaption(std::to_string(Delay) + " mS");
    TimerSend.setInterval(Delay);
    view_.SetProgress(0);
    ProgramCount = 0;
    const int top = ProgramReceive::BankCount(session_);
    if (bank > top || bank < 0) {
        view_.SetHeading("Send All Banks");
        BANKtoSEND = top + 1;
        BankCount = 0;
    } else {
        view_.SetHeading("Send Bank " + std::string(1, char(65 + bank)));
        BANKtoSEND = 0;
        BankCount = bank;
    }
}

void BankTransmit::DelTimeValueChanged(int value)
{
    Delay = value;
    view_.SetDelayCaption(std::to_string(value) + " mS");
    TimerSend.setInterval(value);
}

void BankTransmit::StartButtonClick()
{
    TimerSend.start();
    view_.Started();
}

void BankTransmit::SendOne()
{
    // Transmit puts a copy into this very slot: the program must outlive the call.
    const std::shared_ptr<Program> program = session_.MakeSlot(int(BankCount), int(ProgramCount));
    const std::string text = ProgramSend::Transmit(session_, *program, int(BankCount), int(ProgramCount));
    view_.SetStat("Transmiting Program: " + text);
    ++ProgramCount;
    view_.SetProgress(int(ProgramCount));
}

void BankTransmit::TimerSendAction()
{
    if (closed_)
        return;
    const int top = ProgramReceive::BankCount(session_);
    if (ProgramCount < 128) {
        SendOne();
    } else if (BANKtoSEND >= top + 1 && BankCount < top) {
        ++BankCount;
        ProgramCount = 0;
        SendOne();
    } else {
        CloseWindow();
    }
}

void BankTransmit::PushButton1Action() { CloseWindow(); }

void BankTransmit::CloseWindow()
{
    TimerSend.stop();
    if (closed_)
        return;
    closed_ = true;
    view_.Close();
}

void BankTransmit::EventClose()
{
    TimerSend.stop();
    closed_ = true;
}
