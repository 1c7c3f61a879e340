/*
 * Converts between a wheel's value and its thumb position, with the maximum at the top. EventOpen
 * sets the sizes before SetMinMax derives the scale from them; drags then go through SetValue,
 * which repaints only for a new non-negative value.
 */
#include "piano/PianoWheel.h"

void PianoWheel::EventOpen(int trackHeight, int thumbHeight)
{
    drawnValue_ = -99;
    value_ = min_;
    height_ = trackHeight;
    thumbHeight_ = thumbHeight;
    SetMinMax(min_, max_);
}

void PianoWheel::SetMinMax(int min, int max)
{
    min_ = min;
    max_ = max;
    // A track no taller than its thumb leaves no travel: the wheel keeps its value.
    const int travel = height_ - thumbHeight_;
    range_ = travel > 0 ? float(double(max_ - min_) / double(travel)) : 0.0f;
    if (kind_ == PitchWheel)
        SetValue(64);
}

void PianoWheel::SetValue(int v)
{
    value_ = v;
    if (v < 0 || v == drawnValue_)
        return;
    drawnValue_ = v;
    if (reDraw_)
        reDraw_();
}

void PianoWheel::EventMouseDrag(int y)
{
    // With limits 0 and 127 and half a value per row, y = 30 gives d = 20, 10 steps and value 117.
    int d = y - 10;
    if (d < 0)
        d = 0;
    const int steps = int(double(d) * double(range_));
    int v = max_ + min_ - steps;
    if (v > max_)
        v = max_;
    if (v < min_)
        v = min_;
    if (v == drawnValue_)
        return;
    // The value is set before the callback, because the holder reads it there.
    SetValue(v);
    if (valueChanged_)
        valueChanged_();
}

int PianoWheel::ThumbTop() const
{
    // A zero scale would otherwise divide by zero below.
    if (range_ <= 0.0f)
        return 0;
    return int(double(max_ - value_) / double(range_));
}
