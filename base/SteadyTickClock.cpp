/*
 * Scales steady-clock milliseconds to sixtieths, cutting the fraction: 99 ms give 5.
 */
#include "base/SteadyTickClock.h"
#include <chrono>

int64_t SteadyTickClock::Now()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    return int64_t(ms.count() * 60 / 1000);
}
