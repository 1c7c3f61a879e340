#pragma once
#include "support/TestMidiRoutes.h"
#include "support/TestMidiSystem.h"
#include "base/Bytes.h"
#include "platform/LoopbackMidi.h"
#include "platform/PauseClock.h"
#include "midi/MidiBackEnd.h"
#include <memory>
#include <string>
#include <vector>

namespace miditest {

// One thing that happened on the output side, in order: bytes sent or a pause.
struct Event {
    Bytes bytes;           // empty for a pause
    long long pauseUs = 0; // length of a pause in microseconds
    bool IsPause() const { return bytes.empty(); }
};

// Records pauses instead of sleeping, into a shared timeline.
class RecordingClock : public platform::PauseClock {
public:
    explicit RecordingClock(std::shared_ptr<std::vector<Event>> timeline) : timeline_(std::move(timeline)) {}
    void Pause(std::chrono::microseconds length) override { timeline_->push_back({{}, length.count()}); }

private:
    std::shared_ptr<std::vector<Event>> timeline_;
};

// A loopback MIDI system with one simulated device ("Peer Out" source, "Peer In"
// destination) whose received bytes and the editor's pauses land in one timeline.
// It is plugged in as the test's MIDI system: the test's connection opens on it (the start-up
// opens it there too); it is unplugged and the pause clock restored on destruction (the
// connection itself is the test's own, made fresh for it).
class LoopbackRig {
public:
    // kind: the back end the test's connection opens on; the block-sending device back end
    // makes a fresh session on it (the client one too, after a device rig in the same test).
    explicit LoopbackRig(TestMidiSystem::Kind kind = TestMidiSystem::Kind::Client);
    ~LoopbackRig();

    // Opens the test's connection on this system (saved names are used).
    void Start();
    // Closes the connection (as at quit) without touching saved names.
    void Stop();
    // Runs queued deliveries from the device to the editor.
    void Deliver();

    std::shared_ptr<platform::LoopbackHub> hub;
    std::shared_ptr<platform::LoopbackSource> peerOut;
    std::shared_ptr<platform::LoopbackDestination> peerIn;
    std::shared_ptr<std::vector<Event>> timeline;

    // Received by the device, one entry per packet.
    std::vector<Bytes> Received() const;
    // Pauses in the timeline.
    std::vector<long long> Pauses() const;
};

// Plugs hub in and opens the test's connection on it with MIDI OUT connected to the destination
// of that name; closing waits for the next test's fresh connection.
void OpenOutputTo(const std::shared_ptr<platform::LoopbackHub>& hub, const std::string& destination);

// Stops the test connection's back end (ports closed, nothing written), so it lists no hub
// of a test that is ending.
void StopBackEnd();

// A back end on hub feeding feeds: the client one, or the block-sending device one.
std::unique_ptr<MidiBackEnd> LoopbackBackEnd(MidiReceiver& feeds, const std::shared_ptr<platform::LoopbackHub>& hub, bool device = false);
// What makes a connection's client back end on hub.
std::function<std::unique_ptr<MidiBackEnd>(MidiReceiver& feeds)> LoopbackBackEnds(const std::shared_ptr<platform::LoopbackHub>& hub);

} // namespace miditest
