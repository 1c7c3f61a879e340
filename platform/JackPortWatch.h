#pragma once
#include "platform/MidiClient.h"
#include <memory>
#include <string>

namespace platform {

// The JACK server's own port notices: a client of its own (no ports) on the server RtMidi
// reaches, whose port-registration callback tells of every port that is registered or goes.
class JackPortWatch {
public:
    // Opens the client and starts the notices; Active() says whether the server answered.
    JackPortWatch(const std::string& clientName, PortNotice notice);
    ~JackPortWatch();
    JackPortWatch(const JackPortWatch&) = delete;
    JackPortWatch& operator=(const JackPortWatch&) = delete;

    bool Active() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
