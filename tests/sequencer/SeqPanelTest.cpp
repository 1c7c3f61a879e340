/*
 * Drives a SeqPanel through its public calls and checks what comes out: the calls on its surface,
 * the edit requests of the shared test session and the callbacks of the shared test views.
 * PanelFixture opens the panel before a test body runs, so a test starts at scale 1 and often
 * clears the surface log before the call it measures. Expected numbers follow the base layout, in
 * which a step's parameter is 120 + 16 * track + step, both counted from 0. Session and views
 * outlive a test, so the fixture puts back the preference and the callbacks.
 */
#include "model/RunState.h"
#include "support/TestEditorViews.h"
#include "support/FreshSession.h"
#include "support/TestSession.h"
#include "model/SequencerState.h"
#include "model/EditSession.h"
#include "model/ParameterControl.h"
#include "model/EditViews.h"
#include "edit/ParameterPaths.h"
#include "sequencer/SeqPanel.h"
#include "model/EditorViews.h"
#include "model/EditorPrefs.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "models/KeyboardModel.h"

namespace {

struct Rect {
    int x, y, w, h;
    bool operator==(const Rect&) const = default;
};

// Records what the panel asks of its widget.
class RecordingSurface : public SeqPanelSurface {
public:
    void DrawPicture(const ZeltPicture& p, int x, int y) override { copies.push_back({x, y, p.Width, p.Height}); }
    void PaintBUFF() override { ++composed; }
    void NewBuffer() override { ++buffers; }
    void ReDraw(bool) override { ++wholeRepaints; }
    void ReDrawRect(int x, int y, int w, int h, bool) override { rects.push_back({x, y, w, h}); }
    void SetSize(int w, int h) override { size = {0, 0, w, h}; }
    void ButtonsChanged() override { ++buttonChanges; }
    void PaintStep(SeqTrack& track, int step) override { painted.push_back({track.SeqIndex(), step}); }
    // The drawn knobs: what reaches them.
    void DrawKnob(int k) override { knobs.push_back("draw " + std::to_string(k)); }
    bool KnobMouseDown(int k, int x, int y) override { return Knob("down", k, x, y), true; }
    void KnobMouseDrag(int k, int x, int y) override { Knob("drag", k, x, y); }
    void KnobMouseUp(int k, int x, int y) override { Knob("up", k, x, y); }
    // The delta takes the place of x and y is 0, so a turn of 1 on knob 4 is logged as "wheel 4
    // 1,0".
    bool KnobMouseWheel(int k, int delta) override { return Knob("wheel", k, delta, 0), false; }
    void Knob(const char* what, int k, int x, int y)
    {
        knobs.push_back(std::string(what) + " " + std::to_string(k) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    // Empties the drawing and knob logs but keeps size, composed, buffers and buttonChanges, which
    // go on from construction.
    void clear()
    {
        copies.clear();
        rects.clear();
        knobs.clear();
        painted.clear();
        wholeRepaints = 0;
    }
    std::vector<Rect> copies, rects;
    std::vector<std::string> knobs;
    Rect size{};
    int composed = 0, buffers = 0, wholeRepaints = 0, buttonChanges = 0;
    std::vector<std::pair<int, int>> painted; // (track, step) pictures drawn
};

struct Sent {
    int source, index, kind, nrpn, value;
    bool operator==(const Sent&) const = default;
};

class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSession().Prefs().ControlPrefs[0] = 1; // the wheel step start-up sets
        QObject::disconnect(&TestSession(), &EditSession::EditRequested, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&TestSession(), &EditSession::EditRequested, [this](int source, int index, int kind, int nrpn, int value, bool) {
            sent.push_back({source, index, kind, nrpn, value});
        });
        panel.EventOpen();
    }
    void TearDown() override
    {
        TestSession().Prefs().ControlPrefs[0] = 0;
        // Drops callbacks that refer to locals of the finished test body before a later test could
        // call them.
        TestViews().Reset();
    }
    // Declared before the panel, which is given its address: members are destroyed in reverse
    // order, so the surface outlives the panel.
    RecordingSurface surface;
    SeqPanel panel{TestSession(), TestViews(), &surface};
    std::vector<Sent> sent;
};

TEST_F(PanelFixture, OpensAtItsBaseLayout)
{
    EXPECT_EQ(panel.ScaleWN(), 1.0f);
    EXPECT_EQ(surface.size, (Rect{0, 0, 1150, 670}));
    EXPECT_EQ(surface.buffers, 1);
    EXPECT_EQ(surface.composed, 1);
    // Tracks sit 165 pixels apart and the buttons follow their track: for t = 2 the top is 332 and
    // the buttons are at 412, 432 and 452.
    const int tops[4] = {2, 167, 332, 497};
    for (int t = 0; t < 4; ++t) {
        const SeqTrack* v = panel.SeqC(t);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->SeqIndex(), t);
        EXPECT_EQ(Rect({v->Left(), v->Top(), v->Width(), v->Height()}), (Rect{137, tops[t], 458, 158}));
        const auto& f = panel.FunBut()[size_t(t)];
        const auto& r = panel.ResetBut()[size_t(t)];
        const auto& e = panel.EditBut()[size_t(t)];
        EXPECT_EQ(f.Caption, "Functions");
        EXPECT_EQ(r.Caption, "Reset");
        EXPECT_EQ(e.Caption, "Edit");
        EXPECT_EQ(Rect({f.Left, f.Top, f.Width, f.Height}), (Rect{45, tops[t] + 80, 60, 15}));
        EXPECT_EQ(Rect({r.Left, r.Top, r.Width, r.Height}), (Rect{45, tops[t] + 100, 60, 15}));
        EXPECT_EQ(Rect({e.Left, e.Top, e.Width, e.Height}), (Rect{45, tops[t] + 120, 60, 15}));
        EXPECT_EQ(f.CommandFlag, 300 + t);
        EXPECT_EQ(r.CommandFlag, 400 + t);
        EXPECT_EQ(f.FontSize, 10);
        EXPECT_EQ(f.BackColor, 0x293047u);
        EXPECT_EQ(f.UpFrame, 0x2D8CBAu);
    }
}

