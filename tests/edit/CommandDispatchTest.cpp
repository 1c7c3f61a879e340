/*
 * Checks where numeric commands lead and how the two main panels are laid out. ParameterPaths is
 * driven with the test session, while fakes take the place of the windows and the instrument and
 * write down what they are asked to do. Commands for tools and dumps end up in hits, layout calls
 * in the window's log, and step changes in the sequencer's steps. Entries pile up through a test,
 * so a list is cleared before the next part is compared. Layout expectations are whole pixels that
 * follow from the width given to ScaleALL.
 */
#include "PanelFixture.h"
#include "support/TestEditorViews.h"
#include "support/TestSession.h"
#include "support/FakeEditorCommands.h"
#include "model/EditSession.h"
#include <map>
#include <sstream>

namespace {

// The order is left, top, width, height, as in the bounds strings expected below.
std::string Bounds(int l, int t, int w, int h)
{
    std::ostringstream o;
    o << l << "," << t << "," << w << "," << h;
    return o.str();
}

// The main window as the layout operations see it; every call is logged.
class FakeMainWindow : public EditorHooks::MainWindow {
public:
    std::vector<std::string> log;
    int mode = 0;
    float scale = 1.0f;
    int sqWidth = 1148;

    void Note(const std::string& s) { log.push_back(s); }
    // Matches a whole entry anywhere in the log, so it proves neither order nor count; tests that
    // depend on the order compare the log itself.
    bool Has(const std::string& s) const { return std::find(log.begin(), log.end(), s) != log.end(); }

