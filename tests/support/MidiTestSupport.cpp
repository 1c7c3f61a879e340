/*
 * Runs the editor's MIDI connection against an in-memory loopback hub. A rig puts a simulated
 * device on the hub, and the bytes that device receives and the pauses the editor takes go into
 * one shared timeline, so a test can check their order too. The hub is plugged in before the
 * connection opens, and the connection stops before the hub is unplugged.
 */
#include "support/MidiTestSupport.h"
#include "support/TestSession.h"
#include "midi/ClientBackEnd.h"
#include "midi/DeviceBackEnd.h"
#include "midi/InstrumentLink.h"
#include "base/TestSeams.h"

namespace miditest {

std::unique_ptr<MidiBackEnd> LoopbackBackEnd(MidiReceiver& feeds, const std::shared_ptr<platform::LoopbackHub>& hub, bool device)
{
    // The factory holds its own reference to hub, so it can still make a client after the caller's
    // pointer is gone.
    auto factory = [hub] { return std::make_unique<platform::LoopbackClient>(hub); };
    if (device)
        return std::make_unique<DeviceBackEnd>(feeds, factory);
    return std::make_unique<ClientBackEnd>(feeds, factory);
}

std::function<std::unique_ptr<MidiBackEnd>(MidiReceiver& feeds)> LoopbackBackEnds(const std::shared_ptr<platform::LoopbackHub>& hub)
{
    return [hub](MidiReceiver& feeds) { return LoopbackBackEnd(feeds, hub); };
}

void StopBackEnd()
{
    if (MidiBackEnd* backEnd = TestLink().BackEnd())
        backEnd->Stop();
}

void OpenOutputTo(const std::shared_ptr<platform::LoopbackHub>& hub, const std::string& destination)
{
    InstrumentLink& link = TestLink();
    TestMidiSystem::PlugIn(hub);
    link.Open();
    // By number, whatever a settings file of an earlier test left in the ports.
    link.Ports().OutPortNumber = platform::FindLastName(link.Listing().Destinations, destination);
    link.ActivateOut();
}

LoopbackRig::LoopbackRig(TestMidiSystem::Kind kind) : hub(platform::LoopbackHub::Create()), timeline(std::make_shared<std::vector<Event>>())
{
    peerOut = hub->AddSource("Peer Out");
    auto tl = timeline;
    // Captures the timeline pointer, not the rig, so the callback stays valid however long the hub
    // keeps it.
    peerIn = hub->AddDestination("Peer In", [tl](const Bytes& b) { tl->push_back({b, 0}); });
    // Pauses join the same timeline: a packet followed by a 20 ms pause gives {bytes, 0}, then
    // {{}, 20000}.
    TestSeams::SetPauseClock(std::make_shared<RecordingClock>(timeline));
    TestMidiSystem::PlugIn(hub);
    // What was open on another system closes; the next opening reaches this one.
    if (kind != TestMidiSystem::Chosen())
        TestMidiSystem::NewSessionOn(kind);
    else
        TestLink().Close();
}

LoopbackRig::~LoopbackRig()
{
    // The connection stops before the hub it lists goes.
    StopBackEnd();
    TestMidiSystem::Unplug();
    TestSeams::SetPauseClock(nullptr);
}

void LoopbackRig::Start() { TestLink().Open(); }

void LoopbackRig::Stop() { TestLink().Close(); }

void LoopbackRig::Deliver() { hub->DeliverPending(); }

std::vector<Bytes> LoopbackRig::Received() const
{
    // Packet A, a pause of 20000, packet B come back as A, B here and as 20000 from Pauses(); how
    // they interleave shows only in timeline.
    std::vector<Bytes> out;
    for (const auto& e : *timeline)
        if (!e.IsPause())
            out.push_back(e.bytes);
    return out;
}

std::vector<long long> LoopbackRig::Pauses() const
{
    std::vector<long long> out;
    for (const auto& e : *timeline)
        if (e.IsPause())
            out.push_back(e.pauseUs);
    return out;
}

} // namespace miditest
