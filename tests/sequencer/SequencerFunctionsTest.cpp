/*
 * Drives the sequencer functions engine against a real panel and checks the edit program's track
 * bytes and the list of recorded sends. A test puts a track into program and panel with Load,
 * chooses the track and its first and last step with range, calls the engine, then reads the
 * result back with track. The range and the undo list live in the session, so they outlast an
 * engine, while the copied steps belong to the engine itself. Sends made while a case is prepared
 * have to be cleared before the call under test, or they would be counted with its own.
 */
#include "model/RunState.h"
#include "support/TestEditorViews.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "support/ModuleState.h"
#include "support/SeqSendRecorder.h"
#include "model/ParameterControl.h"
#include "model/EditViews.h"
#include "edit/ParameterPaths.h"
#include "model/Program.h"
#include "sequencer/SeqPanel.h"
#include "sequencer/SequencerFunctions.h"
#include "model/EditorViews.h"
#include "model/SequencerState.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
using Track = std::array<int, 16>;

using Sent = SeqSendRecorder::Sent;

// The functions engine on the real sequencer panel; the send path stores each step in
// the edit program and records the NRPN it would send.
class SequencerFunctionsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModuleState::ResetAll();
        // Table cases run SetUp again: each starts with a new window's engine and the
        // session's functions state (range, undo list) from its start values.
        TestSession().Sequencer() = {};
        // Replaces the engine built with the fixture, so copied steps and slider values of an
        // earlier table case do not carry over.
        fun = NewFun();
        keys.clear();
        sends.Start(TestSession());
        panel.EventOpen();
        TestViews().EditorWindow_SQ = [this] { return &panel; };
    }
    void TearDown() override
    {
        TestViews().Reset();
        ModuleState::ResetAll();
    }
    // Puts values into a track as the panel holds them, without sending.
    void Load(int t, const Track& values)
    {
        // Track t holds sixteen bytes from 120 + 16 * t, so step 3 of track 2 is byte 155. Program
        // and panel are both written because the two flags passed as false keep the panel from
        // sending, and it is the send path that stores steps in the program.
        for (int s = 0; s < 16; ++s) {
            (*TestSession().EditProgram()->Data())[size_t(120 + 16 * t + s)] = uint8_t(values[size_t(s)]);
            panel.SeqSetValue(16 * t + s, values[size_t(s)], false, false);
        }
    }
    // Reads the program and not the panel, so a comparison shows what really came through the send
    // path.
    Track track(int t) const
    {
        Track out{};
        for (int s = 0; s < 16; ++s)
            out[size_t(s)] = (*TestSession().EditProgram()->Data())[size_t(120 + 16 * t + s)];
        return out;
    }
    // Sets both ends directly, zero-based and inclusive, past the sliders' limits. That is how a
    // test can start from a range of a single step.
    void range(int t, int from, int to)
    {
        fun.ChooseTrack(t);
        TestSession().Sequencer().SeqFunFrom = from;
        TestSession().Sequencer().SeqFunTo = to;
    }
    std::vector<bool> Marks(int t) const { return std::vector<bool>(panel.SeqC(t)->Selected().begin(), panel.SeqC(t)->Selected().end()); }

    SeqPanel panel{TestSession(), TestViews()};
    // A new window's engine; its note player takes "a" alone.
    SequencerFunctions NewFun()
    {
        return SequencerFunctions{TestSession(), TestViews(), [this](const std::string& k) {
                          keys.push_back(k);
                          return k == "a";
                      }};
    }
    // The function given to the engine refers to keys, which is declared further down and is
    // constructed after this member, so it must not be called before the fixture is complete.
    SequencerFunctions fun = NewFun();
    SeqSendRecorder sends;
    // A reference to the recorder's own list: it must be declared after sends, and clearing it
    // empties the recorder.
    std::vector<Sent>& sent = sends.sent;
    std::vector<std::string> keys;
};

// Sixteen different values, so a step that moved or was wrongly overwritten shows up in a
// comparison.
const Track ramp{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
}

