/*
 * Checks edits that move several parameters together while oscillator or envelope sync is on. The
 * difference between the new value and the stored byte is added to each linked member, and each
 * result is clamped between 0 and that member's own maximum. Run handles the table cases with one
 * edit each and compares bytes, controls and sent numbers. The other tests look at repeated edits,
 * call order, quiet mode, unlinked indexes and a model with a different layout.
 */
#include "ParamPathFixture.h"
#include "support/TestSession.h"
#include "model/EditSession.h"

#include <gmock/gmock.h>

#include <utility>
#include "models/DesktopModel.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Strings = std::vector<std::string>;

namespace {
// One edit with the state around it. The after list names the partners as well as the edited
// member, and sent is compared in order.
struct SyncCase {
    std::string name;
    std::vector<std::pair<int, int>> before; // index, byte
    int index, value;
    std::vector<std::pair<int, int>> after;  // index, byte
    Strings sent;
};
}

class SendSyncEditTest : public ParamPathTest {
protected:
    // Runs one case on a fixture of its own. Starting bytes must be in place before Edit, because
    // the difference is taken from the stored byte.
    void Run(const SyncCase& c, bool osc, bool env)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        TestSession().SetSyncOsc(osc);
        TestSession().SetSyncEnv(env);
        for (const auto& [i, v] : c.before)
            SetByte(i, v);
        // The NRPN number passed here is 999 and appears in none of the expected lists: linked
        // members go out under numbers of their own, not the caller's.
        TestSession().Instrument().Edit(TestSession(), 1, c.index, 0, 999, c.value, true);
        for (const auto& [i, v] : c.after) {
            EXPECT_EQ(Byte(i), v) << "byte " << i;
            EXPECT_EQ(views->MainProgramPanel.values[i], v) << "control " << i;
        }
        EXPECT_EQ(Sent(), c.sent);
        TearDown();
    }
};

// Raising 28 from 40 to 50 adds 10 to its partners: 120 becomes 130 and is cut to 127, and 10
// becomes 20. The difference is taken before clamping: asking 31 for 200 from 100 stores 127, yet
// 39 still gains the full 100. Numbers go out as filter, amplifier, third envelope, whichever
// member was edited.
TEST_F(SendSyncEditTest, EnvelopeStagesMoveByTheSameDeltaEachClampedOnItsOwn)
{
    const SyncCase cases[] = {
        {"filter attack", {{28, 40}, {36, 120}, {66, 10}}, 28, 50, {{28, 50}, {36, 127}, {66, 20}},
         {"NRPN 23=50", "NRPN 33=127", "NRPN 61=20"}},
        {"amplifier decay", {{29, 30}, {37, 60}, {67, 100}}, 37, 20, {{29, 0}, {37, 20}, {67, 60}},
         {"NRPN 24=0", "NRPN 34=20", "NRPN 62=60"}},
        {"amounts, own maxima", {{25, 200}, {33, 120}, {63, 250}}, 25, 210, {{25, 210}, {33, 127}, {63, 254}},
         {"NRPN 20=210", "NRPN 30=127", "NRPN 58=254"}},
        {"envelope 3 sustain, fixed order", {{30, 5}, {38, 6}, {68, 7}}, 68, 17, {{30, 15}, {38, 16}, {68, 17}},
         {"NRPN 25=15", "NRPN 35=16", "NRPN 63=17"}},
        {"velocity", {{26, 1}, {34, 2}, {64, 3}}, 34, 12, {{26, 11}, {34, 12}, {64, 13}},
         {"NRPN 21=11", "NRPN 31=12", "NRPN 59=13"}},
        {"delta 0 still sends", {{27, 9}, {35, 8}, {65, 7}}, 65, 7, {{27, 9}, {35, 8}, {65, 7}},
         {"NRPN 22=9", "NRPN 32=8", "NRPN 60=7"}},
        {"edited member clamped too", {{31, 100}, {39, 0}, {69, 0}}, 31, 200, {{31, 127}, {39, 100}, {69, 100}},
         {"NRPN 26=127", "NRPN 36=100", "NRPN 64=100"}},
        {"byte already out of range", {{29, 200}, {37, 10}, {67, 10}}, 37, 11, {{29, 127}, {37, 11}, {67, 11}},
         {"NRPN 24=127", "NRPN 34=11", "NRPN 62=11"}},
    };
    for (const SyncCase& c : cases)
        Run(c, false, true);
}

