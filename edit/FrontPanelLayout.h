#pragma once
#include <array>
#include <functional>
#include <string>

class PanelLook;
struct ModelProfile;

// Geometry of the program panel: section hit test, control hit test, the scaled places of
// the panel's own controls and the painted boxes and titles. Plain numbers only, so the
// widget and the tests share one source of truth.
namespace FrontPanelLayout {

inline constexpr int BaseWidth = 1150;
inline constexpr int BaseHeight = 670;
inline constexpr int BackgroundHeight = 700; // the background picture is taller than the panel
inline constexpr int FirstControl = 0;
inline constexpr int LastControl = 110; // parameter controls 0..110 live on the panel

struct Rect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const Rect&) const = default;
};

struct RectF {
    double X = 0, Y = 0, W = 0, H = 0;
};

// Truncation toward zero of factor times base, the product taken in double precision.
int Scaled(float factor, double base);

// Strict containment: a point on the left or top edge, or at left+width / top+height, is outside.
bool Inside(const Rect& r, int x, int y);

// First control i in 0..110 whose rectangle strictly contains (x, y); -1 when none.
// rectOf(i) gives the control's rectangle in panel coordinates.
int FindControl(const std::function<Rect(int)>& rectOf, int x, int y);

// One editor section: the pop-up shows it on its own.
struct Section {
    int Number;
    const char* Title;
    int X0, X1, Y0, Y1; // inclusive, base coordinates
};
const std::array<Section, 10>& Sections();

// Editor section number 1..10 under panel point (x, y) at the given scale; -1 when none.
int FindFlash(float scale, int x, int y);

// The scaled places of the panel's own controls for one factor and model.
struct OwnLayout {
    Rect CurSndN, CurSndC, CurSndT; // label tops are kept when labelTops is false
    bool LabelTops = true;          // false for an unknown model
    double FontN = 12, FontC = 12, FontT = 18;
    std::array<Rect, 3> Env;        // FilterEnvelope, AmpEnvelope, ThirdEnvelope
};
OwnLayout ScaledOwnLayout(float factor, const PanelLook& model);

// Label tops at base size by model; false for an unknown model.
bool LabelTops(const PanelLook& model, int& topN, int& topC, int& topT);

// Envelope graph binding: four stage parameters and NRPN numbers, attack..release.
struct EnvBinding {
    std::array<int, 4> Par;
    std::array<int, 4> Nrpn;
};
// Graph g: 0 FilterEnvelope, 1 AmpEnvelope, 2 ThirdEnvelope. False for an unknown model.
bool EnvelopeBinding(const PanelLook& model, int g, EnvBinding& out);

// The two sync LEDs as their set-up receives them (the LED places itself 16 higher).
struct LedSetup {
    const char* Caption;
    int Code, Left, Top, Width, Height, CtlType, LedType;
};
LedSetup SyncOscLed();
LedSetup SyncEnvLed();

// Painted items at base size, in painting order.
const std::array<RectF, 20>& Boxes();
struct Title {
    const char* Text;
    int X, Y; // left end, baseline
};
const std::array<Title, 8>& Titles(); // the fixed titles; the model title goes at ModelTitlePos
inline constexpr int ModelTitleX = 1016;
inline constexpr int ModelTitleY = 334;
// " UNISON", " ASSIGN" or nullptr by model.
const char* ModelTitle(const PanelLook& model);
// LCD picture top by model; -1 when no LCD is drawn.
int LcdTop(const PanelLook& model);
inline constexpr RectF LogoRect{365, 582, 180, 51};
inline constexpr int LcdLeft = 695, LcdWidth = 164, LcdHeight = 43;
inline constexpr const char* Subtitle = "FOUR-VOICE ANALOG SYNTHESIZER";
bool HasSubtitle(const ModelProfile& model);
// x of the subtitle: 675 s + trunc((200 s - w) / 2), w the truncated text width.
double SubtitleX(float s, int textWidth);

// "A:001" form of the current bank and program.
std::string NumberLabel(int bank, int program);

} // namespace FrontPanelLayout
