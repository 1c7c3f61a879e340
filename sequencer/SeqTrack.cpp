#include "sequencer/SeqTrack.h"
#include "model/EditorViews.h"

#include <cmath>
#include <utility>

namespace {
int T(double v) { return static_cast<int>(std::trunc(v)); }
}

SeqTrack::SeqTrack(EditSession& session, EditorViews& views, StepPainter painter)
    : session_(&session), views_(views), painter_(std::move(painter))
{
    for (auto& p : SliderP)
        p = ParameterControl::NewPicture(27, 158);
}

void SeqTrack::ScaleMe(float factor)
{
    ScaleWN = factor;
    const double f = factor;
    Width = T(458 * f);
    Height = T(158 * f);
}

void SeqTrack::InitializeMe()
{
    ScaleWN = 1.0f;
    DrawMode = 0;
    SeqIndex = 0;
    CurrentCnt = 0;
    StepWidth = 28;
    SlidDown = false;
    BValue.fill(0);
    values_.fill(0);
    Selected.fill(false);
    Height = 158;
    Width = 458;
}

int SeqTrack::Clamp(int track, int value)
{
    const int top = track == 0 ? OFF : RST;
    if (value > top)
        value = top;
    if (value < 0)
        value = 0;
    return value;
}

int SeqTrack::DragValue(float scale, int y)
{
    // The pointer is measured in unscaled track pixels, so the bar follows it at
    // every size of the panel.
    // A hair added before cutting keeps a pixel that lies exactly on a value's row on
    // it when the single-precision factor is a little above the intended one.
    const double s = scale;
    const int yb = s > 0 ? T(y / s + 1e-4) : y;
    int v = 143 - yb;
    if (v > DragMax)
        v = DragMax;
    if (v < 0)
        v = 0;
    return v;
}

int SeqTrack::ButtonNext(int track, int v, int bv)
{
    if (v == RST)
        return track == 0 ? OFF : bv;
    if (v == OFF)
        return bv;
    return RST;
}

void SeqTrack::SetValue(int step, int value, bool send)
{
    if (step < 0 || step > 15)
        return;
    values_[size_t(step)] = Clamp(SeqIndex, value);
    PaintME(step);
    if (send) {
        const int p = ParamIndex(step);
        ParameterControl::SendParamChange(*session_, 1, p, 0, p, values_[size_t(step)], true);
    }
}

void SeqTrack::StoreValue(int step, int value, bool send)
{
    if (step < 0 || step > 15)
        return;
    values_[size_t(step)] = Clamp(SeqIndex, value);
    if (send) {
        const int p = ParamIndex(step);
        ParameterControl::SendParamChange(*session_, 1, p, 0, p, values_[size_t(step)], true);
    }
}

void SeqTrack::SetValueS(const std::array<int, 16>& values, bool send)
{
    for (int i = 0; i < 16; ++i)
        SetValue(i, values[size_t(i)], send);
}

int SeqTrack::FindIndex(int x) const
{
    const double w = double(StepWidth) * double(ScaleWN);
    for (int i = 0; i < 16; ++i)
        if (i * w < x && x < (i + 1) * w)
            return i;
    return -1;
}

void SeqTrack::SetBounds(int left, int top, int width, int height)
{
    Left = left;
    Top = top;
    Width = width;
    Height = height;
    RePaint();
}

void SeqTrack::SelectSliders(int first, int last, bool state)
{
    Selected.fill(false);
    for (int i = first; i <= last; ++i)
        if (i >= 0 && i < 16) // a range reaching outside the track keeps its inside part
            Selected[size_t(i)] = state;
}

bool SeqTrack::MouseDown(int x, int y)
{
    SlidDown = false;
    CurrentCnt = FindIndex(x);
    if (CurrentCnt < 0)
        return false;
    const size_t c = size_t(CurrentCnt);
    if (15.0 * ScaleWN > y) {
        const int v = values_[c];
        if (v != RST && v != OFF)
            BValue[c] = v;
        SetValue(CurrentCnt, ButtonNext(SeqIndex, v, BValue[c]), true);
        return true;
    }
    SlidDown = true;
    return true;
}

void SeqTrack::MouseDrag(int x, int y)
{
    if (!SlidDown)
        return;
    const int v = DragValue(ScaleWN, y);
    if (DrawMode == 0) {
        if (CurrentCnt >= 0 && CurrentCnt < 16 && v != values_[size_t(CurrentCnt)])
            SetValue(CurrentCnt, v, true);
    } else if (DrawMode == 1) {
        CurrentCnt = FindIndex(x);
        if (CurrentCnt >= 0 && v != values_[size_t(CurrentCnt)])
            SetValue(CurrentCnt, v, true);
    }
}

void SeqTrack::MouseUp(int, int) {}

void SeqTrack::RePaint()
{
    for (int i = 0; i < 16; ++i)
        PaintME(i);
}

bool SeqTrack::MouseWheel(int x, int, int delta)
{
    CurrentCnt = FindIndex(x);
    if (CurrentCnt < 0)
        return false;
    const int w = ParameterControl::PrefControl(*session_, 0);
    const int v = values_[size_t(CurrentCnt)];
    if (delta < 0)
        SetValue(CurrentCnt, v - w, true);
    else if (delta > 0)
        SetValue(CurrentCnt, v + w, true);
    return false;
}

void SeqTrack::PopPianoKey()
{
    // With no current step there is nothing of this track to enter a note for.
    if (!keyMode_ || CurrentCnt < 0 || CurrentCnt > 15)
        return;
    if (auto* picker = views_.NotePicker())
        picker->ShowMe(ParamIndex(CurrentCnt));
}

void SeqTrack::PaintME(int step)
{
    if (step < 0 || step > 15)
        return;
    const double s = ScaleWN;
    const int pw = T(27 * s);
    const int ph = T(Height - 5 * s);
    SliderLeft[size_t(step)] = T((step * StepWidth + 5) * s + Left);
    SliderTop = T(3 * s + Top);
    SliderP[size_t(step)] = ParameterControl::NewPicture(pw > 0 ? pw : 1, ph > 0 ? ph : 1);
    painter_(*this, step);
}
