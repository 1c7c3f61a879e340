#include "model/ParameterControl.h"
#include "model/EditSession.h"

#include "model/EditorPrefs.h"
#include "model/ValueCaptions.h"

#include <algorithm>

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

int ParameterControl::PrefControl(EditSession& session, int element)
{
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
    xValue = -1;
    Group = group;
    xIndex = index;
    Caption = caption;
    Min = min;
    Max = max;
    CntType = type;
    Param = kind;
    LabWidth = labelWidth;
    xValue = 0;
    mLeft = float(left);
    mTop = float(top - 16);
    mWidth = float(width);
    mHeight = float(height);
    ++definitions_;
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

void ParameterControl::ShowValue(int value)
{
    xValue = Limit(value, Min, Max);
    ++valuesShown_;
}

void ParameterControl::setValue(EditSession& session, int value, bool send)
{
    ShowValue(value);
    // The text names the value the program holds, even outside the range.
    xCaption = ValueCaptions::SndValDes(session, Param, value);
    if (send)
        SendParamChange(session, 1, xIndex, Param, NRPN, value, true);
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
