#pragma once
#include "base/TickClock.h"

// The system's clock: sixtieths of a second since it started.
class SteadyTickClock final : public TickClock {
public:
    int64_t Now() override;
};
