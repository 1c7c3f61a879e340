#pragma once
#include <chrono>

// The wait between a change and the save that follows it: one at a time, started again by each
// change. The application's parts make it with what to do when it ends: the editor's runs on
// the event loop's timers, the tests' ends when a test ends it.
class SaveDelay {
public:
    virtual ~SaveDelay() = default;
    // Starts the wait afresh, of that length (a wait under way is dropped).
    virtual void Start(std::chrono::milliseconds length) = 0;
    virtual void Stop() = 0;
    virtual bool Waiting() const = 0;
};
