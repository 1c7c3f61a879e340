/*
 * Holds and edits the sixteen step values of one sequencer track. A press picks the current step
 * and either switches it through its button or arms a slider drag; presses, drags and wheel turns
 * all end in SetValue, which clamps, stores, redraws and, on request, sends the change to the
 * session. PaintME derives a step's place and picture size from the scale and the bounds, then
 * calls the painter, so both must be set before painting.
 */
#include "sequencer/SeqTrack.h"
#include "model/EditSession.h"
#include "model/EditorViews.h"

#include <cmath>
#include <utility>

namespace {
int T(double v) { return static_cast<int>(std::trunc(v)); }
}

SeqTrack::SeqTrack(EditSession& session, EditorViews& views, StepPainter painter, int index)
    : session_(&session), views_(views), painter_(std::move(painter)), seqIndex_(index)
{
    for (auto& p : sliderP_)
        p = ParameterControl::NewPicture(27, 158);
}

// Stores the factor and the size cut to whole pixels (229 by 79 at 0.5) but paints nothing; the
// step pictures keep their old size until the next PaintME.
void SeqTrack::ScaleMe(float factor)
{
    scaleWN_ = factor;
    const double f = factor;
    width_ = T(458 * f);
    height_ = T(158 * f);
}

void SeqTrack::InitializeMe()
{
    scaleWN_ = 1.0f;
    drawMode_ = 0;
    currentCnt_ = 0;
    stepWidth_ = 28;
    slidDown_ = false;
    bValue_.fill(0);
    values_.fill(0);
    selected_.fill(false);
    height_ = 158;
    width_ = 458;
}

int SeqTrack::Clamp(int track, int value)
{
    const int top = track == 0 ? StepOff : StepReset;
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
    // Rows count downwards, so a higher pointer gives a larger value: at scale 0.5, y 40 becomes
    // row 80 and value 63, and y 9 already reaches 125.
    int v = 143 - yb;
    if (v > DragMax)
        v = DragMax;
    if (v < 0)
        v = 0;
    return v;
}

// On track 0 a value of 64 goes to 126, then 127, then back to the remembered 64; the other tracks
// have no 127 and return from 126 directly.
int SeqTrack::ButtonNext(int track, int v, int bv)
{
    if (v == StepReset)
        return track == 0 ? StepOff : bv;
    if (v == StepOff)
        return bv;
    return StepReset;
}

void SeqTrack::SetValue(int step, int value, bool send)
{
    if (step < 0 || step > 15)
        return;
    values_[size_t(step)] = Clamp(seqIndex_, value);
    PaintME(step);
    if (send) {
        const int p = ParamIndex(step);
        // Sends the stored value, not the argument, so the session gets the clamped one.
        ParameterControl::SendParamChange(*session_, 1, p, 0, p, values_[size_t(step)], true);
    }
}

void SeqTrack::StoreValue(int step, int value, bool send)
{
    if (step < 0 || step > 15)
        return;
    values_[size_t(step)] = Clamp(seqIndex_, value);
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
    const double w = double(stepWidth_) * double(scaleWN_);
    // Both bounds are strict: at scale 1, x 0 or 28 lies on a border and gives -1, while 29 gives
    // step 1.
    for (int i = 0; i < 16; ++i)
        if (i * w < x && x < (i + 1) * w)
            return i;
    return -1;
}

void SeqTrack::SetBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    RePaint();
}

void SeqTrack::SelectSliders(int first, int last, bool state)
{
    // The whole track is cleared first, so a call with state false deselects every step, not just
    // the range.
    selected_.fill(false);
    for (int i = first; i <= last; ++i)
        if (i >= 0 && i < 16) // a range reaching outside the track keeps its inside part
            selected_[size_t(i)] = state;
}

bool SeqTrack::MouseDown(int x, int y)
{
    // Disarmed first, so a drag after a missed press or a button click changes nothing.
    slidDown_ = false;
    currentCnt_ = FindIndex(x);
    if (currentCnt_ < 0)
        return false;
    const size_t c = size_t(currentCnt_);
    if (15.0 * scaleWN_ > y) {
        const int v = values_[c];
        // Only ordinary values are remembered; otherwise the second click would store 126 and the
        // way back to the old value would be lost.
        if (v != StepReset && v != StepOff)
            bValue_[c] = v;
        SetValue(currentCnt_, ButtonNext(seqIndex_, v, bValue_[c]), true);
        return true;
    }
    slidDown_ = true;
    return true;
}

void SeqTrack::MouseDrag(int x, int y)
{
    if (!slidDown_)
        return;
    const int v = DragValue(scaleWN_, y);
    if (drawMode_ == 0) {
        // Slider mode stays on the pressed step wherever x goes, and an unchanged value is not
        // sent again.
        if (currentCnt_ >= 0 && currentCnt_ < 16 && v != values_[size_t(currentCnt_)])
            SetValue(currentCnt_, v, true);
    } else if (drawMode_ == 1) {
        // Pen mode looks the step up anew on each move; between steps it gets -1 and writes
        // nothing.
        currentCnt_ = FindIndex(x);
        if (currentCnt_ >= 0 && v != values_[size_t(currentCnt_)])
            SetValue(currentCnt_, v, true);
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
    currentCnt_ = FindIndex(x);
    if (currentCnt_ < 0)
        return false;
    const int w = ParameterControl::PrefControl(session_->Prefs(), 0);
    const int v = values_[size_t(currentCnt_)];
    if (delta < 0)
        SetValue(currentCnt_, v - w, true);
    else if (delta > 0)
        SetValue(currentCnt_, v + w, true);
    return false;
}

void SeqTrack::PopPianoKey()
{
    // With no current step there is nothing of this track to enter a note for.
    if (!keyMode_ || currentCnt_ < 0 || currentCnt_ > 15)
        return;
    if (auto* picker = views_.NotePicker())
        picker->ShowMe(ParamIndex(currentCnt_));
}

void SeqTrack::PaintME(int step)
{
    if (step < 0 || step > 15)
        return;
    const double s = scaleWN_;
    const int pw = T(27 * s);
    // height_ is already scaled, so only the 5-pixel margin is multiplied here: 79 - 2.5 is cut to
    // 76 at scale 0.5.
    const int ph = T(height_ - 5 * s);
    // left_ is in panel pixels and stays unscaled: step 2 at scale 0.5 with left_ 10 lands at 30.5
    // + 10, cut to 40.
    sliderLeft_[size_t(step)] = T((step * stepWidth_ + 5) * s + left_);
    sliderTop_ = T(3 * s + top_);
    sliderP_[size_t(step)] = ParameterControl::NewPicture(pw > 0 ? pw : 1, ph > 0 ? ph : 1);
    painter_(*this, step);
}
