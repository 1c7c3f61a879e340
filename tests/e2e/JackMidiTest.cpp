#include "SimInstrumentProcess.h"
#include "platform/RtMidiClient.h"
#include "platform/RtMidiDevice.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {


class JackMidiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!JackWanted())
            GTEST_SKIP() << "real JACK MIDI only with ZOR_JACK=1";
    }
};

TEST_F(JackMidiTest, ListsConnectsAndCarriesBytesBothWays)
{
    platform::RtMidiDevice peer("Layer Peer", platform::RtMidiClient::Backend::Jack);
    ASSERT_TRUE(peer.IsValid());
    platform::RtMidiClient client("Layer Editor", platform::RtMidiClient::Backend::Jack);
    ASSERT_TRUE(client.IsValid());
    ASSERT_TRUE(WaitFor([&] { return client.FindSource(peer.SourceName()) >= 0; }, 20000));
    EXPECT_GE(client.FindDestination(peer.DestinationName()), 0);

    auto in = client.CreateInputPort("inport");
    auto out = client.CreateOutputPort("outport");
    std::vector<Bytes> atEditor, atPeer;
    in->OnPacket([&](const Bytes& b) { atEditor.push_back(b); });
    peer.SetReceiveHandler([&](const Bytes& b) { atPeer.push_back(b); });
    ASSERT_TRUE(in->ConnectSource(peer.SourceName()));
    ASSERT_TRUE(out->ConnectDestination(peer.DestinationName()));
    for (const auto& n : client.SourceNames())
        EXPECT_EQ(n.rfind("Layer Editor", 0), std::string::npos) << "own port listed: " << n;

    // A dump sent in pieces arrives whole; a program change keeps its two bytes.
    Bytes dump(300, 0x15);
    dump.front() = 0xF0, dump.back() = 0xF7;
    out->Send(Bytes(dump.begin(), dump.begin() + 256));
    out->Send(Bytes(dump.begin() + 256, dump.end()));
    out->Send({0xC0, 0x05});
    ASSERT_TRUE(WaitFor([&] { return atPeer.size() >= 2; }, 20000));
    EXPECT_EQ(atPeer[0], dump);
    EXPECT_EQ(atPeer[1], Bytes({0xC0, 0x05}));

    peer.Send({0xB0, 0x63, 0x03});
    peer.Send(dump);
    ASSERT_TRUE(WaitFor([&] { return atEditor.size() >= 2; }, 20000));
    EXPECT_EQ(atEditor[0], Bytes({0xB0, 0x63, 0x03}));
    EXPECT_EQ(atEditor[1], dump);

    // SysEx longer than one JACK event can carry still arrives whole, both ways.
    Bytes big(40000, 0x22);
    big.front() = 0xF0, big.back() = 0xF7;
    out->Send(big);
    out->Send({0xC0, 0x06});
    ASSERT_TRUE(WaitFor([&] { return atPeer.size() >= 4; }, 20000));
    EXPECT_EQ(atPeer[2], big);
    EXPECT_EQ(atPeer[3], Bytes({0xC0, 0x06}));
    peer.Send(big);
    ASSERT_TRUE(WaitFor([&] { return atEditor.size() >= 3; }, 20000));
    EXPECT_EQ(atEditor[2], big);
}

} // namespace

// A user choosing the instrument's port again and again: each choice opens a new JACK client
// for the output while the port watch and the input run beside it. The JACK library crashes a
// running client's thread when a short-lived client opens and closes beside it, as asking the
// server's timing once did on every choice; now nothing of the kind runs after the start.
TEST_F(JackMidiTest, ReconnectingTheOutputAgainAndAgainKeepsEveryClientRunning)
{
    platform::RtMidiDevice peer("Layer Peer", platform::RtMidiClient::Backend::Jack);
    ASSERT_TRUE(peer.IsValid());
    platform::RtMidiClient client("Layer Editor", platform::RtMidiClient::Backend::Jack);
    ASSERT_TRUE(client.IsValid());
    int notices = 0;
    ASSERT_TRUE(client.WatchPorts([&](const platform::PortChange&) { ++notices; }));
    ASSERT_TRUE(WaitFor([&] { return client.FindDestination(peer.DestinationName()) >= 0; }, 20000));
    auto in = client.CreateInputPort("inport");
    ASSERT_TRUE(in->ConnectSource(peer.SourceName()));
    auto out = client.CreateOutputPort("outport");
    std::vector<Bytes> atPeer;
    peer.SetReceiveHandler([&](const Bytes& b) { atPeer.push_back(b); });
    for (int round = 0; round < 150; ++round) {
        ASSERT_TRUE(out->ConnectDestination(peer.DestinationName())) << "round " << round;
        out->Send({0xC0, uint8_t(round & 0x7F)});
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(WaitFor([&] { return !atPeer.empty() && atPeer.back() == Bytes({0xC0, 149 & 0x7F}); }, 20000));
    EXPECT_GT(notices, 0) << "the watch saw our ports come and go";
}
