/*
 * Checks that showing a program fills the editor's views from the program's bytes and sends
 * nothing. The Display fixture installs callbacks in TestViews(); ProgramDisplay asks them for
 * each view and gets fakes that record what they are given. While views are filled the session's
 * Quiet() has to be 1, and afterwards it must hold the caller's value again, even when a view
 * lookup throws. Callbacks and Quiet() must therefore be set before the display call. One test
 * puts the real front panel in place of a fake, and the last ones repeat the checks for the
 * Desktop model, whose bytes lie elsewhere.
 */
#include "support/FakeEditorCommands.h"
#include "support/FreshSession.h"
#include "edit/PanelFixture.h"
#include "support/TestCommands.h"
#include "support/TestProgramHooks.h"
#include "support/TestEditorViews.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "midi/PortSetup.h"
#include "sequencer/SeqPanel.h"
#include "model/EditorViews.h"
#include "edit/ProgramDisplay.h"
#include "controls/view/ParameterControlViews.h"
#include "edit/view/FrontPanel.h"
#include <QtWidgets/QLabel>
#include <map>
#include <stdexcept>
#include "support/TestModels.h"
#include "models/DesktopModel.h"

namespace {

// Keeps the last value of each stage. A stage that was never set is missing from the map, so
// reading it with at() throws and fails the test instead of passing as 0.
class FakeGraph : public EditViews::EnvelopeGraph {
public:
    void SetValue(int stage, int value) override { stages[stage] = value; }
    std::map<int, int> stages;
};

// A program panel that records what it is given and whether sending was off meanwhile.
class FakePanel : public EditViews::ProgramPanel {
public:
    // The expectations sit inside the call so that each single call is checked. Values are keyed
    // by control, so the size of the map counts distinct controls, not calls.
    void ParSetValue(int index, int value, bool send, bool redraw) override
    {
        values[index] = value;
        EXPECT_FALSE(send);
        EXPECT_FALSE(redraw);
        quiet = quiet && TestSession().Quiet() == 1;
    }
    // The order filter, amp, third is the order of the rows in the tests' byte tables.
    EditViews::EnvelopeGraph* FilterEnvelope() override { return &env[0]; }
    EditViews::EnvelopeGraph* AmpEnvelope() override { return &env[1]; }
    EditViews::EnvelopeGraph* ThirdEnvelope() override { return &env[2]; }
    void SetLabels(const std::string& n, const std::string& c, const std::string& num) override
    {
        name = n;
        category = c;
        number = num;
    }
    std::map<int, int> values;
    FakeGraph env[3];
    std::string name, category, number;
    // Latches: one call made while Quiet() is not 1 turns it false for good. It also stays true
    // when nothing was called, so tests check the recorded values as well.
    bool quiet = true;
};

class FakeTrack : public EditViews::TrackView {
public:
    bool KeyMode() const override { return key; }
    void SetKeyMode(bool on) override { key = on; }
    std::array<int, 16> XValue() const override { return {}; }
    void SetValueS(const std::array<int, 16>&, bool) override {}
    // Starts true, so a track whose destination is no pitch passes only if the display really
    // clears the mode.
    bool key = true;
};

class FakeSequencer : public EditViews::SequencerPanel {
public:
    void ScaleMe(float) override {}
    void CloseMe() override {}
    void SelectPenMode(int, int) override {}
    // A knob is redrawn as it is set, whereas the steps below are set without redrawing and shown
    // by one ReDraw() of the panel.
    void ParSetValue(int knob, int value, bool send, bool redraw) override
    {
        knobs[knob] = value;
        EXPECT_FALSE(send);
        EXPECT_TRUE(redraw);
        // The key mode of a track is set before its destination knob.
        if (knob < 4)
            keyBeforeKnob = keyBeforeKnob && tracks[knob].key == (value >= 1 && value <= 3);
    }
    // Steps run through all four tracks, 16 each: step 16 is the first one of the second track.
    void SeqSetValue(int step, int value, bool send, bool redraw) override
    {
        steps[step] = value;
        EXPECT_FALSE(send);
        EXPECT_FALSE(redraw);
        quiet = quiet && TestSession().Quiet() == 1;
    }
    void RefreshSeq(int) override {}
    void SelectSteps(int, int, int, bool) override {}
    EditViews::TrackView* SeqC(int t) override { return &tracks[t]; }
    void ReDraw(bool) override { ++redraws; }
    std::map<int, int> knobs, steps;
    FakeTrack tracks[4];
    int redraws = 0;
    bool quiet = true;
    // Destinations 1 to 3 are pitches and need key mode on; others need it off. As the fake tracks
    // start with it on, the non-pitch values show a wrong order: with destination 5, knob 1
    // arriving first would still find the mode on.
    bool keyBeforeKnob = true;
};

// Stands at the origin at scale 1, so geometry plays no part, and counts the redraws.
class FakeWindow : public EditViews::MainWindow {
public:
    int Top() const override { return 0; }
    int Left() const override { return 0; }
    float ScaleWN() const override { return 1.0f; }
    ParameterControl::Place ControlPlace(int) const override { return {}; }
    void ReDraw(bool) override { ++redraws; }
    int redraws = 0;
};

class Display : public PanelFixture {
protected:
    Display() = default;
    // Lets a derived fixture run the same views with another model.
    explicit Display(std::shared_ptr<const InstrumentModel> model) : PanelFixture(std::move(model)) {}
    // The views the panels of a test draw, as the editor's windows share them.
    ParameterControlViews controls{TestSession()};
    void SetUp() override
    {
        PanelFixture::SetUp();
        auto& d = *TestSession().EditProgram()->Data();
        // Bytes 107 to 110 are the destinations of the four tracks. With 2, 5, 0 and 3, the first
        // and last track get key mode and the middle two do not.
        d[107] = 2;  // track 1: osc 2 freq, key mode
        d[108] = 5;  // track 2: not a pitch
        d[109] = 0;
        d[110] = 3;
        d[117] = 4;  // category
        TestSession().EditProgram()->SetName("Warm Pad");
        // Bank and program count from 0 here; the label shows bank 3, program 127 as "D:128".
        TestSession().Reception().SetCurrentBank(3);
        TestSession().Reception().SetCurrentProgram(127);
        NameCategories(TestSession(), [](int c) { return "Cat" + std::to_string(c); });
        TestViews().EditorWindow_EA = [this] { return &ea; };
        TestViews().EditorWindow_SQ = [this] { return &sq; };
        TestViews().ShownEditorWindow = [this] { return &window; };
        // Counts the lookups, so a test can tell that the pop-up was not even asked for.
        TestViews().SectionPopupWindow_EA = [this] {
            ++popupRequests;
            return &popup;
        };
    }
    FakePanel ea, popup;
    FakeSequencer sq;
    FakeWindow window;
    int popupRequests = 0;
};

// Compares the three graphs with their bytes in the default model's layout. The third envelope
// starts at 66 here but at 65 on the Desktop, so the Desktop test brings its own table.
void ExpectGraphs(const FakePanel& p, const Bytes& d)
{
    const int bytes[3][4] = {{28, 29, 30, 31}, {36, 37, 38, 39}, {66, 67, 68, 69}};
    for (int g = 0; g < 3; ++g)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(p.env[g].stages.at(s), d[size_t(bytes[g][s])]) << "graph " << g << " stage " << s;
}

} // namespace

