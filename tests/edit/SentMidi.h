#pragma once
#include "base/Bytes.h"
#include "platform/LoopbackMidi.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Captures what the editor sends to the instrument through the loopback MIDI system:
// the raw messages, and each complete NRPN (CC 99, 98, 6, 38) reported as
// "NRPN number=value" at the moment its last byte goes out.
class SentMidi {
public:
    using Report = std::function<void(const std::string& nrpn)>;
    void Start(Report report);
    void Stop();
    const std::vector<Bytes>& Messages() const { return messages_; }

private:
    void Take(const Bytes& message);
    Report report_;
    std::shared_ptr<platform::LoopbackHub> hub_;
    std::shared_ptr<platform::LoopbackDestination> instrument_;
    std::vector<Bytes> messages_;
    int parts_[4] = {};
    int count_ = 0;
};
