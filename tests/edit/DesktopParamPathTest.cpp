/*
 * Runs edits and received changes through the Desktop's parameter path and compares what comes
 * out. Edit hands a value to the instrument as a control would, while ReceiveParameter takes one
 * that came from the instrument. Both leave traces in the program's bytes and in one log of view
 * calls and NRPN messages, kept in order; Sent() gives the messages alone. An index is a place in
 * the program and can differ from its NRPN number: 98 goes out as NRPN 100, and 100 as NRPN 101.
 */
#include "ParamPathFixture.h"
#include "support/TestSession.h"
#include "model/EditSession.h"

#include "model/GeneratorResults.h"
#include "model/ParameterControl.h"
#include "models/DesktopParamTable.h"

#include <gmock/gmock.h>
#include "support/TestModels.h"
#include "models/RerezA4Model.h"
#include "models/DesktopModel.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Strings = std::vector<std::string>;

// The Desktop (model byte 0x25) selected, with its own maxima.
class DesktopParamPathTest : public ParamPathTest {
protected:
    DesktopParamPathTest() : ParamPathTest(std::make_shared<DesktopModel>()) {}
    void SetUp() override
    {
        // The maxima go in after the base SetUp, so the Desktop's values are the ones that stand.
        ParamPathTest::SetUp();
        for (const auto& row : DesktopParamTable::Rows())
            TestSession().Run().ValueMaxima[size_t(row.Index)] = row.Max;
    }
    // An edit from the control of a Desktop parameter, as the control passes it (a step
    // passes its index as its number).
    static void Edit(int index, int value, int source = 1)
    {
        // Indexes past the table have no row to read; 130 therefore goes out as NRPN 130.
        if (index >= DesktopParamTable::RowCount) {
            TestSession().Instrument().Edit(TestSession(), source, index, 0, index, value, true);
            return;
        }
        // Takes the row by position, so row n of the table has to describe index n.
        const auto& row = DesktopParamTable::Rows()[size_t(index)];
        TestSession().Instrument().Edit(TestSession(), source, index, row.Param, row.Nrpn, value, true);
    }
};

TEST_F(DesktopParamPathTest, EnvelopeSyncOnTheFilterAttackSendsAllThreeInEnvelopeOrder)
{
    // With the sync on, the three attacks move by the same amount, here +20: 10 to 30, 50 to 70,
    // and 120 would reach 140 but stops at 127.
    TestSession().SetSyncEnv(true);
    SetByte(28, 10);
    SetByte(36, 50);
    SetByte(65, 120);
    Edit(28, 30);
    EXPECT_THAT(Sent(), ElementsAre("NRPN 23=30", "NRPN 33=70", "NRPN 61=127"));
    EXPECT_EQ(Byte(28), 30);
    EXPECT_EQ(Byte(36), 70);
    EXPECT_EQ(Byte(65), 127);
    EXPECT_EQ(views->MainProgramPanel.env[0].stages[0], 30);
    EXPECT_EQ(views->MainProgramPanel.env[1].stages[0], 70);
    EXPECT_EQ(views->MainProgramPanel.env[2].stages[0], 127);
    EXPECT_EQ(Byte(66), 0) << "the x4's third attack is not the Desktop's";
}

TEST_F(DesktopParamPathTest, SwitchingTheArpeggiatorOnSendsTheSequencerOffFirst)
{
    SetByte(100, 1);
    Edit(98, 1);
    EXPECT_THAT(Sent(), ElementsAre("NRPN 101=0", "NRPN 100=1"));
    EXPECT_EQ(Byte(98), 1);
    EXPECT_EQ(Byte(100), 0);
    EXPECT_EQ(views->MainSequencerPanel.knobs[7], 0);
    EXPECT_EQ(views->MainProgramPanel.values[100], 0);

    // Switching off leaves the other switch alone, so a single message goes out.
    Log().clear();
    Edit(98, 0);
    EXPECT_THAT(Sent(), ElementsAre("NRPN 100=0"));
}

TEST_F(DesktopParamPathTest, SwitchingTheSequencerOnSendsTheArpeggiatorOffFirst)
{
    // Byte 98 is already 0 here, yet its off message still goes out first. With the track pop-up
    // open, its knob 7 follows the main panel's.
    TestViews().TrackPopupIsUp = true;
    Edit(100, 1);
    EXPECT_THAT(Sent(), ElementsAre("NRPN 100=0", "NRPN 101=1"));
    EXPECT_EQ(Byte(98), 0);
    EXPECT_EQ(Byte(100), 1);
    EXPECT_EQ(views->MainProgramPanel.values[98], 0);
    EXPECT_EQ(views->MainSequencerPanel.knobs[7], 1);
    EXPECT_EQ(views->TrackSequencerPanel.knobs[7], 1);
}

