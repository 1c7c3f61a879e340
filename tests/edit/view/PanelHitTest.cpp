/*
 * Checks how a point on the front panel resolves to a section or a parameter control, and how the
 * panel's layout follows its scale factor. Literal points and rectangles exercise FrontPanelLayout
 * directly, while the PanelHit tests open FrontPanel objects and send them presses, moves and
 * wheel steps. Those panels draw from one shared ParameterControlViews, so rescaling the main
 * panel also changes the controls the pop-up uses, and the pop-up must convert from them. Expected
 * sizes and positions are truncated after scaling, which is why many checks sit one pixel either
 * side of an edge.
 */
#include "support/FakeEditorCommands.h"
#include "edit/PanelFixture.h"
#include "support/TestModels.h"
#include "models/RerezA4Model.h"
#include "models/DesktopModel.h"
#include "support/TestCommands.h"
#include "support/TestEditorViews.h"
#include "support/TestSession.h"
#include "edit/FrontPanelLayout.h"
#include "controls/view/ParameterControlViews.h"
#include "edit/view/FrontPanel.h"
#include "controls/view/ParameterControlPaint.h"
#include "controls/view/ParameterControlView.h"
#include "edit/view/WoodPanel.h"
#include <QtWidgets/QLabel>

using FrontPanelLayout::Rect;

namespace {

// One probe: a point in scaled panel pixels and the section expected there, with -1 for no
// section.
struct FlashCase {
    float scale;
    int x, y;
    int section;
};

// Stands in for the pop-up window and records calls instead of opening anything. The list keeps
// the sections in call order; the redraw counter says how often, not when.
class FakeSectionPopup : public EditorHooks::SectionPopup {
public:
    void ShowMe(int section) override { shown.push_back(section); }
    void ReDraw(bool) override { ++redraws; }
    std::vector<int> shown;
    int redraws = 0;
};

} // namespace

// The point is divided by the scale and truncated before the lookup: 20 / 1.5 = 13.3 gives 13, a
// miss, and 21 / 1.5 = 14 gives a hit.
TEST(PanelFindFlash, SectionsByBaseCoordinatesAtEveryScale)
{
    const FlashCase cases[] = {
        {1.5f, 20, 300, -1},  // base (13, 200): left of every section
        {1.5f, 21, 300, 2},   // base (14, 200)
        {1.0f, 1137, 100, -1}, // section 8 ends at 1136
        {1.0f, 1136, 100, 8},
        {1.0f, 1137, 200, 9},
        {1.0f, 664, 155, 1},
        {1.0f, 664, 156, -1},  // section 1 ends at 155
        {1.0f, 1009, 310, -1}, // gap between push-it and unison
        {1.0f, 1009, 318, 10},
        {1.0f, 799, 482, 7},
        {0.5f, 7, 1, 1},       // base (14, 2)
        {0.5f, 6, 1, -1},
        {2.0f, 1177, 1000, 6}, // base (588, 500): LFO
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrontPanelLayout::FindFlash(c.scale, c.x, c.y), c.section)
            << "scale " << c.scale << " at " << c.x << "," << c.y;
    }
    // A zero scale has no base coordinates to convert to, so it has to yield -1 rather than a
    // division result.
    EXPECT_EQ(FrontPanelLayout::FindFlash(0.0f, 100, 100), -1) << "a panel never laid out has no sections";
}

