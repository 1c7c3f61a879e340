#pragma once
#include <QElapsedTimer>

// Long fills (the bank memory at start-up, a bank file) let timers, MIDI input and redraws run
// as they go: the fillers call Give after each program. A turn of the event loop costs more
// than filling a program (it asks the system for pending input and runs every due timer), so
// one is given only when a frame's time (16 ms) has passed since the last: the window keeps
// answering and a start-up fill is not made several times slower by its own turns.
// The session's (session.Turn()): the fills of one editing state share their pace.
class EventTurn {
public:
    void Give();

private:
    QElapsedTimer last_;
};
