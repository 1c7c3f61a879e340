#pragma once
#include <chrono>
#include <memory>

namespace platform {

// The blocking pause between SysEx pieces goes through this clock, so tests can
// record pauses instead of sleeping (TestSeams::SetPauseClock).
class PauseClock {
public:
    virtual ~PauseClock() = default;
    virtual void Pause(std::chrono::microseconds length) = 0;
};

// Sleeps for real on the calling thread.
class SystemPauseClock : public PauseClock {
public:
    void Pause(std::chrono::microseconds length) override;
};

// Blocking pause of the given length in seconds (negative or zero: no pause).
void DelaySeconds(double seconds);

} // namespace platform
