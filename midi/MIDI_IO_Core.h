#pragma once
#include <QMetaObject>
#include <cstdint>
#include <functional>
#include <string>

class EditSession;
class QTimer;

// The work of the MIDI setup window that is not the window: its four timers
// (receive, computer-keyboard note scan, idle call, connection watch), the
// received-NRPN application and the back-end choice by StartValues::UseClientBackEnd.
// The window (MIDI_IO) stays thin over this.
namespace MIDI_IO_Core {

// ---- Received parameters (10 ms one-shot receive timer) ----
QTimer& PArMIDITimer();
// Starts the receive timer; its action works on this session (a session gone meanwhile drops it).
void ArmParTimer(EditSession& session);
// The timer's action: applies the queued NRPN pairs or loads the received program.
void PArMIDITimer_Action(EditSession& session);
// Applies every queued pair, oldest first, with sending suppressed.
void DrainQueue(EditSession& session);
// Applies one received NRPN pair.
void FirePar(EditSession& session, int64_t number, int64_t value);
// Global NRPN range of the served model (x4: 384..414); {0,-1} for an unknown model.
int64_t GlobalFirst(const EditSession& session);
int64_t GlobalLast(const EditSession& session);

// ---- Computer-keyboard note scan (10 ms, repeating while keys are held) ----
QTimer& TimerNote();
void StartTimerNote(EditSession& session);
void TimerNote_Action();

// ---- Idle call of the block-sending back end (100 ms) ----
QTimer& WinMIDITimer();
void WinMIDITimer_Action();

// ---- Back end in use (StartValues::UseClientBackEnd) ----
void GetDeviceNames();
bool DeviceList_Changed();
void ActivateIn(EditSession& session);
void ActivateOut();
void ActivateKbd(EditSession& session);
void DeactivateKbd();
// A MIDI system was reached: the ports can be listed and opened.
bool HasMidiSystem();
// Listed name of the endpoint each port is open on now, empty when it is closed.
std::string OpenIn();
std::string OpenOut();
std::string OpenKbd();

// Received globals and released computer-keyboard keys go to MidiInputTargets.

// The four timers' objects, made on first use on the GUI thread and kept for the run; the
// module's state is whether they run, so its reset stops them.
struct State {
    QTimer* PArMIDITimer = nullptr;
    QTimer* TimerNote = nullptr;
    QTimer* WinMIDITimer = nullptr;
    // The receive timer's action, bound to the session of its last arming.
    QMetaObject::Connection parAction;
    const EditSession* parSession = nullptr;
};
extern State state;

// Every use of the setup window's instance goes through here: makes it (hidden) on first use.
void EnsureWindow(EditSession& session);
// Stops the timers (the module reset of ModuleState::ResetAll).
void Reset();
}
