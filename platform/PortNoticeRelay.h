#pragma once
#include "platform/GuiRelay.h"
#include "platform/MidiClient.h"
#include <string>

namespace platform {

// Hands the MIDI system's port notices from its own thread to the GUI thread, order kept.
class PortNoticeRelay {
public:
    explicit PortNoticeRelay(PortNotice notice);

    // Any thread.
    void Post(const std::string& name, bool appeared);
    // GUI thread: tells what is waiting now.
    void Drain() { relay_.Drain(); }
    bool HasWaiting() { return relay_.HasWaiting(); }

private:
    PortNotice notice_;
    GuiRelay relay_;
};

} // namespace platform
