#pragma once
#include "controls/DoubleClicks.h"
#include <cstdint>

class TickClock;

// The editor's double clicks: two presses within half a second and two pixels of each other,
// timed on the clock given (it outlives the timer).
class ClickTimer final : public DoubleClicks {
public:
    explicit ClickTimer(TickClock& clock) : clock_(clock) {}
    bool IsDoubleClick(int64_t x, int64_t y) override;
    // The next press starts a double click afresh, whatever came before.
    void ForgetLastClick();

private:
    TickClock& clock_;
    // The last single click.
    int64_t lastClickX_ = 0;
    int64_t lastClickY_ = 0;
    int64_t lastClickTicks_ = 0;
};
