#include "controls/view/ParameterControlView.h"
#include "controls/view/ParameterControlPaint.h"
#include "controls/view/ParameterControlViews.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/EditorPrefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

struct SentParam {
    int source, index, kind, nrpn, value;
    bool flag;
    bool operator==(const SentParam&) const = default;
};

// Records what reaches the send path; can answer like the real one by calling setValue back.
// The wheel step and the drag mode are the session's preference switches.
class ParameterControlViewTest : public ::testing::Test {
protected:
    std::vector<SentParam> sent;
    ParameterControl* echoTo = nullptr;

    void SetUp() override
    {
        QObject::disconnect(&TestSession(), &EditSession::EditRequested, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&TestSession(), &EditSession::EditRequested, [this](int s, int i, int k, int n, int v, bool f) {
            sent.push_back({s, i, k, n, v, f});
            if (echoTo && s == 1)
                echoTo->SetValue(TestSession(), v, false);
        });
        WheelStep(1);
        DragMode(0);
    }
    static void WheelStep(int64_t step) { TestSession().Prefs().ControlPrefs[0] = step; }
    static void DragMode(int64_t mode) { TestSession().Prefs().ControlPrefs[1] = mode; }

    // A parameter defined as the table defines it, and its view.
    ControlPaintCache paint;

    ParameterControlView Made(int index, const std::string& caption, int left, int top, int width, int height,
                                     int min, int max, int type, int kind, int labelWidth, int group)
    {
        auto c = std::make_shared<ParameterControl>();
        c->InitializeMe(index, caption, left, top, width, height, min, max, type, kind, labelWidth, group);
        return ParameterControlView(TestSession(), paint, c);
    }
    ParameterControlView knob(int min = 0, int max = 127)
    {
        return Made(0, "Osc 1 Freq", 20, 42, 65, 64, min, max, ParameterControl::TypeKnob, 0, 0, 0);
    }
};

TEST_F(ParameterControlViewTest, KnobFrameForValue)
{
    ParameterControlView c = knob();
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 0}, {63, 29}, {126, 58}, {127, 59}};
    for (auto [v, frame] : cases)
        EXPECT_EQ(c.GetValueK(v), frame) << "value " << v;

    ParameterControlView tempo = knob(30, 250);
    EXPECT_EQ(tempo.GetValueK(30), 0);
    EXPECT_EQ(tempo.GetValueK(250), 59);
}

TEST_F(ParameterControlViewTest, DefinitionAndScaling)
{
    ParameterControlView c = knob();
    EXPECT_EQ(c.Top(), 26);
    EXPECT_FLOAT_EQ(c.Value().UnscaledTop(), 26.0f);
    EXPECT_EQ(c.Value().CurrentValue(), 0);
    EXPECT_EQ(c.Range(), 127);
    EXPECT_EQ(c.LedType(), 1);
    ASSERT_TRUE(c.Picture());
    EXPECT_EQ(c.Picture()->Width, 65);
    EXPECT_EQ(c.Picture()->Height, 64);

    c.ScaleMe(1.5f);
    EXPECT_EQ(c.Left(), 30);
    EXPECT_EQ(c.Top(), 39);
    EXPECT_EQ(c.Width(), 97);
    EXPECT_EQ(c.Height(), 96);
    EXPECT_EQ(c.Picture()->Width, 97);

    c.ScaleMe(0.01f); // width truncates to 0: a 1 x 1 picture
    EXPECT_EQ(c.Width(), 0);
    EXPECT_EQ(c.Picture()->Width, 1);
    EXPECT_EQ(c.Picture()->Height, 1);
}

