/*
 * Polls the computer keyboard every 10 ms from the moment the session reports a held note key, and
 * passes the released keys to the input targets until none is held.
 */
#include "midi/KeyNoteScan.h"
#include "base/TestSeams.h"
#include "model/EditSession.h"
#include "model/Keyboard.h"
#include "midi/MidiInputTargets.h"
#include "midi/MidiSetup.h"

KeyNoteScan::KeyNoteScan(EditSession& session, MidiSetup& setup, MidiInputTargets& input)
    : session_(session), setup_(setup), input_(input)
{
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { TimerNoteAction(); });
    QObject::connect(&session_.Requests(), &SetupRequests::NoteKeysHeld, &context_, [this] { StartTimerNote(); });
}

KeyNoteScan::~KeyNoteScan()
{
    timer_.stop();
}

void KeyNoteScan::StartTimerNote()
{
    setup_.Instance();
    timer_.start();
}

void KeyNoteScan::TimerNoteAction()
{
    bool anyKey = false;
    for (int k = 0; k <= Keyboard::KeyCodeBound; ++k) {
        // Every code not held is reported on each scan, not just newly released ones, so NoteKeyUp
        // gets repeats. The last release is reported before the timer stops.
        if (session_.Keys().AsyncKeyDown(k))
            anyKey = true;
        else
            input_.NoteKeyUp(session_, k);
    }
    if (!anyKey)
        timer_.stop();
}

QTimer& TestSeams::NoteScanTimer(KeyNoteScan& scan) { return scan.timer_; }
