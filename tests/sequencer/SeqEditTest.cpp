/*
 * Tests the step editor's engine against a surface that records repaint, scroll bar and window
 * calls, and against a recorder of the parameter changes it would send. Track data sits in the
 * edit program from byte 120, sixteen bytes per track, one per step. Tests put values there
 * directly, open a track with ShowMe() and then act as the user or the instrument would. They
 * compare three places that must agree: the editor's own step values, the stored bytes and the
 * recorded sends. Table tests call SetUp() for each case, so no case depends on the one before.
 */
#include "model/RunState.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "support/ModuleState.h"
#include "support/SeqSendRecorder.h"
#include "model/ParameterControl.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "sequencer/SeqEdit.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
using Track = std::array<int, 16>;

using Sent = SeqSendRecorder::Sent;

class RecordingSurface : public SeqEditSurface {
public:
    void RepaintStep(int step) override { repaints.push_back(step); }
    void RepaintBars() override { ++bars; }
    void RepaintButO(int) override {}
    // Bars run upside down: the surface receives 127 minus the step's value, so 0 is the top.
    void SetScrollBar(int step, int value) override { bar[size_t(step)] = value; }
    void PaintKeyUP(int) override {}
    void PaintKeyDN(int key) override { lastDown = key; }
    void ShowWindow() override { ++shown; }
    void CloseWindow() override { ++closed; }
    std::vector<int> repaints;
    std::array<int, 16> bar{};
    int bars = 0, shown = 0, closed = 0, lastDown = -1;
};

// The step editor engine; the send path stores each step in the edit program and
// records the NRPN it would send.
class SeqEditFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the state is reset first, then the engine is made anew, and the
        // recorder starts before the window opens, so that anything sent on opening would be seen.
        ModuleState::ResetAll();
        // Table cases run SetUp again: each starts with a new window's engine.
        surface = RecordingSurface{};
        // The surface was assigned in place, so the address given to the engine here stays valid
        // from case to case.
        edit = SeqEdit{TestSession(), &surface};
        sends.Start(TestSession());
        edit.EventOpen();
        edit.OfsKeyOpen();
    }
    void TearDown() override
    {
    }
    void Load(int t, const Track& values)
    {
        // Writes past the engine: nothing is sent, and an editor already open is not told.
        for (int s = 0; s < 16; ++s)
            (*TestSession().EditProgram()->Data())[size_t(120 + 16 * t + s)] = uint8_t(values[size_t(s)]);
    }
    Track Stored(int t) const
    {
        Track out{};
        for (int s = 0; s < 16; ++s)
            out[size_t(s)] = (*TestSession().EditProgram()->Data())[size_t(120 + 16 * t + s)];
        return out;
    }
    Track shown() const
    {
        Track out{};
        std::copy(edit.StepVal().begin(), edit.StepVal().begin() + 16, out.begin());
        return out;
    }
    // The indexes passed on, each run of repeats counted once.
    std::vector<int> SentOrder() const
    {
        std::vector<int> out;
        // A step may be passed on more than once in a row; only the order of the indexes counts
        // here.
        for (const Sent& s : sent)
            if (out.empty() || out.back() != s.index)
                out.push_back(s.index);
        return out;
    }
    RecordingSurface surface;
    // Must come after surface, whose address it takes.
    SeqEdit edit{TestSession(), &surface};
    SeqSendRecorder sends;
    // Refers into sends, so it has to be declared after it.
    std::vector<Sent>& sent = sends.sent;
};

const Track ramp{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
}

