#include "model/GeneratorResults.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/ParameterControl.h"
#include "model/EditorPrefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

namespace {

struct SentParam {
    int source, index, kind, nrpn, value;
    bool flag;
    bool operator==(const SentParam&) const = default;
};

// Records what reaches the send path; can answer like the real one by calling setValue back.
class ParameterControlTest : public ::testing::Test {
protected:
    std::vector<SentParam> sent;
    int wheelStep = 1;
    int dragMode = 0;
    ParameterControl* echoTo = nullptr;

    void SetUp() override
    {
        QObject::disconnect(&TestSession(), &EditSession::EditRequested, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&TestSession(), &EditSession::EditRequested, [this](int s, int i, int k, int n, int v, bool f) {
            sent.push_back({s, i, k, n, v, f});
            if (echoTo && s == 1)
                echoTo->setValue(TestSession(), v, false);
        });
        ParameterControl::PrefControlHook = [this](int e) { return e == 0 ? wheelStep : dragMode; };
        ParameterControl::ValueTextHook = [](int kind, int v) { return "k" + std::to_string(kind) + ":" + std::to_string(v); };
    }
    void TearDown() override
    {
        ParameterControl::PrefControlHook = nullptr;
        ParameterControl::ValueTextHook = nullptr;
    }

    static ParameterControl knob(int min = 0, int max = 127)
    {
        ParameterControl c;
        c.InitializeMe(0, "Osc 1 Freq", 20, 42, 65, 64, min, max, ParameterControl::TypeKnob, 0, 0, 0);
        c.NRPN = 0;
        return c;
    }
};

TEST_F(ParameterControlTest, KnobFrameForValue)
{
    ParameterControl c = knob();
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 0}, {63, 29}, {126, 58}, {127, 59}};
    for (auto [v, frame] : cases)
        EXPECT_EQ(c.GetValueK(v), frame) << "value " << v;

    ParameterControl tempo = knob(30, 250);
    EXPECT_EQ(tempo.GetValueK(30), 0);
    EXPECT_EQ(tempo.GetValueK(250), 59);
}

TEST_F(ParameterControlTest, DefinitionAndScaling)
{
    ParameterControl c = knob();
    EXPECT_EQ(c.Top, 26);
    EXPECT_FLOAT_EQ(c.mTop, 26.0f);
    EXPECT_EQ(c.xValue, 0);
    EXPECT_EQ(c.Range, 127);
    EXPECT_EQ(c.LedType, 1);
    ASSERT_TRUE(c.ImageX);
    EXPECT_EQ(c.ImageX->Width, 65);
    EXPECT_EQ(c.ImageX->Height, 64);

    c.ScaleMe(1.5f);
    EXPECT_EQ(c.Left, 30);
    EXPECT_EQ(c.Top, 39);
    EXPECT_EQ(c.Width, 97);
    EXPECT_EQ(c.Height, 96);
    EXPECT_EQ(c.ImageX->Width, 97);

    c.ScaleMe(0.01f); // width truncates to 0: a 1 x 1 picture
    EXPECT_EQ(c.Width, 0);
    EXPECT_EQ(c.ImageX->Width, 1);
    EXPECT_EQ(c.ImageX->Height, 1);

    ParameterControl d;
    d.InitializePAR(130, "Seq 1 Step 11", 0, 127, 16);
    EXPECT_EQ(d.xValue, -1);
    EXPECT_EQ(d.Group, 16);
    EXPECT_FALSE(d.ImageX);
    EXPECT_EQ(d.CntType, 0);
}

TEST_F(ParameterControlTest, SetValueClampsButNamesTheValueGiven)
{
    ParameterControl c = knob();
    c.setValue(TestSession(), 130, false);
    EXPECT_EQ(c.xValue, 127);
    EXPECT_EQ(c.KnobIndex, 59);
    EXPECT_EQ(c.xCaption, "k0:130");
    EXPECT_TRUE(sent.empty());

    c.NRPN = 5;
    c.setValue(TestSession(), -4, true);
    EXPECT_EQ(c.xValue, 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (SentParam{1, 0, 0, 5, -4, true}));
}