    int PanelMode() const override { return mode; }
    void SetPanelMode(int m) override { mode = m; Note("mode=" + std::to_string(m)); }
    float ScaleWN() const override { return scale; }
    // Not logged, like ReDraw, so the exact call lists below cannot show it.
    void SetScaleWN(float f) override { scale = f; }
    // Flips the mode first, then runs the layout for the view it arrived at: from 0 it goes to 1
    // and passes 98, from 1 it goes to 0 and passes 97. This calls back into ParameterPaths, so a
    // command that switches panels re-enters the code being tested. The mode is set directly,
    // without a "mode=" entry.
    void SwitchPanels() override
    {
        mode = mode == 1 ? 0 : 1;
        Note("SwitchPanels");
        ParameterPaths::SwitchPrgSeq(TestSession(), *this, mode == 1 ? 98 : 97);
    }
    int WindowLeft() const override { return 100; }
    int WindowTop() const override { return 50; }
    void ShowAndActivate() override { Note("ShowAndActivate"); }
    void TBarSetVisible(int i, bool v) override { Note("TBar" + std::to_string(i) + (v ? " show" : " hide")); }
    // The status label positions expected below lie 4 past the right edges of these buttons: 760 +
    // 80 + 4 = 844 and 688 + 70 + 4 = 762. Changing the bounds here moves those numbers and the
    // pen menu's place.
    EditorHooks::ControlBounds TBarBounds(int i) const override
    {
        if (i == 10)
            return {760, 2, 80, 16};
        if (i == 13)
            return {688, 2, 70, 16};
        return {};
    }
    void TBarSeqSet(const std::string& caption, int code) override { Note("SEQ " + caption + " " + std::to_string(code)); }
    void StatLabSetLeft(int left) override { Note("StatLab " + std::to_string(left)); }
    int SequencerPanelWidth() const override { return sqWidth; }
    void SequencerPanelSetLeft(int left) override { Note("SQ left " + std::to_string(left)); }
    void SequencerPanelSetBounds(int l, int t, int w, int h) override { Note("SQ " + Bounds(l, t, w, h)); }
    void SequencerPanelScale(float f) override { Note("SQ scale " + std::to_string(f)); }
    void SequencerPanelSetVisible(bool v) override { Note(v ? "SQ show" : "SQ hide"); }
    bool SequencerPanelVisible() const override { return mode == 1; }
    void SequencerPanelLeave() override { Note("SQ CloseMe"); }
    void SequencerPanelPickPenMode(int x, int y) override { Note("PenMode " + std::to_string(x) + "," + std::to_string(y)); }
    void ProgramPanelSetLeft(int left) override { Note("EA left " + std::to_string(left)); }
    void ProgramPanelSetVisible(bool v) override { Note(v ? "EA show" : "EA hide"); }
    void ProgramPanelSetBounds(int l, int t, int w, int h) override { Note("EA " + Bounds(l, t, w, h)); }
    // to_string would cut the factor to six decimals, so it is kept in eaScale for a float
    // comparison.
    void ProgramPanelScale(float f) override
    {
        eaScale = f;
        Note("EA scale");
    }
    void WoodLScaleMe(float f) override { Note("WoodL scale " + std::to_string(f)); }
    void WoodRScaleMe(float f) override { Note("WoodR scale " + std::to_string(f)); }
    void WoodRSetLeft(int left) override { Note("WoodR left " + std::to_string(left)); }
    void ReDraw(bool) override {}
    float eaScale = 0;
};

// Remembers the key mode only; the step values read back as sixteen zeros.
class FakeTrack : public EditViews::TrackView {
public:
    bool KeyMode() const override { return key; }
    void SetKeyMode(bool on) override { key = on; }
    std::array<int, 16> XValue() const override { return {}; }
    void SetValueS(const std::array<int, 16>&, bool) override {}
    bool key = false;
};

// Records step and knob changes without touching the program's bytes. A knob change that asks to
// be sent fails the test at once, while for steps the send flag is stored for the test to judge.
class FakeSequencer : public EditViews::SequencerPanel {
public:
    void ScaleMe(float) override {}
    void CloseMe() override {}
    void SelectPenMode(int, int) override {}
    struct Call {
        int step, value;
        bool send, redraw;
    };
    std::vector<Call> steps;
    std::map<int, int> knobs;
    std::map<int, bool> knobRedraw;
    int redraws = 0;
    FakeTrack tracks[4];
    void ParSetValue(int knob, int value, bool send, bool redraw) override
    {
        knobs[knob] = value;
        knobRedraw[knob] = redraw;
        EXPECT_FALSE(send);
    }
    void SeqSetValue(int step, int value, bool send, bool redraw) override { steps.push_back({step, value, send, redraw}); }
    void RefreshSeq(int) override {}
    void SelectSteps(int, int, int, bool) override {}
    // Null outside the four tracks, so an index one too far gives no track instead of a read past
    // the array.
    EditViews::TrackView* SeqC(int t) override { return t >= 0 && t < 4 ? &tracks[t] : nullptr; }
    void ReDraw(bool) override { ++redraws; }
};

class Commands : public PanelFixture {
protected:
    // The base fixture sets up first; the view hooks are then pointed at this object's fakes, and
    // links ties the targets, menus and services together for SendCommandMessage.
    void SetUp() override
    {
        PanelFixture::SetUp();
        TestViews().EditorWindow = [this] { return &window; };
        TestViews().EditorWindow_SQ = [this] { return &sq; };
        links = std::make_unique<EditorLinks>(targets, menus, services);
        TestViews().ShowSeqFunWindow = [this](int t) { hits.push_back("SeqFun " + std::to_string(t)); };
        TestViews().SeqEdit_ShowMe = [this](int first, int t) {
            hits.push_back("SeqEdit " + std::to_string(first) + "," + std::to_string(t));
        };
    }
    // The windows and the instrument the commands reach, each noted in hits.
    struct Targets : NoOpCommandTargets {
        std::vector<std::string>& hits;
        explicit Targets(std::vector<std::string>& h) : hits(h) {}
        void SendEditProgram(std::shared_ptr<Program> p, bool display) override
        {
            hits.push_back(std::string("SendToEditBuffer") + (display ? " shown" : ""));
            // Compares pointers: the program sent must be the session's own edit program, not an
            // equal copy.
            EXPECT_EQ(p, TestSession().EditProgram());
        }
        void DumpRequest(int type, int, int) override { hits.push_back("Dump_Request " + std::to_string(type)); }
        void ReqDumpToWrite() override { hits.push_back("req_DUMP_toWRITE"); }
        // The session's model number is part of the entry, in decimal, so "Global 41" below also
        // depends on the model the fixture selects.
        void ShowGlobal() override { hits.push_back("Global " + std::to_string(TestSession().Model())); }
        void ShowPiano() override { hits.push_back("Piano"); }
        void ShowGen(bool morpher) override { hits.push_back(morpher ? "Morpher" : "Genetics"); }
        void ShowSeqlib() override { hits.push_back("SeqTemplatesWindow"); }
        void ShowMousePad() override { hits.push_back("MousePad"); }
        void ShowSnap() override { hits.push_back("SNAP"); }
        void AddSnapShot(std::shared_ptr<Program>) override { hits.push_back("AddSnapShot"); }
    };
    FakeMainWindow window;
    FakeSequencer sq;
    std::vector<std::string> hits;
    // Keeps a reference to hits, which is declared above it. links comes last and is therefore
    // destroyed before the objects it was built from.
    Targets targets{hits};
    ScriptedMenus menus;
    NoOpWindowServices services;
    std::unique_ptr<EditorLinks> links;
};

} // namespace

