#include "midi/InstrumentLink.h"
#include "midi/MidiSettingsFile.h"
#include "models/NrpnMap.h"
#include "model/EditSession.h"
#include "model/NrpnMessage.h"
#include "model/Program.h"
#include "support/TestProgramHooks.h"
#include "support//MidiTestSupport.h"
#include "support/TestSession.h"
#include <gtest/gtest.h>
#include "models/RerezA4Model.h"
#include "base/TestSeams.h"

namespace {

// A connection and a session of the test's own, on the loopback: the walk from a knob to the
// wire and from the wire to the session, with nothing shared with the application's.
class InstrumentLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = std::make_unique<EditSession>(port, port, TestHost(), TestServices(), std::make_shared<RerezA4Model>());
        link = std::make_unique<InstrumentLink>(*session, port, TestInputs());
        session->TakeProgram(Bytes(256, 0));
        link->Ports().InPortName = "Peer Out";
        link->Ports().OutPortName = "Peer In";
        link->Open();
    }
    void TearDown() override
    {
        if (port.BackEnd())
            port.BackEnd()->Stop();
    }

    miditest::LoopbackRig rig; // its hub and recording clock; the link opened is this test's
    InstrumentPort port{miditest::LoopbackBackEnds(rig.hub), TestLogViews()};
    std::unique_ptr<EditSession> session;
    std::unique_ptr<InstrumentLink> link;
};

TEST_F(InstrumentLinkTest, AKnobEditLeavesAsFourControlChangesOnTheSessionsChannel)
{
    ASSERT_TRUE(link->OutputOpen());
    session->SetChannel(3);
    session->EditParameter(28, 77, 23);
    const std::vector<Bytes> nrpn = {{0xB3, 99, 0}, {0xB3, 98, 23}, {0xB3, 6, 0}, {0xB3, 38, 77}};
    EXPECT_EQ(rig.Received(), nrpn);
    EXPECT_EQ(session->Parameter(28), 77);

    // Sending off: stored, nothing on the wire.
    rig.timeline->clear();
    session->SetQuiet(true);
    session->EditParameter(28, 5, 23);
    EXPECT_TRUE(rig.Received().empty());
}

// An NRPN that arrives alone is applied in the turn of the event loop that brought it; NRPNs
// waiting at the port together are a burst, gathered by the timer and applied when it fires.
TEST_F(InstrumentLinkTest, AnNrpnAloneIsAppliedAsItArrivesABurstWhenTheTimerFires)
{
    using Pairs = std::vector<std::pair<long long, long long>>;
    Pairs received;
    QObject::connect(session.get(), &EditSession::ParameterReceived,
                     [&](long long index, long long value) { received.emplace_back(index, value); });
    auto send = [&](int value) {
        const Bytes m = Nrpn::Message(0, 23, value);
        for (size_t i = 0; i < m.size(); i += 3)
            rig.peerOut->Send(Bytes(m.begin() + long(i), m.begin() + long(i) + 3));
    };
    send(99);
    rig.Deliver();
    EXPECT_EQ(received, (Pairs{{NrpnMap::KeyboardNumbers[23], 99}}));
    EXPECT_EQ(link->Queue().Count(), 0);
    EXPECT_FALSE(TestSeams::ParameterTimer(*link).isActive());

    received.clear();
    send(98);
    send(97);
    rig.Deliver();
    EXPECT_TRUE(received.empty()); // queued, not applied yet
    ASSERT_EQ(link->Queue().Count(), 2);
    ASSERT_TRUE(TestSeams::ParameterTimer(*link).isActive());
    EXPECT_EQ(TestSeams::ParameterTimer(*link).interval(), 10);

    link->ParameterTimerAction();
    EXPECT_EQ(received, (Pairs{{NrpnMap::KeyboardNumbers[23], 98}, {NrpnMap::KeyboardNumbers[23], 97}}));
    EXPECT_EQ(link->Queue().Count(), 0);
    EXPECT_FALSE(TestSeams::ParameterTimer(*link).isActive());
}

