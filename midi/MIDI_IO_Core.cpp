/*
 * Applies received NRPN pairs and program selections to the session after a short delay, scans the
 * computer keyboard for released notes, and forwards port calls to the back end that
 * UseClientBackEnd selects. The receive code sets PAR_ON, 1 for queued pairs or 2 for a bank or
 * program selection, and calls ArmParTimer; the timeout then acts on that mode. Pairs go through
 * DrainQueue to FirePar, which splits them into globals and program bytes. Timers, mode and queue
 * are shared, not kept per session.
 */
#include "midi/MIDI_IO_Core.h"
#include "model/EditSession.h"
#include "base/ModuleState.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "model/QuietGuard.h"
#include "model/ParameterPathsState.h"
#include "midi/InstrumentInputPort.h"
#include "midi/Keyboard.h"
#include "midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiInputTargets.h"
#include "midi/ClientBackEnd.h"
#include "midi/DeviceBackEnd.h"
#include "midi/NrpnMap.h"
#include "midi/Program_Module.h"
#include "model/TQ_Program.h"
#include <QTimer>

namespace MIDI_IO_Core {

State state;
// Registers Reset instead of assigning a fresh State, which would lose the timer pointers while
// the timers still ran.
static const ModuleState::Registrar reg("MIDI_IO_Core", [] { Reset(); });

namespace {
// Created on first use, on the GUI thread; they live for the run.
QTimer* makeTimer(int ms, bool singleShot, void (*action)())
{
    auto* t = new QTimer();
    t->setInterval(ms);
    t->setSingleShot(singleShot);
    // PArMIDITimer passes no action, because its action needs a session and is connected in
    // ArmParTimer.
    if (action)
        QObject::connect(t, &QTimer::timeout, action);
    return t;
}
}

void EnsureWindow(EditSession& session)
{
    MIDI_IO::Instance(session);
}

QTimer& PArMIDITimer()
{
    if (!state.PArMIDITimer)
        state.PArMIDITimer = makeTimer(10, true, nullptr);
    return *state.PArMIDITimer;
}

QTimer& TimerNote()
{
    if (!state.TimerNote)
        state.TimerNote = makeTimer(10, false, &TimerNote_Action);
    return *state.TimerNote;
}

QTimer& WinMIDITimer()
{
    if (!state.WinMIDITimer)
        state.WinMIDITimer = makeTimer(100, false, &WinMIDITimer_Action);
    return *state.WinMIDITimer;
}

void ArmParTimer(EditSession& session)
{
    EnsureWindow(session);
    QTimer& timer = PArMIDITimer();
    // Bound once per session: a burst of NRPNs only restarts the timer. The connection ends
    // with its session, so a new session at the same address is bound again.
    if (state.parSession != &session || !state.parAction) {
        // The earlier session's connection has to go first, or one timeout would run the action
        // for both sessions.
        QObject::disconnect(state.parAction);
        state.parAction = QObject::connect(&timer, &QTimer::timeout, &session, [&session] { PArMIDITimer_Action(session); });
        state.parSession = &session;
    }
    // Starting a running timer begins its 10 ms again: pairs arriving 3 ms apart wait in the queue
    // and are applied together after the last one.
    timer.start();
}

int64_t GlobalFirst(const EditSession& session)
{
    switch (session.Model()) {
    case 0x29: case 0x27: case 0x25: return 384;
    default: return 0;
    }
}

// The known models differ only in the upper end: 31 numbers for 0x29, 27 for 0x27, 23 for 0x25.
// For other models -1 lies below GlobalFirst's 0, so no number counts as global.
int64_t GlobalLast(const EditSession& session)
{
    switch (session.Model()) {
    case 0x29: return 414;
    case 0x27: return 410;
    case 0x25: return 406;
    default: return -1;
    }
}

// Runs on the timer, and also straight from the receive code when the queue is full and needs room
// for the next pair.
void DrainQueue(EditSession& session)
{
    auto& q = MIDI_Module::PRMC;
    if (!q)
        return;
    // Sending stays off for the whole drain: a global pair in the middle must not switch it
    // back on for the pairs after it.
    const StartValues::QuietGuard quiet(session);
    while (q->Count > 0) {
        // The front pair is read and applied before it is removed, which keeps the order of
        // arrival.
        const int64_t n = q->A[0];
        const int64_t v = q->B[0];
        FirePar(session, n, v);
        q->Remove();
    }
}

void PArMIDITimer_Action(EditSession& session)
{
    // PAR_ON holds a single mode, the last one set before the timeout. Clearing it keeps a later
    // timeout without new input from repeating the work.
    if (MIDI_Module::PAR_ON == 1) {
        MIDI_Module::PAR_ON = 0;
        DrainQueue(session);
    } else if (MIDI_Module::PAR_ON == 2) {
        MIDI_Module::PAR_ON = 0;
        const int bank = Program_Module::Cur_SBn;
        const int program = Program_Module::Cur_SPr;
        // The receive code stores any program number from 0 to 127, so the bounds are tested here
        // before Slot is asked.
        if (bank >= 0 && bank <= RunState::BankBound && program >= 0 && program <= RunState::ProgramBound) {
            const auto& slot = session.Slot(bank, program);
            if (slot && slot->Data && session.EditProgram()) {
                session.TakeProgram(*slot);
            }
        }
    }
    PArMIDITimer().stop();
}

// The number decides where the value goes. MSB 3 with LSB 10 is 3 * 128 + 10 = 394, a global on
// all three models; MSB 1 with LSB 0 is 128, taken directly as the index of a program byte.
void FirePar(EditSession& session, int64_t number, int64_t value)
{
    const int model = session.Model();
    if (model != 0x29 && model != 0x27 && model != 0x25)
        return;
    // A value a program byte cannot hold comes from a broken sender.
    if (value < 0 || value > 255)
        return;
    if (number >= GlobalFirst(session) && number <= GlobalLast(session)) {
        // Needed for a direct call as well, where no DrainQueue guard is in force.
        const StartValues::QuietGuard quiet(session);
        if (MidiInputTargets* targets = MidiInputTargets::Installed())
            targets->GlobalParameter(session, number, value);
    } else {
        int64_t index;
        if (number >= 0 && number <= 116) {
            // Asked before the map is read, because a number from 0 to 116 need not belong to a
            // parameter of this model.
            if (!NrpnMap::Pairs(number, model))
                return; // no parameter carries this number
            index = NrpnMap::PAMP[size_t(number)];
        } else if (number > 116 && number <= 255) {
            index = number; // sequencer steps, category: the number is the byte
        } else {
            return; // addresses no byte of the program
        }
        session.ReceiveParameter(index, value);
    }
    // Pairs turned away above have already returned and show no status; a global does show one
    // even with no targets installed.
    session.ShowStatus("Rec. NRPN Index: " + std::to_string(number) + " Val: " + std::to_string(value));
}

void StartTimerNote(EditSession& session)
{
    EnsureWindow(session);
    TimerNote().start();
}

void TimerNote_Action()
{
    bool anyKey = false;
    for (int k = 0; k <= Keyboard::KeyCodeBound; ++k) {
        // The loop goes on past a held key so that other keys released meanwhile are still
        // reported.
        if (Keyboard::AsyncKeyDown(k))
            anyKey = true;
        else if (MidiInputTargets* targets = MidiInputTargets::Installed())
            targets->NoteKeyUp(k);
    }
    if (!anyKey)
        TimerNote().stop();
}

void WinMIDITimer_Action()
{
    // The list may not have been made yet; this tick does not make it.
    if (DeviceBackEnd::DeviceList)
        DeviceBackEnd::DeviceList->Idle();
}

void GetDeviceNames()
{
    // The flag is read anew in each of these calls, so it must not change between activating a
    // port and asking about it, or the other back end would answer.
    if (StartValues::UseClientBackEnd)
        ClientBackEnd::GetClientDeviceNames();
    else
        DeviceBackEnd::ListDeviceNames();
}

bool DeviceList_Changed()
{
    return StartValues::UseClientBackEnd ? ClientBackEnd::DeviceList_Changed() : DeviceBackEnd::DeviceList_Changed();
}

void ActivateIn(EditSession& session)
{
    if (StartValues::UseClientBackEnd)
        ClientBackEnd::MIDI_IN_CLIENT_ACTIVATE();
    else
        DeviceBackEnd::MIDI_IN_DEVICE_ACTIVATE(session);
}

void ActivateOut()
{
    if (StartValues::UseClientBackEnd)
        ClientBackEnd::MIDI_OUT_CLIENT_ACTIVATE();
    else
        DeviceBackEnd::MIDI_OUT_DEVICE_ACTIVATE();
}

void ActivateKbd(EditSession& session)
{
    if (StartValues::UseClientBackEnd)
        ClientBackEnd::MIDI_KBD_CLIENT_ACTIVATE();
    else
        DeviceBackEnd::MIDI_KBD_DEVICE_ACTIVATE(session);
}

void DeactivateKbd()
{
    if (StartValues::UseClientBackEnd)
        ClientBackEnd::MIDI_KBD_CLIENT_DEACTIVATE();
    else
        DeviceBackEnd::MIDI_KBD_DEVICE_DEACTIVATE();
}

namespace {
std::string openOn(const std::unique_ptr<InstrumentInputPort>& port)
{
    return port ? port->Port().ConnectedName() : std::string();
}
}

bool HasMidiSystem()
{
    if (StartValues::UseClientBackEnd)
        return ClientBackEnd::client && ClientBackEnd::client->IsValid();
    const auto& system = DeviceBackEnd::state.system;
    return system && system->IsValid();
}

std::string OpenIn()
{
    if (StartValues::UseClientBackEnd)
        return openOn(ClientBackEnd::ClientPortIn);
    const auto& in = DeviceBackEnd::DeviceIn;
    // A device input counts as open when it exists and its last error is 0; the name is then the
    // one kept in MIDI_IN_STRING, whereas the client port reports its own connection.
    return in && in->Lasterror() == 0 ? MIDI_Module::MIDI_IN_STRING : std::string();
}

std::string OpenOut()
{
    if (StartValues::UseClientBackEnd)
        return ClientBackEnd::outport ? ClientBackEnd::outport->ConnectedName() : std::string();
    const auto& out = DeviceBackEnd::DeviceOut;
    // The output is judged by IsOpen, not by the last error as the two inputs are.
    return out && out->IsOpen() ? MIDI_Module::MIDI_OUT_STRING : std::string();
}

std::string OpenKbd()
{
    if (StartValues::UseClientBackEnd)
        return ClientBackEnd::ClientPortKbd ? ClientBackEnd::ClientPortKbd->Port().ConnectedName() : std::string();
    const auto& kbd = DeviceBackEnd::DeviceKbd;
    return kbd && kbd->Lasterror() == 0 ? MIDI_Module::MIDI_KBD_STRING : std::string();
}

void Reset()
{
    // parSession may keep its old address: the ended connection alone makes ArmParTimer bind
    // again. The timers are stopped but kept, ready for the next start.
    QObject::disconnect(state.parAction);
    for (QTimer* t : {state.PArMIDITimer, state.TimerNote, state.WinMIDITimer})
        if (t)
            t->stop();
}

} // namespace MIDI_IO_Core