TEST_F(Display, ShowsEveryViewFromTheProgramsBytesWithoutSending)
{
    const Bytes& d = *TestSession().EditProgram()->Data();
    ProgramDisplay::Display(TestSession(), TestViews(), *TestSession().EditProgram(), false);

    EXPECT_EQ(ea.name, "Warm Pad        ");
    EXPECT_EQ(ea.category, "Cat4");
    EXPECT_EQ(ea.number, "D:128");
    // The size is asserted before the loop because operator[] would quietly add a missing control
    // as 0, and that could match a zero byte.
    ASSERT_EQ(ea.values.size(), 111u);
    for (int i = 0; i <= 110; ++i)
        EXPECT_EQ(ea.values[i], d[size_t(i)]) << "control " << i;
    ExpectGraphs(ea, d);
    EXPECT_EQ(window.redraws, 1);
    // Knobs 0 to 3 are the track destinations from 107 to 110; knobs 4 to 7 come from 101, 102,
    // 105 and 106, skipping the two bytes between.
    const std::map<int, int> knobs = {{0, 2}, {1, 5}, {2, 0}, {3, 3}, {4, d[101]}, {5, d[102]}, {6, d[105]}, {7, d[106]}};
    EXPECT_EQ(sq.knobs, knobs);
    EXPECT_TRUE(sq.tracks[0].key);
    EXPECT_FALSE(sq.tracks[1].key);
    EXPECT_FALSE(sq.tracks[2].key);
    EXPECT_TRUE(sq.tracks[3].key);
    EXPECT_TRUE(sq.keyBeforeKnob);
    // The 64 steps lie in one run, so step 63 is byte 183.
    ASSERT_EQ(sq.steps.size(), 64u);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(sq.steps[i], d[size_t(120 + i)]);
    EXPECT_EQ(sq.redraws, 1);
    EXPECT_TRUE(ea.quiet && sq.quiet) << "sending is off for the whole update";
    EXPECT_EQ(popupRequests, 0) << "the pop-up is not touched while it is down";
    EXPECT_EQ(TestSession().Quiet(), 0);
    EXPECT_TRUE(sent.empty());
}

