/*
 * Checks what leaves the editor for the instrument: the bytes, how they are split into packets,
 * and the pauses between them. LoopbackRig stands in for the MIDI system and keeps sends and
 * pauses in one timeline, from which the tests read sizes and order. An output name has to be in
 * Ports() before rig.Start(), because Start() opens the port by that name. The two back ends cut
 * and pause SysEx by different rules, so each has its own table of cases, while the short channel
 * messages are expected to be the same on both.
 */
#include "support/MidiTestSupport.h"
#include "midi/MidiSetup.h"
#include "model/NrpnMessage.h"
#include "support/TestSession.h"
#include "midi/PortSetup.h"
#include "model/EditSession.h"
#include "midi/InstrumentGlobals.h"
#include "midi/PlayState.h"
#include <gtest/gtest.h>

using miditest::LoopbackRig;

namespace {

// Editor wired to the simulated device through the loopback, ports open.
class SendTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        TestLink().Ports().OutPortName = "Peer In";
        TestLink().Ports().InPortName = "Peer Out";
        rig.Start();
        // Start() must have found the row from the name; if it had not, the tests would fail later
        // with empty timelines.
        ASSERT_EQ(TestLink().Ports().OutPortNumber, 0);
        QObject::disconnect(&TestSession(), &EditSession::StatusText, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&TestSession(), &EditSession::StatusText, [this](const QString& t) { status = t.toStdString(); });
    }

    Bytes All() const
    {
        Bytes out;
        for (const auto& b : rig.Received())
            out.insert(out.end(), b.begin(), b.end());
        return out;
    }

    // The parameter: true for the main back end.
    LoopbackRig rig{GetParam() ? TestMidiSystem::Kind::Client : TestMidiSystem::Kind::Device};
    std::string status;
};

// Makes a framed message of n bytes. n must be at least 2 to hold both F0 and F7, and fill must
// not be 0xF7, or a piece could end in F7 before the message does.
Bytes Dump(size_t n, uint8_t fill = 0x11)
{
    Bytes b(n, fill);
    b.front() = 0xF0;
    b.back() = 0xF7;
    return b;
}

