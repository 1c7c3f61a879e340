#pragma once
#include "base/Bytes.h"
#include "platform/MidiClient.h"
#include <memory>
#include <vector>

class EditSession;

// Input port for the instrument: every packet goes to the input dispatcher, for the session
// the start-up gave it.
class InstrumentInputPort {
public:
    InstrumentInputPort(EditSession& session, std::unique_ptr<platform::MidiInputPort> port);
    virtual ~InstrumentInputPort() = default;
    virtual void Event_Read(const std::vector<Bytes>& packets);
    platform::MidiInputPort& Port() { return *port_; }

private:
    EditSession& session_;
    std::unique_ptr<platform::MidiInputPort> port_;
};

// Input port for a keyboard controller: its messages pass straight to MIDI OUT
// (system messages only with the clock thru on) and its notes on the global
// channel show on the on-screen piano.
class KeyboardInputPort {
public:
    KeyboardInputPort(EditSession& session, std::unique_ptr<platform::MidiInputPort> port);
    virtual ~KeyboardInputPort() = default;
    virtual void Event_Read(const std::vector<Bytes>& packets);
    platform::MidiInputPort& Port() { return *port_; }

    // Bytes forwarded for one packet: the message at its start, never more than
    // three bytes and never past the packet's end.
    static Bytes ThruBytes(const Bytes& packet);

private:
    EditSession& session_;
    std::unique_ptr<platform::MidiInputPort> port_;
};