// The partner lies six indexes away and the lower index is sent first. Maxima differ by pair: 100
// + 10 stops at 103 for shape, 90 + 20 at 100 for fine. Moving 9 from 10 to 5 takes 5 from index
// 3, which holds 3 and stops at 0.
TEST_F(SendSyncEditTest, OscillatorPairsMoveByTheSameDeltaEachClampedOnItsOwn)
{
    const SyncCase cases[] = {
        {"frequency", {{0, 24}, {6, 31}}, 0, 36, {{0, 36}, {6, 43}}, {"NRPN 0=36", "NRPN 5=43"}},
        {"glide from osc 2", {{3, 3}, {9, 10}}, 9, 5, {{3, 0}, {9, 5}}, {"NRPN 3=0", "NRPN 8=5"}},
        {"sub oscillators", {{5, 10}, {11, 20}}, 11, 25, {{5, 15}, {11, 25}}, {"NRPN 114=15", "NRPN 115=25"}},
        {"shape to its maximum", {{2, 50}, {8, 100}}, 2, 60, {{2, 60}, {8, 103}}, {"NRPN 2=60", "NRPN 7=103"}},
        {"fine", {{1, 40}, {7, 90}}, 1, 60, {{1, 60}, {7, 100}}, {"NRPN 1=60", "NRPN 6=100"}},
        {"delta 0 still sends", {{0, 12}, {6, 13}}, 6, 13, {{0, 12}, {6, 13}}, {"NRPN 0=12", "NRPN 5=13"}},
    };
    for (const SyncCase& c : cases)
        Run(c, true, false);
}

TEST_F(SendSyncEditTest, ADifferenceLostToTheClampStaysLost)
{
    TestSession().SetSyncOsc(true);
    SetByte(1, 40);
    SetByte(7, 90);
    TestSession().Instrument().Edit(TestSession(), 1, 1, 0, 1, 60, true);
    // The way up cut 90 + 20 to 100, so the way back takes 20 from 100 and gives 80, not the 90 it
    // began with.
    TestSession().Instrument().Edit(TestSession(), 1, 1, 0, 1, 40, true);
    EXPECT_EQ(Byte(1), 40);
    EXPECT_EQ(Byte(7), 80);

    TestSession().SetSyncEnv(true);
    SetByte(29, 30);
    SetByte(37, 60);
    SetByte(67, 100);
    TestSession().Instrument().Edit(TestSession(), 1, 37, 0, 34, 20, true);
    // The same at the lower end: 30 - 40 stopped at 0, so adding 40 gives 40. Index 67 met no
    // limit and returns to 100.
    TestSession().Instrument().Edit(TestSession(), 1, 37, 0, 34, 60, true);
    EXPECT_EQ(Byte(29), 40);
    EXPECT_EQ(Byte(37), 60);
    EXPECT_EQ(Byte(67), 100);
}

// No number goes out until all three members are on both panels, so the sends form one group at
// the end.
TEST_F(SendSyncEditTest, EnvelopeSyncShowsEachMemberOnEveryPanelBeforeSending)
{
    TestSession().SetSyncEnv(true);
    TestViews().SectionPopupIsUp = true;
    SetByte(28, 40);
    SetByte(36, 120);
    SetByte(66, 10);
    TestSession().Instrument().Edit(TestSession(), 1, 28, 23, 23, 50, true);
    // Each stored member is shown (graph, then control; main panel, then pop-up), then sent.
    EXPECT_THAT(Log(), ElementsAre("EA.FilterEnvelope.SetValue(0,50)", "SectionPopupWindow.FilterEnvelope.SetValue(0,50)",
                                   "EA.ParSetValue(28,50,0,1)", "SectionPopupWindow.ParSetValue(28,50,0,1)",
                                   "EA.AmpEnvelope.SetValue(0,127)", "SectionPopupWindow.AmpEnvelope.SetValue(0,127)",
                                   "EA.ParSetValue(36,127,0,1)", "SectionPopupWindow.ParSetValue(36,127,0,1)",
                                   "EA.ThirdEnvelope.SetValue(0,20)", "SectionPopupWindow.ThirdEnvelope.SetValue(0,20)",
                                   "EA.ParSetValue(66,20,0,1)", "SectionPopupWindow.ParSetValue(66,20,0,1)", "NRPN 23=50",
                                   "NRPN 33=127", "NRPN 61=20"));
}

