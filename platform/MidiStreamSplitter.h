#pragma once
#include "base/Bytes.h"
#include <functional>
#include <utility>

namespace platform {

// Cuts a byte stream into whole MIDI messages: SysEx pieces are joined up to
// their F7, running status is resolved, real-time bytes pass at once. Back ends
// that carry whole messages only (RtMidi) send through it.
class MidiStreamSplitter {
public:
    using Emit = std::function<void(const Bytes& message)>;
    explicit MidiStreamSplitter(Emit sink) : emit_(std::move(sink)) {}

    void Feed(const Bytes& bytes);
    void Feed(const uint8_t* data, size_t size);
    // Forgets a message not yet complete.
    void Reset();

    // Length of the message a status byte begins (0 for SysEx and stray bytes).
    static int MessageLength(uint8_t status);

    // A SysEx longer than this (F0 and F7 included) is no message of the instrument: it is
    // dropped, up to its F7, rather than gathered without end (the input side keeps the
    // same limit).
    static constexpr size_t MaxSysex = size_t(1) << 20;

private:
    Emit emit_;
    Bytes pending_;
    bool inSysex_ = false;
    bool dropping_ = false; // in a SysEx past MaxSysex
    uint8_t running_ = 0;
};

} // namespace platform
