#pragma once
#include <QObject>
#include <QTimer>

class EditSession;
class MidiInputTargets;
class MidiSetup;

// The work of the MIDI setup window that is not the window: the computer-keyboard note scan.
// The application makes one with each session; it starts when the session says a key went down
// (its Requests().NoteKeysHeld) and goes with the session.
class KeyNoteScan {
public:
    // Released keys go to input; the setup's state is made (hidden) when the scan starts.
    KeyNoteScan(EditSession& session, MidiSetup& setup, MidiInputTargets& input);
    ~KeyNoteScan();
    KeyNoteScan(const KeyNoteScan&) = delete;
    KeyNoteScan& operator=(const KeyNoteScan&) = delete;

    // The scan's timer: 10 ms, repeating while keys are held.
    void StartTimerNote();
    // One scan: released keys go up; with none held the timer stops.
    void TimerNoteAction();

private:
    friend struct TestSeams;

    EditSession& session_;
    MidiSetup& setup_;
    MidiInputTargets& input_;
    QTimer timer_;
    QObject context_; // a key held starts the scan while this object lives
};
