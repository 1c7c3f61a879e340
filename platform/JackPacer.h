#pragma once
#include "base/Bytes.h"
#include <cstddef>
#include <functional>
#include <optional>

namespace platform {

// JACK takes a MIDI output's messages into the port's buffer once a period, and
// what no longer fits there is dropped without a word (RtMidi's process callback
// does exactly that). A sender that writes faster than the server drains loses
// messages, so every JACK output goes through a pacer: no period carries more
// than a safe share of the port buffer, and SysEx too long for one event is cut
// into pieces that each fit (receivers join SysEx continued over several events).
class JackPacer {
public:
    struct Timing {
        double PeriodSeconds = 256.0 / 48000.0;
        size_t BufferBytes = 32768; // MIDI port buffer, header and event records included
    };
    // Period and MIDI buffer size of the running server; none when no server runs
    // (none is started for the question). Asked through a client of its own: ask
    // before the process has JACK clients running, as the JACK library can crash a
    // running client's thread when a short-lived client opens and closes beside it.
    static std::optional<Timing> ServerTiming();

    using Clock = std::function<double()>;      // seconds, never going back
    using Sleep = std::function<void(double)>;  // seconds
    explicit JackPacer(Timing timing, Clock now = {}, Sleep sleep = {});

    // Room a message takes in the port buffer: its bytes and the event record.
    static size_t Cost(size_t messageBytes);
    // Bytes of port buffer handed out per period (a quarter of it: the server may
    // run the output's callback late, and the ring buffer in front of it then
    // carries more than one period's worth).
    size_t PeriodBudget() const { return budget_; }
    // Longest message sent as one event; longer SysEx is cut.
    size_t LongestPiece() const;

    // Blocks until a message of this size may go out, and counts it.
    void Admit(size_t messageBytes);
    // Cuts message into pieces of at most LongestPiece() bytes and sends each
    // once admitted.
    void Send(const Bytes& message, const std::function<void(const Bytes&)>& send);

private:
    Timing timing_;
    Clock now_;
    Sleep sleep_;
    size_t budget_;
    double tokens_;
    double last_;
};

} // namespace platform
