#pragma once

class EditSession;
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// What the OS update transmit window does apart from its widgets: one transfer of
// MidiSetup::OsUpdateData per showing, paced by the line time of its bytes, then the device
// inquiry and the report.
class OSUpdateTransfer {
public:
    // The window's side: its controls, its two one-shot timers and its close.
    class Window {
    public:
        virtual ~Window() = default;
        virtual void SetStatus(const std::string& text) = 0;
        virtual void DisableStart() = 0;
        virtual void HideCancel() = 0;
        // Runs SendDelayElapsed / TimerEAction once, ms milliseconds later.
        virtual void ArmSendDelay(int ms) = 0;
        virtual void ArmTimerE(int ms) = 0;
        virtual void CloseWindow() = 0;
    };

    // ticks: the tick clock (60 a second) the pacing counts with.
    OSUpdateTransfer(EditSession& session, Window& window, std::function<int64_t()> ticks)
        : session_(session), window_(window), ticks_(std::move(ticks))
    {
    }

    // The opening: false when there is nothing to send ("Nothing loaded..." has been shown
    // and the window is to close).
    bool EventOpen();
    // "Start": once per showing.
    void StartButtonAction();
    // "Cancel": closes; nothing is sent.
    void CancelClicked();
    void SendDelayElapsed() { SendOS(); }
    // Sends the whole file, holds until the line has carried it, arms the inquiry.
    void SendOS();
    // The device inquiry, the close; the report is kept in Outcome().
    void TimerEAction();
    // The window has closed, however it closed: the update is over (the session's ParameterPaths Updating).
    void EventClose();

    bool Started() const { return started_; }
    // Seconds the last send paused after its bytes (for the report and the tests).
    int64_t LastPause() const { return lastPause_; }
    // What the user is told once the windows have closed; empty when nothing was sent.
    const std::string& Outcome() const { return outcome_; }

private:
    EditSession& session_;
    Window& window_;
    std::function<int64_t()> ticks_;
    bool started_ = false;
    int64_t lastPause_ = 0;
    size_t sent_ = 0;
    bool reached_ = false;
    std::string outcome_;
};