// The pattern repeats from the range's first step, not from step 0: chord 6 over steps 4 to 9
// writes 0, 6, 14, 20, 0, 6. Steps outside the range keep their ramp values.
TEST_F(SequencerFunctionsFixture, ChordsWriteTheirPatternFromTheRangesFirstStep)
{
    struct Case {
        int chord, t, from, to;
        Track expected;
    } cases[] = {
        {1, 1, 0, 15, {0, 8, 14, 0, 8, 14, 0, 8, 14, 0, 8, 14, 0, 8, 14, 0}},
        {6, 0, 4, 9, {10, 11, 12, 13, 0, 6, 14, 20, 0, 6, 20, 21, 22, 23, 24, 25}},
        {7, 2, 10, 15, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 14, 20, 24, 32, 38}},
        {0, 3, 14, 15, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 0, 8}},
        {4, 1, 0, 15, {0, 14, 24, 30, 38, 0, 14, 24, 30, 38, 0, 14, 24, 30, 38, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        Load(c.t, ramp);
        range(c.t, c.from, c.to);
        sent.clear();
        fun.ChordClicked(c.chord);
        EXPECT_EQ(track(c.t), c.expected) << SequencerFunctions::ChordRows[size_t(c.chord)];
        // One send for each step of the range, in ascending order. Track 0 with steps 4 to 9 gives
        // six sends with the indexes 124 to 129.
        ASSERT_EQ(int(sent.size()), c.to - c.from + 1);
        for (size_t i = 0; i < sent.size(); ++i)
            EXPECT_EQ(sent[i].index, 120 + 16 * c.t + c.from + int(i));
        // The whole chord is one undo record, not one per step.
        EXPECT_EQ(TestSession().Sequencer().SeqFunUndo->size(), 1u);
        // Pairs with the SetUp of this case. If an ASSERT leaves the body earlier, the TearDown
        // that the test framework runs itself still cleans up.
        TearDown();
    }
    // The table is a full sixteen steps and knows nothing of the range: a pattern of five values
    // runs three times and its first value fills the last step.
    EXPECT_EQ(SequencerFunctions::ChordTable(3), (Track{0, 14, 24, 32, 38, 0, 14, 24, 32, 38, 0, 14, 24, 32, 38, 0}));
}

