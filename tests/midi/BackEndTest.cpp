#include "support/MidiTestSupport.h"
#include "support/TestSession.h"
#include "support/MidiLinkFakes.h"
#include "model/StartValues.h"
#include "midi/KeyNoteScan.h"
#include "midi/MidiSetup.h"
#include "midi/ClientBackEnd.h"
#include "midi/DeviceBackEnd.h"
#include "midi/PlayState.h"
#include "midi/MidiTrafficLog.h"
#include "midi/InstrumentSysex.h"
#include "model/EditSession.h"
#include "model/Program.h"
#include "model/SysexPacking.h"
#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using miditest::LoopbackRig;

// Both back ends on the loopback: the main one and the block-sending one.
class BackEndTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // Received SysEx goes to the editor's handler: edit-buffer dumps show as program changes.
        TestSession().NewEditProgram();
        QObject::connect(&TestSession(), &EditSession::ProgramChanged,
                         [this] { programs.push_back(*TestSession().EditProgram()->Data()); });
    }
    // An edit-buffer dump whose packed bytes carry n in two places.
    static Bytes EditDump(int n)
    {
        Bytes d(InstrumentSysex::EditDumpLength, 0x11);
        d[0] = 0xF0, d[1] = 0x01, d[2] = 0x29, d[3] = 0x03, d.back() = 0xF7;
        d[5] = uint8_t(n / 128), d[6] = uint8_t(n % 128);
        return d;
    }
    static Bytes Unpacked(const Bytes& dump)
    {
        return SysexPacking::UnPackData(Bytes(dump.begin() + InstrumentSysex::EditDumpPackedOffset, dump.end() - 1));
    }
    void start() { rig.Start(); }

    // The parameter: true for the main back end.
    LoopbackRig rig{GetParam() ? TestMidiSystem::Kind::Client : TestMidiSystem::Kind::Device};
    std::vector<Bytes> programs; // the edit program at each program change
};

TEST_P(BackEndTest, ListsPortsAndReopensSavedNamesAfterRestart)
{
    auto other = rig.hub->AddSource("Other Out");
    start();
    EXPECT_EQ(int(TestLink().Listing().Sources.size()), 2);
    EXPECT_EQ(TestLink().Listing().Sources[0], "Peer Out");
    EXPECT_EQ(TestLink().Listing().Sources[1], "Other Out");
    EXPECT_EQ(int(TestLink().Listing().Destinations.size()), 1);
    EXPECT_EQ(TestLink().Listing().Destinations[0], "Peer In");
    EXPECT_EQ(TestLink().Ports().InPortNumber, -1); // nothing saved

    // The user picks ports by row, as the setup window does.
    TestLink().Ports().InPortNumber = 0;
    TestLink().ActivateIn();
    TestLink().Ports().OutPortNumber = 0;
    TestLink().ActivateOut();
    EXPECT_EQ(TestLink().Ports().InPortName, "Peer Out");
    EXPECT_EQ(TestLink().Ports().OutPortName, "Peer In");
    rig.Stop();

    // Restart: a new endpoint is listed first, names differ in case; the saved
    // names still find their ports.
    auto early = rig.hub->AddSource("Early Out");
    TestLink().Ports().InPortName = "PEER OUT";
    TestLink().Ports().InPortNumber = 7; // numbers from the settings are not used
    start();
    EXPECT_EQ(TestLink().Ports().InPortNumber, 0);
    EXPECT_EQ(TestLink().Ports().OutPortNumber, 0);
    EXPECT_EQ(TestLink().Ports().InPortName, "Peer Out");

    rig.peerOut->Send(EditDump(1));
    rig.Deliver();
    ASSERT_EQ(programs.size(), 1u);
    TestLink().SendCC(0xB0, 1, 2);
    EXPECT_EQ(rig.Received().back(), Bytes({0xB0, 1, 2}));
}

TEST_P(BackEndTest, MissingSavedPortStaysClosedAndKeepsItsName)
{
    TestLink().Ports().InPortName = "Gone Device";
    TestLink().Ports().OutPortName = "Peer In";
    start();
    EXPECT_EQ(TestLink().Ports().InPortNumber, -1);
    EXPECT_EQ(TestLink().Ports().InPortName, "Gone Device");
    rig.peerOut->Send(EditDump(1));
    rig.Deliver();
    EXPECT_TRUE(programs.empty());
}

TEST_P(BackEndTest, LastOfEqualNamesWins)
{
    std::vector<Bytes> second;
    auto twin = rig.hub->AddDestination("Peer In", [&](const Bytes& b) { second.push_back(b); });
    TestLink().Ports().OutPortName = "peer in";
    start();
    EXPECT_EQ(TestLink().Ports().OutPortNumber, 1);
    TestLink().SendCC(0xB0, 7, 100);
    EXPECT_EQ(second, std::vector<Bytes>{Bytes({0xB0, 7, 100})});
    EXPECT_TRUE(rig.Received().empty());
}

