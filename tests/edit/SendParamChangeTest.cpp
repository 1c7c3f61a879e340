/*
 * Checks what one call of Edit does with a parameter: the byte it stores in the edit program, the
 * view calls it makes and the MIDI it sends. A test sets starting bytes and flags on the fixture,
 * calls Edit, then compares Byte(), Log(), Sent() or midi.Messages(). Log() keeps view calls and
 * sent numbers in one list and so proves their order, while Sent() holds the numbers alone. Tests
 * with a table of cases either rebuild the fixture or clear the log for each case.
 */
#include "ParamPathFixture.h"
#include "support/TestSession.h"
#include "model/EditSession.h"

#include "midi/MidiSetup.h"

#include <gmock/gmock.h>
#include "support/TestModels.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Strings = std::vector<std::string>;

namespace {
// Takes ints so that the tables can use plain literals; without the casts, the braces would reject
// the narrowing to bytes.
Bytes CC(int status, int controller, int value)
{
    return Bytes{static_cast<uint8_t>(status), static_cast<uint8_t>(controller), static_cast<uint8_t>(value)};
}
}

using SendParamChangeTest = ParamPathTest;

// Compares raw bytes, which fixes both the controller order 0x63, 0x62, 0x06, 0x26 and the split
// into seven-bit halves, high half first. The value 254 goes out as 1 and 0x7E because 1 * 128 +
// 126 = 254, and NRPN 130 as 1 and 2. The channel is the low half of the status byte, so channel 3
// gives 0xB3.
TEST_F(SendParamChangeTest, AKnobChangeSendsExactlyItsFourControlChanges)
{
    struct Case {
        int channel, index, kind, nrpn, value;
        std::vector<Bytes> wire;
    };
    const Case cases[] = {
        // "Osc 1 Freq" to 60
        {0, 0, 0, 0, 60, {CC(0xB0, 0x63, 0), CC(0xB0, 0x62, 0), CC(0xB0, 0x06, 0), CC(0xB0, 0x26, 0x3C)}},
        // filter envelope amount to 254
        {0, 25, 20, 20, 254, {CC(0xB0, 0x63, 0), CC(0xB0, 0x62, 0x14), CC(0xB0, 0x06, 1), CC(0xB0, 0x26, 0x7E)}},
        // a sequencer step on channel 3
        {3, 130, 0, 130, 64, {CC(0xB3, 0x63, 1), CC(0xB3, 0x62, 2), CC(0xB3, 0x06, 0), CC(0xB3, 0x26, 64)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The exact comparison needs a recording that holds this case's messages alone, hence a
        // SetUp and TearDown for each case.
        SetUp();
        TestSession().SetChannel(c.channel);
        TestSession().Instrument().Edit(TestSession(), 1, c.index, c.kind, c.nrpn, c.value, true);
        EXPECT_EQ(midi.Messages(), c.wire);
        EXPECT_EQ(Byte(c.index), c.value);
        TearDown();
    }
}

TEST_F(SendParamChangeTest, GenericPathStoresTheByteShowsItThenSends)
{
    TestViews().SectionPopupIsUp = true;
    SetByte(20, 7);
    // The callbacks read the byte while a panel is being set. It starts at 7, so seeing 99 twice
    // proves that the store comes before both view calls, which a check after Edit could not show.
    std::vector<int> byteSeen;
    views->MainProgramPanel.onSet = [&](int, int) { byteSeen.push_back(Byte(20)); };
    views->SectionProgramPanel.onSet = [&](int, int) { byteSeen.push_back(Byte(20)); };

    TestSession().Instrument().Edit(TestSession(), 1, 20, 0, 18, 99, true);

    EXPECT_THAT(Log(), ElementsAre("EA.ParSetValue(20,99,0,1)", "SectionPopupWindow.ParSetValue(20,99,0,1)", "NRPN 18=99"));
    EXPECT_THAT(byteSeen, ElementsAre(99, 99)); // the views show the stored byte
    EXPECT_EQ(Byte(20), 99);
}

// The log would miss a pop-up that is asked for but not set, so two counters are checked as well.
// Index 130 appears as step 10 because steps count from index 120.
TEST_F(SendParamChangeTest, PopUpsAreNeitherSetNorAskedForUnlessUp)
{
    TestViews().SectionPopupIsUp = false;
    TestViews().TrackPopupIsUp = false;
    TestSession().Instrument().Edit(TestSession(), 1, 20, 0, 18, 5, true);
    TestSession().Instrument().Edit(TestSession(), 1, 130, 0, 130, 5, true);
    EXPECT_EQ(views->popEAAsked, 0);
    EXPECT_EQ(views->popSQAsked, 0);
    EXPECT_THAT(Log(), ElementsAre("EA.ParSetValue(20,5,0,1)", "NRPN 18=5", "SQ.Seq_SetValue(10,5,0,1)", "NRPN 130=5"));
}

TEST_F(SendParamChangeTest, DoNotSendFlagKeepsViewsAndByteButSendsNothing)
{
    std::vector<std::string> status;
    QObject::disconnect(&TestSession(), &EditSession::StatusText, nullptr, nullptr); // one receiver, as a set hook had
    QObject::connect(&TestSession(), &EditSession::StatusText,
                     [&](const QString& text) { status.push_back(text.toStdString()); });
    TestSession().SetQuiet(1);
    TestSession().Instrument().Edit(TestSession(), 1, 20, 0, 18, 42, true);
    EXPECT_THAT(Log(), ElementsAre("EA.ParSetValue(20,42,0,1)"));
    EXPECT_EQ(Byte(20), 42);
    EXPECT_THAT(midi.Messages(), IsEmpty());
    EXPECT_THAT(status, IsEmpty()); // the status line keeps its text

    // Repeating the value 42 now gives a status text, so the silence above came from the quiet
    // setting and not from an unchanged value.
    TestSession().SetQuiet(0);
    TestSession().Instrument().Edit(TestSession(), 1, 20, 0, 18, 42, true);
    EXPECT_THAT(status, ElementsAre("Trn NRPN Index: 18 Val: 42"));
}

// Indexes 120 to 183 are the 64 sequencer steps and reach the views as index - 120, so 183 becomes
// step 63. Their neighbours 119 and 184, like 111 and 255, cause no view call, yet the byte is
// stored and the number sent.
TEST_F(SendParamChangeTest, IndexRangesChooseTheViews)
{
    TestViews().SectionPopupIsUp = true;
    TestViews().TrackPopupIsUp = true;
    struct Case {
        int index;
        Strings log;
    };
    const Case cases[] = {
        {100, {"EA.ParSetValue(100,3,0,1)", "SectionPopupWindow.ParSetValue(100,3,0,1)", "NRPN 100=3"}},
        {111, {"NRPN 111=3"}},
        {119, {"NRPN 119=3"}},
        {120, {"SQ.Seq_SetValue(0,3,0,1)", "TrackPopupWindow.Seq_SetValue(0,3,0,1)", "NRPN 120=3"}},
        {183, {"SQ.Seq_SetValue(63,3,0,1)", "TrackPopupWindow.Seq_SetValue(63,3,0,1)", "NRPN 183=3"}},
        {184, {"NRPN 184=3"}},
        {255, {"NRPN 255=3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Log().clear();
        TestSession().Instrument().Edit(TestSession(), 1, c.index, 0, c.index, 3, true);
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(Byte(c.index), 3);
    }
}

TEST_F(SendParamChangeTest, CallerValuesAreUsedUnchanged)
{
    // No range check and no look-up: the caller's NRPN number goes out; any source
    // but 99 is a change; the flag plays no part; the same value is sent again.
    SetByte(20, 50);
    // The number 300 is unrelated to index 20 and fills both halves on the wire, 2 and 44. Byte 20
    // already holds 50, and both calls must still send.
    TestSession().Instrument().Edit(TestSession(), 0, 20, 0, 300, 50, false);
    TestSession().Instrument().Edit(TestSession(), 2, 20, 0, 300, 50, true);
    EXPECT_THAT(Sent(), ElementsAre("NRPN 300=50", "NRPN 300=50"));
}

TEST_F(SendParamChangeTest, ModelByteChoosesThePath)
{
    // Models 0x25, 0x27 and 0x29 take the edit; with 0 or 0x30 it reaches neither byte, views nor
    // MIDI. Restart gives each model a fresh start, so the 9 stored here does not carry over into
    // the second loop.
    for (int model : {0x25, 0x27, 0x29}) {
        Restart(TestModels::Of(model));
        TestSession().Instrument().Edit(TestSession(), 1, 20, 0, 18, 9, true);
        EXPECT_EQ(Byte(20), 9) << model;
        EXPECT_THAT(Sent(), ElementsAre("NRPN 18=9")) << model;
    }
    for (int model : {0, 0x30}) {
        Restart(TestModels::Of(model));
        TestSession().Instrument().Edit(TestSession(), 1, 20, 0, 18, 9, true);
        EXPECT_EQ(Byte(20), 0) << model;
        EXPECT_THAT(Log(), IsEmpty()) << model;
    }
}

TEST_F(SendParamChangeTest, IndexOutsideTheProgramChangesNothing)
{
    // The program has 256 bytes, so -1 and 256 lie just outside it. Source 99 is tried too because
    // it asks for a value by menu; the empty log shows that no menu came up.
    for (int index : {-1, 256, 1000}) {
        TestSession().Instrument().Edit(TestSession(), 1, index, 0, 5, 9, true);
        TestSession().Instrument().Edit(TestSession(), 99, index, 0, 5, 9, true);
    }
    EXPECT_THAT(Log(), IsEmpty());
    EXPECT_EQ(Data(), Bytes(256, 0));
}

TEST_F(SendParamChangeTest, OnlyTheEditProgramChanges)
{
    auto bank = std::make_shared<Program>();
    // The bank holds 11 throughout and the edits write 99, so a single byte reaching it would
    // break the comparison. Index 20 covers the generic path and 130 the sequencer steps.
    bank->SetBlock(std::make_shared<Bytes>(256, 11));
    auto savedSlot = TestSession().Slot(0, 0);
    TestSession().SetSlot(0, 0, bank);
    TestSession().Instrument().Edit(TestSession(), 1, 20, 0, 18, 99, true);
    TestSession().Instrument().Edit(TestSession(), 1, 130, 0, 130, 99, true);
    EXPECT_EQ(*bank->Data(), Bytes(256, 11));
    TestSession().SetSlot(0, 0, savedSlot);
}

// Envelope stages drawn on the graphs, with envelope sync editing off.

TEST_F(SendParamChangeTest, DrawnEnvelopeStageMovesGraphsBeforeControls)
{
    TestViews().SectionPopupIsUp = true;
    // Index 68 is stage 2 of the third envelope, whose stages start at 66. Both graphs move before
    // either control is set, and the number goes out last.
    TestSession().Instrument().Edit(TestSession(), 1, 68, 62, 63, 90, true);
    EXPECT_THAT(Log(), ElementsAre("EA.ThirdEnvelope.SetValue(2,90)", "SectionPopupWindow.ThirdEnvelope.SetValue(2,90)", "EA.ParSetValue(68,90,0,1)",
                                   "SectionPopupWindow.ParSetValue(68,90,0,1)", "NRPN 63=90"));
    EXPECT_EQ(Byte(68), 90);
}

// Each envelope draws four consecutive indexes, starting at 28, 36 and 66, and the stage is the
// distance from the first: 39 - 36 = 3. Neighbours such as 27, 32, 65 and 70 move no graph.
TEST_F(SendParamChangeTest, EnvelopeIndexesReachTheirGraphStage)
{
    struct Case {
        int index;
        std::string graph; // empty: no graph
    };
    const Case cases[] = {
        {25, ""}, {27, ""}, {28, "EA.FilterEnvelope.SetValue(0,9)"}, {31, "EA.FilterEnvelope.SetValue(3,9)"}, {32, ""}, {33, ""},
        {36, "EA.AmpEnvelope.SetValue(0,9)"}, {39, "EA.AmpEnvelope.SetValue(3,9)"}, {65, ""}, {66, "EA.ThirdEnvelope.SetValue(0,9)"},
        {69, "EA.ThirdEnvelope.SetValue(3,9)"}, {70, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Log().clear();
        TestSession().Instrument().Edit(TestSession(), 1, c.index, 0, 1, 9, true);
        Strings expected;
        if (!c.graph.empty())
            expected.push_back(c.graph);
        expected.push_back("EA.ParSetValue(" + std::to_string(c.index) + ",9,0,1)");
        expected.push_back("NRPN 1=9");
        EXPECT_EQ(Log(), expected);
    }
}

TEST_F(SendParamChangeTest, EnvelopeSyncLeavesVcaLevelToTheGenericPath)
{
    TestSession().SetSyncEnv(true);
    SetByte(25, 100);
    // Index 32 is not linked to 25, so the 100 stored there must survive even with envelope sync
    // on.
    TestSession().Instrument().Edit(TestSession(), 1, 32, 27, 27, 64, true);
    EXPECT_THAT(Log(), ElementsAre("EA.ParSetValue(32,64,0,1)", "NRPN 27=64"));
    EXPECT_EQ(Byte(25), 100);
}

// Tempo, clock, trigger and the two switches that exclude each other.

TEST_F(SendParamChangeTest, SequencerKnobsFollowTempoClockAndTrigger)
{
    TestViews().TrackPopupIsUp = true;
    struct Case {
        int index, nrpn, knob, value;
    };
    // These indexes are shown first as a knob on the sequencer panels and then as a control on the
    // main one. The knob is no fixed offset from the index: 101, 102 and 105 map to 4, 5 and 6.
    for (const Case& c : {Case{101, 91, 4, 120}, Case{102, 92, 5, 7}, Case{105, 94, 6, 3}}) {
        SCOPED_TRACE(c.index);
        Log().clear();
        TestSession().Instrument().Edit(TestSession(), 1, c.index, c.nrpn, c.nrpn, c.value, true);
        const std::string k = std::to_string(c.knob) + "," + std::to_string(c.value);
        EXPECT_EQ(Log(), (Strings{"SQ.ParSetValue(" + k + ",0,1)", "TrackPopupWindow.ParSetValue(" + k + ",0,1)",
                                  "EA.ParSetValue(" + std::to_string(c.index) + "," + std::to_string(c.value) + ",0,1)",
                                  "NRPN " + std::to_string(c.nrpn) + "=" + std::to_string(c.value)}));
        EXPECT_EQ(Byte(c.index), c.value);
    }
}

TEST_F(SendParamChangeTest, ArpeggiatorOnSwitchesTheSequencerOffFirst)
{
    TestViews().TrackPopupIsUp = true;
    SetByte(106, 1);
    // Index 106 is cleared by a complete edit of its own, views and NRPN 101 included, before
    // anything of index 104 is shown or sent. The off message therefore goes out ahead of the on
    // message.
    TestSession().Instrument().Edit(TestSession(), 1, 104, 101, 100, 1, true);
    EXPECT_THAT(Log(), ElementsAre(// the nested change of the sequencer switch
                                   "SQ.ParSetValue(7,0,0,1)", "TrackPopupWindow.ParSetValue(7,0,0,1)",
                                   "EA.ParSetValue(106,0,0,1)", "NRPN 101=0",
                                   // back in the arpeggiator change
                                   "EA.ParSetValue(104,1,0,1)", "NRPN 100=1"));
    EXPECT_EQ(Byte(104), 1);
    EXPECT_EQ(Byte(106), 0);
}

TEST_F(SendParamChangeTest, SequencerOnSwitchesTheArpeggiatorOffFirst)
{
    SetByte(104, 1);
    TestSession().Instrument().Edit(TestSession(), 1, 106, 102, 101, 1, true);
    EXPECT_THAT(Sent(), ElementsAre("NRPN 100=0", "NRPN 101=1"));
    EXPECT_EQ(views->MainProgramPanel.values[104], 0);
    EXPECT_EQ(views->MainProgramPanel.values[106], 1);
    EXPECT_EQ(views->MainSequencerPanel.knobs[7], 1);
    EXPECT_EQ(Byte(104), 0);
    EXPECT_EQ(Byte(106), 1);
}

TEST_F(SendParamChangeTest, OnlyTheValueOneExcludes)
{
    struct Case {
        int index, nrpn, value;
        Strings sent;
    };
    const Case cases[] = {
        {104, 100, 0, {"NRPN 100=0"}},
        {104, 100, 2, {"NRPN 100=2"}},
        {106, 101, 0, {"NRPN 101=0"}},
        {106, 101, 2, {"NRPN 101=2"}},
        {103, 97, 1, {"NRPN 97=1"}}, // arpeggiator mode takes no part
        // the exclusion does not look at the other switch: it is cleared even when off
        {104, 100, 1, {"NRPN 101=0", "NRPN 100=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + "=" + std::to_string(c.value));
        SetUp();
        // The other switch starts on, except in the last case, where it starts off to show that
        // clearing it does not depend on its state. For index 103 the other switch is 104.
        SetByte(c.index == 104 ? 106 : 104, c.index == 104 && c.value == 1 ? 0 : 1);
        const int other = c.index == 104 ? 106 : 104;
        const int before = Byte(other);
        TestSession().Instrument().Edit(TestSession(), 1, c.index, 0, c.nrpn, c.value, true);
        EXPECT_EQ(Sent(), c.sent);
        // Without an exclusion the other byte must stay as it was. The remaining case, 104 set to
        // 1, is covered by its extra message NRPN 101=0.
        if (c.value != 1 || c.index == 103) {
            EXPECT_EQ(Byte(other), before);
        }
        TearDown();
    }
}

TEST_F(SendParamChangeTest, ExclusionUnderDoNotSendSendsNothing)
{
    TestSession().SetQuiet(1);
    SetByte(106, 1);
    // Quiet holds back the messages of the nested edit as well as the outer one, while both bytes
    // still change.
    TestSession().Instrument().Edit(TestSession(), 1, 104, 101, 100, 1, true);
    EXPECT_THAT(midi.Messages(), IsEmpty());
    EXPECT_EQ(Byte(106), 0);
    EXPECT_EQ(Byte(104), 1);
}

// Sequence destinations.

TEST_F(SendParamChangeTest, PitchDestinationGivesTheTrackTheNoteDisplay)
{
    TestViews().TrackPopupIsUp = true;
    // The pop-up track starts without steps, so the equality checked below can only come from
    // copying the main values over.
    views->MainSequencerPanel.tracks[0].steps = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    views->TrackSequencerPanel.tracks[0].steps = {};
    TestSession().Instrument().Edit(TestSession(), 1, 107, 400, 77, 1, true);
    EXPECT_THAT(Log(), ElementsAre("SQ.ParSetValue(0,1,0,1)", "TrackPopupWindow.ParSetValue(0,1,0,1)", "SQ.SeqC0.SetKeyMode(1)",
                                   "SQ.SeqC0.SetValueS(0)", "SQ.RefreshSeq(0)", "TrackPopupWindow.SeqC0.SetKeyMode(1)",
                                   "TrackPopupWindow.SeqC0.SetValueS(0)", "TrackPopupWindow.RefreshSeq(0)", "EA.ParSetValue(107,1,0,1)",
                                   "NRPN 77=1"));
    EXPECT_EQ(views->TrackSequencerPanel.tracks[0].steps, views->MainSequencerPanel.tracks[0].steps); // the pop-up takes the main values
    EXPECT_EQ(Byte(107), 1);
}

// Values 1 to 3 select the note display, all others the number display. The track is rewritten
// only when that answer differs from its present key mode, so going from 2 to 3 refreshes nothing
// and from 3 to 4 does.
TEST_F(SendParamChangeTest, DestinationDisplaySwitchesOnlyWhenItChanges)
{
    struct Case {
        int index, from, value;
        bool switches;
    };
    const Case cases[] = {
        {108, true, 3, false},  // 2 -> 3: stays notes
        {109, true, 4, true},   // 3 -> "Osc Mix": back to numbers
        {110, false, 48, false}, // slew: numbers
        {110, false, 0, false},
        {107, false, 2, true},
        {108, true, 200, true}, // out of range counts as any other value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + "=" + std::to_string(c.value));
        SetUp();
        // Track and knob number are the distance from index 107, and the NRPN runs along from 77:
        // index 109 is track 2 with NRPN 79.
        const int track = c.index - 107;
        views->MainSequencerPanel.tracks[static_cast<size_t>(track)].keyMode = c.from;
        TestSession().Instrument().Edit(TestSession(), 1, c.index, 400, 77 + track, c.value, true);
        EXPECT_EQ(views->MainSequencerPanel.tracks[static_cast<size_t>(track)].keyMode, c.value >= 1 && c.value <= 3);
        EXPECT_EQ(RecordingViews::With(Log(), "SQ.RefreshSeq").size(), c.switches ? 1u : 0u);
        EXPECT_EQ(views->MainSequencerPanel.knobs[track], c.value);
        // other tracks untouched
        for (int t = 0; t < 4; ++t) {
            if (t != track) {
                EXPECT_EQ(views->MainSequencerPanel.knobs.count(t), 0u);
            }
        }
        TearDown();
    }
}

TEST_F(SendParamChangeTest, PopUpTrackDisplayIsWrittenOnlyWhenTheMainOneSwitches)
{
    TestViews().TrackPopupIsUp = true;
    views->MainSequencerPanel.tracks[0].keyMode = false;
    views->TrackSequencerPanel.tracks[0].keyMode = true; // a received destination switched only the main panel
    // Value 5 needs numbers and the main track already shows them, so nothing switches and the
    // pop-up keeps its note display. The main track alone decides this; the pop-up's knob is still
    // set to 5.
    TestSession().Instrument().Edit(TestSession(), 1, 107, 400, 77, 5, true);
    EXPECT_TRUE(views->TrackSequencerPanel.tracks[0].keyMode);
    EXPECT_THAT(RecordingViews::With(Log(), "TrackPopupWindow.SeqC0"), IsEmpty());
    EXPECT_EQ(views->TrackSequencerPanel.knobs[0], 5);
}
