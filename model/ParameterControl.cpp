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

int ParameterControl::PrefControl(const EditorPrefs::State& prefs, int element)
{
    // Read at every event so a change in the preferences window takes effect at once.
    if (element < 0 || size_t(element) >= prefs.ControlPrefs.size())
        return 0;
    // The file may hold any number; bounding it keeps value + step from overflowing
    // while leaving every meaningful setting (and "unknown mode") as it is.
    constexpr int64_t bound = 1'000'000;
    return int(std::clamp<int64_t>(prefs.ControlPrefs[size_t(element)], -bound, bound));
}

void ParameterControl::InitializeMe(int index, const std::string& caption, int left, int top, int width, int height,
                               int min, int max, int type, int kind, int labelWidth, int group)
{
    Describe(index, caption, min, max, group);
    controlType_ = type;
    captionKind_ = kind;
    labelWidth_ = labelWidth;
    currentValue_ = 0;
    unscaledLeft_ = float(left);
    unscaledTop_ = float(top - 16);
    unscaledWidth_ = float(width);
    unscaledHeight_ = float(height);
    ++definitions_;
}

void ParameterControl::InitializePAR(int index, const std::string& caption, int min, int max, int group)
{
    Describe(index, caption, min, max, group);
}

void ParameterControl::Describe(int index, const std::string& caption, int min, int max, int group)
{
    currentValue_ = -1;
    group_ = group;
    index_ = index;
    caption_ = caption;
    min_ = min;
    max_ = max;
}

void ParameterControl::ShowValue(int value)
{
    currentValue_ = Limit(value, min_, max_);
    ++valuesShown_;
}

void ParameterControl::SetValue(EditSession& session, int value, bool send)
{
    ShowValue(value);
    // The text names the value the program holds, even outside the range.
    valueText_ = ValueCaptions::ValueText(session.Profile(), captionKind_, value);
    if (send)
        SendParamChange(session, 1, index_, captionKind_, nrpn_, value, true);
}

void ParameterControl::ValueChanging(int value, const std::string& text)
{
    ShowValue(value);
    valueText_ = text;
}

void ParameterControl::SendChange(EditSession& session)
{
    requestedValue_ = Limit(requestedValue_, min_, max_);
    if (requestedValue_ != currentValue_)
        SendParamChange(session, 1, index_, captionKind_, nrpn_, requestedValue_, true);
}