TEST_F(Display, PopupLabelsFollowWhileItIsUp)
{
    // Only this flag differs from the test above, where the pop-up must not be looked up at all.
    TestViews().SectionPopupIsUp = true;
    ProgramDisplay::Display(TestSession(), TestViews(), *TestSession().EditProgram(), false);
    EXPECT_EQ(popup.number, "D:128");
    EXPECT_EQ(popup.name, "Warm Pad        ");
    EXPECT_TRUE(popup.values.empty()) << "only the pop-up's labels are set";
}

TEST_F(Display, SendingFlagIsRestoredAfterNestingAndErrors)
{
    TestSession().SetQuiet(1); // a caller that itself fills views
    ProgramDisplay::Display(TestSession(), TestViews(), *TestSession().EditProgram(), false);
    EXPECT_EQ(TestSession().Quiet(), 1) << "a nested display never switches sending on";

    TestSession().SetQuiet(0);
    // The return type is written out because a lambda that only throws would be deduced as
    // returning void. Display() looks up the main panel and DisplayFlashEakb() the pop-up's, so
    // each needs a throwing callback of its own.
    TestViews().EditorWindow_EA = []() -> EditViews::ProgramPanel* { throw std::runtime_error("no panel"); };
    TestViews().SectionPopupWindow_EA = []() -> EditViews::ProgramPanel* { throw std::runtime_error("no panel"); };
    EXPECT_THROW(ProgramDisplay::Display(TestSession(), TestViews(), *TestSession().EditProgram(), false), std::runtime_error);
    EXPECT_EQ(TestSession().Quiet(), 0) << "a failed display never leaves sending off";
    EXPECT_THROW(ProgramDisplay::DisplayFlashEakb(TestSession(), TestViews()), std::runtime_error);
    EXPECT_EQ(TestSession().Quiet(), 0);

    // The pop-up refreshes must keep a caller's 1 too, not just the main display.
    TestSession().SetQuiet(1);
    TestViews().TrackPopupWindow_SQ = [this] { return &sq; };
    ProgramDisplay::DisplayFlashSqkb(TestSession(), TestViews());
    EXPECT_EQ(TestSession().Quiet(), 1);
}