TEST_F(ParameterControlTest, WheelStepsDirectionAndClamping)
{
    ParameterControl c = knob();
    c.setValue(TestSession(), 64, false);
    c.MouseWheel(TestSession(), ParameterControl::WheelDeltaFromQt(-120)); // scrolling down in Qt
    c.MouseWheel(TestSession(), ParameterControl::WheelDeltaFromQt(120));
    c.MouseWheel(TestSession(), 0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value, 65);
    EXPECT_EQ(sent[1].value, 63);
    EXPECT_FALSE(c.MouseWheel(TestSession(), 3));

    wheelStep = -1; // "Scroll Up to Increase values"
    sent.clear();
    c.MouseWheel(TestSession(), -1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, 65);

    // At the ends the request is limited, equals the value and is dropped.
    sent.clear();
    wheelStep = 1;
    c.setValue(TestSession(), 127, false);
    c.MouseWheel(TestSession(), 1);
    c.setValue(TestSession(), 0, false);
    c.MouseWheel(TestSession(), -1);
    EXPECT_TRUE(sent.empty());
}

// With nothing standing in, the knobs follow the editor preferences themselves, read at
// every event, so a change made in the preferences window applies at the next notch or drag.
TEST_F(ParameterControlTest, PreferencesReachWheelAndDrag)
{
    const auto saved = EditorPrefs::Of(TestSession()).Pref_Control;
    ParameterControl::PrefControlHook = nullptr;
    ParameterControl c = knob();
    c.setValue(TestSession(), 64, false);

    EditorPrefs::Of(TestSession()).Pref_Control[0] = 1;
    c.MouseWheel(TestSession(), 1);
    EditorPrefs::Of(TestSession()).Pref_Control[0] = -1;
    c.MouseWheel(TestSession(), 1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value, 65);
    EXPECT_EQ(sent[1].value, 63);

    // Drag mode 1 (vertical): 10 pixels up is 10 steps; mode 0 would take the angle instead.
    sent.clear();
    EditorPrefs::Of(TestSession()).Pref_Control[1] = 1;
    c.MouseDown(TestSession(), 20, 20);
    c.MouseDrag(TestSession(), 40, 10);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, 74);
    c.MouseUp(TestSession(), 40, 10);

    // Any number the file may hold: no overflow, the request is limited as usual.
    sent.clear();
    EditorPrefs::Of(TestSession()).Pref_Control[0] = std::numeric_limits<int64_t>::max();
    c.MouseWheel(TestSession(), 1);
    EditorPrefs::Of(TestSession()).Pref_Control[0] = std::numeric_limits<int64_t>::min();
    c.MouseWheel(TestSession(), 1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value, 127);
    EXPECT_EQ(sent[1].value, 0);
    EditorPrefs::Of(TestSession()).Pref_Control = saved;
}

TEST_F(ParameterControlTest, WheelOverSwitchAndHiddenControl)
{
    ParameterControl sw;
    sw.InitializeMe(12, "Sync Osc 2->1", 125, 22, 105, 16, 0, 1, ParameterControl::TypeSwitch, 10, 0, 2);
    echoTo = &sw;
    sw.MouseWheel(TestSession(), 1);
    sw.MouseWheel(TestSession(), 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, 1);
    EXPECT_EQ(sw.xValue, 1);

    ParameterControl hidden;
    hidden.InitializeMe(40, "Pan Spread", 0, 16, 10, 10, 0, 127, ParameterControl::TypeHidden, 0, 0, 0);
    sent.clear();
    EXPECT_FALSE(hidden.MouseDown(TestSession(), 5, 5));
    EXPECT_TRUE(sent.empty());
    hidden.MouseWheel(TestSession(), 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].index, 40);
}