TEST_F(Commands, EachCodeReachesItsTarget)
{
    // Some codes carry a track: 300 gives track 0 and 303 track 3, 500 gives 0 and 502 gives 2.
    // 503 already belongs to Genetics, so the fourth track's step editor has a separate code,
    // EditTrack4Code.
    const std::pair<int, const char*> table[] = {
        {70, "SendToEditBuffer shown"}, {71, "Dump_Request 6"}, {104, "req_DUMP_toWRITE"},
        {106, "Global 41"}, {200, "Piano"}, {300, "SeqFun 0"}, {303, "SeqFun 3"},
        {500, "SeqEdit 0,0"}, {502, "SeqEdit 0,2"}, {ParameterPaths::EditTrack4Code, "SeqEdit 0,3"},
        {503, "Genetics"}, {505, "Morpher"}, {700, "SeqTemplatesWindow"}, {741, "MousePad"}, {800, "AddSnapShot"},
    };
    for (const auto& [code, target] : table) {
        hits.clear();
        ParameterPaths::SendCommandMessage(TestSession(), *links, TestViews(), 0, code, 5, 5);
        // Comparing the whole list also catches a code that reaches a second target.
        EXPECT_EQ(hits, std::vector<std::string>{target}) << "code " << code;
    }
    // Several of these sit right beside codes in use: 99 after 98, 75 after 74, 304 after 303, and
    // 599 and 602 around 600 and 601.
    for (int code : {0, 1, 30, -1, 99, 508, 75, 304, 599, 602}) {
        hits.clear();
        window.log.clear();
        sq.steps.clear();
        ParameterPaths::SendCommandMessage(TestSession(), *links, TestViews(), 0, code, 0, 1);
        EXPECT_TRUE(hits.empty() && window.log.empty() && sq.steps.empty()) << "code " << code << " must do nothing";
    }
}

TEST_F(Commands, PanelSwitchCodesEndOnTheirViewWhateverWasShown)
{
    // Both starting views are tried because SwitchPanels only toggles: a single blind call would
    // leave the wrong view when the wanted one is already up.
    for (int start : {0, 1}) {
        window.mode = start;
        ParameterPaths::SendCommandMessage(TestSession(), *links, TestViews(), 0, 98, 0, 0);
        EXPECT_EQ(window.mode, 1);
        // In the sequencer view the button reads VOICE and carries 97, the code that leads back;
        // in the program view it reads SEQUENCER and carries 98.
        EXPECT_TRUE(window.Has("SEQ VOICE 97"));
        window.log.clear();
        ParameterPaths::SendCommandMessage(TestSession(), *links, TestViews(), 0, 97, 0, 0);
        EXPECT_EQ(window.mode, 0);
        EXPECT_TRUE(window.Has("SEQ SEQUENCER 98"));
        window.log.clear();
    }
}

TEST_F(Commands, PenModeMenuOpensBelowTheDrawModeButton)
{
    ParameterPaths::SendCommandMessage(TestSession(), *links, TestViews(), 10, 74, 3, 4);
    EXPECT_EQ(window.log, std::vector<std::string>{"PenMode 860,68"}); // (100 + 760, 50 + 2 + 16)
}

