#include "support/TestSetupAnswers.h"
#include "support/MidiTestSupport.h"
#include "support/TestSession.h"
#include "support/MidiLinkFakes.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "midi/KeyNoteScan.h"
#include "midi/MidiSetup.h"
#include "midi/ProgramReceive.h"
#include "midi/PlayState.h"
#include "midi/InstrumentSysex.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include "model/SysexPacking.h"
#include "base/TestSeams.h"
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Pair = std::pair<int64_t, int64_t>;

// The dispatcher: a complete SysEx message goes to the editor's SysEx handler, seen here by
// what it does (an edit-buffer dump changes the edit program, a device-inquiry reply names
// the instrument); piano keys and step-editor notes are recorded.
class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&TestSession(), &EditSession::ProgramChanged,
                         [this] {
                             if (const auto& p = TestSession().EditProgram(); p && p->Data())
                                 programs.push_back(*p->Data());
                         });
        answers.Status_ = [this](const std::string& text) { named.push_back(text); };
        targets.noteOn = [this](int n) { keys.push_back("on" + std::to_string(n)); };
        targets.noteOff = [this](int n) { keys.push_back("off" + std::to_string(n)); };
        targets.step = [this](int n) { steps.push_back(n); };
        TestSession().Reception().SetCurrentBank(0);
        TestSession().Reception().SetCurrentProgram(0);
    }
    TestSetupAnswers answers{TestSession()};

    static void Feed(std::initializer_list<Bytes> packets)
    {
        for (const auto& p : packets)
            TestLink().Receive(p);
    }
    static std::vector<Pair> Queued()
    {
        std::vector<Pair> out;
        for (int64_t i = 0; i < TestLink().Queue().Count(); ++i)
            out.emplace_back(TestLink().Queue().Number(i), TestLink().Queue().Value(i));
        return out;
    }
    static bool Armed() { return TestSeams::ParameterTimer(TestLink()).isActive(); }

    // An edit-buffer dump whose packed bytes are all fill; its program bytes are unpacked(fill).
    static Bytes EditDump(uint8_t fill)
    {
        Bytes d(InstrumentSysex::EditDumpLength, fill);
        d[0] = 0xF0, d[1] = 0x01, d[2] = 0x29, d[3] = 0x03, d.back() = 0xF7;
        return d;
    }
    static Bytes Unpacked(uint8_t fill) { return SysexPacking::UnPackData(Bytes(SysexPacking::PackedSize, fill)); }
    // A device-inquiry reply of the x4, main software 1.2, voice software 4.3.
    static Bytes InquiryReply() { return {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x3E, 0x29, 0x00, 0x00, 0x00, 0x12, 0x03, 0x04, 0xF7}; }

    std::vector<Bytes> programs;    // the edit program at each program change
    std::vector<std::string> named; // the setup window's device texts
    std::vector<std::string> keys;
    std::vector<int> steps;
    miditest::FakeInputTargets targets;
};

TEST_F(DispatcherTest, NrpnPairIsQueuedWhenController38Completes)
{
    Feed({{0xB0, 0x63, 0x00}, {0xB0, 0x62, 0x2A}, {0xB0, 0x06, 0x00}});
    EXPECT_TRUE(Queued().empty());
    EXPECT_FALSE(Armed());
    Feed({{0xB0, 0x26, 0x05}});
    EXPECT_EQ(Queued(), std::vector<Pair>{Pair(42, 5)});
    EXPECT_EQ(TestLink().PendingWork(), 1);
    EXPECT_TRUE(Armed());

    // Later value halves reuse the last number; any channel counts.
    Feed({{0xB1, 0x06, 0x01}, {0xB1, 0x26, 0x07}, {0xB5, 0x26, 0x08}});
    EXPECT_EQ(Queued(), (std::vector<Pair>{{42, 5}, {42, 135}, {42, 136}}));
}

TEST_F(DispatcherTest, SeveralControllersInOnePacket)
{
    struct Case {
        const char* name;
        Bytes packet;
        std::vector<Pair> expect;
    };
    const Case cases[] = {
        {"four full messages", {0xB0, 0x63, 0x00, 0xB0, 0x62, 0x2A, 0xB0, 0x06, 0x00, 0xB0, 0x26, 0x05}, {{42, 5}}},
        {"running status", {0xB0, 0x63, 0x03, 0x62, 0x02, 0x06, 0x00, 0x26, 0x05}, {{386, 5}}},
        {"two pairs, running status", {0xB2, 0x63, 0x00, 0x62, 0x01, 0x06, 0x00, 0x26, 0x09, 0x62, 0x02, 0x26, 0x0A},
         {{1, 9}, {2, 10}}},
        {"note inside is no controller", {0xB0, 0x63, 0x00, 0x90, 0x26, 0x40}, {}},
    };
    for (const auto& c : cases) {
        TestLink().DrainQueue(); // each case on an empty queue
        TestLink().Receive(c.packet);
        EXPECT_EQ(Queued(), c.expect) << c.name;
    }
}

