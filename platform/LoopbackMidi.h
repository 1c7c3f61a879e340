#pragma once
#include "platform/MidiClient.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class LoopbackHub;
class PortNoticeRelay;

// A source endpoint held by a peer (a simulated instrument or a test): what it
// sends reaches every input port connected to it, through the GUI thread's event
// loop, in order. The endpoint disappears when the last holder drops it.
class LoopbackSource {
public:
    ~LoopbackSource();
    const std::string& Name() const { return name_; }
    void Send(const Bytes& packet);

private:
    friend class LoopbackHub;
class PortNoticeRelay;
    LoopbackSource(std::weak_ptr<LoopbackHub> hub, std::string name) : hub_(std::move(hub)), name_(std::move(name)) {}
    std::weak_ptr<LoopbackHub> hub_;
    std::string name_;
};

// A destination endpoint held by a peer: bytes that an output port sends to it
// are handed to the handler at once, during the send.
class LoopbackDestination {
public:
    using Handler = std::function<void(const Bytes& packet)>;
    ~LoopbackDestination();
    const std::string& Name() const { return name_; }
    void OnPacket(Handler handler) { handler_ = std::move(handler); }
    // Hands bytes to the handler (what an output port connected here does).
    void Receive(const Bytes& packet)
    {
        if (handler_)
            handler_(packet);
    }

private:
    friend class LoopbackHub;
class PortNoticeRelay;
    LoopbackDestination(std::weak_ptr<LoopbackHub> hub, std::string name) : hub_(std::move(hub)), name_(std::move(name)) {}
    std::weak_ptr<LoopbackHub> hub_;
    std::string name_;
    Handler handler_;
};

// An in-process MIDI system for tests: peers plug endpoints into it, and
// LoopbackClient lists and connects them like real ports. An endpoint goes away when its
// peer drops it, and comes back when the peer adds one of the same name.
class LoopbackHub : public std::enable_shared_from_this<LoopbackHub> {
public:
    static std::shared_ptr<LoopbackHub> Create();
    ~LoopbackHub();

    std::shared_ptr<LoopbackSource> AddSource(const std::string& name);
    std::shared_ptr<LoopbackDestination> AddDestination(const std::string& name, LoopbackDestination::Handler handler = {});

    std::vector<std::string> SourceNames() const;
    std::vector<std::string> DestinationNames() const;

    // Whether clients are told of endpoints that appear and go (as JACK tells them), through
    // the event loop; without, they list on a timer (as on the ALSA sequencer). Off at first.
    void GiveNotices(bool on) { notices_ = on; }
    bool GivesNotices() const { return notices_; }

    // Runs the deliveries and notices still waiting for the event loop (tests that do not
    // spin one).
    void DeliverPending();

    struct Impl;
    Impl& Hub() { return *impl_; }

private:
    LoopbackHub();
    std::unique_ptr<Impl> impl_;
    bool notices_ = false;
};

// Our client on a loopback hub.
class LoopbackClient : public MidiClient {
public:
    explicit LoopbackClient(std::shared_ptr<LoopbackHub> hub);
    ~LoopbackClient() override;
    bool IsValid() const override { return true; }
    std::vector<std::string> SourceNames() override;
    std::vector<std::string> DestinationNames() override;
    std::unique_ptr<MidiInputPort> CreateInputPort(const std::string& portName) override;
    std::unique_ptr<MidiOutputPort> CreateOutputPort(const std::string& portName) override;
    bool WatchPorts(PortNotice notice) override;
    void Close() override;
    const std::shared_ptr<LoopbackHub>& Hub() const { return hub_; }

private:
    std::shared_ptr<LoopbackHub> hub_;
    std::unique_ptr<PortNoticeRelay> watch_;
};

} // namespace platform
