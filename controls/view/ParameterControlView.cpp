/*
 * Keeps the rectangle, knob frame and slider thumb of one control in step with its parameter, and
 * turns mouse and wheel input into value requests. Follow compares two counters of the parameter
 * with those last seen and rebuilds what changed; Define sets up the geometry at scale 1, and
 * ScaleMe works out the scaled one. An edit goes the other way: RequestValue gives the parameter
 * the wanted value and SendChange passes it to the session. MouseDrag works from the press point
 * and starting value that MouseDown stored.
 */
#include "controls/view/ParameterControlView.h"

#include "controls/view/ControlPaintCache.h"
#include "model/EditSession.h"

#include <algorithm>
#include <array>
#include <cmath>

ParameterControlView::ParameterControlView(EditSession& session, ControlPaintCache& paint,
                                           std::shared_ptr<ParameterControl> value)
    : session_(&session), paint_(&paint), value_(std::move(value))
{
    Follow();
}

// Puts the view back to scale 1 with a blank picture, so ScaleMe has to run Follow before it
// stores its own scale and rectangle.
void ParameterControlView::Define()
{
    const ParameterControl& v = *value_;
    scale_ = 1.0f;
    width_ = int(v.UnscaledWidth());
    height_ = int(v.UnscaledHeight());
    picture_ = ParameterControl::NewPicture(width_, height_);
    left_ = int(v.UnscaledLeft());
    top_ = int(v.UnscaledTop());
    ledType_ = 1;
    stale_ = false;
    if (v.ControlType() == ParameterControl::TypeKnob) {
        knobIndex_ = 0;
        range_ = v.Max() - v.Min();
    } else if (v.ControlType() == ParameterControl::TypeArmed) {
        knobIndex_ = 2;
    } else if (v.ControlType() == ParameterControl::TypeSlider) {
        thumbSize_ = 31;
        sliderZone_ = height_;
        // Value units per pixel, cut to a whole number: a span of 127 gives 2, and a span under 61
        // gives 0, which MoveSlider has to guard against.
        range_ = int(std::trunc(double(v.Max() - v.Min()) / 61.0));
        MoveSlider(v.Min());
    }
}

void ParameterControlView::Follow()
{
    const ParameterControl& v = *value_;
    // The definition comes first because GetValueK and MoveSlider divide by the range_ that Define
    // sets.
    if (definitions_ != v.Definitions()) {
        definitions_ = v.Definitions();
        Define();
    }
    if (valuesShown_ != v.ValuesShown()) {
        valuesShown_ = v.ValuesShown();
        if (v.ControlType() == ParameterControl::TypeKnob)
            knobIndex_ = GetValueK(v.CurrentValue());
        else if (v.ControlType() == ParameterControl::TypeSlider)
            MoveSlider(v.CurrentValue());
        stale_ = true;
    }
}

void ParameterControlView::ScaleMe(float scale)
{
    Follow();
    const ParameterControl& v = *value_;
    scale_ = scale;
    left_ = int(scale * v.UnscaledLeft());
    top_ = int(scale * v.UnscaledTop());
    width_ = int(scale * v.UnscaledWidth());
    height_ = int(scale * v.UnscaledHeight());
    // At a tiny scale a side can truncate to 0; a picture of 1 by 1 then keeps picture_ pointing
    // to something.
    if (width_ == 0 || height_ == 0) {
        picture_ = ParameterControl::NewPicture(1, 1);
        return;
    }
    picture_ = ParameterControl::NewPicture(width_, height_);
    stale_ = true;
}

void ParameterControlView::Toggle()
{
    value_->RequestValue(value_->CurrentValue() == 0 ? 1 : 0);
    value_->SendChange(*session_);
}

bool ParameterControlView::MouseDown(int x, int y)
{
    Follow();
    pressX_ = x;
    pressY_ = y;
    const float s = scale_;
    switch (value_->ControlType()) {
    case ParameterControl::TypeList:
        if (float(y) < 18.0f * s) {
            downOn_ = true;
            return true;
        }
        return false;
    case ParameterControl::TypeKnob:
        dragOn_ = true;
        dragStartValue_ = value_->CurrentValue();
        // No angle yet, so the first move can't look like a jump across the gap.
        dragAngle_ = -1;
        dragHeldEnd_ = 0;
        return true;
    case ParameterControl::TypeSlider:
    case ParameterControl::TypeArmed:
        dragOn_ = true;
        dragStartValue_ = value_->CurrentValue();
        return false;
    case ParameterControl::TypeToggle:
        Toggle();
        return false;
    case ParameterControl::TypeSwitch:
        if (float(x) < 25.0f * s)
            Toggle();
        return false;
    case ParameterControl::TypeLed: {
        // The sensitive strip is 20 units wide and centred: at width 100 and scale 1, a is 40 and
        // x from 41 to 59 toggles.
        const float a = (value_->UnscaledWidth() - 20.0f) / 2.0f;
        if (a * s < float(x) && float(x) < (a + 20.0f) * s)
            Toggle();
        return false;
    }
    default:
        return false;
    }
}

void ParameterControlView::MouseUp(int, int y)
{
    ParameterControl& v = *value_;
    if (v.ControlType() == ParameterControl::TypeList && downOn_ && float(y) < 18.0f * scale_) {
        dragOn_ = false;
        downOn_ = false;
        // A value menu request carries the maximum, not the value.
        ParameterControl::SendParamChange(*session_, 99, v.Index(), v.CaptionKind(), v.Nrpn(), v.Max(), true);
        return;
    }
    dragOn_ = false;
    downOn_ = false;
}

