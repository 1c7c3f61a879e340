/*
 * Checks a single SeqTrack without a panel: how values are limited and sent, how presses, drags
 * and the wheel become step values, and where the step pictures lie. A press sets the current step
 * and decides whether a drag may edit; the drag then stays on that step or, in draw mode 1,
 * follows the pointer. Mouse coordinates are relative to the track's corner. Edits reach the
 * shared session as EditRequested signals, which the fixture records.
 */
#include "model/ParameterControl.h"
#include "support/TestEditorViews.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/EditorPrefs.h"
#include "model/EditViews.h"
#include "sequencer/SeqTrack.h"

#include <cmath>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

struct Sent {
    int source, index, kind, nrpn, value;
    bool operator==(const Sent&) const = default;
};

// A track view whose parameter changes are recorded instead of sent.
class TrackFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::disconnect(&TestSession(), &EditSession::EditRequested, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&TestSession(), &EditSession::EditRequested, [this](int source, int index, int kind, int nrpn, int value, bool) {
            sent.push_back({source, index, kind, nrpn, value});
        });
        // Set again before a test starts, since a test may reverse it and TearDown leaves it
        // alone.
        WheelStep(1);
    }
    void TearDown() override
    {
        TestViews().Reset();
    }
    // The scale comes before the bounds because the bounds use the scaled width and height. The
    // corner stays at (137, 2) whatever the scale.
    SeqTrack track(int index, float scale = 1.0f)
    {
        SeqTrack t{TestSession(), TestViews(), [](SeqTrack&, int) {}, index}; // no pictures drawn here
        t.InitializeMe();
        if (scale != 1.0f)
            t.ScaleMe(scale);
        t.SetBounds(137, 2, t.Width(), t.Height());
        return t;
    }
    std::vector<Sent> sent;
    // The session's wheel step (a preference switch).
    static void WheelStep(int64_t step) { TestSession().Prefs().ControlPrefs[0] = step; }
};

// The last parameter is 120 + 48 + 15 = 183. The value 40 + s differs from step to step, so
// mixed-up steps would show.
TEST_F(TrackFixture, EveryStepIsItsParameterAndNrpn)
{
    for (int t = 0; t < 4; ++t) {
        SeqTrack v = track(t);
        for (int s = 0; s < 16; ++s) {
            sent.clear();
            v.SetValue(s, 40 + s, true);
            const int p = 120 + 16 * t + s;
            ASSERT_EQ(sent, (std::vector<Sent>{{1, p, 0, p, 40 + s}})) << "track " << t << " step " << s;
            EXPECT_EQ(v.StepValue(s), 40 + s);
        }
    }
}

// Track 0 reaches 127, tracks 1 to 3 stop at 126, and negative values become 0. The request
// carries the stored value, not the one given.
TEST_F(TrackFixture, ValuesAreClampedToTheTrack)
{
    // track, value given, value stored
    const std::vector<std::tuple<int, int, int>> cases = {
        {0, 130, 127}, {0, 127, 127}, {0, 126, 126}, {0, -5, 0},
        {1, 127, 126}, {2, 127, 126}, {3, 200, 126}, {3, 126, 126}, {2, -1, 0}, {1, 0, 0}, {1, 125, 125},
    };
    for (auto [t, given, stored] : cases) {
        SeqTrack v = track(t);
        sent.clear();
        v.SetValue(4, given, true);
        EXPECT_EQ(v.StepValue(4), stored) << "track " << t << " value " << given;
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value, stored);
    }
    SeqTrack v = track(0);
    sent.clear();
    v.SetValue(16, 5, true); // no such step
    v.SetValue(-1, 5, true);
    EXPECT_TRUE(sent.empty());
}

// Presses lead from the normal value to 126, on track 0 also to 127, and then back to the value
// held before, here 60.
TEST_F(TrackFixture, StepButtonCyclesThroughResetAndOff)
{
    // The button band is the top 15 pixels; step 2 lies between x 56 and 84.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {0, {126, 127, 60, 126, 127, 60}},
        {1, {126, 60, 126, 60}},
        {3, {126, 60}},
    };
    for (const auto& [t, expected] : cases) {
        SeqTrack v = track(t);
        v.SetValue(2, 60, false);
        sent.clear();
        std::vector<int> seen;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(v.MouseDown(70, 5));
            seen.push_back(v.StepValue(2));
        }
        EXPECT_EQ(seen, expected) << "track " << t;
        ASSERT_EQ(sent.size(), expected.size());
        for (size_t i = 0; i < sent.size(); ++i)
            EXPECT_EQ(sent[i], (Sent{1, 120 + 16 * t + 2, 0, 120 + 16 * t + 2, expected[i]}));
    }
}

// With 126 set directly there is no earlier value to return to, so the cycle ends at 0. Track 0
// passes 127 on the way and takes two presses where track 1 takes one.
TEST_F(TrackFixture, ResetArrivedFromOutsideCyclesToZero)
{
    SeqTrack t2 = track(1);
    t2.SetValue(0, 126, false);
    t2.MouseDown(10, 2);
    EXPECT_EQ(t2.StepValue(0), 0);
    SeqTrack t1 = track(0);
    t1.SetValue(0, 126, false);
    t1.MouseDown(10, 2);
    t1.MouseDown(10, 2);
    EXPECT_EQ(t1.StepValue(0), 0);
}