TEST_F(ParameterControlTest, ValueListPressAndMenuRequest)
{
    ParameterControl l;
    l.InitializeMe(13, "Glide Mode", 395, 43, 100, 32, 0, 3, ParameterControl::TypeList, 11, 120, 2);
    l.NRPN = 13;
    l.setValue(TestSession(), 2, false);
    // A press below the label box is not taken.
    EXPECT_FALSE(l.MouseDown(TestSession(), 10, 18));
    l.MouseUp(TestSession(), 10, 5);
    EXPECT_TRUE(sent.empty());
    // Press inside, release below: no menu.
    EXPECT_TRUE(l.MouseDown(TestSession(), 10, 17));
    l.MouseUp(TestSession(), 10, 18);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(l.DownOn);
    // Press and release inside: a menu request with Max as its value.
    EXPECT_TRUE(l.MouseDown(TestSession(), 10, 2));
    l.MouseUp(TestSession(), 50, 17);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (SentParam{99, 13, 11, 13, 3, true}));

    // Scaled: the label box is 18 s high.
    sent.clear();
    l.ScaleMe(2.0f);
    EXPECT_TRUE(l.MouseDown(TestSession(), 10, 35));
    l.MouseUp(TestSession(), 10, 35);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(ParameterControlTest, SwitchAndLedToggleAreas)
{
    ParameterControl sw;
    sw.InitializeMe(12, "Sync", 125, 22, 105, 16, 0, 1, ParameterControl::TypeSwitch, 10, 0, 2);
    EXPECT_FALSE(sw.MouseDown(TestSession(), 25, 5));
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(sw.MouseDown(TestSession(), 24, 5));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, 1);

    ParameterControl led;
    led.InitializeMe(4, "Keyboard", 345, 72, 65, 32, 0, 1, ParameterControl::TypeLed, 4, 0, 0);
    led.setValue(TestSession(), 2, false); // clamped to 1: a toggle goes to 0
    for (int x : {22, 43})
        led.MouseDown(TestSession(), x, 5);
    sent.clear();
    for (int x : {22, 43})
        led.MouseDown(TestSession(), x, 5);
    EXPECT_TRUE(sent.empty());
    for (int x : {23, 42})
        led.MouseDown(TestSession(), x, 5);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value, 0);
}

TEST_F(ParameterControlTest, CircularDrag)
{
    ParameterControl c = knob();
    c.setValue(TestSession(), 64, false);
    EXPECT_TRUE(c.MouseDown(TestSession(), 10, 10));
    const int m = 65 / 2; // 32
    EXPECT_EQ(c.KnobImgTurn(0, m, m), 24);      // level on the left: 90 degrees
    EXPECT_EQ(c.KnobImgTurn(64, m, m), 102);    // level on the right: 270 degrees
    EXPECT_EQ(c.KnobImgTurn(m, 0, m), 63);      // straight above: 180
    EXPECT_EQ(c.KnobImgTurn(m - 1, 60, m), 0);  // in the bottom gap, left: Min
    EXPECT_EQ(c.KnobImgTurn(m + 1, 60, m), 127); // in the bottom gap, right: Max

    c.MouseDrag(TestSession(), 0, m);
    c.MouseDrag(TestSession(), 0, m); // same value requested again: dropped
    c.MouseDrag(TestSession(), m, m); // the centre: kept
    c.MouseDrag(TestSession(), 64, m);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value, 24);
    EXPECT_EQ(sent[1].value, 102);
}

TEST_F(ParameterControlTest, CircularDragHoldsItsEndAcrossTheGapUnderTheKnob)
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
        ParameterControl c = knob();
        echoTo = &c;
        c.setValue(TestSession(), 64, false);
        ASSERT_TRUE(c.MouseDown(TestSession(), 10, 10));
        for (auto [x, y] : k.path)
            c.MouseDrag(TestSession(), x, y);
        std::vector<int> values;
        for (const auto& p : sent)
            values.push_back(p.value);
        EXPECT_EQ(values, k.values);
        echoTo = nullptr;
    }
}