// The view takes the parameter's values and definitions as they come, also those that came
// before it was made.
TEST_F(ParameterControlViewTest, FollowsItsParameter)
{
    auto value = std::make_shared<ParameterControl>();
    value->InitializeMe(0, "Osc 1 Freq", 20, 42, 65, 64, 0, 127, ParameterControl::TypeKnob, 0, 0, 0);
    value->SetValue(TestSession(), 130, false);
    ParameterControlView c(TestSession(), paint, value);
    EXPECT_EQ(c.KnobIndex(), 59);
    c.ScaleMe(1.5f);
    const std::vector<uint32_t> drawn = ParameterControlPaint::Picture(c)->Pixels;

    value->SetValue(TestSession(), 0, false);
    EXPECT_EQ(ParameterControlPaint::Picture(c)->Pixels.size(), drawn.size());
    EXPECT_NE(ParameterControlPaint::Picture(c)->Pixels, drawn) << "a new value is drawn when the picture is asked for";
    EXPECT_EQ(c.KnobIndex(), 0);

    // Defined again (as the sequencer panel's knobs are): the definition's place at scale 1.
    value->InitializeMe(101, "Tempo", 734, 33, 65, 64, 30, 250, ParameterControl::TypeKnob, 91, 0, 20);
    c.Follow();
    EXPECT_EQ(c.Scale(), 1.0f);
    EXPECT_EQ(c.Left(), 734);
    EXPECT_EQ(c.Range(), 220);
}

// Both program panels draw the views they are handed; a rebuilt control gets a view of its own.
TEST_F(ParameterControlViewTest, TheSessionsViewsAreShared)
{
    ParameterControlViews views(TestSession());
    auto& controls = TestSession().Controls();
    const auto saved = controls[5];
    controls[5] = std::make_shared<ParameterControl>();
    ParameterControlView* first = views.At(5);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(views.At(5), first);
    EXPECT_EQ(&first->Value(), controls[5].get());
    EXPECT_EQ(&first->PaintCache(), &views.PaintCache());
    controls[5] = std::make_shared<ParameterControl>();
    EXPECT_EQ(&views.At(5)->Value(), controls[5].get());
    controls[5] = saved;
    EXPECT_EQ(views.At(-1), nullptr);
    EXPECT_EQ(views.At(201), nullptr);
}

TEST_F(ParameterControlViewTest, WheelStepsDirectionAndClamping)
{
    ParameterControlView c = knob();
    c.Value().SetValue(TestSession(), 64, false);
    c.MouseWheel(ParameterControlView::WheelDeltaFromQt(-120)); // scrolling down in Qt
    c.MouseWheel(ParameterControlView::WheelDeltaFromQt(120));
    c.MouseWheel(0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value, 65);
    EXPECT_EQ(sent[1].value, 63);
    EXPECT_FALSE(c.MouseWheel(3));

    WheelStep(-1); // "Scroll Up to Increase values"
    sent.clear();
    c.MouseWheel(-1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, 65);

    // At the ends the request is limited, equals the value and is dropped.
    sent.clear();
    WheelStep(1);
    c.Value().SetValue(TestSession(), 127, false);
    c.MouseWheel(1);
    c.Value().SetValue(TestSession(), 0, false);
    c.MouseWheel(-1);
    EXPECT_TRUE(sent.empty());
}

// With nothing standing in, the knobs follow the editor preferences themselves, read at
// every event, so a change made in the preferences window applies at the next notch or drag.
TEST_F(ParameterControlViewTest, PreferencesReachWheelAndDrag)
{
    const auto saved = TestSession().Prefs().ControlPrefs;
    ParameterControlView c = knob();
    c.Value().SetValue(TestSession(), 64, false);

    TestSession().Prefs().ControlPrefs[0] = 1;
    c.MouseWheel(1);
    TestSession().Prefs().ControlPrefs[0] = -1;
    c.MouseWheel(1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value, 65);
    EXPECT_EQ(sent[1].value, 63);

    // Drag mode 1 (vertical): 10 pixels up is 10 steps; mode 0 would take the angle instead.
    sent.clear();
    TestSession().Prefs().ControlPrefs[1] = 1;
    c.MouseDown(20, 20);
    c.MouseDrag(40, 10);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, 74);
    c.MouseUp(40, 10);

    // Any number the file may hold: no overflow, the request is limited as usual.
    sent.clear();
    TestSession().Prefs().ControlPrefs[0] = std::numeric_limits<int64_t>::max();
    c.MouseWheel(1);
    TestSession().Prefs().ControlPrefs[0] = std::numeric_limits<int64_t>::min();
    c.MouseWheel(1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value, 127);
    EXPECT_EQ(sent[1].value, 0);
    TestSession().Prefs().ControlPrefs = saved;
}

