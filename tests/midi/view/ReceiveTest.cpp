/*
 * Checks the way of received MIDI data into the edit session: the queue that holds NRPN pairs, the
 * map from NRPN number to parameter index, and the routing of a pair to a parameter, to a global
 * setting or to nothing. The fixture installs a model that reports global settings and listens to
 * the session's signals, so each delivery ends up in a plain list. Bytes given to the link only
 * fill the queue or note a program change; the parameter timer's action applies them later. Tests
 * call that action directly, except the one that waits for the timer.
 */
#include "support/MidiTestSupport.h"
#include "support/FreshSession.h"
#include "support/TestModels.h"
#include "support/TestSession.h"
#include "support/MidiLinkFakes.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "edit/ParameterPaths.h"
#include "midi/NrpnQueue.h"
#include "midi/MidiSetup.h"
#include "models/NrpnMap.h"
#include "model/ParameterTable.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include <QTimer>
#include <QtTest/QTest>
#include <set>
#include <gtest/gtest.h>
#include "models/RerezA4Model.h"
#include "model/GlobalRoutines.h"
#include "base/TestSeams.h"
#include <functional>

namespace {

using Pair = std::pair<int64_t, int64_t>;

// Where the model below reports a received global setting.
std::function<void(int64_t, int64_t)> receivedGlobal;

// The a4 with its received global settings reported instead of applied.
class RecordingGlobalsModel : public RerezA4Model {
public:
    // The routines are copied out of a temporary model, which lives until the copy is done. Only
    // the handler for received globals is then replaced; the others stay as the a4 has them.
    RecordingGlobalsModel() : routines_(*RerezA4Model().Globals())
    {
        routines_.GlobalReceived = [](EditSession&, int64_t n, int64_t v) {
            // The target is empty outside a running ReceiveTest, and calling an empty
            // std::function throws.
            if (receivedGlobal)
                receivedGlobal(n, v);
        };
    }
    const GlobalRoutines* Globals() const override { return &routines_; }

private:
    GlobalRoutines routines_;
};

TEST(NrpnQueue, FirstInFirstOutWithFixedCapacity)
{
    NrpnQueue q;
    // Removing from an empty queue must leave the count at 0 and not take it below.
    q.Remove();
    EXPECT_EQ(q.Count(), 0);
    q.Add(5, 64);
    q.Add(114, 10);
    q.Remove();
    EXPECT_EQ(q.Count(), 1);
    // Position 0 is the oldest pair; after the removal of 5/64 the pair 114/10 has moved up to it.
    EXPECT_EQ(q.Number(0), 114);
    EXPECT_EQ(q.Value(0), 10);
    q.Remove();
    EXPECT_EQ(q.Count(), 0);

    // The value is the negated number, so a swap of the two or a wrong order shows up in the drain
    // below.
    for (int64_t i = 0; i < NrpnQueue::Capacity; ++i)
        ASSERT_TRUE(q.Add(i, -i));
    EXPECT_FALSE(q.Add(9999, 9999)); // the 2002nd is refused
    EXPECT_EQ(q.Count(), 2001);
    // The refused pair must not have overwritten anything: all 2001 accepted pairs come out in
    // order.
    for (int64_t i = 0; i < NrpnQueue::Capacity; ++i) {
        ASSERT_EQ(q.Number(0), i);
        ASSERT_EQ(q.Value(0), -i);
        q.Remove();
    }
    EXPECT_EQ(q.Count(), 0);
}

TEST(NrpnMap, TableEntries)
{
    const std::pair<int, int> expect[] = {{114, 5}, {115, 11}, {93, 15}, {98, 70}, {0, 0},   {94, 105},
                                          {101, 106}, {110, 19}, {116, 18}, {27, 32}, {36, 39}, {64, 69}};
    for (auto [n, idx] : expect)
        EXPECT_EQ(NrpnMap::KeyboardNumbers[size_t(n)], idx) << n;
    // An unpaired number holds 0 in the table, just as number 0 does for its real index 0. The
    // entry alone cannot tell the two apart, so PairsNrpn has to be asked.
    for (int n = 102; n <= 109; ++n) {
        EXPECT_EQ(NrpnMap::KeyboardNumbers[size_t(n)], 0);
        EXPECT_FALSE(TestSession().Instrument().PairsNrpn(n)) << n;
    }
    for (int n = 117; n <= NrpnMap::MapBound; ++n)
        ASSERT_EQ(NrpnMap::KeyboardNumbers[size_t(n)], 0);
}

// The map is the exact inverse of the parameter table's NRPN numbers.
TEST(NrpnMap, InverseOfTheParameterTable)
{
    const auto& table = TestModels::Rows(RerezA4Model());
    std::set<int> indexesWithRow;
    for (int i = 0; i <= 110; ++i) {
        const auto& row = table[size_t(i)];
        // Rows of another kind have no part in the map and are left out of the comparison.
        if (row.Kind != ParameterTable::RowKind::Full)
            continue;
        indexesWithRow.insert(i);
        ASSERT_TRUE(TestSession().Instrument().PairsNrpn(row.Nrpn)) << "index " << i << " nrpn " << row.Nrpn;
        EXPECT_EQ(NrpnMap::KeyboardNumbers[size_t(row.Nrpn)], i) << "nrpn " << row.Nrpn;
    }
    std::set<int> mapped;
    for (int n = 0; n <= 116; ++n) {
        if (!TestSession().Instrument().PairsNrpn(n))
            continue;
        const int idx = int(NrpnMap::KeyboardNumbers[size_t(n)]);
        // The insert reports false for an index already present, which catches two numbers leading
        // to the same parameter.
        EXPECT_TRUE(mapped.insert(idx).second) << "index " << idx << " mapped twice";
        EXPECT_EQ(table[size_t(idx)].Nrpn, n) << "index " << idx;
    }
    EXPECT_EQ(mapped, indexesWithRow);
    // Numbers 0 to 116 make 117; the eight from 102 to 109 are unpaired, which leaves 109.
    EXPECT_EQ(mapped.size(), 109u);
}

// Received pairs applied by the receive timer.
class ReceiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first, since the connections below are made on the session that this call sets up.
        FreshSession(std::make_shared<RecordingGlobalsModel>());
        QObject::disconnect(&TestSession(), &EditSession::ParameterReceived, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&TestSession(), &EditSession::ParameterReceived, [this](int64_t i, int64_t v) {
            program.push_back({i, v});
            gonotSeen.push_back(TestSession().Quiet());
        });
        receivedGlobal = [this](int64_t n, int64_t v) {
            global.push_back({n, v});
            gonotSeen.push_back(TestSession().Quiet());
        };
        QObject::disconnect(&TestSession(), &EditSession::StatusText, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&TestSession(), &EditSession::StatusText, [this](const QString& t) { status = t.toStdString(); });
    }
    void TearDown() override
    {
        // The function holds a pointer to this fixture, so it must be emptied before the fixture
        // is destroyed.
        receivedGlobal = nullptr;
    }

    // Sends one pair as four controller messages, number first, each half carrying seven bits. For
    // 386 the bytes are 3 and 2, as 3 * 128 + 2 = 386. Controller 38 comes last because it
    // completes the pair.
    static void nrpn(int number, int value)
    {
        TestLink().Receive({0xB0, 99, uint8_t(number / 128)});
        TestLink().Receive({0xB0, 98, uint8_t(number % 128)});
        TestLink().Receive({0xB0, 6, uint8_t(value / 128)});
        TestLink().Receive({0xB0, 38, uint8_t(value % 128)});
    }

    std::vector<Pair> program, global;
    miditest::FakeInputTargets targets;
    // The session's Quiet count at each delivery, parameters and globals in one list.
    std::vector<int> gonotSeen;
    std::string status;
};