TEST_F(DispatcherTest, IncompleteTrailingGroupIsIgnored)
{
    TestLink().ForgetNrpnNumber();
    Feed({{0xB0, 0x63, 0x00, 0xB0, 0x62}});
    EXPECT_EQ(TestLink().Assembly().ParMsb, 0);
    EXPECT_EQ(TestLink().Assembly().ParLsb, 255);
    Feed({{0xB0, 0x63}}); // a short control change changes nothing
    EXPECT_EQ(TestLink().Assembly().ParMsb, 0);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(DispatcherTest, BankSelectAndProgramChange)
{
    Feed({{0xB0, 0x00, 0x00, 0xB0, 0x20, 0x02}});
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 2);
    EXPECT_EQ(TestLink().PendingWork(), 2);
    EXPECT_TRUE(Armed());

    Feed({{0xC3, 0x10}});
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 16);

    // A bank beyond the bank memory is not taken.
    TestLink().ParameterTimerAction(); // the empty slot loads nothing
    ASSERT_EQ(TestLink().PendingWork(), 0);
    Feed({{0xB0, 0x20, 0x09}, {0xB0, 0x20, 0x7F}});
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 2);
    EXPECT_EQ(TestLink().PendingWork(), 0);
    Feed({{0xB0, 0x20, RunState::BankBound}});
    EXPECT_EQ(TestSession().Reception().CurrentBank(), RunState::BankBound);
}

TEST_F(DispatcherTest, SysexAssembledAcrossPackets)
{
    TestSession().NewEditProgram();
    Feed({EditDump(0x14)});
    ASSERT_EQ(programs.size(), 1u);
    EXPECT_EQ(programs[0], Unpacked(0x14));

    const Bytes dump = EditDump(0x15);
    Feed({Bytes(dump.begin(), dump.begin() + 100), Bytes(dump.begin() + 100, dump.begin() + 256)});
    EXPECT_EQ(programs.size(), 1u);
    Feed({Bytes(dump.begin() + 256, dump.end())});
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_EQ(programs[1], Unpacked(0x15));

    // A new F0 drops an unfinished message.
    const Bytes reply = InquiryReply();
    Feed({{0xF0, 0x01, 0x29}, Bytes(reply.begin(), reply.begin() + 3), Bytes(reply.begin() + 3, reply.end())});
    EXPECT_EQ(named, std::vector<std::string>{*InstrumentSysex::DeviceInqText(TestSession().Instrument(), reply)});

    // A packet is never split, even when it holds two messages: a dump with a message behind
    // it in one packet is one message of the wrong length, and is not taken.
    Bytes two = EditDump(0x16);
    two.insert(two.end(), {0xF0, 0x02, 0xF7});
    Feed({two});
    EXPECT_EQ(programs.size(), 2u);
}

TEST_F(DispatcherTest, BufferStartsEmptyAfterEachCompleteMessage)
{
    TestSession().NewEditProgram();
    Feed({{0x26, 0x05}}); // continuation before any F0
    // An edit-buffer header closed at once, then stray data that would make a whole dump of it
    // if the buffer kept what it had.
    Feed({{0xF0, 0x01, 0x29, 0x03, 0xF7}});
    const Bytes whole = EditDump(0x15);
    Feed({Bytes(whole.begin() + 5, whole.end()), {0xF7}});
    EXPECT_TRUE(programs.empty());
    Feed({EditDump(0x15)});
    ASSERT_EQ(programs.size(), 1u);
    EXPECT_EQ(programs[0], Unpacked(0x15));
}

TEST_F(DispatcherTest, NotesShowOnThePianoAndReachTheStepEditor)
{
    Feed({{0x90, 0x3C, 0x00}}); // piano window never opened
    EXPECT_TRUE(keys.empty());

    targets.piano = true;
    TestSession().SetChannel(0);
    Feed({{0x90, 0x3C, 0x00}, {0x80, 0x3C, 0x40}, {0x91, 0x3E, 0x40}});
    EXPECT_EQ(keys, (std::vector<std::string>{"on60", "off60"}));
    EXPECT_TRUE(steps.empty());

    targets.stepEditor = true;
    Feed({{0x91, 0x3E, 0x40}, {0x81, 0x3E, 0x40}});
    EXPECT_EQ(steps, std::vector<int>{62}); // any channel, note-ons only
}

TEST_F(DispatcherTest, ClockAndOtherMessagesChangeNothing)
{
    Feed({{0xF8}, {0xFA}, {0xFC}, {0xFE}, {0xA0, 0x3C, 0x10}, {0xE0, 0x00, 0x40}, {0xD0, 0x10}});
    EXPECT_TRUE(programs.empty());
    EXPECT_TRUE(named.empty());
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(TestLink().PendingWork(), 0);
    EXPECT_FALSE(Armed());
}

TEST_F(DispatcherTest, FullQueueIsAppliedBeforeMoreIsQueuedSoNothingIsLost)
{
    std::vector<Pair> applied;
    QObject::disconnect(&TestSession(), &EditSession::ParameterReceived, nullptr, nullptr); // one receiver, as a set hook had
    QObject::connect(&TestSession(), &EditSession::ParameterReceived, [&](int64_t i, int64_t v) { applied.emplace_back(i, v); });
    const int total = int(NrpnQueue::Capacity) + 10;
    for (int k = 0; k < total; ++k) {
        const int v = k % 128;
        Feed({{0xB0, 0x63, 0x01}, {0xB0, 0x62, 0x00}, {0xB0, 0x06, 0x00}, {0xB0, 0x26, uint8_t(v)}});
    }
    TestLink().ParameterTimerAction();
    ASSERT_EQ(applied.size(), size_t(total));
    for (int k = 0; k < total; ++k)
        ASSERT_EQ(applied[size_t(k)], Pair(128, k % 128)) << k;
    EXPECT_EQ(TestLink().Queue().Count(), 0);
}

} // namespace