TEST_F(Commands, SyncCodesSetTheModeAndTheMainPanelLed)
{
    // Records only the sync LEDs, under their command code; value changes are ignored and there
    // are no envelope graphs.
    struct Panel : EditViews::ProgramPanel {
        void ParSetValue(int, int, bool, bool) override {}
        EditViews::EnvelopeGraph* FilterEnvelope() override { return nullptr; }
        EditViews::EnvelopeGraph* AmpEnvelope() override { return nullptr; }
        EditViews::EnvelopeGraph* ThirdEnvelope() override { return nullptr; }
        void SetSyncLed(int code, int value) override { leds[code] = value; }
        std::map<int, int> leds;
    } panel;
    TestViews().EditorWindow_EA = [&] { return &panel; };
    // The last argument is the new state: 1 switches the sync on, 0 off.
    ParameterPaths::SendCommandMessage(TestSession(), *links, TestViews(), 0, 600, 0, 1);
    EXPECT_TRUE(TestSession().SyncOsc());
    EXPECT_FALSE(TestSession().SyncEnv());
    EXPECT_EQ(panel.leds[600], 1);
    ParameterPaths::SendCommandMessage(TestSession(), *links, TestViews(), 0, 601, 0, 1);
    EXPECT_TRUE(TestSession().SyncEnv());
    ParameterPaths::SendCommandMessage(TestSession(), *links, TestViews(), 0, 600, 0, 0);
    EXPECT_FALSE(TestSession().SyncOsc());
    EXPECT_EQ(panel.leds[600], 0);
}

TEST_F(Commands, ResetTogglesATrackBetweenZeroAndItsMaximum)
{
    // Steps sit at bytes 120 to 183, sixteen to a track. Track 1 gets another maximum than tracks
    // 2 to 4, so the 126 and 127 expected below show that each track's own entries are used.
    for (int i = 120; i <= 135; ++i)
        TestSession().Run().ValueMaxima[size_t(i)] = 127;
    for (int i = 136; i <= 183; ++i)
        TestSession().Run().ValueMaxima[size_t(i)] = 126;
    auto& d = *TestSession().EditProgram()->Data();
    std::fill(d.begin() + 120, d.begin() + 184, 0);

    ParameterPaths::SendCommandMessage(TestSession(), *links, TestViews(), 0, 401, 0, 0); // track 2, all zero: to the maximum
    ASSERT_EQ(sq.steps.size(), 16u);
    // Step numbers run on across the tracks, so track 2 begins at 16. Each step is sent without a
    // redraw, and the panel is redrawn once for all sixteen.
    for (int j = 0; j < 16; ++j) {
        EXPECT_EQ(sq.steps[size_t(j)].step, 16 + j);
        EXPECT_EQ(sq.steps[size_t(j)].value, 126);
        EXPECT_TRUE(sq.steps[size_t(j)].send);
        EXPECT_FALSE(sq.steps[size_t(j)].redraw);
    }
    EXPECT_EQ(sq.redraws, 1);

    sq.steps.clear();
    ParameterPaths::SendCommandMessage(TestSession(), *links, TestViews(), 0, 400, 0, 0); // track 1 all zero: 127
    EXPECT_EQ(sq.steps.front().value, 127);

    sq.steps.clear();
    // Byte 120 + 48 + 9 = 177 is the tenth step of the fourth track.
    d[120 + 16 * 3 + 9] = 1; // one step set on track 4 clears the track
    ParameterPaths::ResetTrack(TestSession(), TestViews(), 3);
    ASSERT_EQ(sq.steps.size(), 16u);
    for (const auto& c : sq.steps)
        EXPECT_EQ(c.value, 0);

    sq.steps.clear();
    // ResetTrack counts tracks from 0, so 4 and -1 are just outside on either side.
    ParameterPaths::ResetTrack(TestSession(), TestViews(), 4);
    ParameterPaths::ResetTrack(TestSession(), TestViews(), -1);
    EXPECT_TRUE(sq.steps.empty());
}