TEST_F(SequencerFunctionsFixture, FunctionsOnKnownTracks)
{
    struct Case {
        const char* name;
        // Codes 0 to 8 are rows of the function list. The larger codes stand for the two adjust
        // controls, which have methods of their own.
        int code, t, from, to;
        // Whole tracks, so steps outside the range are checked too. Invert gives 101 - v and not
        // less than 0: 50 becomes 51 and 126 becomes 0. Step Up counts from the value of step 0
        // even when the range starts later: steps 4 to 7 become 40 to 43 although step 4 held 77.
        Track before, after;
        // The number of sends, which can be smaller than the range. From 98, Step Up writes 98,
        // 99, 100, 101 and stops after four; Step Q goes up by two and stops after 98 and 100. A
        // start above 101 writes nothing, whereas Adjust up sends all six steps, also the one
        // already at 101.
        int writes;
    } cases[] = {
        {"Reverse whole", 2, 0, 0, 15, ramp, {25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10}, 16},
        {"Reverse half", 2, 1, 0, 7, ramp, {25, 24, 23, 22, 21, 20, 19, 18, 18, 19, 20, 21, 22, 23, 24, 25}, 8},
        {"Invert", 3, 1, 0, 15, {0, 1, 50, 101, 126, 126, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {101, 100, 51, 0, 0, 0, 101, 101, 101, 101, 101, 101, 101, 101, 101, 101}, 16},
        {"Step Up stops at 101", 6, 0, 0, 15, {98, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         {98, 99, 100, 101, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 4},
        {"Step Q stops at 101", 7, 0, 0, 15, {98, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         {98, 100, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 2},
        {"Step Up from step 0", 6, 2, 4, 7, {40, 0, 0, 0, 77, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {40, 0, 0, 0, 40, 41, 42, 43, 0, 0, 0, 0, 0, 0, 0, 0}, 4},
        {"Step Up above 101", 6, 0, 0, 15, {102, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         {102, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0},
        {"Adjust up", 101, 0, 0, 5, {0, 100, 101, 126, 127, 50, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
         {1, 101, 101, 101, 101, 51, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, 6},
        {"Adjust down", 102, 0, 0, 3, {0, 1, 126, 127, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9},
         {0, 0, 125, 126, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 4},
        {"Paste before Copy", 1, 3, 2, 5, ramp, {10, 11, 0, 0, 0, 0, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}, 4},
        {"Copy", 0, 0, 0, 15, ramp, ramp, 0},
        {"blank row", 8, 0, 0, 15, ramp, ramp, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Load(c.t, c.before);
        range(c.t, c.from, c.to);
        fun.ApplyFunction(8); // pushed and undone: the Undo button off, as after the last undo
        fun.ButUAction();
        ASSERT_FALSE(fun.ButUEnabled()) << c.name;
        // Drops whatever the push and undo above sent, so the count covers this case alone.
        sent.clear();
        // Adjust cases pass -1 first, the value for no row. It must neither write nor push a
        // record, or the counts below would be too high.
        fun.FunctionClicked(c.code > 8 ? -1 : c.code);
        if (c.code > 8)
            c.code == SequencerFunctions::AdjustUp ? fun.ControlAdjustUp() : fun.ControlAdjustDown();
        EXPECT_EQ(track(c.t), c.after) << c.name;
        EXPECT_EQ(int(sent.size()), c.writes) << c.name;
        // Every function pushes its record, also when it writes nothing.
        ASSERT_TRUE(TestSession().Sequencer().SeqFunUndo) << c.name;
        EXPECT_EQ(TestSession().Sequencer().SeqFunUndo->size(), 1u) << c.name;
        EXPECT_TRUE(fun.ButUEnabled()) << c.name;
        TearDown();
    }
}

// Track 0 can hold 127 but track 1 stops at 126, so the pasted 127 arrives as 126 while the 126
// beside it is unchanged.
TEST_F(SequencerFunctionsFixture, CopyAndPasteAcrossTracksKeepTheTrackMaximum)
{
    Load(0, {127, 126, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    // The range does not limit Copy: the paste below fills all sixteen steps from the copied
    // track, not just steps 4 to 7.
    range(0, 4, 7);
    fun.ApplyFunction(0);
    range(1, 0, 15);
    fun.ApplyFunction(1);
    EXPECT_EQ(track(1), (Track{126, 126, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F(SequencerFunctionsFixture, RandomizeStaysInItsRanges)
{
    range(1, 0, 15);
    // The results are random, so many rounds are run to give a value outside the limits a fair
    // chance to appear.
    for (int round = 0; round < 40; ++round) {
        fun.ApplyFunction(4);
        for (int v : track(1))
            EXPECT_TRUE(v >= 0 && v <= 101) << v;
        // The second kind of random gives even values only, up to 100.
        fun.ApplyFunction(5);
        for (int v : track(1))
            EXPECT_TRUE(v >= 0 && v <= 100 && v % 2 == 0) << v;
    }
}

TEST_F(SequencerFunctionsFixture, UndoReplaysTheNewestRecordIntoItsOwnTrack)
{
    const Track withSpecials{126, 127, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    Load(0, withSpecials);
    Load(2, ramp);
    range(0, 0, 15);
    fun.ApplyChord(1);
    // The same chord again changes no value but still pushes a record, so there are three records
    // on the list after the reverse.
    fun.ApplyChord(1);
    fun.SelectTrack(2);
    fun.ApplyFunction(2);
    const Track chord = track(0);

    sent.clear();
    fun.ButUAction(); // the reverse on track 2
    EXPECT_EQ(track(2), ramp);
    ASSERT_EQ(sent.size(), 16u);
    // Undo sends the saved steps in order; 152 is the first step of track 2, 120 + 16 * 2.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(sent[size_t(i)], (Sent{152 + i, ramp[size_t(i)]}));
    fun.ButUAction(); // the second chord: the values it restores are the chord's
    EXPECT_EQ(track(0), chord);
    EXPECT_TRUE(fun.ButUEnabled());
    sent.clear();
    fun.ButUAction(); // into track 0 though track 2 is chosen
    // The 126 and 127 come back as they were: undo does not hold values to the 101 at which Adjust
    // up stops.
    EXPECT_EQ(track(0), withSpecials);
    EXPECT_EQ(sent.size(), 16u);
    EXPECT_FALSE(fun.ButUEnabled());
    sent.clear();
    fun.ButUAction(); // empty list: nothing, the button stays
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(fun.ButUEnabled());

    // Copy pushes a record too: undo then takes back panel edits made since.
    fun.ApplyFunction(0);
    // Step 3 of track 2, sent and therefore stored in the program. The record pushed by Copy still
    // holds 13 for it.
    panel.SeqSetValue(32 + 3, 99, true, false);
    fun.ButUAction();
    EXPECT_EQ(track(2), ramp);
}

// Each slider value turns the copy, not the result of the previous move. After a move by 1, a move
// by 2 gives 16, 17, 14, 15; turning the already moved steps would give 17, 14, 15, 16.
TEST_F(SequencerFunctionsFixture, MoveTurnsTheRangeFromItsCopy)
{
    Load(0, ramp);
    range(0, 4, 7); // w x y z = 14 15 16 17
    fun.EventActivate();
    fun.MoveSliderGotFocus();
    const std::array<std::array<int, 4>, 5> expected{{{15, 16, 17, 14}, {16, 17, 14, 15}, {17, 14, 15, 16},
                                                      {14, 15, 16, 17}, {14, 15, 16, 17}}};
    EXPECT_EQ(fun.MoveSliderMax(), 4);
    for (int m : {1, 2, 3, 4, 0}) {
        fun.SetQSm(m);
        const Track t = track(0);
        // Row m - 1 belongs to a move by m. A move by 0 shares the last row with the full turn by
        // 4, since both give the starting order.
        EXPECT_EQ((std::array<int, 4>{t[4], t[5], t[6], t[7]}), expected[size_t(m == 0 ? 4 : m - 1)]) << m;
        EXPECT_EQ(t[3], 13);
        EXPECT_EQ(t[8], 18);
    }
    // Moves push no undo record. The list may be absent or empty here, and value_or accepts both.
    EXPECT_EQ(TestSession().Sequencer().SeqFunUndo.value_or(std::vector<SequencerState::UndoRecord>{}).size(), 0u);
}

TEST_F(SequencerFunctionsFixture, MoveNeverWritesAStaleCopy)
{
    // A move in a new window before the slider had the focus: the copy is taken from the
    // track at the start of the move, not zeros.
    Load(1, ramp);
    range(1, 0, 3);
    fun.EventActivate();
    fun.SetQSm(1);
    EXPECT_EQ(track(1)[0], 11);
    EXPECT_EQ(track(1)[3], 10);

    // After a change of track the move works on the new track, not the old copy.
    Load(3, {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65});
    // Changing the track puts the slider back to 0 and keeps the range at steps 0 to 3, so the
    // move by 2 turns 50, 51, 52, 53 into 52, 53, 50, 51.
    fun.SeqNuAction(3);
    EXPECT_EQ(fun.MoveSliderValue(), 0);
    fun.SetQSm(2);
    EXPECT_EQ(track(3)[0], 52);
    EXPECT_EQ(track(3)[2], 50);
    EXPECT_EQ(track(1)[0], 11);

    // A function applied after a move: the next move starts from its result.
    fun.ApplyFunction(SequencerFunctions::AdjustUp);
    EXPECT_EQ(track(3)[0], 53);
    EXPECT_EQ(fun.MoveSliderValue(), 0);
    // The adjusted steps are 53, 54, 51, 52, so a move by 1 puts 54 first. Turning the older copy
    // would have put 51 there.
    fun.SetQSm(1);
    EXPECT_EQ(track(3)[0], 54);
    EXPECT_EQ(track(3)[3], 53);
}

TEST_F(SequencerFunctionsFixture, RangeSlidersKeepTwoStepsAndMarkThePanel)
{
    range(2, 0, 0);
    // Activation widens a range of one step: To goes from 0 to 15. The texts count steps from 1,
    // and the move slider's maximum is the number of steps in the range.
    fun.EventActivate();
    EXPECT_EQ(TestSession().Sequencer().SeqFunTo, 15);
    EXPECT_EQ(fun.RangeTexts(), (std::array<std::string, 2>{"1", "16"}));
    EXPECT_EQ(fun.MoveSliderMax(), 16);
    EXPECT_TRUE(fun.Activated());
    EXPECT_EQ(Marks(2), std::vector<bool>(16, true));
    EXPECT_EQ(Marks(0), std::vector<bool>(16, false));

    fun.SetQSv(1, 14);
    // From moved onto To pushes To up to 15. Below, To moved onto From at 1 pushes From down to 0,
    // so two steps remain in both directions.
    fun.SetQSv(0, 14);
    EXPECT_EQ(fun.RangeSliderValue(), (std::array<int, 2>{14, 15}));
    EXPECT_EQ(fun.RangeTexts(), (std::array<std::string, 2>{"15", "16"}));
    fun.SetQSv(0, 1);
    fun.SetQSv(1, 1);
    EXPECT_EQ(fun.RangeSliderValue(), (std::array<int, 2>{0, 1}));
    EXPECT_EQ(fun.RangeTexts(), (std::array<std::string, 2>{"1", "2"}));
    EXPECT_EQ(fun.MoveSliderMax(), 2);
    fun.SetQSv(0, 20); // the slider's own range
    EXPECT_EQ(fun.RangeSliderValue()[0], 14);

    fun.SetQSv(0, 2);
    fun.SetQSv(1, 5);
    fun.SeqNuAction(2);
    std::vector<bool> expected(16, false);
    for (int s = 2; s <= 5; ++s)
        expected[size_t(s)] = true;
    EXPECT_EQ(Marks(2), expected);
    EXPECT_TRUE(sent.empty()); // range and track changes send nothing

    // Deactivation takes the marks off the panel but leaves the range, so the next activation
    // marks the same steps again.
    fun.EventDeactivate();
    EXPECT_EQ(Marks(2), std::vector<bool>(16, false));
    fun.EventActivate();
    EXPECT_EQ(Marks(2), expected);
}

TEST_F(SequencerFunctionsFixture, ClosingDropsTheUndoListAndKeepsTheRange)
{
    range(1, 3, 9);
    fun.EventActivate();
    fun.ApplyFunction(3);
    fun.EventClose();
    // The list itself is gone, not merely empty, so code that reads it after a close has to test
    // for it first.
    EXPECT_FALSE(TestSession().Sequencer().SeqFunUndo);
    EXPECT_FALSE(fun.Activated());
    EXPECT_EQ(Marks(1), std::vector<bool>(16, false));
    EXPECT_EQ(fun.Track(), 1);
    EXPECT_EQ(TestSession().Sequencer().SeqFunFrom, 3);
    EXPECT_EQ(TestSession().Sequencer().SeqFunTo, 9);

    // A second engine on the same session, like a reopened window: it finds no undo list and
    // starts with zeros as its copied steps.
    SequencerFunctions again{TestSession(), TestViews(), [](const std::string&) { return false; }};
    sent.clear();
    again.ButUAction();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(again.CopiedSteps(), (std::array<int64_t, 16>{}));
}

// The engine passes on both keys and returns the player's answer, so a key the player refuses is
// reported as not handled.
TEST_F(SequencerFunctionsFixture, KeysGoToTheNotePlayer)
{
    EXPECT_TRUE(fun.EventKeyDown("a"));
    EXPECT_FALSE(fun.EventKeyDown("!"));
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "!"}));
}
