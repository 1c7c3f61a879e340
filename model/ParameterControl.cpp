#include "model/ParameterControl.h"
#include "model/EditSession.h"

#include "model/EditorPrefs.h"

#include <algorithm>
#include <cmath>

std::function<std::string(int, int)> ParameterControl::ValueTextHook;
std::function<int(int)> ParameterControl::PrefControlHook;
std::function<void(ParameterControl&)> ParameterControl::PaintCntHook;
std::function<void(ParameterControl&)> ParameterControl::PaintCapHook;

namespace {
int Limit(int v, int lo, int hi)
{
    if (v > hi)
        v = hi;
    if (v < lo)
        v = lo;
    return v;
}
}

void ParameterControl::SendParamChange(EditSession& session, int source, int index, int kind, int nrpn, int value, bool flag)
{
    session.RequestEdit(source, index, kind, nrpn, value, flag);
}

std::string ParameterControl::ValueText(int kind, int value)
{
    return ValueTextHook ? ValueTextHook(kind, value) : std::string();
}

int ParameterControl::PrefControl(EditSession& session, int element)
{
    if (PrefControlHook)
        return PrefControlHook(element);
    // Read at every event so a change in the preferences window takes effect at once.
    if (element < 0 || size_t(element) >= EditorPrefs::Of(session).Pref_Control.size())
        return 0;
    // The file may hold any number; bounding it keeps value + step from overflowing
    // while leaving every meaningful setting (and "unknown mode") as it is.
    constexpr int64_t bound = 1'000'000;
    return int(std::clamp<int64_t>(EditorPrefs::Of(session).Pref_Control[size_t(element)], -bound, bound));
}

void ParameterControl::InitializeMe(int index, const std::string& caption, int left, int top, int width, int height,
                               int min, int max, int type, int kind, int labelWidth, int group)
{
    ScaleWN = 1.0f;
    xValue = -1;
    Group = group;
    Width = width;
    Height = height;
    ImageX = NewPicture(Width, Height);
    Left = left;
    Top = top - 16;
    xIndex = index;
    Caption = caption;
    Min = min;
    Max = max;
    CntType = type;
    Param = kind;
    LabWidth = labelWidth;
    xValue = 0;
    LedType = 1;
    mLeft = float(left);
    mTop = float(top - 16);
    mWidth = float(width);
    mHeight = float(height);
    if (type == TypeKnob) {
        KnobIndex = 0;
        Range = Max - Min;
    } else if (type == TypeArmed) {
        KnobIndex = 2;
    } else if (type == TypeSlider) {
        THUMBSize = 31;
        SliderZone = Height;
        Range = int(std::trunc(double(Max - Min) / 61.0));
        MoveSlider(Min);
    }
}

void ParameterControl::InitializePAR(int index, const std::string& caption, int min, int max, int group)
{
    xValue = -1;
    Group = group;
    xIndex = index;
    Caption = caption;
    Min = min;
    Max = max;
}

void ParameterControl::ScaleMe(float scale)
{
    ScaleWN = scale;
    Left = int(scale * mLeft);
    Top = int(scale * mTop);
    Width = int(scale * mWidth);
    Height = int(scale * mHeight);
    if (Width == 0 || Height == 0) {
        ImageX = NewPicture(1, 1);
        return;
    }
    ImageX = NewPicture(Width, Height);
    Paint();
}

void ParameterControl::ShowValue(int value)
{
    const int u = Limit(value, Min, Max);
    xValue = u;
    if (CntType == TypeKnob)
        KnobIndex = GetValueK(u);
    else if (CntType == TypeSlider)
        MoveSlider(u);
}

void ParameterControl::setValue(EditSession& session, int value, bool send)
{
    ShowValue(value);
    // The text names the value the program holds, even outside the range.
    xCaption = ValueText(Param, value);
    stale_ = true;
    if (send)
        SendParamChange(session, 1, xIndex, Param, NRPN, value, true);
}

void ParameterControl::ValueChanged(int value, const std::string& text)
{
    const int u = Limit(value, Min, Max);
    if (u == xValue)
        return;
    ValueChanging(value, text);
    if (stale_)
        Paint();
    else
        PaintCnt();
}

void ParameterControl::ValueChanging(int value, const std::string& text)
{
    ShowValue(value);
    xCaption = text;
}

void ParameterControl::SendChange(EditSession& session)
{
    chValue = Limit(chValue, Min, Max);
    if (chValue != xValue)
        SendParamChange(session, 1, xIndex, Param, NRPN, chValue, true);
}

void ParameterControl::Toggle(EditSession& session)
{
    chValue = xValue == 0 ? 1 : 0;
    SendChange(session);
}

void ParameterControl::Paint()
{
    stale_ = false;
    PaintCnt();
    PaintCap();
}

