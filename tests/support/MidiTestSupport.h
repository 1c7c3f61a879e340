#pragma once
#include "base/Bytes.h"
#include "platform/LoopbackMidi.h"
#include "platform/PauseClock.h"
#include <memory>
#include <string>
#include <vector>

namespace miditest {

// One thing that happened on the output side, in order: bytes sent or a pause.
struct Event {
    Bytes bytes;           // empty for a pause
    long long pauseUs = 0; // length of a pause in microseconds
    bool isPause() const { return bytes.empty(); }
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
// The MIDI back end of the editor is started on it; everything is undone on
// destruction.
class LoopbackRig {
public:
    LoopbackRig();
    ~LoopbackRig();

    // Starts the back end chosen by StartValues::UseClientBackEnd (saved names are used).
    void Start();
    // Shuts the back end down (as at quit) without touching saved names.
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

// Resets the shared MIDI state of the editor to its start values.
void ResetMidiState();

} // namespace miditest
