#pragma once
#include "base/Bytes.h"
#include "platform/RtMidiClient.h"
#include <functional>
#include <memory>
#include <string>

namespace platform {

// A MIDI device of our own on the system: publishes one source
// ("<name>:<sourcePort>") and one destination ("<name> In:<destinationPort>")
// that other programs list and connect to. Used by simulated instruments and
// end-to-end tests.
class RtMidiDevice {
public:
    using Handler = std::function<void(const Bytes& message)>;

    RtMidiDevice(const std::string& name, RtMidiClient::Backend backend = RtMidiClient::Backend::Auto,
                 const std::string& sourcePort = "out", const std::string& destinationPort = "in");
    ~RtMidiDevice();

    bool IsValid() const;
    // Listed names of the two endpoints, as a client of this system sees them.
    std::string SourceName() const;
    std::string DestinationName() const;

    // Sends whole messages from the source (waits for room rather than dropping;
    // paced on JACK).
    void Send(const Bytes& bytes);
    // Messages arriving at the destination: on the GUI thread in arrival order,
    // or at once on the MIDI thread when onMidiThread is true (programs without
    // an event loop).
    void SetReceiveHandler(Handler handler, bool onMidiThread = false);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