TEST(PanelFindControl, StrictEdgesAndLowestIndexWins)
{
    // Indexes other than 3, 7 and 9 get an empty rectangle, which strict comparison can't hit, not
    // even at its own corner (0, 0).
    auto rects = [](int i) -> Rect {
        if (i == 3)
            return {10, 10, 20, 20};
        if (i == 7)
            return {15, 15, 20, 20}; // overlaps 3
        if (i == 9)
            return {100, 100, 0, 30}; // zero width: never hit
        return {};
    };
    EXPECT_EQ(FrontPanelLayout::FindControl(rects, 10, 15), -1); // on the left edge
    EXPECT_EQ(FrontPanelLayout::FindControl(rects, 11, 15), 3);
    // Rectangle 3 takes x from 11 to 29 and rectangle 7 from 16 to 34, so both contain this point
    // and the search order decides.
    EXPECT_EQ(FrontPanelLayout::FindControl(rects, 29, 29), 3);   // overlap goes to the lower index
    EXPECT_EQ(FrontPanelLayout::FindControl(rects, 30, 29), 7);   // left + width of 3 is outside 3
    EXPECT_EQ(FrontPanelLayout::FindControl(rects, 34, 34), 7);
    EXPECT_EQ(FrontPanelLayout::FindControl(rects, 35, 34), -1);
    EXPECT_EQ(FrontPanelLayout::FindControl(rects, 100, 110), -1);
    EXPECT_EQ(FrontPanelLayout::FindControl(rects, 0, 0), -1);
}

// GoogleTest builds a new fixture object for each test, so a scale applied to these views in one
// test does not carry over to the next.
class PanelHit : public PanelFixture {
protected:
    // The views the panels of a test draw, as the editor's windows share them.
    ParameterControlViews controls{TestSession()};
};

