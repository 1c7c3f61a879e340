#pragma once
#include <cstdint>

// The application's one double-click detector: one mouse makes the presses, so quick presses
// on two controls count together. The application keeps it; the controls that tell a double
// click from a click are made with it.
class DoubleClicks {
public:
    virtual ~DoubleClicks() = default;
    // True when a press at (x, y) completes a double click.
    virtual bool IsDoubleClick(int64_t x, int64_t y) = 0;
};