const std::shared_ptr<ZeltPicture>& ParameterControl::Picture()
{
    if (stale_)
        Paint();
    return ImageX;
}

void ParameterControl::PaintCnt()
{
    if (ImageX && PaintCntHook)
        PaintCntHook(*this);
}

void ParameterControl::PaintCap()
{
    if (ImageX && PaintCapHook)
        PaintCapHook(*this);
}

bool ParameterControl::MouseDown(EditSession& session, int x, int y)
{
    X_onMouseDown = x;
    Y_onMouseDown = y;
    const float s = ScaleWN;
    switch (CntType) {
    case TypeList:
        if (float(y) < 18.0f * s) {
            DownOn = true;
            return true;
        }
        return false;
    case TypeKnob:
        DragOn = true;
        bValue = xValue;
        dragAngle = -1;
        dragHeldEnd = 0;
        return true;
    case TypeSlider:
    case TypeArmed:
        DragOn = true;
        bValue = xValue;
        return false;
    case TypeToggle:
        Toggle(session);
        return false;
    case TypeSwitch:
        if (float(x) < 25.0f * s)
            Toggle(session);
        return false;
    case TypeLed: {
        const float a = (mWidth - 20.0f) / 2.0f;
        if (a * s < float(x) && float(x) < (a + 20.0f) * s)
            Toggle(session);
        return false;
    }
    default:
        return false;
    }
}

void ParameterControl::MouseUp(EditSession& session, int x, int y)
{
    if (CntType == TypeList && DownOn && float(y) < 18.0f * ScaleWN) {
        DragOn = false;
        DownOn = false;
        // A value menu request carries the maximum, not the value.
        SendParamChange(session, 99, xIndex, Param, NRPN, Max, true);
        return;
    }
    DragOn = false;
    DownOn = false;
}

void ParameterControl::MouseDrag(EditSession& session, int x, int y)
{
    if (!DragOn)
        return;
    const double d = Max < 15 ? 15.0 : 1.0;
    if (CntType == TypeKnob) {
        switch (PrefControl(session, 1)) {
        case 0: {
            const int m = int(std::trunc(double(Width) / 2.0));
            if (x == m && y == m)
                return; // no angle at the very centre: keep the value
            // Crossing the gap under the knob wraps the angle; the value then holds at the
            // end it came from until the pointer crosses back.
            const double a = KnobAngle(x, y, m);
            if (dragAngle >= 0 && std::abs(a - dragAngle) > 180.0)
                dragHeldEnd = dragHeldEnd != 0 ? 0 : (dragAngle > 180.0 ? 1 : -1);
            dragAngle = a;
            const int v = dragHeldEnd > 0   ? Max
                          : dragHeldEnd < 0 ? Min
                                            : Limit(KnobImgTurn(x, y, m) + Min, Min, Max);
            if (v == chValue)
                return;
            chValue = v;
            SendChange(session);
            break;
        }
        case 1:
            chValue = bValue - int(std::trunc(double(y - Y_onMouseDown) / d));
            SendChange(session);
            break;
        case 2:
            chValue = bValue - int(std::trunc(double(y - Y_onMouseDown) / d))
                + int(std::trunc(double(x - X_onMouseDown) / d));
            SendChange(session);
            break;
        default:
            break;
        }
    } else if (CntType == TypeSlider) {
        chValue = GetValueV(y);
        SendChange(session);
    }
}

bool ParameterControl::MouseWheel(EditSession& session, int delta)
{
    const int step = PrefControl(session, 0);
    if (delta < 0) {
        chValue = xValue - step;
        SendChange(session);
    } else if (delta > 0) {
        chValue = xValue + step;
        SendChange(session);
    }
    return false;
}

int ParameterControl::GetValueK(int value) const
{
    if (Range <= 0)
        return 0;
    const float k = float(290.0 / double(Range));
    float f = float(290.0f - float(Range - (value - Min)) * k);
    f = float(double(f) / 4.9);
    if (f > 60.0f)
        f = 60.0f;
    if (f < 0.0f)
        f = 0.0f;
    return int(f);
}

int ParameterControl::GetValueV(int y) const
{
    return Max - int(std::trunc(double(y) - double(THUMBSize) / 2.0)) * Range;
}

void ParameterControl::MoveSlider(int value)
{
    if (Range == 0) {
        ThumbPosition = 0;
        return;
    }
    ThumbPosition = int(std::trunc(double(Max - value) / double(Range) + 1.0));
}

int ParameterControl::KnobImgTurn(int x, int y, int m) const
{
    double g = KnobAngle(x, y, m) - 35.0;
    if (g < 0.0)
        g = 0.0;
    if (g > 290.0)
        g = 290.0;
    const float k = float(double(Max - Min) / 290.0);
    return int(k * float(g));
}

double ParameterControl::KnobAngle(int x, int y, int m)
{
    double angle = 0;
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