// The value is 143 - y / scale, held within 0 to 125: y 100 gives 43, but at scale 2 it counts as
// 50 and gives 93. A drag therefore cannot reach 126 or 127.
TEST_F(TrackFixture, DragMapsThePointerToAValue)
{
    // At scale 1.
    for (auto [y, v] : std::vector<std::pair<int, int>>{{143, 0}, {18, 125}, {5, 125}, {160, 0}, {100, 43}, {-40, 125}})
        EXPECT_EQ(SeqTrack::DragValue(1.0f, y), v) << "y " << y;
    // The same pointer position on the drawn bar gives the same value at every scale.
    for (float s : {0.5f, 0.8f, 1.0f, 1.5f, 2.0f})
        for (int base : {20, 60, 100, 140})
            EXPECT_EQ(SeqTrack::DragValue(s, int(std::lround(base * double(s)))), SeqTrack::DragValue(1.0f, base))
                << "scale " << s << " y " << base;
    EXPECT_EQ(SeqTrack::DragValue(2.0f, 100), 93);
    EXPECT_EQ(SeqTrack::DragValue(0.8f, 100), 18);
    EXPECT_EQ(SeqTrack::DragValue(0.8f, 80), 43);
}

// After the press only the height counts: y 43 gives 100 and y 200 gives 0, both for parameter 120
// + 32 + 3 = 155.
TEST_F(TrackFixture, SliderDragEditsTheStepOfThePress)
{
    SeqTrack v = track(2);
    v.SetValue(3, 50, false);
    sent.clear();
    EXPECT_TRUE(v.MouseDown(3 * 28 + 10, 100)); // slider press: no change
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(v.StepValue(3), 50);
    v.MouseDrag(3 * 28 + 10, 93); // 50 again: nothing sent
    EXPECT_TRUE(sent.empty());
    v.MouseDrag(400, 43); // left the step sideways: still step 3
    v.MouseDrag(-30, 200);
    EXPECT_EQ(sent, (std::vector<Sent>{{1, 155, 0, 155, 100}, {1, 155, 0, 155, 0}}));
    EXPECT_EQ(v.StepValue(3), 0);
    for (int s = 0; s < 16; ++s) {
        if (s != 3) {
            EXPECT_EQ(v.StepValue(s), 0);
        }
    }
}

// In draw mode 1 the x of a drag picks the step: 40 lies between 28 and 56, so step 1 gets 143 -
// 90 = 53. A position without a step is skipped and does not end the gesture.
TEST_F(TrackFixture, PenDragDrawsAcrossSteps)
{
    SeqTrack v = track(0);
    v.SetDrawMode(1);
    EXPECT_TRUE(v.MouseDown(10, 100));
    sent.clear();
    v.MouseDrag(10, 100);  // step 0 -> 43
    v.MouseDrag(40, 90);   // step 1 -> 53
    v.MouseDrag(56, 80);   // boundary: nothing
    v.MouseDrag(460, 80);  // right of the steps: nothing
    v.MouseDrag(70, 80);   // step 2 -> 63
    EXPECT_EQ(sent, (std::vector<Sent>{{1, 120, 0, 120, 43}, {1, 121, 0, 121, 53}, {1, 122, 0, 122, 63}}));
    EXPECT_EQ(v.CurrentCnt(), 2);
}

TEST_F(TrackFixture, DragsNeedASliderPress)
{
    SeqTrack v = track(0);
    v.MouseDown(10, 5); // the button: cycles, no slider gesture
    sent.clear();
    v.MouseDrag(10, 100);
    EXPECT_TRUE(sent.empty());
    v.SetDrawMode(7); // no such mode
    v.MouseDown(10, 100);
    v.MouseDrag(10, 100);
    EXPECT_TRUE(sent.empty());
}

// A step owns the pixels strictly inside its 28: step 1 is 29 to 55, while 28 and 56 belong to no
// step. The last step ends at 16 * 28 = 448.
TEST_F(TrackFixture, FindIndexHasStrictBounds)
{
    SeqTrack v = track(0);
    const std::vector<std::pair<int, int>> at1 = {{0, -1}, {1, 0}, {27, 0}, {28, -1}, {29, 1}, {56, -1},
                                                  {447, 15}, {448, -1}, {460, -1}, {-5, -1}};
    for (auto [x, i] : at1)
        EXPECT_EQ(v.FindIndex(x), i) << "x " << x;
    v.ScaleMe(1.5f); // steps 42 pixels wide
    for (auto [x, i] : std::vector<std::pair<int, int>>{{41, 0}, {42, -1}, {43, 1}, {671, 15}, {672, -1}})
        EXPECT_EQ(v.FindIndex(x), i) << "x " << x;
    // A press on a boundary finds no step and is refused.
    SeqTrack w = track(1);
    EXPECT_FALSE(w.MouseDown(28, 100));
    EXPECT_EQ(w.CurrentCnt(), -1);
    EXPECT_FALSE(w.MouseDown(450, 5));
    EXPECT_TRUE(sent.empty());
}