// The set drops duplicates, so 12 entries from 4 tracks with 3 buttons show that no two codes are
// equal. Edit codes run 500, 501, 502, and the last track takes EditTrack4Code because 500 + 3
// would be 503.
TEST_F(PanelFixture, EveryTrackButtonHasItsOwnCode)
{
    // The genetics window's 503 must not reach a track's "Edit" button.
    std::set<int> codes;
    for (int t = 0; t < 4; ++t) {
        codes.insert(panel.FunBut()[size_t(t)].CommandFlag);
        codes.insert(panel.ResetBut()[size_t(t)].CommandFlag);
        codes.insert(panel.EditBut()[size_t(t)].CommandFlag);
    }
    EXPECT_EQ(codes.size(), 12u);
    EXPECT_EQ(codes.count(503), 0u);
    EXPECT_EQ(panel.EditBut()[0].CommandFlag, 500);
    EXPECT_EQ(panel.EditBut()[2].CommandFlag, 502);
    EXPECT_EQ(panel.EditBut()[3].CommandFlag, SeqPanel::EditTrack4Code);
}

// The arrays run in knob order: entry 4 says that knob 4 edits parameter 101 through NRPN 91 with
// maximum 250. KnobOf looks up the other way and gives -1 for 103, which no knob edits.
TEST_F(PanelFixture, KnobsOfTheX4)
{
    const int params[8] = {107, 108, 109, 110, 101, 102, 105, 106};
    const int nrpns[8] = {77, 78, 79, 80, 91, 92, 94, 101};
    const int maxima[8] = {47, 48, 47, 48, 250, 12, 4, 1};
    for (int i = 0; i < 8; ++i) {
        const ParameterControl& k = *panel.Knobs()[size_t(i)];
        EXPECT_EQ(k.Index(), params[i]);
        EXPECT_EQ(k.Nrpn(), nrpns[i]);
        EXPECT_EQ(k.Max(), maxima[i]);
        EXPECT_EQ(SeqPanel::KnobOf(params[i]), i);
    }
    EXPECT_EQ(SeqPanel::KnobOf(103), -1);
}

