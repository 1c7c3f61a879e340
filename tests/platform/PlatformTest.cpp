#include "platform/GuiRelay.h"
#include <stdexcept>
#include "platform/LoopbackMidi.h"
#include "platform/MidiStreamSplitter.h"
#include "platform/PauseClock.h"
#include "platform/RtMidiClient.h"
#include "base/TestSeams.h"
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <thread>
#include <utility>

namespace {

TEST(StableName, AlsaNumbersAreDropped)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Midi Through:Midi Through Port-0 14:0", "Midi Through:Midi Through Port-0"},
        {"Rerez a4:Rerez a4 MIDI 1 24:0", "Rerez a4:Rerez a4 MIDI 1"},
        {"system:midi_capture_1", "system:midi_capture_1"}, // JACK names are stable already
        {"Synth 2:0", "Synth 2:0"},                          // no blank before the numbers
        {"Port 128:", "Port 128:"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(platform::RtMidiClient::StableName(in), out) << in;
}

TEST(SameName, IgnoresLetterCaseAndFindsTheLast)
{
    EXPECT_TRUE(platform::SameName("Peer Out", "PEER out"));
    EXPECT_FALSE(platform::SameName("Peer Out", "Peer Out "));
    EXPECT_EQ(platform::FindLastName({"a", "B", "b", "c"}, "b"), 2);
    EXPECT_EQ(platform::FindLastName({"a"}, "z"), -1);
}

TEST(MidiStreamSplitter, CutsWholeMessages)
{
    struct Case {
        const char* name;
        std::vector<Bytes> feeds;
        std::vector<Bytes> expect;
    };
    const Case cases[] = {
        {"SysEx in pieces", {{0xF0, 0x01, 0x29}, {0x03, 0x10}, {0x11, 0xF7}}, {{0xF0, 0x01, 0x29, 0x03, 0x10, 0x11, 0xF7}}},
        {"running status", {{0xB0, 0x63, 0x03, 0x62, 0x02}, {0x06, 0x00}}, {{0xB0, 0x63, 0x03}, {0xB0, 0x62, 0x02}, {0xB0, 0x06, 0x00}}},
        {"clock inside SysEx", {{0xF0, 0x01, 0xF8, 0x02, 0xF7}}, {{0xF8}, {0xF0, 0x01, 0x02, 0xF7}}},
        {"program change and note", {{0xC0, 0x05, 0x90, 0x3C, 0x40}}, {{0xC0, 0x05}, {0x90, 0x3C, 0x40}}},
        {"stray data and F7", {{0x10, 0x20, 0xF7, 0xC1}, {0x02}}, {{0xC1, 0x02}}},
        {"status ends a SysEx without F7", {{0xF0, 0x01, 0x02, 0x90, 0x3C, 0x40}}, {{0xF0, 0x01, 0x02}, {0x90, 0x3C, 0x40}}},
        {"message cut across feeds", {{0x90, 0x3C}, {0x40}}, {{0x90, 0x3C, 0x40}}},
    };
    for (const auto& c : cases) {
        std::vector<Bytes> got;
        platform::MidiStreamSplitter s([&](const Bytes& m) { got.push_back(m); });
        for (const auto& f : c.feeds)
            s.Feed(f);
        EXPECT_EQ(got, c.expect) << c.name;
    }
}

TEST(GuiRelay, PacketsFromAnotherThreadArriveOnTheGuiThreadInOrder)
{
    std::vector<int> got;
    bool wrongThread = false;
    const auto gui = std::this_thread::get_id();
    platform::GuiRelay relay([&](const Bytes& p) {
        wrongThread = wrongThread || std::this_thread::get_id() != gui;
        got.push_back(p[0] * 256 + p[1]);
    });
    const int n = 20000;
    std::thread producer([&] {
        for (int i = 0; i < n; ++i)
            relay.Post({uint8_t(i / 256), uint8_t(i % 256)});
    });
    while (got.size() < size_t(n))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    producer.join();
    QCoreApplication::processEvents();
    ASSERT_EQ(got.size(), size_t(n));
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(got[size_t(i)], i);
    EXPECT_FALSE(wrongThread);
}

// While a packet is handed over, the ones behind it still wait (the receiver asks whether more
// is coming), and one posted meanwhile goes out with the same drain, not with a wake of its own.
TEST(GuiRelay, WhatIsBehindThePacketBeingHandedOverStillWaits)
{
    std::vector<std::pair<int, bool>> got; // the packet, whether more waited behind it
    platform::GuiRelay* relay = nullptr;
    platform::GuiRelay r([&](const Bytes& p) {
        got.emplace_back(p[0], relay->HasWaiting());
        if (p[0] == 1)
            relay->Post({3});
    });
    relay = &r;
    r.Post({1});
    r.Post({2});
    r.Drain();
    EXPECT_EQ(got, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, false}}));
    EXPECT_FALSE(r.HasWaiting());
    QCoreApplication::processEvents(); // the wake of the first post finds nothing left
    EXPECT_EQ(got.size(), 3u);
}