TEST_F(DesktopParamPathTest, OwnStepsOfTheDesktopIndexes)
{
    struct Case {
        const char* name;
        int index, value;
        Strings log; // views and NRPN, in order
    };
    // Steps count from byte 120, so index 130 is step 10.
    const Case cases[] = {
        {"tempo moves knob 4", 95, 120,
         {"SQ.ParSetValue(4,120,0,1)", "EA.ParSetValue(95,120,0,1)", "NRPN 91=120"}},
        {"clock divide knob 5", 96, 3, {"SQ.ParSetValue(5,3,0,1)", "EA.ParSetValue(96,3,0,1)", "NRPN 92=3"}},
        {"trigger knob 6", 99, 2, {"SQ.ParSetValue(6,2,0,1)", "EA.ParSetValue(99,2,0,1)", "NRPN 94=2"}},
        {"VCA decay draws stage 1", 37, 44, {"EA.AmpEnvelope.SetValue(1,44)", "EA.ParSetValue(37,44,0,1)", "NRPN 34=44"}},
        {"third attack is 65", 65, 9, {"EA.ThirdEnvelope.SetValue(0,9)", "EA.ParSetValue(65,9,0,1)", "NRPN 61=9"}},
        {"69 is no envelope stage", 69, 1, {"EA.ParSetValue(69,1,0,1)", "NRPN 98=1"}},
        {"a step", 130, 60, {"SQ.Seq_SetValue(10,60,0,1)", "NRPN 130=60"}},
        {"109 has no control on send", 109, 7, {"NRPN 0=7"}},
    };
    // The fixture is rebuilt for each case, inside the SetUp and TearDown that the test framework
    // runs itself, so both must stand being called twice in a row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Edit(c.index, c.value);
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(Byte(c.index), c.value);
        TearDown();
    }
}

TEST_F(DesktopParamPathTest, SequenceDestinationSwitchesTheTrackToNotesAndBack)
{
    // Indexes 101 to 104 belong to knobs 0 to 3, one for each track. Changing to a pitch turns key
    // mode on, sets the step values again and refreshes the track; going from one pitch to another
    // skips those three calls.
    Edit(101, 1);
    EXPECT_THAT(Log(), ElementsAre("SQ.ParSetValue(0,1,0,1)", "SQ.SeqC0.SetKeyMode(1)", "SQ.SeqC0.SetValueS(0)",
                                   "SQ.RefreshSeq(0)", "EA.ParSetValue(101,1,0,1)", "NRPN 77=1"));
    Log().clear();
    Edit(101, 3); // still a pitch: the knob only
    EXPECT_THAT(Log(), ElementsAre("SQ.ParSetValue(0,3,0,1)", "EA.ParSetValue(101,3,0,1)", "NRPN 77=3"));
    Log().clear();
    Edit(104, 2);
    EXPECT_EQ(views->MainSequencerPanel.tracks[3].keyMode, true);
    EXPECT_EQ(views->MainSequencerPanel.knobs[3], 2);
    EXPECT_EQ(Byte(104), 2);
    EXPECT_THAT(Sent(), ElementsAre("NRPN 80=2"));
}

TEST_F(DesktopParamPathTest, DestinationMenusTellTheMenuTheirOwnFlag)
{
    struct Case {
        int kind, flag;
    };
    // Kind 40 builds the menu with flag 0, while 441 and 442 pass themselves on as the flag.
    for (const Case& c : {Case{40, 0}, Case{441, 441}, Case{442, 442}}) {
        SCOPED_TRACE(c.kind);
        SetUp();
        views->menus.answer = 5;
        // The 47 handed in is not what gets stored: the menu's answer, 5, replaces it.
        TestSession().Instrument().Edit(TestSession(), 99, 102, c.kind, 78, 47, true);
        ASSERT_EQ(views->menus.shown.size(), 1u);
        EXPECT_TRUE(views->menus.shown[0] == ValueCaptions::BuildDestinationMenu(TestSession(), c.flag));
        EXPECT_EQ(Byte(102), 5);
        EXPECT_THAT(Sent(), ElementsAre("NRPN 78=5"));
        TearDown();
    }
    // A fresh fixture is needed, since the last case was torn down; the framework's own TearDown
    // ends this one.
    SetUp();
    views->menus.answer = -1; // closed without a choice
    TestSession().Instrument().Edit(TestSession(), 99, 102, 441, 78, 47, true);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(Byte(102), 0);
}

TEST_F(DesktopParamPathTest, TheNoteControlOpensThePickerBelowItself)
{
    // Index 92 has a control for the length of this edit only. Source 99 opens the picker instead
    // of setting a value, so the 127 passed in is dropped and byte 92 stays 0.
    TestSession().Controls()[92] = std::make_shared<ParameterControl>();
    views->editX.place = {1084, 198, 0, 32};
    Edit(92, 127, 99);
    TestSession().Controls()[92].reset();
    EXPECT_THAT(Log(), ElementsAre("NotePickerWindow.Top=252", "NotePickerWindow.Left=474", "NotePickerWindow.ShowMe(92)"));
    EXPECT_EQ(Byte(92), 0);
}

