#pragma once
#include <cstdint>

// A clock in sixtieths of a second, never going back.
class TickClock {
public:
    virtual ~TickClock() = default;
    virtual int64_t Now() = 0;
};