// The setup window's refill asks each back end which endpoint each port is open on.
TEST_P(BackEndTest, TellsWhichEndpointEachPortIsOpenOn)
{
    auto keys = rig.hub->AddSource("Keys Out");
    start();
    const MidiBackEnd& backEnd = *TestLink().BackEnd();
    EXPECT_TRUE(backEnd.HasMidiSystem());
    EXPECT_EQ(backEnd.OpenIn() + backEnd.OpenOut() + backEnd.OpenKbd(), "") << "nothing saved, nothing open";

    TestLink().Ports().OutPortNumber = 0;
    TestLink().ActivateOut();
    TestLink().Ports().InPortNumber = 0;
    TestLink().ActivateIn();
    TestLink().Ports().KeyboardPortNumber = 1;
    TestLink().ActivateKbd();
    EXPECT_EQ(backEnd.OpenOut(), "Peer In");
    EXPECT_EQ(backEnd.OpenIn(), "Peer Out");
    EXPECT_EQ(backEnd.OpenKbd(), "Keys Out");

    TestLink().DeactivateKbd();
    TestLink().BackEnd()->DeactivateOut();
    EXPECT_EQ(backEnd.OpenKbd(), "");
    EXPECT_EQ(backEnd.OpenOut(), "");
    EXPECT_EQ(backEnd.OpenIn(), "Peer Out");
    rig.Stop();
    EXPECT_EQ(backEnd.OpenIn(), "");
    EXPECT_FALSE(backEnd.HasMidiSystem());
}

TEST_P(BackEndTest, DeviceListChangeIsNoticed)
{
    start();
    EXPECT_FALSE(TestLink().ListChanged());
    auto plugged = rig.hub->AddSource("New Keyboard");
    EXPECT_TRUE(TestLink().ListChanged());
    TestLink().ListPorts();
    EXPECT_FALSE(TestLink().ListChanged());
    EXPECT_EQ(TestLink().Listing().Sources[1], "New Keyboard");
}