TEST(NrpnEncoding, SplitsNumberAndValueIntoSevenBitHalves)
{
    struct Case {
        int channel;
        int64_t number, value;
        Bytes expect;
    };
    // Number and value are split by 128: 386 is 3 * 128 + 2 and 300 is 2 * 128 + 44. Number 511
    // still goes out as it is, while 600 and -1 become 0, and so does value 512. The channel is
    // added to 0xB0, so 15 gives 0xBF.
    const Case cases[] = {
        {0, 386, 5, {0xB0, 0x63, 0x03, 0xB0, 0x62, 0x02, 0xB0, 0x06, 0x00, 0xB0, 0x26, 0x05}},
        {0, 120, 300, {0xB0, 0x63, 0x00, 0xB0, 0x62, 120, 0xB0, 0x06, 0x02, 0xB0, 0x26, 44}},
        {0, 600, 5, {0xB0, 0x63, 0x00, 0xB0, 0x62, 0x00, 0xB0, 0x06, 0x00, 0xB0, 0x26, 0x05}},
        {0, -1, 512, {0xB0, 0x63, 0x00, 0xB0, 0x62, 0x00, 0xB0, 0x06, 0x00, 0xB0, 0x26, 0x00}},
        {15, 511, 127, {0xBF, 0x63, 0x03, 0xBF, 0x62, 0x7F, 0xBF, 0x06, 0x00, 0xBF, 0x26, 0x7F}},
        {3, 128, 128, {0xB3, 0x63, 0x01, 0xB3, 0x62, 0x00, 0xB3, 0x06, 0x01, 0xB3, 0x26, 0x00}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Nrpn::Message(c.channel, c.number, c.value), c.expect) << c.number << "/" << c.value;
}

TEST_P(SendTest, NrpnGoesOutAsFourThreeByteMessagesOnTheChannel)
{
    TestSession().SetChannel(2);
    TestSession().SendNrpn(386, 5);
    // The same bytes Nrpn::Message builds as one string, but sent as four packets in this order:
    // the parameter number must be complete before the value arrives.
    const std::vector<Bytes> expect = {{0xB2, 99, 3}, {0xB2, 98, 2}, {0xB2, 6, 0}, {0xB2, 38, 5}};
    EXPECT_EQ(rig.Received(), expect);
    EXPECT_TRUE(rig.Pauses().empty());
    EXPECT_EQ(status, "Trn NRPN Index: 386 Val: 5");

    TestSession().SendNrpn(600, -3); // text keeps what the caller passed
    EXPECT_EQ(status, "Trn NRPN Index: 600 Val: -3");
}

TEST_P(SendTest, ProgramChangeIsTwoBytes)
{
    // Two data values go in and one comes out, as a MIDI program change has a single data byte.
    TestLink().SendProgramChange(0xC0, 5, 5);
    EXPECT_EQ(rig.Received(), std::vector<Bytes>{Bytes({0xC0, 0x05})});
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, SendTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Main" : "BlockSending"; });

// Piece sizes and pauses (ms) of a SysEx string on the main back end.
TEST(SendSysex, MainBackEndCutsPiecesOf256AndPausesAfterPiecesEndingInF7)
{
    struct Case {
        const char* name;
        Bytes message;
        std::vector<std::string> expect; // "s<size>" for a piece, "p<ms>" for a pause
    };
    // The first message ends exactly at the cut, so its F7 is the last byte of a full piece and
    // earns a pause before the second message.
    Bytes twoMessages = Dump(256);
    const Bytes second = Dump(10);
    twoMessages.insert(twoMessages.end(), second.begin(), second.end());
    // Here F7 is byte 99 of a 120-byte piece. Only the last byte of a piece counts, so no pause
    // follows.
    Bytes endsInside = Dump(100);
    endsInside.insert(endsInside.end(), 20, 0x22); // ends inside a piece without F7
    // For 300 bytes the first 256 end in filler and go on without a pause; the other 44 end in F7
    // and are followed by 50 ms. At 257 bytes the second piece is the F7 alone.
    const Case cases[] = {
        {"device inquiry", {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}, {"s6", "p50"}},
        {"program dump", Dump(300), {"s256", "s44", "p50"}},
        {"257 bytes", Dump(257), {"s256", "s1", "p50"}},
        {"first ends at byte 255", twoMessages, {"s256", "p50", "s10", "p50"}},
        {"no F7 at a piece end", endsInside, {"s120"}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        LoopbackRig rig;
        TestLink().Ports().OutPortName = "Peer In";
        rig.Start();
        TestLink().SendSysex(c.message);
        std::vector<std::string> got;
        Bytes joined;
        for (const auto& e : *rig.timeline) {
            if (e.IsPause())
                got.push_back("p" + std::to_string(e.pauseUs / 1000));
            else {
                got.push_back("s" + std::to_string(e.bytes.size()));
                joined.insert(joined.end(), e.bytes.begin(), e.bytes.end());
            }
        }
        EXPECT_EQ(got, c.expect) << c.name;
        // The pieces put together must give the message again, so cutting neither loses nor
        // reorders bytes.
        EXPECT_EQ(joined, c.message) << c.name;
    }
}

TEST(SendSysex, BlockSendingBackEnd)
{
    struct Case {
        const char* name;
        bool oneBlock;
        size_t size;
        std::vector<std::string> expect;
    };
    // Up to 256 bytes go as one block without a pause. Longer ones pause 2 ms after each piece,
    // whether or not it ends in F7, and SysexOneBlock keeps 600 bytes whole but still pauses.
    const Case cases[] = {
        {"256 bytes, one block", false, 256, {"s256"}},
        {"257 bytes, pieces", false, 257, {"s256", "p2", "s1", "p2"}},
        {"one-block switch", true, 600, {"s600", "p2"}},
    };
    for (const auto& c : cases) {
        LoopbackRig rig(TestMidiSystem::Kind::Device);
        TestLink().Ports().SysexOneBlock = c.oneBlock;
        TestLink().Ports().OutPortName = "Peer In";
        rig.Start();
        TestLink().SendSysex(Dump(c.size));
        std::vector<std::string> got;
        for (const auto& e : *rig.timeline)
            got.push_back(e.IsPause() ? "p" + std::to_string(e.pauseUs / 1000) : "s" + std::to_string(e.bytes.size()));
        EXPECT_EQ(got, c.expect) << c.name;
    }
}

TEST(SendSysex, NothingWithoutAnOpenOutputOnTheBlockSendingBackEnd)
{
    LoopbackRig rig(TestMidiSystem::Kind::Device);
    rig.Start(); // no saved output name: nothing opens
    TestLink().SendSysex(Dump(300));
    TestLink().SendCC(0xB0, 1, 2);
    TestLink().SendProgramChange(0xC0, 1, 1);
    // The timeline holds pauses too, so a send without an output must not wait either.
    EXPECT_TRUE(rig.timeline->empty());
}

TEST(SetMidiChan, SendsChannelAsGlobalOnOldChannelThenOnAllSixteen)
{
    LoopbackRig rig;
    TestLink().Ports().OutPortName = "Peer In";
    rig.Start();
    TestSession().SetChannel(4);
    InstrumentGlobals::SetMidiChan(TestSession(), 5);
    EXPECT_EQ(TestSession().Channel(), 4); // channel 5 counted from 1
    auto got = rig.Received();
    ASSERT_EQ(got.size(), 4u + 32u);
    const std::vector<Bytes> head = {{0xB4, 99, 3}, {0xB4, 98, 2}, {0xB4, 6, 0}, {0xB4, 38, 5}};
    EXPECT_EQ(std::vector<Bytes>(got.begin(), got.begin() + 4), head);
    // After the four NRPN messages each channel gets just the value pair, controllers 6 and 38.
    // Channel 15 is therefore at indexes 34 and 35, the last of 36.
    for (int ch = 0; ch < 16; ++ch) {
        EXPECT_EQ(got[size_t(4 + 2 * ch)], Bytes({uint8_t(0xB0 + ch), 6, 0}));
        EXPECT_EQ(got[size_t(5 + 2 * ch)], Bytes({uint8_t(0xB0 + ch), 38, 5}));
    }

    rig.timeline->clear();
    InstrumentGlobals::SetMidiChan(TestSession(), 0); // all channels
    EXPECT_EQ(TestSession().Channel(), 0);
    // The session is on channel 0 by now, yet the messages carry 0xB4: the change is announced on
    // the channel that was in use before it.
    EXPECT_EQ(rig.Received().front(), Bytes({0xB4, 99, 3}));
    EXPECT_EQ(rig.Received()[3], Bytes({0xB4, 38, 0}));
}

TEST(Poll, MarksOffLineThenSendsDeviceInquiry)
{
    LoopbackRig rig;
    TestLink().Ports().OutPortName = "Peer In";
    rig.Start();
    std::vector<std::string> order;
    PortSetup& setup = TestApp().Setup().Instance();
    setup.OnChanged([&] {
        // Notes how many messages were out when the status turned to NotConnected; 0 proves that
        // the marking comes before the inquiry.
        if (setup.StatC().Text == PortSetup::NotConnected)
            order.push_back("offline:" + std::to_string(rig.Received().size()));
    });
    TestApp().Setup().Poll();
    // The handler refers to this test's locals, so it is taken off before they go and before
    // Destroy().
    setup.OnChanged(nullptr);
    TestApp().Setup().Destroy();
    EXPECT_EQ(order, std::vector<std::string>{"offline:0"});
    EXPECT_EQ(rig.Received(), std::vector<Bytes>{Bytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7})});
    EXPECT_EQ(rig.Pauses(), std::vector<long long>{50000});
}

} // namespace