// A handler that throws does not leave the port quiet: what waited behind the packet, and
// what comes later, still arrives.
TEST(GuiRelay, AHandlerThatThrowsLeavesTheRestToArrive)
{
    std::vector<int> got;
    platform::GuiRelay relay([&](const Bytes& p) {
        if (p[0] == 1)
            throw std::runtime_error("bad packet");
        got.push_back(p[0]);
    });
    relay.Post({1}, false);
    relay.Post({2}, false);
    EXPECT_THROW(relay.Drain(), std::runtime_error);
    QCoreApplication::processEvents();
    EXPECT_EQ(got, std::vector<int>{2});
    relay.Post({3});
    QCoreApplication::processEvents();
    EXPECT_EQ(got, (std::vector<int>{2, 3}));
}

// An NRPN wakes the GUI thread once, with its last control change: the parts before it wait.
// A source that sends 7-bit values (no controller 38) is never kept waiting for an LSB.
TEST(GuiRelay, ThePartsOfAnNrpnWaitForItsLastControlChange)
{
    std::vector<Bytes> got;
    platform::GuiRelay relay([&](const Bytes& p) { got.push_back(p); });
    auto post = [&](const Bytes& p) { relay.Post(p, !relay.PreparesNext(p)); };
    auto delivered = [&] {
        QCoreApplication::processEvents();
        return std::exchange(got, {});
    };
    const Bytes number[] = {{0xB0, 99, 0}, {0xB0, 98, 16}};
    const Bytes msb{0xB0, 6, 0}, lsb{0xB0, 38, 60}, note{0x90, 60, 100};

    // 7-bit values: the number waits for the MSB, which goes at once.
    post(number[0]);
    post(number[1]);
    EXPECT_TRUE(delivered().empty());
    post(msb);
    EXPECT_EQ(delivered(), (std::vector<Bytes>{number[0], number[1], msb}));
    post(note);
    EXPECT_EQ(delivered(), std::vector<Bytes>{note});

    // 14-bit values: once an LSB came, the MSB waits for it too.
    post(lsb);
    EXPECT_EQ(delivered(), std::vector<Bytes>{lsb});
    for (const Bytes& p : {number[0], number[1], msb})
        post(p);
    EXPECT_TRUE(delivered().empty());
    EXPECT_TRUE(relay.HasWaiting());
    post(lsb);
    EXPECT_EQ(delivered(), (std::vector<Bytes>{number[0], number[1], msb, lsb}));

    // Another source on the port learns anew.
    relay.Clear();
    post(msb);
    EXPECT_EQ(delivered(), std::vector<Bytes>{msb});
}

TEST(Loopback, PortsConnectByNameAndFollowTheirEndpoints)
{
    auto hub = platform::LoopbackHub::Create();
    platform::LoopbackClient client(hub);
    auto src = hub->AddSource("Synth Out");
    std::vector<Bytes> atDevice;
    auto dst = hub->AddDestination("Synth In", [&](const Bytes& b) { atDevice.push_back(b); });
    EXPECT_EQ(client.SourceNames(), std::vector<std::string>{"Synth Out"});
    EXPECT_EQ(client.FindDestination("synth in"), 0);

    auto in = client.CreateInputPort("inport");
    auto out = client.CreateOutputPort("outport");
    std::vector<Bytes> atEditor;
    in->OnPacket([&](const Bytes& b) { atEditor.push_back(b); });
    EXPECT_FALSE(in->ConnectSource("Nothing"));
    ASSERT_TRUE(in->ConnectSource("SYNTH OUT"));
    ASSERT_TRUE(out->ConnectDestination("Synth In"));

    out->Send({0xB0, 1, 2}); // reaches the device during the send
    EXPECT_EQ(atDevice, std::vector<Bytes>{Bytes({0xB0, 1, 2})});
    src->Send({0x90, 60, 1});
    src->Send({0x80, 60, 0});
    EXPECT_TRUE(atEditor.empty()); // only through the event loop
    hub->DeliverPending();
    EXPECT_EQ(atEditor, (std::vector<Bytes>{{0x90, 60, 1}, {0x80, 60, 0}}));

    // Unplugging disconnects the ports; nothing more arrives.
    src.reset();
    dst.reset();
    EXPECT_FALSE(in->IsConnected());
    EXPECT_FALSE(out->IsConnected());
    out->Send({0xB0, 1, 3});
    EXPECT_EQ(atDevice.size(), 1u);
    EXPECT_TRUE(client.SourceNames().empty());
}

TEST(PauseClock, DelayGoesThroughTheInjectedClock)
{
    struct Rec : platform::PauseClock {
        std::vector<long long> us;
        void Pause(std::chrono::microseconds l) override { us.push_back(l.count()); }
    };
    auto rec = std::make_shared<Rec>();
    TestSeams::SetPauseClock(rec);
    platform::DelaySeconds(0.05);
    platform::DelaySeconds(0.002);
    platform::DelaySeconds(0);
    platform::DelaySeconds(-1);
    TestSeams::SetPauseClock(nullptr);
    EXPECT_EQ(rec->us, (std::vector<long long>{50000, 2000}));
}

} // namespace