TEST_F(Commands, ScaleAllWithWoodPanels)
{
    TestSession().Run().WoodPanels = true;
    // With the wood sides the full width is 33 + 1150 + 33 = 1216, so 608 gives scale 0.5.
    // Fractions are cut: the left side's 16.5 becomes 16, the panel is 575 by 335, and the right
    // side starts at 16 + 575 = 591. The top stays at 20 whatever the scale here.
    ParameterPaths::ScaleALL(TestSession(), window, 608.0f);
    EXPECT_FLOAT_EQ(window.scale, 0.5f);
    EXPECT_TRUE(window.Has("EA 16,20,575,335"));
    EXPECT_TRUE(window.Has("SQ hide"));
    EXPECT_TRUE(window.Has("WoodR left 591"));
    EXPECT_TRUE(window.Has("WoodL scale 0.500000"));

    window.log.clear();
    // The small program panel is 442 by 257 at full size, so 221 by 128 here. Its top is 20 + 170
    // * 0.5 = 105, as the 20 is not scaled, and its contents are scaled by a further 1 / 2.6.
    window.mode = 1;
    ParameterPaths::ScaleALL(TestSession(), window, 608.0f);
    EXPECT_TRUE(window.Has("SQ 16,20,575,335"));
    EXPECT_TRUE(window.Has("EA 331,105,221,128"));
    EXPECT_FALSE(window.Has("SQ hide"));
    EXPECT_FLOAT_EQ(window.eaScale, float(0.5 / 2.6));

    window.log.clear();
    ParameterPaths::ScaleALL(TestSession(), window, 1216.0f);
    EXPECT_TRUE(window.Has("EA 663,190,442,257"));
    EXPECT_FLOAT_EQ(window.eaScale, 0.384615391f);
    EXPECT_TRUE(window.Has("WoodR left 1183"));

    window.log.clear();
    // 497 is 24.75 + 472.5 = 497.25 cut once; 496 is 24 + 472, each cut before adding. Sharing one
    // calculation between the two paths would move the panel by a pixel in one of them.
    ParameterPaths::ScaleALL(TestSession(), window, 912.0f); // s = 0.75: the resize puts the inset at 497 ...
    EXPECT_TRUE(window.Has("EA 497,147,331,192"));
    window.log.clear();
    ParameterPaths::SwitchPrgSeq(TestSession(), window, 98); // ... the switch at 496
    EXPECT_TRUE(window.Has("EA 496,147,331,192"));
}

TEST_F(Commands, ScaleAllWithoutWoodAndSwitchLayouts)
{
    // Without the wood sides the full width is 1150, so this is scale 1 and the panel starts at 0.
    ParameterPaths::ScaleALL(TestSession(), window, 1150.0f);
    EXPECT_TRUE(window.Has("EA 0,20,1150,670"));
    EXPECT_FALSE(window.Has("WoodR left 1150"));

    window.log.clear();
    ParameterPaths::SwitchPrgSeq(TestSession(), window, 98);
    // The order counts: the program panel is hidden before it is resized and shown again as the
    // last step. No "mode=" entry appears, so SwitchPrgSeq leaves the mode to its caller.
    const std::vector<std::string> toSequencer = {
        "TBar9 show", "TBar10 show", "SEQ VOICE 97", "SQ left 0", "SQ 0,20,1150,670", "SQ scale 1.000000",
        "SQ show", "EA hide", "EA 630,190,442,257", "EA scale", "StatLab 844", "EA show"};
    EXPECT_EQ(window.log, toSequencer);

    window.log.clear();
    ParameterPaths::SwitchPrgSeq(TestSession(), window, 97);
    // The sequencer is closed before it moves out to the left by its own width, 1148.
    const std::vector<std::string> toProgram = {
        "TBar9 hide", "TBar10 hide", "SEQ SEQUENCER 98", "SQ CloseMe", "SQ left -1148", "EA left 0", "EA hide",
        "EA 0,20,1150,670", "EA scale", "StatLab 762", "EA show"};
    EXPECT_EQ(window.log, toProgram);

    window.log.clear();
    // 5 names neither view, so the window must stay untouched.
    ParameterPaths::SwitchPrgSeq(TestSession(), window, 5);
    EXPECT_TRUE(window.log.empty());
}