// The panel on a Keyboard's session takes that model's maxima.
TEST(SeqPanelKnobs, KeyboardKnobsHaveTheKeyboardsMaxima)
{
    SeqPanel keyboard{FreshSession(std::make_shared<KeyboardModel>()), TestViews()};
    keyboard.EventOpen();
    // The same knob stops at 4 on the fixture's session, so the maximum has to follow the
    // session's model.
    EXPECT_EQ(keyboard.Knobs()[6]->Max(), 5);
}

// The last two arguments work independently: the third asks for the edit request, the fourth for
// the repaint. So the first call repaints without sending, and the second sends without adding a
// rectangle.
TEST_F(PanelFixture, KnobValueCopiesItsPictureAndSendsOnRequest)
{
    surface.clear();
    panel.ParSetValue(4, 120, false, true);
    EXPECT_EQ(panel.Knobs()[4]->CurrentValue(), 120);
    EXPECT_EQ(surface.knobs, std::vector<std::string>{"draw 4"});
    EXPECT_EQ(surface.rects, (std::vector<Rect>{{734, 17, 65, 64}}));
    EXPECT_TRUE(sent.empty());
    panel.ParSetValue(4, 120, true, false);
    EXPECT_EQ(sent, (std::vector<Sent>{{1, 101, 91, 91, 120}}));
    EXPECT_EQ(surface.rects.size(), 1u);
}

// The index counts 16 steps per track: 47 = 2 * 16 + 15 is the last step of track 2. 64 and -1 lie
// just outside and must neither draw nor send.
TEST_F(PanelFixture, StepIndexChoosesTrackAndStep)
{
    const std::vector<std::tuple<int, int, int>> cases = {{0, 0, 0}, {15, 0, 15}, {16, 1, 0}, {47, 2, 15}, {63, 3, 15}};
    int value = 10;
    for (auto [index, t, s] : cases) {
        surface.clear();
        panel.SeqSetValue(index, ++value, false, true);
        EXPECT_EQ(panel.SeqC(t)->StepValue(s), value) << index;
        const SeqTrack& v = *panel.SeqC(t);
        const Rect r{v.SliderLeft()[size_t(s)], v.SliderTop(), 27, 153};
        EXPECT_EQ(surface.copies, (std::vector<Rect>{r})) << index;
        EXPECT_EQ(surface.rects, (std::vector<Rect>{r})) << index;
        EXPECT_EQ(surface.painted, (std::vector<std::pair<int, int>>{{t, s}})) << index;
    }
    // 137 + 5 + 15 * 28 = 562 and 497 + 3 = 500: the pictures start 5 pixels in and 3 down from
    // the track's corner.
    EXPECT_EQ(panel.SeqC(3)->SliderLeft()[15], 562);
    EXPECT_EQ(panel.SeqC(3)->SliderTop(), 500);
    surface.clear();
    panel.SeqSetValue(64, 5, true, true);
    panel.SeqSetValue(-1, 5, true, true);
    EXPECT_TRUE(surface.copies.empty());
    EXPECT_TRUE(surface.rects.empty());
    EXPECT_TRUE(sent.empty());
    // Without redraw the buffer still gets the picture.
    panel.SeqSetValue(20, 127, true, false);
    EXPECT_EQ(surface.copies.size(), 1u);
    EXPECT_TRUE(surface.rects.empty());
    // Index 20 is step 4 of track 1, whose values stop at 126, so 127 is lowered before it is
    // stored and sent as parameter 140.
    EXPECT_EQ(panel.SeqC(1)->StepValue(4), 126);
    EXPECT_EQ(sent, (std::vector<Sent>{{1, 140, 0, 140, 126}}));
}