TEST_F(SeqEditFixture, ShowMeLoadsATrackAndPassesNothingOn)
{
    EXPECT_TRUE(edit.IsOpen());
    EXPECT_EQ(edit.OfsKeyRow(), 4);
    Load(2, ramp);
    Load(0, {127, 126, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    edit.ShowMe(0, 2);
    EXPECT_EQ(edit.SeqN(), 2);
    EXPECT_EQ(edit.CurrentStep(), 0);
    EXPECT_FALSE(edit.Quiet());
    EXPECT_EQ(shown(), ramp);
    // Step 5 of the ramp holds 15, so its bar stands at 112.
    EXPECT_EQ(surface.bar[5], 127 - 15);
    EXPECT_EQ(surface.shown, 1);
    EXPECT_TRUE(sent.empty());

    edit.ShowMe(0, 0);
    EXPECT_EQ(edit.StepVal()[0], 127);
    EXPECT_EQ(surface.bar[0], 0);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SeqEditFixture, ReceivedNotesTakeTheKeyOffsetAndMoveTheSelectionOn)
{
    struct Case {
        // The stored value is twice the note after the offset of row - 4 octaves. Row 5 and note
        // 40 give (40 + 12) * 2 = 104. Row 8 and note 16 would give 128, and row 0 with note 47 a
        // negative value, so the step keeps what it had. The selection moves on even then, and
        // wraps from 15 to 0.
        int row, selected, note;
        int value; // -1: the step keeps its value
        int next;
    } cases[] = {
        {4, 0, 60, 120, 1}, {5, 3, 40, 104, 4},  {8, 0, 15, 126, 1}, {8, 0, 16, -1, 1},
        {0, 6, 47, -1, 7},  {0, 6, 48, 0, 7},   {2, 15, 30, 12, 0}, {4, 15, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Load(1, ramp);
        edit.ShowMe(0, 1);
        edit.OfsKeyChange(c.row);
        EXPECT_EQ(edit.KeyOffset(), c.row - 4);
        edit.ChangeStepNo(c.selected);
        // Drops whatever the preparation sent, so that the check below sees only the note's own
        // effect.
        sent.clear();
        edit.ChangeByKey(c.note);
        const int expected = c.value < 0 ? ramp[size_t(c.selected)] : c.value;
        EXPECT_EQ(edit.StepVal()[size_t(c.selected)], expected) << c.row << " " << c.note;
        EXPECT_EQ(Stored(1)[size_t(c.selected)], expected) << c.row << " " << c.note;
        EXPECT_EQ(sent.empty(), c.value < 0);
        EXPECT_EQ(edit.CurrentStep(), c.next);
        TearDown();
    }
}

TEST_F(SeqEditFixture, TransposesAreRefusedAtTheirLimits)
{
    using Handler = void (SeqEdit::*)();
    struct Case {
        const char* name;
        Handler handler;
        // The highest result accepted is 124 + 1 = 125 for a semitone and 112 + 12 = 124 for an
        // octave. Downwards a semitone may reach 0, but an octave must leave at least 1: 13 passes
        // and 12 is refused.
        int extreme; // one step holds this
        int change;  // 0: refused
    } cases[] = {
        {"S up 124", &SeqEdit::SemitoneUp, 124, 1},     {"S up 125", &SeqEdit::SemitoneUp, 125, 0},
        {"S up 126", &SeqEdit::SemitoneUp, 126, 0},     {"S down 1", &SeqEdit::SemitoneDown, 1, -1},
        {"S down 0", &SeqEdit::SemitoneDown, 0, 0},     {"O up 112", &SeqEdit::OctaveUp, 112, 12},
        {"O up 113", &SeqEdit::OctaveUp, 113, 0},     {"O down 13", &SeqEdit::OctaveDown, 13, -12},
        {"O down 12", &SeqEdit::OctaveDown, 12, 0},   {"O down 126", &SeqEdit::OctaveDown, 126, -12},
    };
    for (const Case& c : cases) {
        SetUp();
        Track before{};
        // The other steps lie far from the limit under test, so the extreme one alone decides. One
        // step at its limit holds back the whole track.
        before.fill(c.extreme < 60 ? 60 : 30);
        before[6] = c.extreme;
        Load(0, before);
        edit.ShowMe(0, 0);
        edit.ChangeStepNo(4);
        (edit.*c.handler)();
        Track after = before;
        for (int& v : after)
            v += c.change;
        EXPECT_EQ(shown(), after) << c.name;
        EXPECT_EQ(Stored(0), after) << c.name;
        if (c.change == 0) {
            // A refusal sends nothing and leaves the selection alone, while a transpose passes on
            // all sixteen steps in order and ends with the last one selected.
            EXPECT_TRUE(sent.empty()) << c.name;
            EXPECT_EQ(edit.CurrentStep(), 4) << c.name;
        } else {
            std::vector<int> order;
            for (int i = 0; i < 16; ++i)
                order.push_back(120 + i);
            EXPECT_EQ(SentOrder(), order) << c.name;
            EXPECT_EQ(edit.CurrentStep(), 15) << c.name;
        }
        TearDown();
    }
}

TEST_F(SeqEditFixture, TransposeMovesEditsMadeElsewhereAlong)
{
    Load(3, ramp);
    // Track 3 starts at 120 + 3 * 16 = 168, which is where the direct writes below aim.
    edit.ShowMe(0, 3);
    // The panel changes step 2 while the editor is open.
    (*TestSession().EditProgram()->Data())[120 + 48 + 2] = 90;
    edit.SemitoneUp();
    EXPECT_EQ(Stored(3)[2], 91);
    EXPECT_EQ(Stored(3)[3], 14);
    // And a limit is judged on the track as it stands now.
    (*TestSession().EditProgram()->Data())[120 + 48 + 9] = 0;
    sent.clear();
    edit.SemitoneDown();
    EXPECT_TRUE(sent.empty());
    // The editor's copy held 20 after the transpose up. It now shows 0, so even a refused
    // transpose takes over the track's present values.
    EXPECT_EQ(edit.StepVal()[9], 0);
}

TEST_F(SeqEditFixture, TheTopOfABarGivesWhatTheTrackHolds)
{
    for (int t : {0, 1, 3}) {
        SetUp();
        edit.ShowMe(0, t);
        // Position 0 is the top of the bar, which stands for 127. Track 0 can hold that; on the
        // others the value becomes 126 and the bar moves back to 1.
        edit.SetSlidS(7, 0);
        const int top = t == 0 ? 127 : 126;
        EXPECT_EQ(edit.CurrentStep(), 7);
        EXPECT_EQ(edit.StepVal()[7], top) << t;
        EXPECT_EQ(Stored(t)[7], top) << t;
        ASSERT_FALSE(sent.empty());
        // Checks each send, so that an uncorrected 127 never goes out for tracks 1 and 3, not even
        // ahead of the right value.
        for (const Sent& s : sent)
            EXPECT_EQ(s, (Sent{120 + 16 * t + 7, top}));
        EXPECT_EQ(edit.SlidSValue()[7], 127 - top);
        TearDown();
    }
}

TEST_F(SeqEditFixture, PianoKeysWriteTheSelectedStepAndStay)
{
    edit.ShowMe(0, 1);
    edit.ChangeStepNo(5);
    // A key writes twice its number plus 24 for each octave of shift: 63 gives 126, while 64 would
    // give 128 and leaves the step unchanged. Unlike a received note, it does not move the
    // selection on.
    edit.GrandPKeyOn(63);
    EXPECT_EQ(edit.StepVal()[5], 126);
    edit.GrandPKeyOn(64);
    EXPECT_EQ(edit.StepVal()[5], 126);
    edit.GrandPKeyOn(7);
    EXPECT_EQ(edit.StepVal()[5], 14);
    EXPECT_EQ(edit.CurrentStep(), 5);

    // One press more than the shift allows, to show that it stops at 5. Key 3 then gives (3 + 60)
    // * 2 = 126, and key 4 is too high.
    for (int i = 0; i < 6; ++i)
        edit.OctaveButtonPressed(1);
    EXPECT_EQ(edit.OctaveShift(), 5);
    EXPECT_EQ(edit.NoteNameBarLabel(0), "C5");
    EXPECT_EQ(edit.NoteNameBarLabel(6), "C11");
    // The labels simply count on, (5 + 6) * 12 = 132, beyond the highest note a step can take.
    EXPECT_EQ(edit.NoteNumberBarLabel(6), "132");
    edit.GrandPKeyOn(3);
    EXPECT_EQ(edit.StepVal()[5], 126);
    edit.GrandPKeyOn(2);
    EXPECT_EQ(edit.StepVal()[5], 124);
    edit.GrandPKeyOn(4);
    EXPECT_EQ(edit.StepVal()[5], 124);
    for (int i = 0; i < 7; ++i)
        edit.OctaveButtonPressed(0);
    EXPECT_EQ(edit.OctaveShift(), 0);
    EXPECT_EQ(edit.NoteNameBarLabel(0), "C0");
    EXPECT_EQ(edit.NoteNumberBarLabel(6), "72");
}

TEST_F(SeqEditFixture, StepColumnsFollowTheirGroups)
{
    // Steps are 45 pixels apart within a group of four and 52 across a gap, as from 202 to 254.
    const int buttons[16] = {67, 112, 157, 202, 254, 299, 344, 389, 441, 486, 531, 576, 628, 673, 718, 763};
    // Bars sit 10 pixels right of their buttons, except 14 at the first step and 9 at the last
    // two, so one fixed offset would not give this table.
    const int bars[16] = {81, 122, 167, 212, 264, 309, 354, 399, 451, 496, 541, 586, 638, 683, 727, 772};
    for (int s = 0; s < 16; ++s) {
        EXPECT_EQ(SeqEdit::ButSLeft(s), buttons[s]);
        EXPECT_EQ(SeqEdit::SlidSLeft(s), bars[s]);
    }
}