void ParameterControlView::MouseDrag(int x, int y)
{
    if (!dragOn_)
        return;
    ParameterControl& v = *value_;
    // Pixels per value step in the straight drags: 30 pixels up add 2 when the maximum is under
    // 15, otherwise 30.
    const double d = v.Max() < 15 ? 15.0 : 1.0;
    if (v.ControlType() == ParameterControl::TypeKnob) {
        switch (ParameterControl::PrefControl(session_->Prefs(), 1)) {
        case 0: {
            const int m = int(std::trunc(double(width_) / 2.0));
            if (x == m && y == m)
                return; // no angle at the very centre: keep the value
            // Crossing the gap under the knob wraps the angle; the value then holds at the
            // end it came from until the pointer crosses back.
            const double a = KnobAngle(x, y, m);
            // Going from 320 to 10 is a jump of 310, so the maximum is held; going back from 10 to
            // 320 releases it.
            if (dragAngle_ >= 0 && std::abs(a - dragAngle_) > 180.0)
                dragHeldEnd_ = dragHeldEnd_ != 0 ? 0 : (dragAngle_ > 180.0 ? 1 : -1);
            dragAngle_ = a;
            const int n = dragHeldEnd_ > 0   ? v.Max()
                          : dragHeldEnd_ < 0 ? v.Min()
                                            : std::max(std::min(KnobImgTurn(x, y, m) + v.Min(), v.Max()), v.Min());
            if (n == v.RequestedValue())
                return;
            v.RequestValue(n);
            v.SendChange(*session_);
            break;
        }
        case 1:
            // Counting from the value at the press, not from the last move, keeps truncated
            // fractions from adding up.
            v.RequestValue(dragStartValue_ - int(std::trunc(double(y - pressY_) / d)));
            v.SendChange(*session_);
            break;
        case 2:
            v.RequestValue(dragStartValue_ - int(std::trunc(double(y - pressY_) / d))
                           + int(std::trunc(double(x - pressX_) / d)));
            v.SendChange(*session_);
            break;
        default:
            break;
        }
    } else if (v.ControlType() == ParameterControl::TypeSlider) {
        v.RequestValue(ValueAtY(y));
        v.SendChange(*session_);
    }
}

bool ParameterControlView::MouseWheel(int delta)
{
    ParameterControl& v = *value_;
    const int step = ParameterControl::PrefControl(session_->Prefs(), 0);
    if (delta < 0) {
        v.RequestValue(v.CurrentValue() - step);
        v.SendChange(*session_);
    } else if (delta > 0) {
        v.RequestValue(v.CurrentValue() + step);
        v.SendChange(*session_);
    }
    return false;
}

int ParameterControlView::GetValueK(int value) const
{
    if (range_ <= 0)
        return 0;
    // With 0 to 127, k is about 2.28 degrees per unit; value 64 gives about 146 degrees and, at
    // 4.9 degrees a frame, frame 29. The maximum gives 59, so the limit of 60 only matters for
    // values above it.
    const float k = float(290.0 / double(range_));
    float f = float(290.0f - float(range_ - (value - value_->Min())) * k);
    f = float(double(f) / 4.9);
    if (f > 60.0f)
        f = 60.0f;
    if (f < 0.0f)
        f = 0.0f;
    return int(f);
}

int ParameterControlView::ValueAtY(int y) const
{
    // Half the thumb is taken off so that the pointer stands for its middle. For 0 to 127, y = 45
    // gives 29 whole pixels and 127 - 29 * 2 = 69.
    return value_->Max() - int(std::trunc(double(y) - double(thumbSize_) / 2.0)) * range_;
}

void ParameterControlView::MoveSlider(int value)
{
    if (range_ == 0) {
        thumbPosition_ = 0;
        return;
    }
    thumbPosition_ = int(std::trunc(double(value_->Max() - value) / double(range_) + 1.0));
}

int ParameterControlView::KnobImgTurn(int x, int y, int m) const
{
    // Straight up is 180 degrees, so g is 145, half of the travel; with a span of 127 that gives
    // 63. The result counts from 0, and the caller adds Min.
    double g = KnobAngle(x, y, m) - 35.0;
    if (g < 0.0)
        g = 0.0;
    if (g > 290.0)
        g = 290.0;
    const float k = float(double(value_->Max() - value_->Min()) / 290.0);
    return int(k * float(g));
}

double ParameterControlView::KnobAngle(int x, int y, int m)
{
    double angle = 0;
    // The arctangent covers only half a turn, so the side of the centre picks the offset: 10 right
    // and 10 up gives -45 degrees, and 180 + 45 = 225. The y == m cases avoid dividing by zero.
    if (x > m) {
        if (y < m)
            angle = 180.0 - double(float(std::atan(double(x - m) / double(y - m)) * 57.295828));
        else if (y == m)
            angle = 270.0;
        else
            angle = 360.0 - double(float(std::atan(double(x - m) / double(y - m)) * 57.295828));
    } else if (x == m) {
        angle = y < m ? 180.0 : 0.0;
    } else {
        if (y > m)
            angle = -double(float(std::atan(double(x - m) / double(y - m)) * 57.295828));
        else if (y < m)
            angle = 180.0 - double(float(std::atan(double(x - m) / double(y - m)) * 57.295828));
        else
            angle = 90.0;
    }
    return angle;
}
