#include "SimInstrumentProcess.h"
#include "platform/RtMidiClient.h"
#include "platform/RtMidiDevice.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <jack/jack.h>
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

// A user choosing the instrument's ports again and again: the port is opened anew each time,
// its system client stays. The JACK library can crash a running client's thread when the
// clients of one process open and close while the server is busy with other programs'
// clients, so neither a choice nor the pacer opens a client of its own; what is sent after the
// last choice still arrives.
TEST_F(JackMidiTest, ChoosingThePortsAgainAndAgainOpensNoNewJackClient)
{
    platform::RtMidiDevice peer("Layer Peer", platform::RtMidiClient::Backend::Jack);
    ASSERT_TRUE(peer.IsValid());
    platform::RtMidiClient client("Layer Rechooser", platform::RtMidiClient::Backend::Jack);
    ASSERT_TRUE(client.IsValid());
    ASSERT_TRUE(WaitFor([&] { return client.FindDestination(peer.DestinationName()) >= 0; }, 20000));
    auto in = client.CreateInputPort("inport");
    auto out = client.CreateOutputPort("outport");
    ASSERT_TRUE(in->ConnectSource(peer.SourceName()));
    ASSERT_TRUE(out->ConnectDestination(peer.DestinationName()));

    // Every client that comes to the server from now on, ours or a pacer's.
    struct Counter {
        std::atomic<int> ours{0};
        static void OnClient(const char* name, int registered, void* arg)
        {
            const std::string n(name ? name : "");
            if (registered && (n.rfind("Layer Rechooser", 0) == 0 || n.rfind("pacer", 0) == 0))
                ++static_cast<Counter*>(arg)->ours;
        }
    } counter;
    jack_status_t status{};
    jack_client_t* watcher = jack_client_open("Layer Counter", JackNoStartServer, &status);
    ASSERT_NE(watcher, nullptr);
    ASSERT_EQ(jack_set_client_registration_callback(watcher, &Counter::OnClient, &counter), 0);
    ASSERT_EQ(jack_activate(watcher), 0);

    std::vector<Bytes> atPeer;
    peer.SetReceiveHandler([&](const Bytes& b) { atPeer.push_back(b); });
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(in->ConnectSource(peer.SourceName())) << "round " << round;
        ASSERT_TRUE(out->ConnectDestination(peer.DestinationName())) << "round " << round;
    }
    out->Send({0xC0, 0x14});
    const bool arrived = WaitFor([&] { return !atPeer.empty() && atPeer.back() == Bytes({0xC0, 0x14}); }, 20000);
    jack_client_close(watcher);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(counter.ours.load(), 0) << "each choice opened a JACK client";
}