TEST_P(BackEndTest, InputArrivesInOrder)
{
    TestLink().Ports().InPortName = "Peer Out";
    start();
    std::vector<Bytes> sent;
    for (int i = 0; i < 500; ++i) {
        const Bytes m = EditDump(i);
        sent.push_back(Unpacked(m));
        rig.peerOut->Send(m);
    }
    for (int i = 0; i < 200 && programs.size() < sent.size(); ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(programs, sent);
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, BackEndTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Main" : "BlockSending"; });

// Keyboard controller on the main back end: passed to MIDI OUT, notes on the piano.
TEST(KeyboardThru, MainBackEndPassesMessagesAndShowsNotes)
{
    LoopbackRig rig;
    auto kbd = rig.hub->AddSource("Controller");
    std::vector<std::string> keys;
    miditest::FakeInputTargets targets;
    targets.noteOn = [&](int n) { keys.push_back("on" + std::to_string(n)); };
    targets.noteOff = [&](int n) { keys.push_back("off" + std::to_string(n)); };
    int dispatched = 0;
    TestSession().NewEditProgram();
    QObject::connect(&TestSession(), &EditSession::ProgramChanged, [&] { ++dispatched; });
    TestLink().Ports().OutPortName = "Peer In";
    TestLink().Ports().KeyboardPortName = "Controller";
    rig.Start();
    ASSERT_EQ(TestLink().Ports().KeyboardPortNumber, 1);

    struct Case {
        Bytes in;
        bool clockOn;
        int piano;
        std::vector<Bytes> out;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {{0x91, 0x3C, 0x40}, false, 1, {{0x91, 0x3C, 0x40}}, {}},       // other channel
        {{0x90, 0x3C, 0x40}, false, 1, {{0x90, 0x3C, 0x40}}, {"on60"}},
        {{0x90, 0x3C, 0x00}, false, 1, {{0x90, 0x3C, 0x00}}, {"on60"}},  // velocity 0 still shows pressed
        {{0x80, 0x3C, 0x40}, false, 0, {{0x80, 0x3C, 0x40}}, {}},       // piano never opened
        {{0x80, 0x3C, 0x40}, false, 1, {{0x80, 0x3C, 0x40}}, {"off60"}},
        {{0xB0, 0x01, 0x40}, false, 1, {{0xB0, 0x01, 0x40}}, {}},
        {{0xC0, 0x05}, false, 1, {{0xC0, 0x05}}, {}},
        {{0xF8}, false, 1, {}, {}},
        {{0xF8}, true, 1, {{0xF8}}, {}},
        {{0x90, 0x3C, 0x40, 0x90, 0x3E, 0x40}, false, 0, {{0x90, 0x3C, 0x40}}, {}}, // first message only
        {{0xF0, 0x01, 0x29, 0x06, 0xF7}, false, 0, {{0xF0, 0x01, 0x29}}, {}},
    };
    for (const auto& c : cases) {
        rig.timeline->clear();
        keys.clear();
        TestLink().Ports().ClockOn = c.clockOn;
        targets.piano = c.piano;
        kbd->Send(c.in);
        rig.Deliver();
        EXPECT_EQ(rig.Received(), c.out);
        EXPECT_EQ(keys, c.keys);
    }
    Bytes dump(InstrumentSysex::EditDumpLength, 0x11);
    dump[0] = 0xF0, dump[1] = 0x01, dump[2] = 0x29, dump[3] = 0x03, dump.back() = 0xF7;
    kbd->Send(dump);
    rig.Deliver();
    EXPECT_EQ(dispatched, 0); // the controller never reaches the dispatcher
}

// The block-sending back end feeds the connection it was made for: the controller's notes reach
// the piano and what it sends by itself the traffic log. Without an output device the
// controller stays closed: it has nowhere to pass its data.
TEST(KeyboardThru, BlockSendingBackEndShowsNotesAndLogsWhatItSends)
{
    LoopbackRig rig(TestMidiSystem::Kind::Device);
    auto kbd = rig.hub->AddSource("Controller");
    std::vector<std::string> keys;
    miditest::FakeInputTargets targets;
    targets.noteOn = [&](int n) { keys.push_back("on" + std::to_string(n)); };
    targets.noteOff = [&](int n) { keys.push_back("off" + std::to_string(n)); };
    TestLink().Ports().KeyboardPortName = "Controller";
    rig.Start();
    EXPECT_EQ(TestLink().BackEnd()->OpenKbd(), "");

    TestLink().Ports().OutPortName = "Peer In";
    rig.Start();
    ASSERT_EQ(TestLink().BackEnd()->OpenKbd(), "Controller");
    targets.piano = true;
    kbd->Send({0x90, 0x3C, 0x40});
    kbd->Send({0x80, 0x3C, 0x40});
    rig.Deliver();
    EXPECT_EQ(keys, (std::vector<std::string>{"on60", "off60"}));
    EXPECT_EQ(rig.Received(), (std::vector<Bytes>{{0x90, 0x3C, 0x40}, {0x80, 0x3C, 0x40}}));

    TestLink().LogTraffic(true);
    TestLink().SendCC(0xB0, 7, 100);
    TestLink().SendProgramChange(0xC0, 5, 2);
    ASSERT_NE(TestLink().ExistingTrafficLog(), nullptr);
    EXPECT_EQ(TestLink().ExistingTrafficLog()->CopyText(), "TRN (3) B0 7 64 \r\nTRN (3) C0 5 2 \r\n");
    TestLink().CloseTrafficLog();
    TestLink().LogTraffic(false);
}

TEST(KeyboardThru, BlockSendingBackEndThruFollowsTheOutputOfItsOpening)
{
    LoopbackRig rig(TestMidiSystem::Kind::Device);
    auto kbd = rig.hub->AddSource("Controller");
    std::vector<Bytes> second;
    auto otherDest = rig.hub->AddDestination("Other In", [&](const Bytes& b) { second.push_back(b); });
    TestLink().Ports().OutPortName = "Peer In";
    TestLink().Ports().InPortName = "Peer Out";
    TestLink().Ports().KeyboardPortName = "Controller";
    rig.Start();
    ASSERT_EQ(TestLink().Ports().KeyboardPortName, "Controller");
    auto* device = dynamic_cast<DeviceBackEnd*>(TestLink().BackEnd());
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->IdleTimer().isActive());

    kbd->Send({0x90, 0x40, 0x7F});
    rig.Deliver();
    EXPECT_EQ(rig.Received(), std::vector<Bytes>{Bytes({0x90, 0x40, 0x7F})});

    // Another output later: the thru does not move with it.
    TestLink().Ports().OutPortNumber = 1;
    TestLink().ActivateOut();
    kbd->Send({0x90, 0x41, 0x7F});
    rig.Deliver();
    EXPECT_TRUE(second.empty());

    // The controller on the instrument's own input is not opened.
    TestLink().Ports().KeyboardPortNumber = TestLink().Ports().InPortNumber;
    TestLink().Ports().KeyboardPortName = "kept";
    TestLink().ActivateKbd();
    EXPECT_EQ(TestLink().Ports().KeyboardPortName, "kept");
}

} // namespace
