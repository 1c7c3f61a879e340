#pragma once
#include "banks/BankReceiveView.h"
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <string>

class EditSession;
class InstrumentLink;

// The bank receive of one bank (kind: its number plus one, 1..4) or of all banks (kind 7): one
// program request at a time, the user's pause after each dump and a 1200 ms watchdog.
// ProgramReceive::SoundDump stores the dumps and tells Progress, which asks for the next program
// or ends; the window (banks/view/BankReceiveWindow) shows this object and forwards input.
class BankReceive : public QObject {
public:
    // running: where the receive is found while it lives (the exit question holds it); link:
    // the session's connection, whose waiting input the watchdog looks at first.
    BankReceive(EditSession& session, InstrumentLink& link, BankReceiveView& view, QPointer<BankReceive>& running, int kind);

    // A receive asked for again while its window is open: of this kind from now on.
    void SetKind(int kind) { kind_ = kind; }

    void EventActivate();
    void PauseChanged(int n);
    void StartButtonAction();
    void RequestDump(int64_t request, int64_t bank, int64_t program);
    void PauseElapsed();
    void WatchdogElapsed();
    // A dump stored in (bank, program) (from ProgramReceive::SoundDump), with its status text:
    // the progress, then the request of the next program, or the end with the last.
    void Progress(int bank, int program, const std::string& text);
    // The window closes: ends the receive; a receive cut short says how far it got.
    void EventClose();

    // The last program is stored (ProgramReceive closes the window next).
    void Finished() { done_ = true; }

    // While the exit question is open the receive waits: neither the pause nor the watchdog
    // runs out, and a dump that comes meanwhile is stored and its next request waits too.
    // Resume goes on where it stood (the watchdog with a whole period).
    void Hold();
    void Resume();
    bool Held() const { return held_; }
    // Programs stored since Start.
    int Received() const { return received_; }
    // Programs the running kind asks for (128 or 128 x banks); 0 for no receive kind.
    int Total() const;

private:
    static bool ValidKind(int kind);
    int FirstBank() const; // the bank of the first request
    void Send(int64_t bank, int64_t program);
    // The request (requestKind_, requestBank_, requestProgram_) goes out and the watchdog starts on it.
    void Request();
    void ArmWatchdog();
    std::string HowFar() const;
    // The last program came: the receive ends and its window closes.
    void End();

    EditSession& session_;
    InstrumentLink& link_;
    BankReceiveView& view_;
    int kind_;
    // The pause (10 x n + 1 ms, single) and the watchdog (1200 ms, single): children named
    // PauseTimer and WatchdogTimer.
    QTimer pause_;
    QTimer watchdog_;
    int64_t requestKind_ = 0, requestBank_ = 0, requestProgram_ = 0; // the request in flight
    bool running_ = false; // a request chain is under way (Start pressed, not stalled)
    bool started_ = false; // Start sent a first request
    bool done_ = false;
    int received_ = 0;
    bool awaiting_ = false;  // a request went out and no dump has come since
    bool postponed_ = false; // the watchdog gave an answer on its way in one more period
    bool held_ = false;
    bool heldPause_ = false; // what runs again on Resume
    bool heldWatch_ = false;
};
