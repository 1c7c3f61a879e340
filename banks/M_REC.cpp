/*
 * Requests one program bank, or all of them, from the instrument and watches that the dumps keep
 * coming. Start asks for program 0 directly; later requests enter through Fire_Req, which waits
 * for Timer1, sends, and leaves TimerREC to notice silence. Progress counts what arrives, and
 * closing reports a run that was cut short. Which banks are meant is read from
 * MIDI_Module::Receive_TYPE throughout, so it has to be set before Start and stay unchanged until
 * the close.
 */
#include "banks/M_REC.h"
#include "model/EditSession.h"
#include "model/Declaration_Module.h"
#include "midi/MessageBoxes.h"
#include "midi/MIDI_Module.h"
#include "model/Program_Hooks.h"
#include "midi/Program_Module.h"
#include "midi/ZOR_MIDI_Module.h"

M_REC::M_REC(EditSession& session, BankReceiveView& view) : session_(session), view_(view)
{
    Timer1.setSingleShot(true);
    Timer1.setInterval(10);
    Timer1.setTimerType(Qt::PreciseTimer);
    TimerREC.setSingleShot(true);
    TimerREC.setInterval(1200);
    QObject::connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    QObject::connect(&TimerREC, &QTimer::timeout, this, [this] { TimerREC_Action(); });
}

// Kinds 1 to 4 mean a single bank, 7 means all banks; anything else, including the 0 set on
// closing, starts nothing.
bool M_REC::validKind(int kind) { return (kind >= 1 && kind <= 4) || kind == 7; }

int M_REC::Total() const
{
    const int kind = MIDI_Module::Receive_TYPE;
    // BankCount is used as the last bank index, hence the + 1: a value of 3 makes 4 banks and 512
    // programs.
    if (kind == 7)
        return 128 * (Program_Module::BankCount(session_) + 1);
    return validKind(kind) ? 128 : 0;
}

void M_REC::Event_Activate()
{
    if (Declaration_Module::TimeIntRP < 1)
        Declaration_Module::TimeIntRP = 1;
    const int kind = MIDI_Module::Receive_TYPE;
    // Kind 1 becomes the letter A (character 65) and kind 4 becomes D.
    if (kind >= 1 && kind <= 4)
        view_.SetHeading("Receive Program Bank " + std::string(1, char(64 + kind)));
    else if (kind == 7)
        view_.SetHeading("Receive Program Banks");
    else
        return;
    view_.SetSlider(Declaration_Module::TimeIntRP);
}

void M_REC::HScroll1_ValueChanged(int n)
{
    if (!validKind(MIDI_Module::Receive_TYPE))
        return;
    Declaration_Module::TimeIntRP = n;
    view_.SetPause(std::to_string(10 * n) + " mS");
    // The slider counts in steps of 10 ms: n = 5 shows "50 mS" and waits 51 ms.
    Timer1.setInterval(10 * n + 1);
}

// Sends without starting TimerREC, so an unanswered first request raises no prompt; pressing Start
// again repeats it.
void M_REC::send(int64_t bank, int64_t program)
{
    ZOR_MIDI_Module::Dump_Request(session_, ZOR_MIDI_Module::CmdProgramRequest, int(bank), int(program));
}

void M_REC::StartCom_Action()
{
    if (running_) {
        // Start again before any dump came: the first request went unanswered, so it goes out
        // once more. Once dumps come, the chain runs on its own; a second would double it.
        if (received_ == 0 && validKind(MIDI_Module::Receive_TYPE))
            send(FirstBank(), 0);
        return;
    }
    view_.SetStat("Check MIDI Communication");
    Program_Module::Receive_ON = true;
    const int kind = MIDI_Module::Receive_TYPE;
    if (!validKind(kind))
        return;
    running_ = true;
    started_ = true;
    done_ = false;
    received_ = 0;
    view_.SetProgressMax(128);
    if (kind == 7)
        view_.SetStat("Requesting All Program Banks ");
    else
        view_.SetStat("Requesting Program Bank U" + std::to_string(kind));
    send(FirstBank(), 0);
}

int M_REC::FirstBank() { return MIDI_Module::Receive_TYPE == 7 ? 0 : MIDI_Module::Receive_TYPE - 1; }

void M_REC::Fire_Req(int64_t request, int64_t bank, int64_t program)
{
    // The request is kept in members because it is sent later from Timer1, and a retry after a
    // timeout repeats the same three values.
    FireReq = request;
    FireHH = bank;
    FireLL = program;
    Timer1.start();
    // During the pause no request is outstanding, so the silence timer must not run; Timer1_Action
    // starts it again.
    TimerREC.stop();
}

void M_REC::Timer1_Action()
{
    TimerREC.start();
    ZOR_MIDI_Module::Dump_Request(session_, int(FireReq), int(FireHH), int(FireLL));
}

void M_REC::TimerREC_Action()
{
    TimerREC.stop();
    MessageBoxes::MOKBox("Data not received or received incomplete - request again?");
    if (Declaration_Module::OKSelect == 1) {
        ZOR_MIDI_Module::Dump_Request(session_, int(FireReq), int(FireHH), int(FireLL));
        TimerREC.start();
        return;
    }
    // Stalled: Start begins again from program 0; the status tells what is stored so far.
    running_ = false;
    view_.SetStat(howFar());
}

void M_REC::Progress(int value, const std::string& text)
{
    ++received_;
    // Without the check for a positive total, an unset receive kind (total 0) would count as
    // complete at the first program.
    if (received_ >= Total() && Total() > 0)
        done_ = true;
    view_.SetProgress(value);
    view_.SetStat(text);
}

std::string M_REC::howFar() const
{
    return "Receive stopped: " + std::to_string(received_) + " of " + std::to_string(Total()) + " programs received";
}

void M_REC::Event_Close()
{
    Timer1.stop();
    TimerREC.stop();
    const bool cutShort = started_ && !done_;
    // The text must be built before Receive_TYPE is cleared, since Total() reads it and would then
    // report "of 0".
    const std::string text = howFar();
    running_ = false;
    Program_Module::Receive_ON = false;
    MIDI_Module::Receive_TYPE = 0;
    if (cutShort && Program_Hooks::ShowMessage)
        Program_Hooks::ShowMessage(text);
}
