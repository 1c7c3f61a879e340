/*
 * Converts a pad position into values for up to four parameters, two per axis, and sends them when
 * an axis has changed since the last drag.
 */
#include "generators/PadApply.h"
#include "generators/PadPresets.h"

// The fraction is cut off: halfway along Side with a max of 127 gives 63.5 and returns 63.
int64_t PadApply::SlotValue(int64_t position, int64_t max)
{
    const float factor = float(double(max) / double(Side));
    return int64_t(float(double(position) * double(factor)));
}

bool PadApply::PadDrag(int64_t x, int64_t y, const PadPresets& presets)
{
    padX_ = x;
    padY_ = y;
    const std::array<int64_t, 4> par = {presets.ParPadXa(), presets.ParPadXb(), presets.ParPadYa(),
                                        presets.ParPadYb()};
    // y is turned round, so values grow as y falls.
    const std::array<int64_t, 4> pos = {x, x, Side - y, Side - y};
    std::array<int64_t, 4> value{};
    for (size_t i = 0; i < 4; ++i) {
        // An unassigned slot reads -position, so the cross-hair still follows the mouse.
        if (par[i] < 0)
            value[i] = -pos[i];
        else
            value[i] = SlotValue(pos[i], parameters_.MaxOf(par[i]));
    }
    padValueX_ = value[0];
    padValueY_ = value[2];
    // The first slot of each axis decides for both of its slots.
    const bool sendX = padValueX_ != lastValueX_;
    const bool sendY = padValueY_ != lastValueY_;
    for (size_t i = 0; i < 4; ++i)
        if ((i < 2 ? sendX : sendY) && par[i] >= 0)
            parameters_.Send(par[i], value[i]);
    lastValueX_ = padValueX_;
    lastValueY_ = padValueY_;
    return sendX || sendY;
}