TEST_F(Display, OtherModelsAndShortProgramsShowNothing)
{
    Program shortProgram;
    // The steps alone reach up to byte 183, so a block of 100 bytes is refused as a whole; not
    // even the controls it does cover are shown.
    shortProgram.SetBlock(std::make_shared<Bytes>(100, 1));
    ProgramDisplay::Display(TestSession(), TestViews(), shortProgram, false);
    EXPECT_TRUE(ea.values.empty());
    EXPECT_EQ(TestSession().Quiet(), 0);
    // The same whole program on a session of a model the editor has no layout for.
    const std::shared_ptr<Program> whole = TestSession().EditProgram();
    // The program is held by its own pointer above, so it stays alive whatever becomes of the
    // session it was taken from.
    FreshSession(std::make_shared<UnknownModel>(0x11));
    ProgramDisplay::Display(TestSession(), TestViews(), *whole, false);
    EXPECT_TRUE(ea.values.empty());
}

TEST_F(Display, SectionPopupRefreshCoversEveryParameterAndGraph)
{
    // This local window hides the fixture's member of the same name: the redraw counted below is
    // the pop-up's, not the main window's.
    struct Popup : EditorHooks::SectionPopup {
        void ShowMe(int) override { ++shown; }
        void ReDraw(bool) override { ++redraws; }
        int shown = 0, redraws = 0;
    } window;
    TestViews().SectionPopupWindow = [&] { return &window; };
    ProgramDisplay::DisplayFlashEakb(TestSession(), TestViews());
    const Bytes& d = *TestSession().EditProgram()->Data();
    ASSERT_EQ(popup.values.size(), 111u);
    for (int i = 0; i <= 110; ++i)
        EXPECT_EQ(popup.values[i], d[size_t(i)]);
    // The fixture's program serves both panels, so the pop-up must match the same bytes as the
    // main one.
    ExpectGraphs(popup, d);
    EXPECT_EQ(popup.number, "D:128");
    EXPECT_EQ(window.redraws, 1);
    EXPECT_EQ(window.shown, 0) << "the refresh never shows the window";
    EXPECT_TRUE(popup.quiet);
    EXPECT_EQ(TestSession().Quiet(), 0);
}

TEST_F(Display, SequencerPopupRefreshCoversKnobsKeyModesAndSteps)
{
    // A separate fake for the pop-up, so that anything filled into the main panel by mistake shows
    // up in sq.
    FakeSequencer pop;
    TestViews().TrackPopupWindow_SQ = [&] { return &pop; };
    ProgramDisplay::DisplayFlashSqkb(TestSession(), TestViews());
    const Bytes& d = *TestSession().EditProgram()->Data();
    // The sizes of both maps show that the refresh covers all knobs and steps; the single values
    // are samples from each byte range.
    EXPECT_EQ(pop.knobs.size(), 8u);
    EXPECT_EQ(pop.knobs[4], d[101]);
    EXPECT_EQ(pop.knobs[3], 3);
    EXPECT_TRUE(pop.keyBeforeKnob);
    EXPECT_FALSE(pop.tracks[1].key) << "destination 5 clears the key mode";
    ASSERT_EQ(pop.steps.size(), 64u);
    EXPECT_EQ(pop.steps[63], d[183]);
    EXPECT_EQ(pop.redraws, 1);
    EXPECT_TRUE(sq.steps.empty()) << "the main sequencer panel is left alone";
}

