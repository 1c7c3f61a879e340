/*
 * Answers where things sit on the program panel, from base coordinates that a scale factor turns
 * into pixels. Mouse points go through FindControl and FindFlash, ScaledOwnLayout places the
 * labels and envelope graphs, and the box and title tables hold what is painted. Model differences
 * are read from PanelLook, or from ModelProfile for the subtitle. The only data kept between calls
 * is constant tables.
 */
#include "edit/FrontPanelLayout.h"
#include "edit/EditorCommand.h"
#include "model/ModelProfile.h"
#include "model/PanelLook.h"
#include <cmath>
#include <cstdio>

namespace FrontPanelLayout {

int Scaled(float factor, double base)
{
    // The fraction is cut, not rounded: factor 0.5 and base 95 give 47.5, so 47.
    return static_cast<int>(std::trunc(static_cast<double>(factor) * base));
}

bool Inside(const Rect& r, int x, int y)
{
    return r.Left < x && x < r.Left + r.Width && r.Top < y && y < r.Top + r.Height;
}

int FindControl(const std::function<Rect(int)>& rectOf, int x, int y)
{
    // Where rectangles overlap, the lowest control number wins.
    for (int i = FirstControl; i <= LastControl; ++i)
        if (Inside(rectOf(i), x, y))
            return i;
    return -1;
}

const std::array<Section, 10>& Sections()
{
    // The sections leave strips between them, so a point at base y 160 belongs to none.
    static const std::array<Section, 10> table{{
        {1, "OSCILLATORS", 14, 664, 2, 155},
        {2, "LOW PASS FILTER", 14, 576, 165, 319},
        {3, "AMP", 14, 576, 328, 482},
        {4, "ENVELOPE 3", 14, 576, 491, 645},
        {5, "MODULATORS", 588, 788, 165, 482},
        {6, "LFO", 588, 1137, 491, 645},
        {7, "CONTROLS", 799, 999, 165, 482},
        {8, "SEQUENCER", 671, 1136, 2, 156},
        {9, "PUSH IT", 1009, 1137, 165, 305},
        {10, "UNISON", 1009, 1137, 318, 482},
    }};
    return table;
}

int FindFlash(float scale, int x, int y)
{
    // The negated test also turns away a NaN scale, which scale <= 0 would let through to the
    // divisions.
    if (!(scale > 0.0f))
        return -1; // a panel that was never laid out has no sections
    // The point is taken back to base size instead of scaling every section: at scale 0.5, point
    // (100, 50) becomes (200, 100), which lies in section 1.
    const int bx = static_cast<int>(std::trunc(x / static_cast<double>(scale)));
    const int by = static_cast<int>(std::trunc(y / static_cast<double>(scale)));
    for (const Section& s : Sections())
        if (bx >= s.X0 && bx <= s.X1 && by >= s.Y0 && by <= s.Y1)
            return s.Number;
    return -1;
}

bool LabelTops(const PanelLook& p, int& topN, int& topC, int& topT)
{
    const int lcd = p.FrontLook().LcdTop;
    if (lcd < 0)
        return false;
    // The number and the category just below the LCD's top, the name under them.
    topN = topC = lcd + 1;
    topT = lcd + 17;
    return true;
}

OwnLayout ScaledOwnLayout(float s, const PanelLook& model)
{
    OwnLayout out;
    int tN = 0, tC = 0, tT = 0;
    // When this returns false the tops stay 0, so the flag has to be checked before the label tops
    // are used.
    out.LabelTops = LabelTops(model, tN, tC, tT);
    out.CurSndN = {Scaled(s, 702), Scaled(s, tN), Scaled(s, 38), Scaled(s, 18)};
    out.CurSndC = {Scaled(s, 756), Scaled(s, tC), Scaled(s, 95), Scaled(s, 18)};
    out.CurSndT = {Scaled(s, 702), Scaled(s, tT), Scaled(s, 149), Scaled(s, 22)};
    out.FontN = 12.0 * s;
    out.FontC = 12.0 * s;
    out.FontT = 18.0 * s;
    // Each graph starts 5 below the top of its frame in Boxes (166, 329, 492), and the rows are
    // 163 apart.
    const int tops[3] = {171, 334, 497};
    for (int g = 0; g < 3; ++g)
        out.Env[g] = {Scaled(s, 348), Scaled(s, tops[g]), Scaled(s, 218), Scaled(s, 80)};
    return out;
}

bool EnvelopeBinding(const PanelLook& p, int g, EnvBinding& out)
{
    // This check comes before the switch, so an unknown model gets no binding for graphs 0 and 1
    // either, and out is left untouched.
    const int env3 = p.FrontLook().Env3TimeFirst;
    if (env3 <= 0)
        return false;
    switch (g) {
    case 0: out = {{28, 29, 30, 31}, {23, 24, 25, 26}}; return true;
    case 1: out = {{36, 37, 38, 39}, {33, 34, 35, 36}}; return true;
    case 2:
        // Only the third graph's parameters move with the model, as four consecutive numbers from
        // env3; its NRPN numbers are fixed.
        out = {{env3, env3 + 1, env3 + 2, env3 + 3}, {61, 62, 63, 64}};
        return true;
    default: return false;
    }
}

LedSetup SyncOscLed() { return {"Adj Osc 1+2", EditorCommand::SyncOsc, 522, 24, 100, 15, 0, 1}; }
LedSetup SyncEnvLed() { return {"Adj  All Env", EditorCommand::SyncEnv, 240, 378, 100, 15, 0, 1}; }

const std::array<RectF, 20>& Boxes()
{
    // Three strips frame each envelope graph: one across the top, one across the bottom and one
    // down the right. For the filter they leave an opening from (345, 173) to (564, 244).
    static const std::array<RectF, 20> boxes{{
        {15, 3, 648, 152},    // oscillators
        {15, 166, 333, 152},  // low-pass filter
        {345, 166, 230, 7},   // filter graph frame
        {345, 244, 230, 74},
        {564, 166, 11, 152},
        {15, 329, 333, 152},  // amplifier
        {345, 329, 230, 7},
        {345, 407, 230, 74},
        {564, 329, 11, 152},
        {15, 492, 333, 152},  // envelope 3
        {345, 492, 230, 7},
        {345, 570, 230, 74},
        {564, 492, 11, 152},
        {589, 166, 198, 315}, // modulators
        {801, 166, 195, 315}, // controls
        {589, 492, 546, 152}, // LFO
        {887, 3, 248, 152},   // top right
        {1010, 166, 125, 138}, // push it
        {1010, 315, 125, 166}, // unison
        {676, 88, 198, 67},   // behind the LCD
    }};
    return boxes;
}

const std::array<Title, 8>& Titles()
{
    static const std::array<Title, 8> titles{{
        {"LOW PASS FILTER", 21, 181},
        {"AMP", 21, 344},
        {"ENVELOPE 3", 21, 507},
        {"MODULATORS", 595, 181},
        {"CONTROLS", 806, 181},
        {"LFO", 595, 507},
        {"OSCILLATORS", 21, 18},
        {" PUSH IT!", 1016, 181},
    }};
    return titles;
}

const char* ModelTitle(const PanelLook& p) { return p.FrontLook().Title; }

int LcdTop(const PanelLook& p) { return p.FrontLook().LcdTop; }

bool HasSubtitle(const ModelProfile& model) { return model.Subtitle; }

double SubtitleX(float s, int textWidth)
{
    // Centres the text in a span of 200 base units starting at 675. At scale 1 a width of 150
    // gives 675 + 25 = 700; a text wider than the span starts left of 675.
    const double span = 200.0 * s;
    return 675.0 * s + std::trunc((span - textWidth) / 2.0);
}

std::string NumberLabel(int bank, int program)
{
    char buf[32];
    // Both numbers count from zero: bank 1 with program 41 gives "B:042".
    std::snprintf(buf, sizeof buf, "%c:%03d", static_cast<char>(65 + bank), program + 1);
    return buf;
}

} // namespace FrontPanelLayout