TEST_F(ReceiveTest, ReceivedNrpnRoutesByNumber)
{
    struct Case {
        int64_t n, v;
        std::vector<Pair> program, global;
        std::string status;
    };
    // The map turns 42 into 47 and 114 into 5, while 117, 150 and 255 pass unchanged; 384 to 414
    // bound the globals. The status names the received number, not the index, and an empty status
    // means the pair was ignored.
    const Case cases[] = {
        {42, 5, {{47, 5}}, {}, "Rec. NRPN Index: 42 Val: 5"},
        {114, 1, {{5, 1}}, {}, "Rec. NRPN Index: 114 Val: 1"},
        {386, 3, {}, {{386, 3}}, "Rec. NRPN Index: 386 Val: 3"},
        {414, 1, {}, {{414, 1}}, "Rec. NRPN Index: 414 Val: 1"},
        {384, 0, {}, {{384, 0}}, "Rec. NRPN Index: 384 Val: 0"},
        {150, 60, {{150, 60}}, {}, "Rec. NRPN Index: 150 Val: 60"},
        {117, 9, {{117, 9}}, {}, "Rec. NRPN Index: 117 Val: 9"},
        {255, 9, {{255, 9}}, {}, "Rec. NRPN Index: 255 Val: 9"},
        // Ignored: numbers the map does not pair, numbers that address no byte, values above a byte.
        {102, 7, {}, {}, ""},
        {109, 7, {}, {}, ""},
        {256, 7, {}, {}, ""},
        {383, 7, {}, {}, ""},
        {415, 7, {}, {}, ""},
        {32895, 7, {}, {}, ""},
        {42, 256, {}, {}, ""},
        {386, 300, {}, {}, ""},
    };
    for (const auto& c : cases) {
        // The listeners append, so what the previous case left would otherwise count for this one.
        program.clear(), global.clear(), status.clear();
        TestSession().ReceiveNrpn(c.n, c.v);
        EXPECT_EQ(program, c.program) << c.n << "/" << c.v;
        EXPECT_EQ(global, c.global) << c.n << "/" << c.v;
        EXPECT_EQ(status, c.status) << c.n << "/" << c.v;
    }
}

