#pragma once
#include "banks/BankReceiveView.h"
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <string>

class EditSession;

// The bank receive: one program request at a time, the user's pause after each dump and a
// 1200 ms watchdog. ProgramReceive::SoundDump stores the dumps and calls Fire_Req with the
// next program; the window (banks/view/BankReceiveWindow) shows this object and forwards input.
class BankReceive : public QObject {
public:
    BankReceive(EditSession& session, BankReceiveView& view);

    int64_t FireReq = 0, FireHH = 0, FireLL = 0;
    QTimer Timer1;   // the pause: 10 x n + 1 ms, single
    QTimer TimerREC; // the watchdog: 1200 ms, single

    void EventActivate();
    void PauseChanged(int n);
    void StartComAction();
    void Fire_Req(int64_t request, int64_t bank, int64_t program);
    void Timer1Action();
    void TimerRecAction();
    // A stored dump (from ProgramReceive::SoundDump): progress value and status text.
    void Progress(int value, const std::string& text);
    // The window closes: ends the receive; a receive cut short says how far it got.
    void EventClose();

    // The last program is stored (ProgramReceive closes the window next).
    void Finished() { done_ = true; }
    // Programs stored since Start.
    int Received() const { return received_; }
    // Programs the running kind asks for (128 or 128 x banks); 0 for no receive kind.
    int Total() const;

private:
    static bool ValidKind(int kind);
    int FirstBank() const; // the bank of the first request
    void Send(int64_t bank, int64_t program);
    std::string HowFar() const;

    EditSession& session_;
    BankReceiveView& view_;
    bool running_ = false; // a request chain is under way (Start pressed, not stalled)
    bool started_ = false; // Start sent a first request
    bool done_ = false;
    int received_ = 0;
};
