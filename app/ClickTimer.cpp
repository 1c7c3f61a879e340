/*
 * Detects double clicks by comparing each press with the last single one.
 */
#include "app/ClickTimer.h"
#include "base/TickClock.h"

bool ClickTimer::IsDoubleClick(int64_t x, int64_t y)
{
    const int64_t now = clock_.Now();
    // Strict bounds: after x = 100 only 99 to 101 match, within 29 ticks.
    if (now - lastClickTicks_ < 30 && lastClickX_ - 2 < x && x < lastClickX_ + 2 && lastClickY_ - 2 < y && y < lastClickY_ + 2) {
        ForgetLastClick();
        return true;
    }
    lastClickX_ = x;
    lastClickY_ = y;
    lastClickTicks_ = clock_.Now();
    return false;
}

void ClickTimer::ForgetLastClick()
{
    lastClickX_ = -100;
    lastClickY_ = -100;
    lastClickTicks_ = 0;
}
