#pragma once
#include "base/Bytes.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// An input port of our client. Once connected to a source, every message the
// source sends arrives through the read handler on the GUI thread, in arrival
// order, one call per received packet.
class MidiInputPort {
public:
    using ReadHandler = std::function<void(const Bytes& packet)>;
    virtual ~MidiInputPort() = default;

    // Connects the source with this listed name (letter case ignored); false when
    // no such source exists now or it cannot be opened. Any earlier source is
    // disconnected first.
    virtual bool ConnectSource(const std::string& listedName) = 0;
    virtual void DisconnectSource() = 0;
    virtual bool IsConnected() const = 0;
    // Listed name of the connected source, empty when none.
    virtual std::string ConnectedName() const = 0;

    void OnPacket(ReadHandler handler) { handler_ = std::move(handler); }

    // Packets that reached the port and wait for the GUI thread's event loop.
    virtual bool HasWaiting() { return false; }
    // Hands them to the read handler now, in order (GUI thread).
    virtual void DeliverWaiting() {}

protected:
    // Called on the GUI thread by the implementations.
    void Deliver(const Bytes& packet)
    {
        if (handler_)
            handler_(packet);
    }

private:
    ReadHandler handler_;
};

// The output port of our client: Send writes the bytes to the connected
// destination at once (nothing is queued inside the editor).
class MidiOutputPort {
public:
    virtual ~MidiOutputPort() = default;
    virtual bool ConnectDestination(const std::string& listedName) = 0;
    virtual void DisconnectDestination() = 0;
    virtual bool IsConnected() const = 0;
    virtual std::string ConnectedName() const = 0;
    // Without a destination the bytes are dropped.
    virtual void Send(const Bytes& bytes) = 0;
};

// An endpoint that appeared or went away, by its listed name.
struct PortChange {
    std::string Name;
    bool Appeared = false;
};
using PortNotice = std::function<void(const PortChange& change)>;

// The MIDI client: lists the system's sources and destinations under stable
// names (the same name across runs), and creates our ports.
class MidiClient {
public:
    virtual ~MidiClient() = default;

    // False when the MIDI system could not be reached.
    virtual bool IsValid() const = 0;
    // The MIDI system reached, as the editor names it to the user ("JACK"); empty when none.
    virtual std::string SystemName() const { return {}; }

    // Current names, in the system's order. Our own ports are never listed.
    virtual std::vector<std::string> SourceNames() = 0;
    virtual std::vector<std::string> DestinationNames() = 0;
    virtual int NumberOfSources() { return static_cast<int>(SourceNames().size()); }
    virtual int NumberOfDestinations() { return static_cast<int>(DestinationNames().size()); }

    // Index of the last listed name equal to name (letter case ignored), -1 when none.
    int FindSource(const std::string& name);
    int FindDestination(const std::string& name);

    virtual std::unique_ptr<MidiInputPort> CreateInputPort(const std::string& portName) = 0;
    virtual std::unique_ptr<MidiOutputPort> CreateOutputPort(const std::string& portName) = 0;

    // From now on tells notice, on the GUI thread and in the system's order, of every endpoint
    // that appears or goes away, until the client closes; false when the system gives no such
    // notice (the caller then lists on a timer).
    virtual bool WatchPorts(PortNotice notice) // NOLINT(performance-unnecessary-value-param): the overrides keep it
    {
        (void)notice;
        return false;
    }

    // Releases the connection to the MIDI system; ports made by it go silent.
    virtual void Close() {}
};

// Plain text equality that ignores letter case (ASCII), as saved port names use.
bool SameName(const std::string& a, const std::string& b);
// Index of the last entry equal to name (letter case ignored), -1 when none.
int FindLastName(const std::vector<std::string>& names, const std::string& name);

} // namespace platform