TEST_F(ParameterControlViewTest, WheelOverSwitchAndHiddenControl)
{
    ParameterControlView sw = Made(12, "Sync Osc 2->1", 125, 22, 105, 16, 0, 1, ParameterControl::TypeSwitch, 10, 0, 2);
    echoTo = &sw.Value();
    sw.MouseWheel(1);
    sw.MouseWheel(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, 1);
    EXPECT_EQ(sw.Value().CurrentValue(), 1);

    ParameterControlView hidden = Made(40, "Pan Spread", 0, 16, 10, 10, 0, 127, ParameterControl::TypeHidden, 0, 0, 0);
    sent.clear();
    EXPECT_FALSE(hidden.MouseDown(5, 5));
    EXPECT_TRUE(sent.empty());
    hidden.MouseWheel(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].index, 40);
}

TEST_F(ParameterControlViewTest, ValueListPressAndMenuRequest)
{
    ParameterControlView l = Made(13, "Glide Mode", 395, 43, 100, 32, 0, 3, ParameterControl::TypeList, 11, 120, 2);
    l.Value().SetNrpn(13);
    l.Value().SetValue(TestSession(), 2, false);
    // A press below the label box is not taken.
    EXPECT_FALSE(l.MouseDown(10, 18));
    l.MouseUp(10, 5);
    EXPECT_TRUE(sent.empty());
    // Press inside, release below: no menu.
    EXPECT_TRUE(l.MouseDown(10, 17));
    l.MouseUp(10, 18);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(l.DownOn());
    // Press and release inside: a menu request with Max as its value.
    EXPECT_TRUE(l.MouseDown(10, 2));
    l.MouseUp(50, 17);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (SentParam{99, 13, 11, 13, 3, true}));

    // Scaled: the label box is 18 s high.
    sent.clear();
    l.ScaleMe(2.0f);
    EXPECT_TRUE(l.MouseDown(10, 35));
    l.MouseUp(10, 35);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(ParameterControlViewTest, SwitchAndLedToggleAreas)
{
    ParameterControlView sw = Made(12, "Sync", 125, 22, 105, 16, 0, 1, ParameterControl::TypeSwitch, 10, 0, 2);
    EXPECT_FALSE(sw.MouseDown(25, 5));
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(sw.MouseDown(24, 5));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, 1);

    ParameterControlView led = Made(4, "Keyboard", 345, 72, 65, 32, 0, 1, ParameterControl::TypeLed, 4, 0, 0);
    led.Value().SetValue(TestSession(), 2, false); // clamped to 1: a toggle goes to 0
    for (int x : {22, 43})
        led.MouseDown(x, 5);
    sent.clear();
    for (int x : {22, 43})
        led.MouseDown(x, 5);
    EXPECT_TRUE(sent.empty());
    for (int x : {23, 42})
        led.MouseDown(x, 5);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value, 0);
}

TEST_F(ParameterControlViewTest, CircularDrag)
{
    ParameterControlView c = knob();
    c.Value().SetValue(TestSession(), 64, false);
    EXPECT_TRUE(c.MouseDown(10, 10));
    const int m = 65 / 2; // 32
    EXPECT_EQ(c.KnobImgTurn(0, m, m), 24);      // level on the left: 90 degrees
    EXPECT_EQ(c.KnobImgTurn(64, m, m), 102);    // level on the right: 270 degrees
    EXPECT_EQ(c.KnobImgTurn(m, 0, m), 63);      // straight above: 180
    EXPECT_EQ(c.KnobImgTurn(m - 1, 60, m), 0);  // in the bottom gap, left: Min
    EXPECT_EQ(c.KnobImgTurn(m + 1, 60, m), 127); // in the bottom gap, right: Max

    c.MouseDrag(0, m);
    c.MouseDrag(0, m); // same value requested again: dropped
    c.MouseDrag(m, m); // the centre: kept
    c.MouseDrag(64, m);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value, 24);
    EXPECT_EQ(sent[1].value, 102);
}

