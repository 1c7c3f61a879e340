/*
 * Routes blocking pauses through one process-wide clock, created on first use and replaceable by
 * tests; a null replacement restores the real sleeping clock.
 */
#include "platform/PauseClock.h"
#include "base/TestSeams.h"
#include <cmath>
#include <mutex>
#include <thread>

namespace platform {

void SystemPauseClock::Pause(std::chrono::microseconds length)
{
    if (length.count() > 0)
        std::this_thread::sleep_for(length);
}

namespace {
std::shared_ptr<PauseClock>& ClockSlot()
{
    static std::shared_ptr<PauseClock> clock = std::make_shared<SystemPauseClock>();
    return clock;
}
}

void DelaySeconds(double seconds)
{
    // Written this way round so that NaN is refused too.
    if (!(seconds > 0))
        return;
    auto clock = ClockSlot(); // kept alive across the pause
    // 0.0015 s becomes 1500 µs.
    clock->Pause(std::chrono::microseconds(std::llround(seconds * 1e6)));
}

} // namespace platform

void TestSeams::SetPauseClock(std::shared_ptr<platform::PauseClock> clock)
{
    platform::ClockSlot() = clock ? std::move(clock) : std::make_shared<platform::SystemPauseClock>();
}
