#pragma once
#include <cstdint>

class EditSession;
class QTimer;

// The work of the MIDI setup window that is not the window: the computer-keyboard note scan.
namespace KeyNoteScan {

// ---- Computer-keyboard note scan (10 ms, repeating while keys are held) ----
// The session's scan timer, made on first use on the GUI thread; it goes with the session.
QTimer& TimerNote(EditSession& session);
void StartTimerNote(EditSession& session);
// One scan: released keys go up; with none held the timer stops.
void TimerNoteAction(EditSession& session);

// Released computer-keyboard keys go to the session's connection's MidiInputTargets.

// Every use of the setup window's instance goes through here: makes it (hidden) on first use.
void EnsureWindow(EditSession& session);
}
