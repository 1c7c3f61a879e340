/*
 * Feeds parameter changes, as if received from the instrument, into the edit program and checks
 * the stored byte, the order of view updates and what goes out over MIDI. A change is stored,
 * shown on the views that display that index, and not echoed. Indexes 104 and 106 exclude each
 * other, and clearing the other switch goes through the send path, so that step alone depends on
 * the session's quiet flag. Views and MIDI share one log, which lets a test compare their order.
 */
#include "ParamPathFixture.h"
#include "support/TestSession.h"
#include "model/EditSession.h"

#include "midi/KeyNoteScan.h"
#include "midi/MidiSetup.h"
#include "models/KeyboardModel.h"
#include "models/NrpnMap.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Strings = std::vector<std::string>;

// The receive path runs inside the drain of received NRPN pairs, which holds the
// do-not-send flag.
class ReceiveParamChangeTest : public ParamPathTest {
protected:
    // The base creates the edit program and the recording views but leaves the quiet flag alone,
    // so it is raised afterwards to match the state during a drain.
    void SetUp() override
    {
        ParamPathTest::SetUp();
        TestSession().SetQuiet(1);
    }
};

TEST_F(ReceiveParamChangeTest, StoresAndShowsWithoutSending)
{
    // With both pop-ups up, an update must appear twice in the log: on the main panel first, then
    // on the pop-up.
    TestViews().SectionPopupIsUp = true;
    TestViews().TrackPopupIsUp = true;
    struct Case {
        int index, value;
        Strings log;
    };
    // Indexes 120 to 183 are sequencer steps and reach the views as index minus 120, so 130
    // becomes step 10 and 183 step 63. Indexes 111, 117, 190 and 255 are stored without any view
    // being told.
    const Case cases[] = {
        {5, 64, {"EA.ParSetValue(5,64,0,1)", "SectionPopupWindow.ParSetValue(5,64,0,1)"}},
        {0, 1, {"EA.ParSetValue(0,1,0,1)", "SectionPopupWindow.ParSetValue(0,1,0,1)"}},
        {130, 70, {"SQ.Seq_SetValue(10,70,0,1)", "TrackPopupWindow.Seq_SetValue(10,70,0,1)"}},
        {120, 1, {"SQ.Seq_SetValue(0,1,0,1)", "TrackPopupWindow.Seq_SetValue(0,1,0,1)"}},
        {183, 2, {"SQ.Seq_SetValue(63,2,0,1)", "TrackPopupWindow.Seq_SetValue(63,2,0,1)"}},
        {111, 3, {}},
        {117, 4, {}}, // category: no label refreshed
        {190, 65, {}}, // a name character
        {255, 255, {}},
        // out of the parameter's range: the control clamps, the byte keeps what came
        {3, 200, {"EA.ParSetValue(3,200,0,1)", "SectionPopupWindow.ParSetValue(3,200,0,1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Log().clear();
        TestSession().Instrument().ReceiveParameter(TestSession(), c.index, c.value);
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(Byte(c.index), c.value);
    }
    EXPECT_THAT(midi.Messages(), IsEmpty());
}

// The panels redraw from the session's announcement of the stored byte.
TEST_F(ReceiveParamChangeTest, ViewsShowTheStoredByte)
{
    SetByte(5, 9);
    // No byte can be -1, so the value would survive if the panel were never called.
    int seen = -1;
    views->MainProgramPanel.onSet = [&](int, int) { seen = Byte(5); };
    TestSession().Instrument().ReceiveParameter(TestSession(), 5, 10);
    EXPECT_EQ(seen, 10);
    EXPECT_EQ(Byte(5), 10);
}

TEST_F(ReceiveParamChangeTest, ClosedPopUpsAreNotAskedFor)
{
    // One index of each kind: a plain parameter, an envelope stage, the tempo, both switches, a
    // destination and a step.
    for (int index : {5, 28, 101, 104, 106, 107, 130})
        TestSession().Instrument().ReceiveParameter(TestSession(), index, 1);
    EXPECT_EQ(views->popEAAsked, 0);
    EXPECT_EQ(views->popSQAsked, 0);
}

TEST_F(ReceiveParamChangeTest, ChangesOutsideTheProgramOrAByteAreIgnored)
{
    struct Case {
        long long index, value;
    };
    // The limits must be tested before the numbers are narrowed. 1LL << 40 cut to 32 bits would be
    // index 0, and 257 cut to a byte would be 1, which would turn on switch 104.
    const Case cases[] = {{256, 1}, {300, 1}, {-1, 1}, {1LL << 40, 1}, {5, 256}, {5, -1}, {130, 1000}, {104, 257}};
    for (const Case& c : cases)
        TestSession().Instrument().ReceiveParameter(TestSession(), c.index, c.value);
    // The log is checked as well as the bytes, because 256 cut to a byte is 0 and would leave the
    // zeroed data looking untouched.
    EXPECT_THAT(Log(), IsEmpty());
    EXPECT_EQ(Data(), Bytes(256, 0));
    // the next pair still applies
    TestSession().Instrument().ReceiveParameter(TestSession(), 5, 7);
    EXPECT_EQ(Byte(5), 7);
}

TEST_F(ReceiveParamChangeTest, ReceivingIsTheSameWhateverTheFlag)
{
    // Nothing is echoed even if the caller forgot the flag (no exclusion involved).
    TestSession().SetQuiet(0);
    TestSession().Instrument().ReceiveParameter(TestSession(), 20, 5);
    TestSession().Instrument().ReceiveParameter(TestSession(), 28, 5);
    TestSession().Instrument().ReceiveParameter(TestSession(), 107, 1);
    TestSession().Instrument().ReceiveParameter(TestSession(), 130, 5);
    EXPECT_THAT(midi.Messages(), IsEmpty());
}

TEST_F(ReceiveParamChangeTest, EnvelopeStagesMoveTheirGraphsFirst)
{
    TestViews().SectionPopupIsUp = true;
    // The filter envelope's stages start at index 28, so 30 is stage 2. The graphs of both windows
    // move before either window's value is set.
    TestSession().Instrument().ReceiveParameter(TestSession(), 30, 99);
    EXPECT_THAT(Log(), ElementsAre("EA.FilterEnvelope.SetValue(2,99)", "SectionPopupWindow.FilterEnvelope.SetValue(2,99)", "EA.ParSetValue(30,99,0,1)",
                                   "SectionPopupWindow.ParSetValue(30,99,0,1)"));
    Log().clear();
    TestSession().Instrument().ReceiveParameter(TestSession(), 25, 200); // amount: no graph
    EXPECT_THAT(Log(), ElementsAre("EA.ParSetValue(25,200,0,1)", "SectionPopupWindow.ParSetValue(25,200,0,1)"));
}

TEST_F(ReceiveParamChangeTest, SyncEditingPlaysNoPart)
{
    TestSession().SetSyncEnv(true);
    TestSession().SetSyncOsc(true);
    // These three bytes get values of their own, so any change made by the sync modes while 37 and
    // 0 are received would show.
    SetByte(29, 30);
    SetByte(67, 100);
    SetByte(6, 31);
    TestSession().Instrument().ReceiveParameter(TestSession(), 37, 20);
    TestSession().Instrument().ReceiveParameter(TestSession(), 0, 36);
    EXPECT_THAT(Log(), ElementsAre("EA.AmpEnvelope.SetValue(1,20)", "EA.ParSetValue(37,20,0,1)", "EA.ParSetValue(0,36,0,1)"));
    EXPECT_EQ(Byte(29), 30);
    EXPECT_EQ(Byte(67), 100);
    EXPECT_EQ(Byte(6), 31);
}

TEST_F(ReceiveParamChangeTest, TempoClockAndTriggerMoveOnlyTheMainSequencerKnob)
{
    TestViews().TrackPopupIsUp = true;
    // The sequencer panel numbers its knobs differently: 101 is knob 4, 102 knob 5 and 105 knob 6.
    // The track pop-up is up here, yet it must not even be asked for.
    TestSession().Instrument().ReceiveParameter(TestSession(), 101, 120);
    TestSession().Instrument().ReceiveParameter(TestSession(), 102, 4);
    TestSession().Instrument().ReceiveParameter(TestSession(), 105, 2);
    EXPECT_THAT(Log(), ElementsAre("SQ.ParSetValue(4,120,0,1)", "EA.ParSetValue(101,120,0,1)",
                                   "SQ.ParSetValue(5,4,0,1)", "EA.ParSetValue(102,4,0,1)", "SQ.ParSetValue(6,2,0,1)",
                                   "EA.ParSetValue(105,2,0,1)"));
    EXPECT_EQ(views->popSQAsked, 0);
}

TEST_F(ReceiveParamChangeTest, ReceivedTempoBelowTheRangeIsStoredAsItCame)
{
    TestSession().Instrument().ReceiveParameter(TestSession(), 101, 20);
    EXPECT_EQ(Byte(101), 20);
}

TEST_F(ReceiveParamChangeTest, ArpeggiatorOnClearsTheSequencerThroughTheSendPath)
{
    TestViews().TrackPopupIsUp = true;
    SetByte(106, 1);
    std::vector<int> byte106;
    // Reads byte 106 at the moment the panel is told about 104, which proves the order of the two
    // stores and not just their final values.
    views->MainProgramPanel.onSet = [&](int index, int) {
        if (index == 104)
            byte106.push_back(Byte(106));
    };
    TestSession().Instrument().ReceiveParameter(TestSession(), 104, 1);
    // Switch 106 has a sequencer knob, number 7, which also shows on the track pop-up; 104 appears
    // on the program panel alone. The clearing is logged in full before 104 itself.
    EXPECT_THAT(Log(), ElementsAre("SQ.ParSetValue(7,0,0,1)", "TrackPopupWindow.ParSetValue(7,0,0,1)",
                                   "EA.ParSetValue(106,0,0,1)", "EA.ParSetValue(104,1,0,1)"));
    EXPECT_THAT(byte106, ElementsAre(0)); // 106 is cleared before 104 is stored
    EXPECT_EQ(Byte(104), 1);
    EXPECT_THAT(midi.Messages(), IsEmpty());
}

TEST_F(ReceiveParamChangeTest, SequencerOnClearsTheArpeggiator)
{
    TestViews().TrackPopupIsUp = true;
    SetByte(104, 1);
    TestSession().Instrument().ReceiveParameter(TestSession(), 106, 1);
    EXPECT_THAT(Log(), ElementsAre("EA.ParSetValue(104,0,0,1)", "SQ.ParSetValue(7,1,0,1)",
                                   "TrackPopupWindow.ParSetValue(7,1,0,1)", "EA.ParSetValue(106,1,0,1)"));
    EXPECT_EQ(Byte(104), 0);
    EXPECT_EQ(Byte(106), 1);
    EXPECT_THAT(midi.Messages(), IsEmpty());
}

TEST_F(ReceiveParamChangeTest, OnlyTheValueOneClearsTheOtherSwitch)
{
    // Both switches start on, a state the exclusion would normally prevent, so that there is
    // something to clear. The values 0 and 2 are stored as they came.
    SetByte(104, 1);
    SetByte(106, 1);
    TestSession().Instrument().ReceiveParameter(TestSession(), 104, 0);
    TestSession().Instrument().ReceiveParameter(TestSession(), 106, 2);
    EXPECT_EQ(Byte(104), 0);
    EXPECT_EQ(Byte(106), 2);
    EXPECT_THAT(RecordingViews::With(Log(), "EA.ParSetValue(104,0,1"), IsEmpty());
    EXPECT_THAT(RecordingViews::With(Log(), "SQ.ParSetValue(7,0,1"), IsEmpty());
}

TEST_F(ReceiveParamChangeTest, ClearingFollowsTheFlagTheCallerLeft)
{
    // The cleared switch goes through the send path, so without the flag it is sent.
    TestSession().SetQuiet(0);
    SetByte(106, 1);
    TestSession().Instrument().ReceiveParameter(TestSession(), 104, 1);
    // Index 106 goes out as NRPN 101 with value 0. The received 104 is not sent back, even with
    // the flag down.
    EXPECT_THAT(Sent(), ElementsAre("NRPN 101=0"));
}

TEST_F(ReceiveParamChangeTest, DestinationsSwitchOnlyTheMainTrackDisplay)
{
    TestViews().TrackPopupIsUp = true;
    struct Case {
        int index, value;
        // The track's key mode before the change arrives. The expected log depends on it, because
        // the track is redrawn only when the mode really changes.
        bool from;
        Strings log;
    };
    // Values 1 and 2 mean key mode on; 0, 4 and 200 mean off. So 107 = 2 on a track already in key
    // mode moves just the knob, while 109 = 200 on such a track switches it off and refreshes it.
    const Case cases[] = {
        {108, 1, false,
         {"SQ.ParSetValue(1,1,0,1)", "SQ.SeqC1.SetKeyMode(1)", "SQ.SeqC1.SetValueS(0)", "SQ.RefreshSeq(1)",
          "EA.ParSetValue(108,1,0,1)"}},
        {107, 2, true, {"SQ.ParSetValue(0,2,0,1)", "EA.ParSetValue(107,2,0,1)"}},
        {110, 0, true,
         {"SQ.ParSetValue(3,0,0,1)", "SQ.SeqC3.SetKeyMode(0)", "SQ.SeqC3.SetValueS(0)", "SQ.RefreshSeq(3)",
          "EA.ParSetValue(110,0,0,1)"}},
        {109, 4, false, {"SQ.ParSetValue(2,4,0,1)", "EA.ParSetValue(109,4,0,1)"}},
        {109, 200, true,
         {"SQ.ParSetValue(2,200,0,1)", "SQ.SeqC2.SetKeyMode(0)", "SQ.SeqC2.SetValueS(0)", "SQ.RefreshSeq(2)",
          "EA.ParSetValue(109,200,0,1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + "=" + std::to_string(c.value));
        Log().clear();
        // Destinations 107 to 110 belong to tracks 0 to 3.
        auto& track = views->MainSequencerPanel.tracks[static_cast<size_t>(c.index - 107)];
        track.keyMode = c.from;
        track.steps = {5, 6, 7};
        TestSession().Instrument().ReceiveParameter(TestSession(), c.index, c.value);
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(track.steps[2], 7); // steps re-applied from their own values
        EXPECT_EQ(Byte(c.index), c.value);
    }
    EXPECT_EQ(views->popSQAsked, 0);
    // Switching the display re-applies the steps on screen only; the 64 step bytes of the program
    // must stay zero.
    for (int step = 120; step <= 183; ++step)
        EXPECT_EQ(Byte(step), 0);
}

TEST_F(ReceiveParamChangeTest, KeyboardAndX4ShareThePath)
{
    KeyboardModel().ReceiveParameter(TestSession(), 37, 12);
    const Strings kb = Log();
    Log().clear();
    // Byte 37 already holds 12 here, so equal logs also show that an unchanged value is still
    // announced.
    TestSession().Instrument().ReceiveParameter(TestSession(), 37, 12);
    EXPECT_EQ(Log(), kb);
    // Guards against the comparison passing because both logs are empty.
    EXPECT_FALSE(kb.empty());
}

TEST_F(ReceiveParamChangeTest, ANrpnFromTheInstrumentReachesTheEditProgramAndIsNotEchoed)
{
    TestSession().SetQuiet(0); // the drain holds the flag itself
    QObject::disconnect(&TestSession(), &EditSession::ParameterReceived, nullptr, nullptr); // one receiver, as a set hook had
    QObject::connect(&TestSession(), &EditSession::ParameterReceived,
                     [](long long index, long long value) { TestSession().Instrument().ReceiveParameter(TestSession(), index, value); });
    // With the sequencer on, the incoming arpeggiator switch has something to clear, which is the
    // step that could send MIDI.
    SetByte(106, 1);
    // arpeggiator on (NRPN 100 = 1), then the filter attack (NRPN 23 = 77)
    for (const Bytes& packet : {Bytes{0xB0, 99, 0}, Bytes{0xB0, 98, 100}, Bytes{0xB0, 6, 0}, Bytes{0xB0, 38, 1},
                                Bytes{0xB0, 99, 0}, Bytes{0xB0, 98, 23}, Bytes{0xB0, 6, 0}, Bytes{0xB0, 38, 77}})
        TestLink().Receive(packet);
    TestLink().ParameterTimerAction();

    EXPECT_EQ(Byte(104), 1);
    EXPECT_EQ(Byte(106), 0);
    // NRPN 23 is stored at index 28, not 23, and also moves stage 0 of the first envelope graph.
    EXPECT_EQ(Byte(28), 77);
    EXPECT_EQ(views->MainProgramPanel.env[0].stages[0], 77);
    EXPECT_EQ(views->MainSequencerPanel.knobs[7], 0);
    EXPECT_THAT(midi.Messages(), IsEmpty());
    // The drain raises the flag for its own duration and must put it back, or later edits by the
    // user would not be sent.
    EXPECT_EQ(TestSession().Quiet(), 0);
}
