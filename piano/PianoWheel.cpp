#include "piano/PianoWheel.h"

void PianoWheel::EventOpen(int trackHeight, int thumbHeight)
{
    DrawnValue = -99;
    Value = Min;
    height_ = trackHeight;
    thumbHeight_ = thumbHeight;
    SetMinMax(Min, Max);
}

void PianoWheel::SetMinMax(int min, int max)
{
    Min = min;
    Max = max;
    // A track no taller than its thumb leaves no travel: the wheel keeps its value.
    const int travel = height_ - thumbHeight_;
    Range = travel > 0 ? float(double(Max - Min) / double(travel)) : 0.0f;
    if (CntType == PitchWheel)
        SetValue(64);
}

void PianoWheel::SetValue(int v)
{
    Value = v;
    if (v < 0 || v == DrawnValue)
        return;
    DrawnValue = v;
    if (ReDraw)
        ReDraw();
}

void PianoWheel::Increment(int delta)
{
    const int v = Value + delta;
    if (v >= Min && v <= Max && v != DrawnValue) {
        Value = v;
        if (ValueChanged)
            ValueChanged();
    }
}

void PianoWheel::EventMouseDrag(int y)
{
    int d = y - 10;
    if (d < 0)
        d = 0;
    const int steps = int(double(d) * double(Range));
    int v = Max + Min - steps;
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    if (v == DrawnValue)
        return;
    SetValue(v);
    if (ValueChanged)
        ValueChanged();
}

int PianoWheel::ThumbTop() const
{
    if (Range <= 0.0f)
        return 0;
    return int(double(Max - Value) / double(Range));
}