TEST_F(Display, RealPanelMovesTheSharedControlsAndSendsNothing)
{
    // A real panel works on the session's shared controls, so the results are read from Controls()
    // and from the panel's own labels.
    FrontPanel panel(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    panel.OpenMac();
    TestViews().EditorWindow_EA = [&] { return &panel; };
    auto& d = *TestSession().EditProgram()->Data();
    d[4] = 1;    // "Keyboard" switch 0..1
    d[0] = 125;  // above "Osc 1 Freq"'s 120: the control stands at its end
    ProgramDisplay::Display(TestSession(), TestViews(), *TestSession().EditProgram(), false);
    for (int i = 0; i <= 110; ++i) {
        const auto* c = TestSession().Controls()[size_t(i)].get();
        // A control whose maximum is not above its minimum has no range to move in and is passed
        // over; std::clamp also requires its lower limit not to exceed the upper one.
        if (c->Max() > c->Min()) {
            EXPECT_EQ(c->CurrentValue(), std::clamp<int>(d[size_t(i)], c->Min(), c->Max())) << "control " << i;
        }
    }
    EXPECT_EQ(TestSession().Controls()[0]->CurrentValue(), 120);
    EXPECT_EQ(panel.CurSndN()->text(), QStringLiteral("D:128"));
    EXPECT_EQ(panel.CurSndT()->text(), QStringLiteral("Warm Pad        "));
    EXPECT_TRUE(sent.empty()) << "showing a program sends nothing";
}

namespace {
// The Desktop keeps its sequencer settings at 95..104, envelope 3 at 65..68 and two hidden rows
// at 109 and 110; its model object brings its rows and knobs.
class DesktopDisplay : public Display {
protected:
    DesktopDisplay() : Display(std::make_shared<DesktopModel>()) {}
    void SetUp() override
    {
        // The base set-up has put 2, 5, 0 and 3 into bytes 107 to 110. They stay there, so a
        // display reading the default layout would give the second knob 5 instead of the 4 set
        // below.
        Display::SetUp();
        auto& d = *TestSession().EditProgram()->Data();
        d[101] = 1; // track 1: osc 1 freq
        d[102] = 4;
        d[103] = 3;
        d[104] = 46;
    }
    void TearDown() override
    {
        // The sequencer pop-up test sets these callbacks, and one of them refers to a local
        // variable of that test, so they must not outlive it.
        TestViews().Display_FlashSQ = nullptr;
        TestViews().TrackPopupWindow_ShowMe = nullptr;
        Display::TearDown();
    }
    // The expected knobs in the Desktop's layout: the destinations come from 101 to 104, the other
    // four from 95, 96, 99 and 100.
    static std::map<int, int> KnobsFrom(const Bytes& d)
    {
        return {{0, d[101]}, {1, d[102]}, {2, d[103]}, {3, d[104]}, {4, d[95]}, {5, d[96]}, {6, d[99]}, {7, d[100]}};
    }
};
}

TEST_F(DesktopDisplay, ShowsTheDesktopsBytesAndLeavesSendingAsTheCallerHadIt)
{
    const Bytes& d = *TestSession().EditProgram()->Data();
    TestSession().SetQuiet(1); // a caller that is itself filling views
    ProgramDisplay::Display(TestSession(), TestViews(), *TestSession().EditProgram(), false);
    EXPECT_EQ(TestSession().Quiet(), 1) << "the display never switches sending on for its caller";

    EXPECT_EQ(ea.number, "D:128");
    // Controls 0 to 108 make 109 entries, two fewer than in the default layout.
    ASSERT_EQ(ea.values.size(), 109u) << "the hidden rows 109 and 110 keep what they hold";
    for (int i = 0; i <= 108; ++i)
        EXPECT_EQ(ea.values[i], d[size_t(i)]) << "control " << i;
    const int bytes[3][4] = {{28, 29, 30, 31}, {36, 37, 38, 39}, {65, 66, 67, 68}};
    for (int g = 0; g < 3; ++g)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(ea.env[g].stages.at(s), d[size_t(bytes[g][s])]) << "graph " << g << " stage " << s;
    EXPECT_EQ(sq.knobs, KnobsFrom(d));
    EXPECT_TRUE(sq.tracks[0].key);
    EXPECT_FALSE(sq.tracks[1].key);
    EXPECT_TRUE(sq.tracks[2].key);
    EXPECT_FALSE(sq.tracks[3].key);
    EXPECT_TRUE(sq.keyBeforeKnob);
    ASSERT_EQ(sq.steps.size(), 64u);
    EXPECT_EQ(sq.steps[16], d[136]);
    EXPECT_EQ(sq.steps[63], d[183]);
    // The caller had already set 1 and the fakes still saw exactly 1, so the display sets the flag
    // and does not count it up.
    EXPECT_TRUE(ea.quiet && sq.quiet);
    EXPECT_TRUE(sent.empty());

    TestSession().SetQuiet(0);
    // The same display from a caller that had sending on: the flag goes back to 0.
    ProgramDisplay::Display(TestSession(), TestViews(), *TestSession().EditProgram(), false);
    EXPECT_EQ(TestSession().Quiet(), 0);
}

TEST_F(DesktopDisplay, SequencerPanelsTakeTheDesktopKnobsAndThePopupRefreshesFromItsBytes)
{
    // A real sequencer panel: SetInitial() has to run before its knobs are compared with the
    // Desktop's rows.
    SeqPanel panel{TestSession(), TestViews()};
    panel.SetInitial();
    struct Want {
        int knob, parameter, max, param, labWidth, group, nrpn;
    };
    // The first row reads: knob 0 edits parameter 101, goes up to 46 and sends NRPN 77. The
    // destinations do not share one maximum, 46 for the first track and 47 for others, so each row
    // states its own.
    for (const Want& w : {Want{0, 101, 46, 40, 110, 15, 77}, Want{1, 102, 47, 441, 110, 15, 78},
                          Want{3, 104, 47, 442, 110, 15, 80}, Want{4, 95, 250, 91, 0, 20, 91},
                          Want{5, 96, 12, 92, 100, 20, 92}, Want{6, 99, 5, 94, 110, 15, 94},
                          Want{7, 100, 1, 102, 110, 15, 101}}) {
        const ParameterControl& k = *panel.Knobs()[size_t(w.knob)];
        EXPECT_EQ(k.Index(), w.parameter) << "knob " << w.knob;
        EXPECT_EQ(k.Max(), w.max) << "knob " << w.knob;
        EXPECT_EQ(k.CaptionKind(), w.param) << "knob " << w.knob;
        EXPECT_EQ(k.LabelWidth(), w.labWidth) << "knob " << w.knob;
        EXPECT_EQ(k.Group(), w.group) << "knob " << w.knob;
        EXPECT_EQ(k.Nrpn(), w.nrpn) << "knob " << w.knob;
    }
    EXPECT_EQ(panel.Knobs()[0]->Caption(), "Destination");
    // This knob does not start at 0: its range is 30 to 250.
    EXPECT_EQ(panel.Knobs()[4]->Min(), 30);

    FakeSequencer pop;
    TestViews().TrackPopupWindow_SQ = [&] { return &pop; };
    int shown = 0;
    TestViews().TrackPopupWindow_ShowMe = [&](int track) { shown = track; };
    // The fill the main window's views run (one for every model).
    TestViews().Display_FlashSQ = [] { ProgramDisplay::DisplayFlashSqkb(TestSession(), TestViews()); };
    // FlashMe() reaches the pop-up only through the callbacks set above: one is told the track,
    // the other refills the pop-up. Both have to be in place before this call.
    panel.FlashMe(3);
    const Bytes& d = *TestSession().EditProgram()->Data();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(pop.knobs, KnobsFrom(d));
    EXPECT_TRUE(pop.tracks[0].key);
    EXPECT_FALSE(pop.tracks[3].key) << "destination 46 is no pitch";
    // Step 16 is the first step of the second track, byte 120 + 16 = 136, the same place as in the
    // default layout; only the knobs moved.
    EXPECT_EQ(pop.steps[16], d[136]);
    EXPECT_EQ(pop.redraws, 1);
    EXPECT_TRUE(pop.quiet);
    EXPECT_TRUE(sq.knobs.empty()) << "the main panel is left alone";
    EXPECT_EQ(TestSession().Quiet(), 0);
}
