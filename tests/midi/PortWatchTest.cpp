#include "midi/PortWatch.h"
#include "support/MidiTestSupport.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// The watch on a connection of the test's own, no link and no session: what it does to the
// ports, and what it tells its owner.
class PortWatchTest : public ::testing::Test, private PortWatch::Connection, private MidiReceiver {
protected:
    void SetUp() override
    {
        backEnd = miditest::LoopbackBackEnd(*this, rig.hub);
        backEnd->Start();
        ListPorts();
        ports.OutPortNumber = 0;
        ActivateOut();
        ASSERT_EQ(backEnd->OpenOut(), "Peer In");
        watch.OnChanged([this](const PortWatch::Outcome& outcome) { told.push_back(outcome); });
        watch.Start();
    }
    void TearDown() override
    {
        watch.Stop();
        backEnd->Stop();
    }

    miditest::LoopbackRig rig; // "Peer In" is its destination
    std::unique_ptr<MidiBackEnd> backEnd;
    MidiLinks::MidiPorts ports;
    PortListing listing;
    PortWatch watch{*this};
    std::vector<PortWatch::Outcome> told;

private:
    MidiBackEnd* BackEnd() const override { return backEnd.get(); }
    MidiLinks::MidiPorts& Ports() override { return ports; }
    const PortListing& Listing() const override { return listing; }
    void ListPorts() override { listing = backEnd->List(); }
    void ActivateIn() override { backEnd->ActivateIn(ports, listing); }
    void ActivateOut() override { backEnd->ActivateOut(ports, listing); }
    void ActivateKbd() override { backEnd->ActivateKbd(ports, listing); }
    void InstrumentPacket(const Bytes&) override {}
    void Tell(const std::string&) override {}
    void KeyboardPacket(const Bytes&) override {}
    void KeyboardNote(int, int) override {}
    void Sent(const Bytes&) override {}
};

// The instrument's output goes, comes back under its name at another row, and the owner is
// told each change once; ticks that find nothing new tell nothing.
TEST_F(PortWatchTest, TellsItsOwnerOfEachChangeOnce)
{
    ASSERT_FALSE(watch.UsesNotices());
    watch.Tick();
    EXPECT_TRUE(told.empty());

    rig.peerIn.reset();
    watch.Tick();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].InstrumentGone);
    EXPECT_FALSE(told[0].InstrumentBack);
    EXPECT_EQ(backEnd->OpenOut(), "");
    EXPECT_EQ(ports.OutPortName, "Peer In") << "the name is kept";
    watch.Tick();
    EXPECT_EQ(told.size(), 1u);

    auto other = rig.hub->AddDestination("Other In");
    rig.peerIn = rig.hub->AddDestination("Peer In");
    watch.Tick();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told[1].InstrumentBack);
    EXPECT_EQ(backEnd->OpenOut(), "Peer In");
    EXPECT_EQ(ports.OutPortNumber, 1);

    // A port the user did not choose comes and goes: the listing changed, nothing opened.
    other.reset();
    watch.Tick();
    ASSERT_EQ(told.size(), 3u);
    EXPECT_TRUE(told[2].ListingChanged);
    EXPECT_FALSE(told[2].PortsChanged);
    EXPECT_EQ(backEnd->OpenOut(), "Peer In");
}

} // namespace