// Unlike a drag, the wheel goes past 125 to the special values. The change is the delta times the
// wheel step, limited as in SetValue: on track 1, 125 + 3 becomes 126.
TEST_F(TrackFixture, WheelStepsThroughTheSpecialValues)
{
    SeqTrack t1 = track(0);
    t1.SetValue(5, 125, false);
    sent.clear();
    const int x = 5 * 28 + 14;
    EXPECT_FALSE(t1.MouseWheel(x, 80, 1));
    EXPECT_EQ(t1.StepValue(5), 126);
    t1.MouseWheel(x, 80, 1);
    EXPECT_EQ(t1.StepValue(5), 127);
    t1.MouseWheel(x, 80, 1);
    EXPECT_EQ(t1.StepValue(5), 127);
    EXPECT_EQ(sent.size(), 3u); // the clamped value is still sent
    SeqTrack t2 = track(1);
    t2.SetValue(5, 125, false);
    t2.MouseWheel(x, 80, 3);
    t2.MouseWheel(x, 80, 3);
    EXPECT_EQ(t2.StepValue(5), 126);
    t2.SetValue(5, 0, false);
    sent.clear();
    EXPECT_FALSE(t2.MouseWheel(x, 80, -1));
    EXPECT_EQ(t2.StepValue(5), 0);
    EXPECT_EQ(sent.size(), 1u);
    // A delta of 0 sends nothing, whereas a turn held back at the limit does send.
    t2.MouseWheel(x, 80, 0);
    EXPECT_EQ(sent.size(), 1u);
    WheelStep(-1); // reversed wheel direction
    t2.MouseWheel(x, 80, -1);
    EXPECT_EQ(t2.StepValue(5), 1);
    EXPECT_FALSE(t2.MouseWheel(28, 80, 1));
    EXPECT_EQ(t2.CurrentCnt(), -1);
}

// A call replaces the track's selection instead of adding to it. The reversed run 5 to 2 is empty
// and so clears the flags, and 10 to 20 keeps 10 to 15.
TEST_F(TrackFixture, SelectionHoldsOneRun)
{
    SeqTrack v = track(0);
    v.SelectSliders(3, 7, true);
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ(v.Selected()[size_t(s)], s >= 3 && s <= 7) << s;
    v.SelectSliders(5, 2, true);
    for (bool b : v.Selected())
        EXPECT_FALSE(b);
    v.SelectSliders(10, 20, true); // outside part ignored
    EXPECT_TRUE(v.Selected()[15]);
    EXPECT_FALSE(v.Selected()[9]);
    v.SelectSliders(0, 15, false);
    for (bool b : v.Selected())
        EXPECT_FALSE(b);
}

class Picker : public EditViews::NotePicker {
public:
    void SetTop(int) override {}
    void SetLeft(int) override {}
    void ShowMe(int index) override { shown.push_back(index); }
    void CloseMe() override {}
    std::vector<int> shown;
};

// The picker needs key mode on and a current step, which the press sets. It is shown for the
// step's parameter, 120 + 32 + 4 = 156.
TEST_F(TrackFixture, PianoKeyOpensThePickerForTheCurrentStep)
{
    Picker picker;
    TestViews().NotePickerWindow = [&] { return &picker; };
    SeqTrack v = track(2);
    v.MouseDown(4 * 28 + 5, 100);
    v.PopPianoKey(); // note display off
    EXPECT_TRUE(picker.shown.empty());
    v.SetKeyMode(true);
    v.PopPianoKey();
    EXPECT_EQ(picker.shown, (std::vector<int>{120 + 32 + 4}));
    // A press that found no step leaves no current step: nothing to enter.
    v.MouseDown(28 * 5, 100);
    ASSERT_EQ(v.CurrentCnt(), -1);
    v.PopPianoKey();
    EXPECT_EQ(picker.shown.size(), 1u);
}

// A picture is one pixel narrower than its step and starts 5 in and 3 down from the corner. At
// scale 2 these offsets double, so step 1 starts at 274 + 10 + 56 = 340.
TEST_F(TrackFixture, StepPicturesFollowTheScale)
{
    SeqTrack v = track(0);
    EXPECT_EQ(v.SliderTop(), 5);
    EXPECT_EQ(v.SliderLeft()[0], 142);
    EXPECT_EQ(v.SliderLeft()[15], 562);
    EXPECT_EQ(v.SliderP()[0]->Width, 27);
    EXPECT_EQ(v.SliderP()[0]->Height, 153);
    v.ScaleMe(2.0f);
    v.SetBounds(274, 4, v.Width(), v.Height());
    EXPECT_EQ(v.SliderP()[3]->Width, 54);
    EXPECT_EQ(v.SliderP()[3]->Height, 316 - 10);
    EXPECT_EQ(v.SliderLeft()[1], 274 + 66);
    EXPECT_EQ(v.SliderTop(), 10);
}

} // namespace