TEST_F(SendSyncEditTest, UndrawnEnvelopeStagesMoveNoGraph)
{
    TestSession().SetSyncEnv(true);
    TestSession().Instrument().Edit(TestSession(), 1, 27, 22, 22, 5, true);
    EXPECT_THAT(RecordingViews::With(Log(), "EA.Env"), IsEmpty());
    // Index 27 is linked with 35 and 65, which makes three numbers from one edit.
    EXPECT_EQ(Sent().size(), 3u);
}

TEST_F(SendSyncEditTest, OscillatorSyncMirrorsEachMemberOnThePopUp)
{
    TestSession().SetSyncOsc(true);
    TestViews().SectionPopupIsUp = true;
    // Index 6 is edited, but 0 is shown and sent first: the order follows the pair, not the edited
    // member.
    TestSession().Instrument().Edit(TestSession(), 1, 6, 0, 5, 10, true);
    EXPECT_THAT(Log(), ElementsAre("EA.ParSetValue(0,10,0,1)", "SectionPopupWindow.ParSetValue(0,10,0,1)",
                                   "EA.ParSetValue(6,10,0,1)", "SectionPopupWindow.ParSetValue(6,10,0,1)", "NRPN 0=10",
                                   "NRPN 5=10"));
}

TEST_F(SendSyncEditTest, DoNotSendKeepsViewsAndBytes)
{
    TestSession().SetQuiet(1);
    TestSession().SetSyncOsc(true);
    TestSession().SetSyncEnv(true);
    SetByte(6, 31);
    // With both switches on, each index still moves just its own group: 0 takes 6 from 31 to 36,
    // and 30 takes 38 and stage 2 of the third envelope to 5.
    TestSession().Instrument().Edit(TestSession(), 1, 0, 0, 0, 5, true);
    TestSession().Instrument().Edit(TestSession(), 1, 30, 25, 25, 5, true);
    EXPECT_EQ(Byte(6), 36);
    EXPECT_EQ(Byte(38), 5);
    EXPECT_EQ(views->MainProgramPanel.env[2].stages[2], 5);
    EXPECT_THAT(midi.Messages(), IsEmpty());
}

TEST_F(SendSyncEditTest, UnlinkedIndexesTakeTheGenericPath)
{
    TestSession().SetSyncOsc(true);
    TestSession().SetSyncEnv(true);
    for (int index : {4, 10, 12, 32, 62, 70}) {
        SCOPED_TRACE(index);
        Log().clear();
        // Outside the linked groups the caller's number, here 40, is the one sent.
        TestSession().Instrument().Edit(TestSession(), 1, index, 0, 40, 1, true);
        EXPECT_THAT(Log(), ElementsAre("EA.ParSetValue(" + std::to_string(index) + ",1,0,1)", "NRPN 40=1"));
    }
}

// The Desktop's third envelope sits at 62..68; the numbers sent are those of its table.
TEST_F(SendSyncEditTest, DesktopEnvelopeSyncSendsItsOwnThirdEnvelope)
{
    Restart(std::make_shared<DesktopModel>());
    TestSession().SetSyncEnv(true);
    SetByte(28, 10);
    SetByte(36, 50);
    SetByte(65, 120);
    // The third partner of 28 is index 65 on this model, not 66 as in the tables above. The
    // difference is 20, so 120 is cut to 127.
    TestSession().Instrument().Edit(TestSession(), 1, 28, 0, 999, 30, true);
    EXPECT_EQ(Byte(28), 30);
    EXPECT_EQ(Byte(36), 70);
    EXPECT_EQ(Byte(65), 127);
    EXPECT_EQ(Sent(), (Strings{"NRPN 23=30", "NRPN 33=70", "NRPN 61=127"}));

    TestSession().Instrument().Edit(TestSession(), 1, 68, 0, 999, 5, true);
    // Sent() adds up over the whole test, so the first three entries are still in front; the edit
    // of 69 below brings the count from six to seven.
    EXPECT_EQ(Sent(), (Strings{"NRPN 23=30", "NRPN 33=70", "NRPN 61=127", "NRPN 26=5", "NRPN 36=5", "NRPN 64=5"}));
    // The Desktop's "Repeat Mode " (69) is no envelope stage: an edit of its own, no partner moves.
    TestSession().Instrument().Edit(TestSession(), 1, 69, 0, 999, 5, true);
    EXPECT_EQ(Sent().size(), 7u);
    EXPECT_EQ(Byte(69), 5);
}