TEST_F(PanelHit, KnobRectangleAtScaleOneAndOnePointFive)
{
    FrontPanel panel(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    panel.OpenMac();
    const auto* knob = controls.At(0); // "Osc 1 Freq" at 20, 42-16, 65 x 64
    // The pixel checks below are worked out from this position, so the test stops here if it
    // differs.
    ASSERT_EQ(knob->Left(), 20);
    ASSERT_EQ(knob->Top(), 26);
    EXPECT_EQ(panel.FindControl(20, 50), -1);
    EXPECT_EQ(panel.FindControl(21, 50), 0);
    EXPECT_EQ(panel.FindControl(84, 50), 0);
    EXPECT_EQ(panel.FindControl(85, 50), -1);
    EXPECT_EQ(panel.FindControl(30, 26), -1);
    EXPECT_EQ(panel.FindControl(30, 27), 0);

    // Position and size are scaled separately: left 20 * 1.5 = 30 and width 97 put the exclusive
    // right edge at 127, so x hits from 31 to 126.
    panel.ScaleMe(1.5f);
    EXPECT_EQ(knob->Left(), 30);
    EXPECT_EQ(knob->Top(), 39);
    EXPECT_EQ(panel.FindControl(30, 50), -1);
    EXPECT_EQ(panel.FindControl(31, 50), 0);
    EXPECT_EQ(panel.FindControl(126, 50), 0); // trunc(1.5 * 65) = 97 wide
    EXPECT_EQ(panel.FindControl(127, 50), -1);
}

TEST_F(PanelHit, SectionPopupHitTestsSharedControlsAtItsOwnScale)
{
    FrontPanel mainPanel(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    FrontPanel popup(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    mainPanel.OpenMac();
    popup.OpenMac();
    mainPanel.ScaleMe(1.5f); // the main window was widened: the shared controls follow it

    // The pop-up still works in base coordinates.
    EXPECT_EQ(popup.ControlRect(0), (Rect{20, 26, 65, 64}));
    // The shared knob now starts at 30, so a hit at 21 shows that the pop-up tests its own
    // rectangle, not the control's current one.
    EXPECT_EQ(popup.FindControl(21, 50), 0);
    EXPECT_EQ(popup.FindControl(85, 50), -1) << "(85, 50) is on the scaled knob only";
    EXPECT_EQ(mainPanel.FindControl(85, 50), 0);

    // A press on the pop-up reaches the knob in the knob's own (scaled) coordinates.
    EXPECT_TRUE(popup.EventMouseDown(40, 46, false));
    EXPECT_EQ(popup.CurControl(), 0);
    const ParameterControlView* shared = controls.At(0);
    EXPECT_EQ(shared->PressX(), 30); // (40 - 20) * 1.5
    EXPECT_EQ(shared->PressY(), 30); // (46 - 26) * 1.5
    // The shared control keeps the main panel's scale.
    EXPECT_EQ(shared->Left(), 30);
}

TEST_F(PanelHit, SectionPopupDrawsSharedControlsAtItsOwnScale)
{
    FrontPanel mainPanel(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    FrontPanel popup(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    mainPanel.OpenMac();
    mainPanel.ScaleMe(1.5f);
    popup.OpenMac();
    popup.ParSetValue(0, 10, false, false);
    popup.DrawPending(); // what the pop-up's next paint draws

    // Knob 0 fills (20..84, 26..89) of the pop-up with its base-size picture, and nothing beyond.
    ParameterControlView* shared = controls.At(0);
    // Work on a copy, because scaling the shared view itself would change the size that the last
    // check expects to be untouched.
    ParameterControlView base(*shared);
    base.ScaleMe(1.0f);
    const QImage drawn = ParameterControlPaint::Image(base);
    ASSERT_EQ(drawn.size(), QSize(65, 64));
    // QImage comparison also takes the format into account, so the picture is converted to the
    // buffer's format first.
    EXPECT_EQ(popup.Buffer().copy(20, 26, 65, 64), drawn.convertToFormat(popup.Buffer().format()));
    EXPECT_EQ(shared->Width(), 97) << "the shared control keeps the main panel's size";
}

TEST_F(PanelHit, ContextualClickOpensTheSectionPopupOnlyInTheProgramView)
{
    FrontPanel mainPanel(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    FrontPanel popup(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    mainPanel.OpenMac();
    popup.OpenMac();
    FakeSectionPopup window;
    TestViews().SectionPopupWindow_EA = [&] { return &popup; };
    TestViews().SectionPopupWindow = [&] { return &window; };

    // A plain press and release on another knob first: the contextual press leaves it current.
    int other = 1;
    // The search starts at 1 because knob 0 gets the contextual press later; with a different knob
    // current, a press that wrongly reached knob 0 would show.
    while (!TestSession().Control(other) || TestSession().Control(other)->ControlType() != ParameterControl::TypeKnob)
        ++other;
    const Rect place = mainPanel.ControlRect(other);
    EXPECT_TRUE(mainPanel.EventMouseDown(place.Left + place.Width / 2, place.Top + place.Height / 2, false));
    mainPanel.EventMouseUp(place.Left + place.Width / 2, place.Top + place.Height / 2);
    ASSERT_EQ(mainPanel.CurControl(), other);
    // False means that the press was not passed on as a plain one, although (40, 46) lies inside
    // knob 0.
    EXPECT_FALSE(mainPanel.EventMouseDown(40, 46, true)); // on knob 0, section 1
    EXPECT_EQ(window.shown, std::vector<int>{1});
    EXPECT_EQ(window.redraws, 1) << "the pop-up is refreshed before it is shown";
    EXPECT_EQ(mainPanel.CurControl(), other) << "no parameter control sees the contextual press";

    EXPECT_FALSE(mainPanel.EventMouseDown(5, 5, true)); // in no section
    EXPECT_EQ(window.shown.size(), 1u);

    // With the sequencer view reported as shown, the same contextual press at the same point must
    // reach knob 0 and leave the pop-up's record unchanged.
    TestViews().SequencerViewShownAnswer = [] { return true; };
    EXPECT_TRUE(mainPanel.EventMouseDown(40, 46, true)) << "in the sequencer view it is a plain press";
    TestViews().SequencerViewShownAnswer = nullptr;
    EXPECT_EQ(mainPanel.CurControl(), 0);
    EXPECT_EQ(window.shown.size(), 1u);
}

TEST_F(PanelHit, PressDragReleaseAndWheelRouting)
{
    FrontPanel panel(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    panel.OpenMac();
    EXPECT_FALSE(panel.EventMouseWheel(40, 46, 0, 1)) << "before any move the wheel looks at (0, 0)";
    EXPECT_TRUE(sent.empty());

    EXPECT_FALSE(panel.EventMouseDown(2, 2, false));
    // Zero is also the index of the first knob, so the current control alone can't tell a miss
    // from a hit; the false result above does.
    EXPECT_EQ(panel.CurControl(), 0);

    panel.EventMouseMove(40, 46);
    // The wheel acts on the control under the last move, not under its own coordinates: (900, 600)
    // is far from knob 0, yet knob 0 gets the step.
    EXPECT_FALSE(panel.EventMouseWheel(900, 600, 5, 1)) << "the panel reports the wheel as not handled";
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 0);
    EXPECT_EQ(sent[0].second, 1) << "one step up from 0 on knob 0";
}

TEST(PanelOwnLayout, LabelsGraphsAndWoodAtSeveralFactors)
{
    const auto half = FrontPanelLayout::ScaledOwnLayout(0.5f, RerezA4Model());
    EXPECT_EQ(half.Env[0], (Rect{174, 85, 109, 40}));
    EXPECT_EQ(half.CurSndN, (Rect{351, 47, 19, 9}));
    EXPECT_DOUBLE_EQ(half.FontN, 6.0);
    EXPECT_EQ(half.CurSndT, (Rect{351, 55, 74, 11}));
    EXPECT_DOUBLE_EQ(half.FontT, 9.0);

    // A base height of 80 fits the 40 at 0.5 and the 96 at 1.2. Multiplied in double, 80 *
    // 0.699999988 is just under 56 and truncates to 55; a product rounded to single would give 56.
    EXPECT_EQ(FrontPanelLayout::ScaledOwnLayout(0.7f, RerezA4Model()).Env[2].Height, 55) << "0.7 is 0.699999988 in single";

    const auto big = FrontPanelLayout::ScaledOwnLayout(1.2f, RerezA4Model());
    EXPECT_EQ(big.Env[1], (Rect{417, 400, 261, 96}));
    EXPECT_EQ(big.CurSndC.Left, 907);
    EXPECT_EQ(big.CurSndC.Width, 114);

    EXPECT_FALSE(FrontPanelLayout::ScaledOwnLayout(1.0f, UnknownModel(0x11)).LabelTops) << "an unknown model keeps the tops";
    // The label's top depends on the model as well as the scale: the A4 model's 55 at half scale
    // means a base of at least 110, against 84 here.
    EXPECT_EQ(FrontPanelLayout::ScaledOwnLayout(1.0f, DesktopModel()).CurSndT.Top, 84);

    WoodPanel wood;
    wood.ScaleMe(0.5f);
    EXPECT_EQ(wood.width(), 16);
    EXPECT_EQ(wood.height(), 343);
    // Scaling starts from the base size, not the current one: a base width of 33 gives 16.5, cut
    // to 16, and then 23.1, cut to 23. Starting from the truncated 16 would lose a pixel.
    wood.ScaleMe(0.7f);
    EXPECT_EQ(wood.width(), 23);
}

TEST_F(PanelHit, ScaleMeWithTheCurrentFactorDoesNothing)
{
    FrontPanel panel(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    panel.OpenMac();
    const QFont before = panel.CurSndT()->font();
    panel.ScaleMe(1.0f);
    EXPECT_EQ(panel.CurSndT()->font(), before) << "labels keep their design-time font until a real rescale";
    panel.ScaleMe(0.5f);
    // The same rectangle as the half-scale layout's CurSndT, so the widget takes its geometry from
    // that calculation.
    EXPECT_EQ(panel.CurSndT()->geometry(), QRect(351, 55, 74, 11));
    EXPECT_EQ(controls.At(0)->Left(), 10);
}

TEST(PanelNumberLabel, BankLetterAndThreeDigits)
{
    // Bank and program both count from zero: bank 3 becomes D, and program 127 becomes 128.
    // Smaller numbers are padded with zeros to three digits.
    EXPECT_EQ(FrontPanelLayout::NumberLabel(0, 0), "A:001");
    EXPECT_EQ(FrontPanelLayout::NumberLabel(3, 127), "D:128");
}