TEST_F(ReceiveTest, TimerDrainsQueueInOrderWithSendingSuppressed)
{
    nrpn(42, 5);
    nrpn(386, 3); // a global pair in the middle keeps sending off for the pairs after it
    nrpn(150, 60);
    nrpn(42, 6);
    // Receiving only queues the pairs and starts the timer; nothing is applied until the action
    // runs.
    EXPECT_EQ(TestLink().Queue().Count(), 4);
    EXPECT_TRUE(TestSeams::ParameterTimer(TestLink()).isActive());
    TestLink().ParameterTimerAction();
    // Both pairs for 42 arrive, the later value last: equal numbers are not merged.
    EXPECT_EQ(program, (std::vector<Pair>{{47, 5}, {150, 60}, {47, 6}}));
    EXPECT_EQ(global, (std::vector<Pair>{{386, 3}}));
    EXPECT_EQ(gonotSeen, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(TestLink().Queue().Count(), 0);
    EXPECT_EQ(TestLink().PendingWork(), 0);
    // The quiet state must be lifted after the drain, or the session would go on holding back its
    // own sending.
    EXPECT_EQ(TestSession().Quiet(), 0);
    EXPECT_FALSE(TestSeams::ParameterTimer(TestLink()).isActive());
}

TEST_F(ReceiveTest, TimerFiresOnItsOwnAfterTenMilliseconds)
{
    nrpn(42, 5);
    EXPECT_TRUE(program.empty());
    // Waits at most 100 * 5 = 500 ms and stops at the first delivery, so a slow machine does not
    // fail the test.
    for (int i = 0; i < 100 && program.empty(); ++i)
        QTest::qWait(5);
    EXPECT_EQ(program, std::vector<Pair>{Pair(47, 5)});
}

TEST_F(ReceiveTest, ProgramChangeLoadsTheBankSlotIntoTheEditProgram)
{
    auto slot = std::make_shared<Program>();
    slot->SetBlock(std::make_shared<Bytes>(256, 0x33));
    // The slot's former content is put back at the end, as the session's library outlives this
    // test's use of it.
    auto saved = TestSession().Slot(1, 5);
    TestSession().SetSlot(1, 5, slot);
    TestSession().NewEditProgram();
    TestSession().EditProgram()->SetBlock(std::make_shared<Bytes>(256, 0));
    int shown = 0;
    // Adds 1 only for a signal that carries true, so the count is of changes to be shown.
    QObject::connect(&TestSession(), &EditSession::ProgramChanged, [&](bool show) { shown += show; });

    miditest::LoopbackRig rig; // nothing may be sent
    TestLink().Ports().OutPortName = "Peer In";
    rig.Start();
    // Controller 0x20 chooses bank 1 and the program change names program 5, both counted from 0:
    // together slot (1, 5), filled above with 0x33.
    TestLink().Receive({0xB0, 0x20, 0x01});
    TestLink().Receive({0xC0, 0x05});
    TestLink().ParameterTimerAction();

    EXPECT_EQ(*TestSession().EditProgram()->Data(), Bytes(256, 0x33));
    EXPECT_NE(TestSession().EditProgram()->Data(), slot->Data()); // a copy, not the same block
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(rig.timeline->empty());

    TestSession().SetSlot(1, 5, saved);
}

TEST_F(ReceiveTest, ProgramChangeAfterNrpnLeavesPairsForTheNextController38)
{
    nrpn(42, 5);
    TestLink().Receive({0xC0, 0x05});
    // The program change takes the place of the pair as the pending work, though the pair stays
    // queued.
    EXPECT_EQ(TestLink().PendingWork(), 2);
    TestLink().ParameterTimerAction(); // loads (nothing in the slot), pairs wait
    EXPECT_TRUE(program.empty());
    EXPECT_EQ(TestLink().Queue().Count(), 1);
    // Its closing controller 38 sets the queue to work again, so the next action delivers the
    // older pair first, then 43 as index 48.
    nrpn(43, 6);
    TestLink().ParameterTimerAction();
    EXPECT_EQ(program, (std::vector<Pair>{{47, 5}, {48, 6}}));
}

} // namespace