TEST_F(DesktopParamPathTest, OscillatorSyncAndNoParameter)
{
    TestSession().SetSyncOsc(true);
    // Synced oscillators keep their distance: 60 to 64 is +4, so the partner at index 6 goes from
    // 72 to 76, sent as NRPN 5.
    SetByte(0, 60);
    SetByte(6, 72);
    Edit(0, 64);
    Edit(4, 1); // "Keyboard" has no partner
    EXPECT_THAT(Sent(), ElementsAre("NRPN 0=64", "NRPN 5=76", "NRPN 4=1"));

    Log().clear();
    // Index 999 lies outside the program, so no view moves and only the message goes out.
    TestSession().Instrument().Edit(TestSession(), 1, 999, 0, 45, 3, true);
    EXPECT_THAT(Log(), ElementsAre("NRPN 45=3"));
    // While quiet, nothing more is sent and the log still holds just the earlier message, but byte
    // 98 changes all the same.
    TestSession().SetQuiet(1);
    TestSession().Instrument().Edit(TestSession(), 1, 999, 0, 45, 3, true);
    Edit(98, 1);
    EXPECT_THAT(Sent(), ElementsAre("NRPN 45=3"));
    EXPECT_EQ(Byte(98), 1);
}

// ---- received changes ----

TEST_F(DesktopParamPathTest, ReceivedChangesMoveTheDesktopViewsAndSendNothing)
{
    struct Case {
        const char* name;
        int index, value;
        Strings log;
    };
    // These logs hold view calls alone. Index 150 is step 150 - 120 = 30, which falls in track 2's
    // range of 16 to 31.
    const Case cases[] = {
        {"filter sustain: graph, then control", 30, 64, {"EA.FilterEnvelope.SetValue(2,64)", "EA.ParSetValue(30,64,0,1)"}},
        {"third release", 68, 5, {"EA.ThirdEnvelope.SetValue(3,5)", "EA.ParSetValue(68,5,0,1)"}},
        {"delay: no graph", 27, 3, {"EA.ParSetValue(27,3,0,1)"}},
        {"tempo: main knob only", 95, 120, {"SQ.ParSetValue(4,120,0,1)", "EA.ParSetValue(95,120,0,1)"}},
        {"sequencer on leaves the arpeggiator", 100, 1, {"SQ.ParSetValue(7,1,0,1)", "EA.ParSetValue(100,1,0,1)"}},
        {"arpeggiator: common steps only", 98, 1, {"EA.ParSetValue(98,1,0,1)"}},
        {"destination to a pitch", 103, 2,
         {"SQ.ParSetValue(2,2,0,1)", "SQ.SeqC2.SetKeyMode(1)", "SQ.SeqC2.SetValueS(0)", "SQ.RefreshSeq(2)",
          "EA.ParSetValue(103,2,0,1)"}},
        {"110 is on the panel when received", 110, 9, {"EA.ParSetValue(110,9,0,1)"}},
        {"a step of track 2", 150, 60, {"SQ.Seq_SetValue(30,60,0,1)"}},
        {"category: the byte only", 117, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TestSession().SetSyncEnv(true); // not read here
        // Set beforehand so that the case for index 100 can show the difference from an edit:
        // receiving "sequencer on" does not clear the arpeggiator.
        SetByte(98, 1);
        TestSession().Instrument().ReceiveParameter(TestSession(), c.index, c.value);
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(Byte(c.index), c.value);
        EXPECT_EQ(Byte(98), c.index == 98 ? c.value : 1);
        EXPECT_THAT(midi.Messages(), IsEmpty());
        TearDown();
    }
}

TEST_F(DesktopParamPathTest, ReceivedChangesOutsideTheProgramChangeNothing)
{
    TestViews().TrackPopupIsUp = true;
    // All three lie outside the 256 bytes; the comparison at the end, with byte 101 alone set,
    // shows that none of them was written.
    for (long long index : {999LL, 300LL, -1LL})
        TestSession().Instrument().ReceiveParameter(TestSession(), index, 5);
    TestSession().Instrument().ReceiveParameter(TestSession(), 101, 1);
    EXPECT_THAT(RecordingViews::With(Log(), "TrackPopupWindow"), IsEmpty()) << "the pop-up keeps its destination";
    EXPECT_EQ(Data(), [] { Bytes d(256, 0); d[101] = 1; return d; }());
}

TEST_F(DesktopParamPathTest, TheModelByteChoosesTheReceivedPath)
{
    // The same index means the x4's destination of track 1 and the Desktop's "Knob 3".
    TestSession().Instrument().ReceiveParameter(TestSession(), 107, 2);
    EXPECT_FALSE(views->MainSequencerPanel.tracks[0].keyMode);
    Restart(std::make_shared<RerezA4Model>());
    TestSession().Instrument().ReceiveParameter(TestSession(), 107, 2);
    EXPECT_TRUE(views->MainSequencerPanel.tracks[0].keyMode);
    // For a model it does not know, a received change is ignored and byte 20 stays 0.
    Restart(std::make_shared<UnknownModel>(0x30));
    TestSession().Instrument().ReceiveParameter(TestSession(), 20, 2);
    EXPECT_EQ(Byte(20), 0);
}
