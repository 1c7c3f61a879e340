/*
 * Joins in-process endpoints and ports through raw-pointer lists in the hub, which owns none of
 * them: they enter on creation and leave in their destructors, and a departing endpoint also
 * unhooks the ports connected to it. A source's packets queue in the relay of each connected input
 * port until the event loop or DeliverPending drains it, while an output port calls the
 * destination's handler directly. Ports and clients share ownership of the hub; endpoints hold it
 * weakly. The lists have no lock, so changing them must not run beside a send or delivery on
 * another thread.
 */
#include "platform/LoopbackMidi.h"
#include "platform/GuiRelay.h"
#include "platform/PortNoticeRelay.h"
#include <algorithm>

namespace platform {

class LoopbackInputPort;
class LoopbackOutputPort;

struct LoopbackHub::Impl {
    std::vector<LoopbackSource*> Sources;
    std::vector<LoopbackDestination*> Destinations;
    std::vector<LoopbackInputPort*> Inputs;
    std::vector<LoopbackOutputPort*> Outputs;
    std::vector<PortNoticeRelay*> Watches;

    void Tell(const std::string& name, bool appeared)
    {
        for (auto* w : Watches)
            w->Post(name, appeared);
    }
};

class LoopbackInputPort : public MidiInputPort {
public:
    explicit LoopbackInputPort(std::shared_ptr<LoopbackHub> hub)
        : hub_(std::move(hub)), relay_([this](const Bytes& p) { Deliver(p); })
    {
        hub_->Hub().Inputs.push_back(this);
    }
    ~LoopbackInputPort() override
    {
        auto& v = hub_->Hub().Inputs;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    bool ConnectSource(const std::string& listedName) override
    {
        // Disconnecting first means that a name that is not found leaves the port unconnected,
        // with its waiting packets dropped.
        DisconnectSource();
        // Searched newest first: of two sources with matching names, the one added last is
        // connected.
        auto& sources = hub_->Hub().Sources;
        for (auto it = sources.rbegin(); it != sources.rend(); ++it)
            if (SameName((*it)->Name(), listedName)) {
                source_ = *it;
                return true;
            }
        return false;
    }
    void DisconnectSource() override
    {
        source_ = nullptr;
        // Packets the old source sent but the port has not delivered are dropped, so they cannot
        // turn up under the next source.
        relay_.Clear();
    }
    bool IsConnected() const override { return source_ != nullptr; }
    std::string ConnectedName() const override { return source_ ? source_->Name() : std::string(); }
    bool HasWaiting() override { return relay_.HasWaiting(); }
    // Delivers now instead of waiting for the queued wake, which may then find nothing left.
    // Called from inside a delivery, it returns at once.
    void DeliverWaiting() override { relay_.Drain(); }

private:
    // The source and the hub deliver into the port's relay.
    friend class LoopbackSource;
    friend class LoopbackHub;
    // Not owned; the source's destructor resets it through DisconnectSource.
    const LoopbackSource* source_ = nullptr;
    std::shared_ptr<LoopbackHub> hub_;
    GuiRelay relay_;
};

class LoopbackOutputPort : public MidiOutputPort {
public:
    explicit LoopbackOutputPort(std::shared_ptr<LoopbackHub> hub) : hub_(std::move(hub))
    {
        hub_->Hub().Outputs.push_back(this);
    }
    ~LoopbackOutputPort() override
    {
        auto& v = hub_->Hub().Outputs;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    bool ConnectDestination(const std::string& listedName) override
    {
        DisconnectDestination();
        auto& dests = hub_->Hub().Destinations;
        for (auto it = dests.rbegin(); it != dests.rend(); ++it)
            if (SameName((*it)->Name(), listedName)) {
                dest_ = *it;
                return true;
            }
        return false;
    }
    void DisconnectDestination() override { dest_ = nullptr; }
    bool IsConnected() const override { return dest_ != nullptr; }
    std::string ConnectedName() const override { return dest_ ? dest_->Name() : std::string(); }
    void Send(const Bytes& bytes) override;

private:
    friend class LoopbackDestination; // forgets itself in the ports that send to it
    LoopbackDestination* dest_ = nullptr;
    std::shared_ptr<LoopbackHub> hub_;
};

// ---- endpoints ----

LoopbackSource::~LoopbackSource()
{
    // Without a hub there are no ports left either, since each port keeps the hub alive, so there
    // is nothing to unhook.
    if (auto hub = hub_.lock()) {
        auto& v = hub->Hub().Sources;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        for (auto* in : hub->Hub().Inputs)
            if (in->source_ == this)
                in->DisconnectSource();
        // Told last, when the endpoint is off the list and no port points at it any more.
        hub->Hub().Tell(name_, false);
    }
}

void LoopbackSource::Send(const Bytes& packet)
{
    auto hub = hub_.lock();
    if (!hub)
        return;
    // Each connected port queues its own copy; with no port connected, the packet is lost.
    for (auto* in : hub->Hub().Inputs)
        if (in->source_ == this)
            in->relay_.Post(packet);
}

LoopbackDestination::~LoopbackDestination()
{
    if (auto hub = hub_.lock()) {
        auto& v = hub->Hub().Destinations;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        for (auto* out : hub->Hub().Outputs)
            if (out->dest_ == this)
                out->dest_ = nullptr;
        hub->Hub().Tell(name_, false);
    }
}

void LoopbackOutputPort::Send(const Bytes& bytes)
{
    // The handler runs inside this call, so its answer through a source is queued before Send
    // returns. Without a destination the bytes are dropped.
    if (dest_)
        dest_->Receive(bytes);
}

// ---- hub ----

LoopbackHub::LoopbackHub() : impl_(std::make_unique<Impl>()) {}
LoopbackHub::~LoopbackHub() = default;

// make_shared cannot reach the private constructor. The hub must have a shared owner, or
// weak_from_this() would give new endpoints an empty pointer.
std::shared_ptr<LoopbackHub> LoopbackHub::Create() { return std::shared_ptr<LoopbackHub>(new LoopbackHub()); }

std::shared_ptr<LoopbackSource> LoopbackHub::AddSource(const std::string& name)
{
    std::shared_ptr<LoopbackSource> src(new LoopbackSource(weak_from_this(), name));
    // The hub keeps only the raw pointer: the returned shared_ptr is the sole owner, and a caller
    // that ignores it loses the source at once.
    impl_->Sources.push_back(src.get());
    impl_->Tell(name, true);
    return src;
}

std::shared_ptr<LoopbackDestination> LoopbackHub::AddDestination(const std::string& name, LoopbackDestination::Handler handler)
{
    std::shared_ptr<LoopbackDestination> dst(new LoopbackDestination(weak_from_this(), name));
    // Set before the destination is listed, so a port that can find it also finds its handler.
    dst->OnPacket(std::move(handler));
    impl_->Destinations.push_back(dst.get());
    impl_->Tell(name, true);
    return dst;
}

std::vector<std::string> LoopbackHub::SourceNames() const
{
    std::vector<std::string> names;
    for (auto* s : impl_->Sources)
        names.push_back(s->Name());
    return names;
}

std::vector<std::string> LoopbackHub::DestinationNames() const
{
    std::vector<std::string> names;
    for (auto* d : impl_->Destinations)
        names.push_back(d->Name());
    return names;
}

// Drains notices, then input ports, in rounds. If a packet for the second port leads to an answer
// for the first, the first delivers it in round two, and round three finds nothing and returns.
// The limit of 1000 ends exchanges that never fall quiet.
void LoopbackHub::DeliverPending()
{
    // A delivery may answer (a simulated instrument replying): loop until quiet.
    for (int round = 0; round < 1000; ++round) {
        bool any = false;
        // Handlers may add or remove watches and ports, so both loops walk a copy and skip entries
        // that have left the live list.
        auto watches = impl_->Watches;
        for (auto* w : watches) {
            if (std::find(impl_->Watches.begin(), impl_->Watches.end(), w) == impl_->Watches.end())
                continue;
            any = w->HasWaiting() || any;
            w->Drain();
        }
        auto inputs = impl_->Inputs;
        for (auto* in : inputs) {
            if (std::find(impl_->Inputs.begin(), impl_->Inputs.end(), in) == impl_->Inputs.end())
                continue;
            // Asked before Drain, which empties the queue.
            any = in->relay_.HasWaiting() || any;
            in->relay_.Drain();
        }
        if (!any)
            return;
    }
}

// ---- client ----

LoopbackClient::LoopbackClient(std::shared_ptr<LoopbackHub> hub) : hub_(std::move(hub)) {}

LoopbackClient::~LoopbackClient() { Close(); }

bool LoopbackClient::WatchPorts(PortNotice notice)
{
    // Ends an earlier watch even when the hub gives no notices and the call returns false.
    Close();
    // The flag is read only here: turning notices off later does not stop a running watch.
    if (!hub_->GivesNotices())
        return false;
    watch_ = std::make_unique<PortNoticeRelay>(std::move(notice));
    hub_->Hub().Watches.push_back(watch_.get());
    return true;
}

void LoopbackClient::Close()
{
    if (!watch_)
        return;
    auto& v = hub_->Hub().Watches;
    // Taken off the list before it is destroyed, because Tell posts to every pointer there.
    v.erase(std::remove(v.begin(), v.end(), watch_.get()), v.end());
    watch_.reset();
}

std::vector<std::string> LoopbackClient::SourceNames() { return hub_->SourceNames(); }
std::vector<std::string> LoopbackClient::DestinationNames() { return hub_->DestinationNames(); }

// The port name is ignored. The port takes its own share of the hub, so it may outlive the client.
std::unique_ptr<MidiInputPort> LoopbackClient::CreateInputPort(const std::string&)
{
    return std::make_unique<LoopbackInputPort>(hub_);
}

std::unique_ptr<MidiOutputPort> LoopbackClient::CreateOutputPort(const std::string&)
{
    return std::make_unique<LoopbackOutputPort>(hub_);
}

} // namespace platform
