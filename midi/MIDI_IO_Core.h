#pragma once
#include <cstdint>

class EditSession;
class QTimer;

// The work of the MIDI setup window that is not the window: applying one received NRPN pair
// (the connection's received-parameter timer calls it) and the computer-keyboard note scan.
namespace MIDI_IO_Core {

// Applies one received NRPN pair to session.
void FirePar(EditSession& session, int64_t number, int64_t value);
// Global NRPN range of the served model (x4: 384..414); {0,-1} for an unknown model.
int64_t GlobalFirst(const EditSession& session);
int64_t GlobalLast(const EditSession& session);

// ---- Computer-keyboard note scan (10 ms, repeating while keys are held) ----
// The session's scan timer, made on first use on the GUI thread; it goes with the session.
QTimer& TimerNote(EditSession& session);
void StartTimerNote(EditSession& session);
// One scan: released keys go up; with none held the timer stops.
void TimerNoteAction(EditSession& session);

// Released computer-keyboard keys go to MidiInputTargets, received globals too.

// Every use of the setup window's instance goes through here: makes it (hidden) on first use.
void EnsureWindow(EditSession& session);
}