TEST_F(ParameterControlViewTest, CircularDragHoldsItsEndAcrossTheGapUnderTheKnob)
{
    const int m = 65 / 2;
    // From the right side down through the gap to the left side and back: held at the top
    // until the pointer crosses back; and the same from the left, held at the bottom.
    struct Case {
        std::vector<std::pair<int, int>> path;
        std::vector<int> values;
    };
    const Case cases[] = {
        {{{64, m}, {m + 1, 60}, {m - 1, 60}, {0, m}, {m - 1, 60}, {m + 1, 60}, {64, m}}, {102, 127, 102}},
        {{{0, m}, {m - 1, 60}, {m + 1, 60}, {64, m}, {m + 1, 60}, {m - 1, 60}, {0, m}}, {24, 0, 24}},
    };
    for (const Case& k : cases) {
        sent.clear();
        ParameterControlView c = knob();
        echoTo = &c.Value();
        c.Value().SetValue(TestSession(), 64, false);
        ASSERT_TRUE(c.MouseDown(10, 10));
        for (auto [x, y] : k.path)
            c.MouseDrag(x, y);
        std::vector<int> values;
        for (const auto& p : sent)
            values.push_back(p.value);
        EXPECT_EQ(values, k.values);
        echoTo = nullptr;
    }
}

TEST_F(ParameterControlViewTest, LinearDragModes)
{
    struct Case {
        int mode, max, dx, dy, expected;
    };
    const std::vector<Case> cases = {
        {1, 127, 0, -10, 74},  // up raises
        {1, 127, 30, 10, 54},  // horizontal ignored
        {2, 127, 30, 10, 84},  // right raises too
        {1, 5, 0, -29, 3},     // small range: 15 pixels a step
        {1, 5, 0, -30, 4},
        {2, 5, 16, 0, 3},
    };
    for (const Case& k : cases) {
        sent.clear();
        DragMode(k.mode);
        ParameterControlView c = knob(0, k.max);
        c.Value().SetValue(TestSession(), k.max == 127 ? 64 : 2, false);
        c.MouseDown(20, 20);
        c.MouseDrag(20 + k.dx, 20 + k.dy);
        ASSERT_EQ(sent.size(), 1u) << k.mode << " " << k.dx << "," << k.dy;
        EXPECT_EQ(sent[0].value, k.expected) << k.mode << " " << k.dx << "," << k.dy;
    }

    // Counted from the press, not the last event; back at the press point restores DragStartValue.
    sent.clear();
    DragMode(1);
    ParameterControlView c = knob();
    echoTo = &c.Value();
    c.Value().SetValue(TestSession(), 64, false);
    c.MouseDown(20, 20);
    c.MouseDrag(20, 10);
    c.MouseDrag(20, 5);
    c.MouseDrag(20, 20);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].value, 79);
    EXPECT_EQ(sent[2].value, 64);
    // Far beyond the end: clamped to Max.
    c.MouseDrag(20, -500);
    EXPECT_EQ(sent.back().value, 127);

    // Unknown modes do nothing; nor does a drag after release or without press.
    sent.clear();
    DragMode(7);
    c.MouseDrag(20, 0);
    DragMode(1);
    c.MouseUp(20, 0);
    c.MouseDrag(20, 0);
    ParameterControlView fresh = knob();
    fresh.MouseDrag(20, 0);
    EXPECT_TRUE(sent.empty());
}

TEST_F(ParameterControlViewTest, VerticalSliderMaths)
{
    ParameterControlView s = Made(1, "S", 0, 16, 20, 100, 0, 127, ParameterControl::TypeSlider, 0, 0, 0);
    EXPECT_EQ(s.Range(), 2);
    EXPECT_EQ(s.ThumbSize(), 31);
    EXPECT_EQ(s.SliderZone(), 100);
    EXPECT_EQ(s.ThumbPosition(), 64);
    EXPECT_EQ(s.ValueAtY(20), 127 - 4 * 2);
    // Arms the drag but does not take the press.
    EXPECT_FALSE(s.MouseDown(5, 20));
    s.MouseDrag(5, 20);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, 119);
}

} // namespace
