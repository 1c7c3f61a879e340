#pragma once

class Debug;

// The MIDI traffic log's window (midi/view), as the log sees it. The view implements it and
// installs it once when it is wired (DebugWindow::Install); the log is one process-wide
// instance with no maker to hand it to. The start-up check names it when missing.
class TrafficLogView {
public:
    virtual ~TrafficLogView() = default;
    // A new log: its window shows at once.
    virtual void Created(Debug& log) = 0;
    // The log is about to end.
    virtual void Closed(Debug& log) = 0;

    static void Install(TrafficLogView* view);
    static TrafficLogView* Installed();
};
