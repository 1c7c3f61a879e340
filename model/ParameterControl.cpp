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
    if (element < 0 || size_t(element) >= session.Prefs().ControlPrefs.size())
        return 0;
    // The file may hold any number; bounding it keeps value + step from overflowing
    // while leaving every meaningful setting (and "unknown mode") as it is.
    constexpr int64_t bound = 1'000'000;
    return int(std::clamp<int64_t>(session.Prefs().ControlPrefs[size_t(element)], -bound, bound));
}

void ParameterControl::InitializeMe(int index, const std::string& caption, int left, int top, int width, int height,
                               int min, int max, int type, int kind, int labelWidth, int group)
{
    CurrentValue = -1;
    Group = group;
    Index = index;
    Caption = caption;
    Min = min;
    Max = max;
    CntType = type;
    Param = kind;
    LabWidth = labelWidth;
    CurrentValue = 0;
    UnscaledLeft = float(left);
    UnscaledTop = float(top - 16);
    UnscaledWidth = float(width);
    UnscaledHeight = float(height);
    ++definitions_;
}

void ParameterControl::InitializePAR(int index, const std::string& caption, int min, int max, int group)
{
    CurrentValue = -1;
    Group = group;
    Index = index;
    Caption = caption;
    Min = min;
    Max = max;
}

void ParameterControl::ShowValue(int value)
{
    CurrentValue = Limit(value, Min, Max);
    ++valuesShown_;
}

void ParameterControl::SetValue(EditSession& session, int value, bool send)
{
    ShowValue(value);
    // The text names the value the program holds, even outside the range.
    ValueText = ValueCaptions::SndValDes(session, Param, value);
    if (send)
        SendParamChange(session, 1, Index, Param, Nrpn, value, true);
}

void ParameterControl::ValueChanging(int value, const std::string& text)
{
    ShowValue(value);
    ValueText = text;
}

void ParameterControl::SendChange(EditSession& session)
{
    RequestedValue = Limit(RequestedValue, Min, Max);
    if (RequestedValue != CurrentValue)
        SendParamChange(session, 1, Index, Param, Nrpn, RequestedValue, true);
}