TEST_F(PanelFixture, RefreshSeqRepaintsOneTrack)
{
    surface.clear();
    panel.RefreshSeq(3);
    panel.RefreshSeq(4);
    panel.RefreshSeq(-1);
    EXPECT_EQ(surface.rects, (std::vector<Rect>{{137, 497, 458, 158}}));
    // Its 16 step pictures go into the buffer first: the repaint shows the buffer, and a
    // destination change re-renders the steps in the track alone.
    const SeqTrack& v = *panel.SeqC(3);
    // Must stop the test on failure, because the loop below indexes copies and would read past a
    // shorter vector.
    ASSERT_EQ(surface.copies.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(surface.copies[size_t(i)], (Rect{v.SliderLeft()[size_t(i)], v.SliderTop(), v.SliderP()[size_t(i)]->Width,
                                                   v.SliderP()[size_t(i)]->Height}))
            << i;
}

// Codes 0 to 7 are knobs, 1000 + t is the step area of track t, 1010 + t its note area and -1 no
// target. Pixels on an edge miss: track 0 runs from x 137 to 595, so 138 and 594 hit while 137 and
// 595 do not. At y 160 the step area has ended and the note area has not begun.
TEST_F(PanelFixture, HitTestsHaveStrictBounds)
{
    const std::vector<std::tuple<int, int, int>> cases = {
        {137, 80, -1}, {595, 80, -1}, {138, 80, 1000}, {594, 80, 1000}, {300, 2, -1}, {300, 3, 1000},
        {300, 163, 1010}, {300, 160, -1}, {300, 166, -1}, {300, 200, 1001}, {300, 328, 1011},
        {300, 400, 1002}, {300, 493, 1012}, {300, 600, 1003}, {300, 658, 1013}, {300, 661, -1},
        {20, 50, 0}, {16, 50, -1}, {20, 220, 1}, {20, 380, 2}, {20, 540, 3},
        {750, 50, 4}, {650, 130, 5}, {650, 90, 6}, {650, 60, 7}, {1000, 300, -1},
    };
    for (auto [x, y, code] : cases)
        EXPECT_EQ(panel.FindControl(x, y), code) << x << "," << y;
    panel.ScaleMe(2.0f);
    // The edges scale too: 161 is just past the doubled top area of 160 / 2 = 80 and hits, while
    // 320 and 332 are the doubled edges 160 and 166 and miss.
    EXPECT_EQ(panel.FindControl(600, 161), 1000);
    EXPECT_EQ(panel.FindControl(600, 325), 1010);
    EXPECT_EQ(panel.FindControl(600, 320), -1);
    EXPECT_EQ(panel.FindControl(600, 332), -1);
}

// The result is a row from 1 to 4, or -1. Rows differ in width: x 700 is inside row 1 but outside
// row 2. At scale 1.5, (900, 300) is (600, 200) of the base layout and so in row 2.
TEST_F(PanelFixture, PopUpRows)
{
    const std::vector<std::tuple<int, int, int>> cases = {
        {8, 2, 1}, {7, 50, -1}, {808, 100, 1}, {809, 100, -1}, {700, 200, -1}, {618, 200, 2},
        {300, 400, 3}, {300, 650, 4}, {300, 651, -1}, {300, 160, -1},
    };
    for (auto [x, y, row] : cases)
        EXPECT_EQ(panel.FindFlash(x, y), row) << x << "," << y;
    panel.ScaleMe(1.5f);
    EXPECT_EQ(panel.FindFlash(900, 300), 2);
}

TEST_F(PanelFixture, MouseGoesToThePressedTarget)
{
    TestSession().Sequencer().GrMode = 0;
    surface.clear();
    // A press on step 2 of track 2's slider, a drag that leaves the panel.
    EXPECT_TRUE(panel.EventMouseDown(137 + 2 * 28 + 10, 167 + 100, false));
    EXPECT_EQ(panel.CurControl(), 1001);
    // Inside the track y is 43, which maps to 143 - 43 = 100. The x has left the panel, but the
    // press fixed the step, so the value goes to parameter 120 + 16 + 2 = 138.
    panel.EventMouseDrag(-50, 167 + 43);
    EXPECT_EQ(sent, (std::vector<Sent>{{1, 138, 0, 138, 100}}));
    panel.EventMouseUp(-50, 167 + 43);
    // A press outside every target is refused and keeps the target.
    EXPECT_FALSE(panel.EventMouseDown(1000, 600, false));
    EXPECT_EQ(panel.CurControl(), 1001);
    // A contextual click opens the pop-up of the row and touches nothing else.
    std::vector<int> flashed;
    int filled = 0;
    TestViews().TrackPopupWindow_ShowMe = [&](int n) { flashed.push_back(n); };
    TestViews().Display_FlashSQ = [&] { ++filled; };
    // (700, 100) lies in row 1 and runs both callbacks once; (700, 300) lies in no row and runs
    // neither. Both clicks return false.
    EXPECT_FALSE(panel.EventMouseDown(700, 100, true));
    EXPECT_FALSE(panel.EventMouseDown(700, 300, true));
    EXPECT_EQ(flashed, (std::vector<int>{1}));
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(panel.CurControl(), 1001);
}

// The knobs' mouse goes to the drawn knob, in its own coordinates at the panel's scale.
TEST_F(PanelFixture, KnobPressDragAndReleaseGoToTheKnob)
{
    panel.ScaleMe(1.5f);
    surface.clear();
    const ParameterControl::Place tempo = panel.KnobPlace(4); // (1101, 25) at 1.5
    // The panel subtracts the knob's scaled corner, 734 * 1.5 = 1101 and 17 * 1.5 cut to 25. The
    // drag and release lie above the knob, hence y -30, and still reach it because the press chose
    // the target.
    EXPECT_TRUE(panel.EventMouseDown(tempo.Left + 10, tempo.Top + 20, false));
    EXPECT_EQ(panel.CurControl(), 4);
    panel.EventMouseDrag(tempo.Left + 12, tempo.Top - 30);
    panel.EventMouseUp(tempo.Left + 12, tempo.Top - 30);
    EXPECT_EQ(surface.knobs, (std::vector<std::string>{"down 4 10,20", "drag 4 12,-30", "up 4 12,-30"}));
}

// Key mode and two presses are needed: the first press makes step 5 of the last track current, the
// second takes the note area as target. The release then opens the picker for parameter 120 + 48 +
// 5 = 173.
TEST_F(PanelFixture, NoteAreaReleaseOpensThePicker)
{
    struct Picker : EditViews::NotePicker {
        void SetTop(int) override {}
        void SetLeft(int) override {}
        void ShowMe(int index) override { shown.push_back(index); }
        void CloseMe() override {}
        std::vector<int> shown;
    } picker;
    TestViews().NotePickerWindow = [&] { return &picker; };
    panel.SeqC(3)->SetKeyMode(true);
    panel.EventMouseDown(137 + 5 * 28 + 5, 497 + 100, false); // step 5 of track 4
    panel.EventMouseUp(137 + 5 * 28 + 5, 497 + 100);
    EXPECT_TRUE(panel.EventMouseDown(400, 658, false)); // note area of track 4
    EXPECT_EQ(panel.CurControl(), 1013);
    panel.EventMouseDrag(10, 10);
    panel.EventMouseUp(1000, 10); // anywhere
    EXPECT_EQ(picker.shown, (std::vector<int>{120 + 48 + 5}));
    EXPECT_TRUE(sent.empty());
}

// The wheel call's own coordinates are ignored in favour of the last EventMouseMove, so (300, 80)
// sends nothing at first although it lies on track 0.
TEST_F(PanelFixture, WheelActsWhereTheMouseLastMoved)
{
    EXPECT_FALSE(panel.EventMouseWheel(300, 80, 0, 1)); // no move yet: (0, 0)
    EXPECT_TRUE(sent.empty());
    panel.EventMouseMove(137 + 28 + 10, 80);
    EXPECT_FALSE(panel.EventMouseWheel(0, 0, 0, 1));
    EXPECT_EQ(sent, (std::vector<Sent>{{1, 121, 0, 121, 1}}));
    panel.EventMouseMove(300, 163); // note area
    EXPECT_FALSE(panel.EventMouseWheel(0, 0, 0, 1));
    EXPECT_EQ(sent.size(), 1u);
    panel.EventMouseMove(750, 50); // tempo
    EXPECT_FALSE(panel.EventMouseWheel(0, 0, 0, 1));
    EXPECT_EQ(surface.knobs.back(), "wheel 4 1,0");
}

// Scaled numbers are cut, not rounded: 137 * 1.5 = 205.5 becomes 205 and 15 * 1.5 = 22.5 becomes
// 22. Setting the scale already in use must not repaint.
TEST_F(PanelFixture, ScalingRelaysTheWholePanel)
{
    surface.clear();
    panel.ScaleMe(1.0f);
    EXPECT_EQ(surface.wholeRepaints, 0);
    panel.ScaleMe(1.5f);
    EXPECT_EQ(surface.wholeRepaints, 1);
    const SeqTrack& t1 = *panel.SeqC(0);
    EXPECT_EQ(Rect({t1.Left(), t1.Top(), t1.Width(), t1.Height()}), (Rect{205, 3, 687, 237}));
    EXPECT_EQ(panel.SeqC(3)->Top(), 745);
    const auto& f = panel.FunBut()[0];
    EXPECT_EQ(Rect({f.Left, f.Top, f.Width, f.Height}), (Rect{67, 123, 90, 22}));
    EXPECT_EQ(f.FontSize, 15);
    EXPECT_EQ(panel.ResetBut()[0].Top, 153);
    EXPECT_EQ(panel.EditBut()[0].Top, 183);
    EXPECT_EQ(panel.KnobPlace(4).Left, int(1.5f * 734));
    EXPECT_EQ(panel.SeqC(1)->ScaleWN(), 1.5f);
}

// A call copies the 16 step pictures of a touched track and asks for one whole repaint. Selecting
// in track 2 leaves track 0's run alone, while track -1 means all four tracks, 64 copies.
TEST_F(PanelFixture, SelectionCopiesTheTouchedTracks)
{
    surface.clear();
    panel.SelectSteps(0, 3, 7, true);
    EXPECT_EQ(surface.copies.size(), 16u);
    EXPECT_EQ(surface.wholeRepaints, 1);
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ(panel.SeqC(0)->Selected()[size_t(s)], s >= 3 && s <= 7);
    panel.SelectSteps(2, 0, 4, true);
    EXPECT_TRUE(panel.SeqC(0)->Selected()[3]);
    EXPECT_TRUE(panel.SeqC(2)->Selected()[4]);
    surface.clear();
    panel.SelectSteps(-1, 0, 15, false);
    EXPECT_EQ(surface.copies.size(), 64u);
    for (int t = 0; t < 4; ++t)
        for (bool b : panel.SeqC(t)->Selected())
            EXPECT_FALSE(b);
    surface.clear();
    panel.SelectSteps(4, 0, 15, true);
    panel.SelectSteps(-2, 0, 15, true);
    EXPECT_TRUE(surface.copies.empty());
    // Tracks 4 and -2 do not exist, so nothing is copied, yet both calls still ask for a whole
    // repaint.
    EXPECT_EQ(surface.wholeRepaints, 2);
}

// CloseMe on pop reaches the panel that EditorWindow_SQ returns, so two panels on the same session
// are needed to see the selection go.
TEST_F(PanelFixture, CloseMeClearsTheMainPanelsSelection)
{
    SeqPanel pop{TestSession(), TestViews()};
    pop.EventOpen();
    TestViews().EditorWindow_SQ = [&] { return &panel; };
    panel.SelectSteps(1, 2, 9, true);
    int hidden = 0;
    TestViews().HideSeqFunWindow = [&] { ++hidden; };
    pop.CloseMe();
    for (bool b : panel.SeqC(1)->Selected())
        EXPECT_FALSE(b);
    // Whether the functions window is up to be hidden is its owner's answer.
    EXPECT_EQ(hidden, 1);
}

// The menu's answer goes to the shared session and to the four tracks; -1 leaves the mode as it
// was. The last answer, 0, also puts GrMode back for later tests.
TEST_F(PanelFixture, DrawModeMenuSetsAllFourTracks)
{
    int answer = 1;
    TestViews().PenMode = [&](int, int) { return answer; };
    panel.SelectPenMode(10, 10);
    EXPECT_EQ(TestSession().Sequencer().GrMode, 1);
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(panel.SeqC(t)->DrawMode(), 1);
    answer = -1; // dismissed
    panel.SelectPenMode(10, 10);
    EXPECT_EQ(panel.SeqC(0)->DrawMode(), 1);
    answer = 0;
    panel.SelectPenMode(10, 10);
    EXPECT_EQ(panel.SeqC(3)->DrawMode(), 0);
    EXPECT_EQ(TestSession().Sequencer().GrMode, 0);
}

} // namespace