TEST_F(ParameterControlTest, LinearDragModes)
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
        dragMode = k.mode;
        ParameterControl c = knob(0, k.max);
        c.setValue(TestSession(), k.max == 127 ? 64 : 2, false);
        c.MouseDown(TestSession(), 20, 20);
        c.MouseDrag(TestSession(), 20 + k.dx, 20 + k.dy);
        ASSERT_EQ(sent.size(), 1u) << k.mode << " " << k.dx << "," << k.dy;
        EXPECT_EQ(sent[0].value, k.expected) << k.mode << " " << k.dx << "," << k.dy;
    }

    // Counted from the press, not the last event; back at the press point restores bValue.
    sent.clear();
    dragMode = 1;
    ParameterControl c = knob();
    echoTo = &c;
    c.setValue(TestSession(), 64, false);
    c.MouseDown(TestSession(), 20, 20);
    c.MouseDrag(TestSession(), 20, 10);
    c.MouseDrag(TestSession(), 20, 5);
    c.MouseDrag(TestSession(), 20, 20);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].value, 79);
    EXPECT_EQ(sent[2].value, 64);
    // Far beyond the end: clamped to Max.
    c.MouseDrag(TestSession(), 20, -500);
    EXPECT_EQ(sent.back().value, 127);

    // Unknown modes do nothing; nor does a drag after release or without press.
    sent.clear();
    dragMode = 7;
    c.MouseDrag(TestSession(), 20, 0);
    dragMode = 1;
    c.MouseUp(TestSession(), 20, 0);
    c.MouseDrag(TestSession(), 20, 0);
    ParameterControl fresh = knob();
    fresh.MouseDrag(TestSession(), 20, 0);
    EXPECT_TRUE(sent.empty());
}

TEST_F(ParameterControlTest, SendChangeOnlyWhenDifferent)
{
    ParameterControl c = knob();
    c.setValue(TestSession(), 10, false);
    c.chValue = 10;
    c.SendChange(TestSession());
    EXPECT_TRUE(sent.empty());
    c.chValue = 500;
    c.SendChange(TestSession());
    EXPECT_EQ(c.chValue, 127);
    ASSERT_EQ(sent.size(), 1u);
    // The control waits for the send path to show the value.
    EXPECT_EQ(c.xValue, 10);
}

TEST_F(ParameterControlTest, ValueChangedRepaintsOnlyOnChange)
{
    int cnt = 0, cap = 0;
    ParameterControl::PaintCntHook = [&](ParameterControl&) { ++cnt; };
    ParameterControl::PaintCapHook = [&](ParameterControl&) { ++cap; };
    ParameterControl c = knob();
    c.ValueChanged(0, "zero");
    EXPECT_EQ(cnt, 0);
    c.ValueChanged(200, "two hundred");
    EXPECT_EQ(c.xValue, 127);
    EXPECT_EQ(c.KnobIndex, 59);
    EXPECT_EQ(c.xCaption, "two hundred");
    EXPECT_EQ(cnt, 1);
    EXPECT_EQ(cap, 0);
    c.ValueChanging(3, "three");
    EXPECT_EQ(c.xValue, 3);
    EXPECT_EQ(cnt, 1);
    ParameterControl::PaintCntHook = nullptr;
    ParameterControl::PaintCapHook = nullptr;
}

TEST_F(ParameterControlTest, VerticalSliderMaths)
{
    ParameterControl s;
    s.InitializeMe(1, "S", 0, 16, 20, 100, 0, 127, ParameterControl::TypeSlider, 0, 0, 0);
    EXPECT_EQ(s.Range, 2);
    EXPECT_EQ(s.THUMBSize, 31);
    EXPECT_EQ(s.SliderZone, 100);
    EXPECT_EQ(s.ThumbPosition, 64);
    EXPECT_EQ(s.GetValueV(20), 127 - 4 * 2);
    // Arms the drag but does not take the press.
    EXPECT_FALSE(s.MouseDown(TestSession(), 5, 20));
    s.MouseDrag(TestSession(), 5, 20);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, 119);
}

TEST(ModuleGenSupport, FormatPrg)
{
    EXPECT_EQ(GeneratorResults::FormatPrg(0, 0), "A: 001");
    EXPECT_EQ(GeneratorResults::FormatPrg(1, 4), "B: 005");
    EXPECT_EQ(GeneratorResults::FormatPrg(3, 127), "D: 128");
    EXPECT_EQ(GeneratorResults::FormatPrg(5, 6), "7");
    EXPECT_EQ(GeneratorResults::FormatPrg(-1, 99), "100");
}

} // namespace
