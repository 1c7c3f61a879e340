/*
 * Computes the main window's panel rectangles and scales without holding state. ForSwitch takes
 * the left wood width already in pixels; ForScale takes it at base size and scales it itself. In
 * both, the panels start below an unscaled offset of 20.
 */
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
        p.Sequencer = {W, 20, Trunc(S * 1150), Trunc(S * 670)};
        p.SequencerScale = static_cast<float>(S);
        // The small panel is the full one divided by 2.6: 1150 / 2.6 cuts to 442 and 670 / 2.6 to
        // 257.
        p.Program = {Trunc(S * 630 + W), Trunc(S * 170 + 20), Trunc(S * 442), Trunc(S * 257)};
        p.ProgramScale = static_cast<float>(S / 2.6);
    } else {
        p.Program = {W, 20, Trunc(S * 1150), Trunc(S * 670)};
        p.ProgramScale = static_cast<float>(S);
    }
    return p;
}

float ScaleFor(float width, bool wood, int ww)
{
    // With wood 50 wide, a window of 1250 gives 1250 / (50 + 1150 + 50) = 1.
    return wood ? static_cast<float>(width / static_cast<double>(ww + 1150 + ww))
                : static_cast<float>(width / 1150.0);
}

Panels ForScale(bool sequencerView, float s, bool wood, int ww)
{
    const double sd = s;
    const int L0 = wood ? Trunc(ww * sd) : 0;
    Panels p;
    if (sequencerView) {
        p.Sequencer = {L0, 20, Trunc(sd * 1150), Trunc(sd * 670)};
        p.SequencerScale = s;
        const int L1 = wood ? Trunc(sd * (ww + 630)) : Trunc(sd * 630);
        p.Program = {L1, Trunc(sd * 170 + 20), Trunc(sd * 442), Trunc(sd * 257)};
        p.ProgramScale = static_cast<float>(sd / 2.6);
    } else {
        p.Program = {L0, 20, Trunc(sd * 1150), Trunc(sd * 670)};
        p.ProgramScale = s;
    }
    return p;
}

int RightWoodLeft(float s, int ww)
{
    const double sd = s;
    return Trunc(ww * sd + 1150 * sd);
}
}