// The link goes before its session and the way out: the back end stops delivering to it, and
// what arrives after reaches nothing.
TEST_F(InstrumentLinkTest, ALinkThatGoesStopsTheBackEndDeliveringToIt)
{
    int received = 0;
    QObject::connect(session.get(), &EditSession::ParameterReceived, [&](long long, long long) { ++received; });
    link.reset();
    EXPECT_FALSE(port.OutputOpen());
    const Bytes m = Nrpn::Message(0, 23, 99); // applied at once were it delivered
    for (size_t i = 0; i < m.size(); i += 3)
        rig.peerOut->Send(Bytes(m.begin() + long(i), m.begin() + long(i) + 3));
    rig.Deliver();
    EXPECT_EQ(received, 0);

    // The port outlives it: what its back end would still feed it reaches no link.
    for (size_t i = 0; i < m.size(); i += 3)
        port.Arrivals().InstrumentPacket(Bytes(m.begin() + long(i), m.begin() + long(i) + 3));
    port.Arrivals().KeyboardNote(0x90, 60);
    port.Arrivals().Tell("gone");
    EXPECT_EQ(received, 0);
}

TEST(InstrumentLinkClosed, SendsNothingBeforeItOpensAndAfterItCloses)
{
    miditest::LoopbackRig rig;
    {
        // On no back end at all: opening opens nothing.
        InstrumentPort none{nullptr, TestLogViews()};
        InstrumentLink link{TestSession(), none, TestInputs()};
        link.Ports().OutPortName = "Peer In";
        link.Open();
        EXPECT_FALSE(link.OutputOpen());
        link.SendCC(0xB0, 1, 2);
        link.SendSysex({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
        link.SendProgramChange(0xC0, 1, 1);
    }
    InstrumentPort port{miditest::LoopbackBackEnds(rig.hub), TestLogViews()};
    InstrumentLink link{TestSession(), port, TestInputs()};
    link.Ports().OutPortName = "Peer In";
    EXPECT_FALSE(link.OutputOpen());
    link.SendCC(0xB0, 9, 9); // made on its back end, not open yet
    link.SendSysex({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
    link.Open();
    link.SendCC(0xB0, 1, 2);
    link.Close();
    EXPECT_FALSE(link.OutputOpen());
    link.SendCC(0xB0, 3, 4);
    EXPECT_EQ(rig.Received(), std::vector<Bytes>{Bytes({0xB0, 1, 2})});
    EXPECT_TRUE(rig.Pauses().empty());
}

// The ports the file gives are the ones opened; only the start-up's and the quit's calls with
// the file read and write it, so a link opened and closed without it leaves the file alone.
TEST(InstrumentLinkSettings, OnlyTheOpeningAndClosingWithTheFileReadAndWriteIt)
{
    struct File final : MidiSettingsFile {
        std::vector<std::string> calls;
        void Read(MidiLinks::MidiPorts& ports) override
        {
            calls.push_back("read");
            ports.OutPortName = "Peer In";
        }
        void Write(MidiLinks::MidiPorts& ports) override { calls.push_back("write " + ports.OutPortName); }
    } file;
    miditest::LoopbackRig rig;
    InstrumentPort port{miditest::LoopbackBackEnds(rig.hub), TestLogViews()};
    InstrumentLink link{TestSession(), port, TestInputs()};
    link.Open();
    link.Close();
    EXPECT_TRUE(file.calls.empty());
    EXPECT_FALSE(link.OutputOpen());

    link.Open(file);
    EXPECT_TRUE(link.OutputOpen());
    link.Close(file);
    EXPECT_FALSE(link.OutputOpen());
    EXPECT_EQ(file.calls, (std::vector<std::string>{"read", "write Peer In"}));
}

} // namespace
