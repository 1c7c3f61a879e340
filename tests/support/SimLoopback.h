#pragma once
#include "SimInstrument.h"
#include "platform/LoopbackMidi.h"
#include "platform/PauseClock.h"
#include <chrono>
#include <memory>
#include <vector>

// The simulated instrument plugged into the editor's back end through the in-process
// loopback: the editor's MIDI OUT reaches the instrument's "Sim a4 in", and what the
// instrument sends arrives on the editor's MIDI IN from "Sim a4 out", handed to the
// received-SysEx dispatcher. Pauses are recorded, not slept.
class SimLoopback {
public:
    // model: the model byte the simulated instrument answers as. The loopback is plugged in as
    // the test's MIDI system; openLink false leaves the test's connection closed, for the
    // start-up to open it there.
    explicit SimLoopback(int model = 0x29, bool openLink = true);
    ~SimLoopback();
    SimLoopback(const SimLoopback&) = delete;
    SimLoopback& operator=(const SimLoopback&) = delete;

    // Hands what the instrument sent to the editor's input (as the event loop would), and the
    // loopback's notices of ports that came and went.
    void Deliver();

    // Turned off (its two ports go away) and on again (they come back under the same names).
    void TurnOff();
    void TurnOn();
    // The MIDI system the instrument is plugged into.
    const std::shared_ptr<platform::LoopbackHub>& Hub() const { return hub_; }

    SimInstrument sim;
    // Every packet the editor sent, as it reached the instrument.
    std::vector<Bytes> packets;
    // The pauses the senders asked for.
    std::vector<std::chrono::microseconds> pauses;

private:
    class Clock;
    std::shared_ptr<platform::LoopbackHub> hub_;
    std::shared_ptr<platform::LoopbackSource> out_;
    std::shared_ptr<platform::LoopbackDestination> in_;
};
