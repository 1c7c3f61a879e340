#pragma once
#include <QElapsedTimer>

class EditSession;

// Long fills (the bank memory at start-up, a bank file) let timers, MIDI input and redraws run
// as they go: the fillers call Give after each program. A turn of the event loop costs more
// than filling a program (it asks the system for pending input and runs every due timer), so
// one is given only when a frame's time (16 ms) has passed since the last: the window keeps
// answering and a start-up fill is not made several times slower by its own turns.
class EventTurn {
public:
    // The session's: the fills of one editing state share their pace.
    static EventTurn& Of(EditSession& session);
    void Give();

private:
    QElapsedTimer last_;
};
