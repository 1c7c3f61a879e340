#include "edit/MainWindowLayout.h"
#include <cmath>

namespace MainWindowLayout {
namespace {
int Trunc(double v) { return static_cast<int>(std::trunc(v)); }
}

Panels ForSwitch(bool sequencerView, double S, int W)
{
    Panels p;
    if (sequencerView) {
        p.sequencer = {W, 20, Trunc(S * 1150), Trunc(S * 670)};
        p.sequencerScale = static_cast<float>(S);
        p.program = {Trunc(S * 630 + W), Trunc(S * 170 + 20), Trunc(S * 442), Trunc(S * 257)};
        p.programScale = static_cast<float>(S / 2.6);
    } else {
        p.program = {W, 20, Trunc(S * 1150), Trunc(S * 670)};
        p.programScale = static_cast<float>(S);
    }
    return p;
}

float ScaleFor(float width, bool wood, int ww)
{
    return wood ? static_cast<float>(width / static_cast<double>(ww + 1150 + ww))
                : static_cast<float>(width / 1150.0);
}

Panels ForScale(bool sequencerView, float s, bool wood, int ww)
{
    const double sd = s;
    const int L0 = wood ? Trunc(ww * sd) : 0;
    Panels p;
    if (sequencerView) {
        p.sequencer = {L0, 20, Trunc(sd * 1150), Trunc(sd * 670)};
        p.sequencerScale = s;
        const int L1 = wood ? Trunc(sd * (ww + 630)) : Trunc(sd * 630);
        p.program = {L1, Trunc(sd * 170 + 20), Trunc(sd * 442), Trunc(sd * 257)};
        p.programScale = static_cast<float>(sd / 2.6);
    } else {
        p.program = {L0, 20, Trunc(sd * 1150), Trunc(sd * 670)};
        p.programScale = s;
    }
    return p;
}

int RightWoodLeft(float s, int ww)
{
    const double sd = s;
    return Trunc(ww * sd + 1150 * sd);
}
}
