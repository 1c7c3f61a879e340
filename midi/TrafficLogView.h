#pragma once

class MidiTrafficLog;

// The MIDI traffic log's window (midi/view), as the log sees it. The view implements it
// (MidiTrafficWindow::LogView); the application hands it to each connection it makes.
class TrafficLogView {
public:
    // A new log: its window shows at once.
    virtual void Created(MidiTrafficLog& log) = 0;
    // The log is about to end.
    virtual void Closed(MidiTrafficLog& log) = 0;

protected:
    // Not virtual, so that a view without state is never torn down: the shipped one outlives
    // each connection, which tells it at the end that the log closes.
    ~TrafficLogView() = default;
};
