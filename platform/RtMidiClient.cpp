#include "platform/RtMidiClient.h"
#include "platform/GuiRelay.h"
#include "platform/JackPacer.h"
#include "platform/JackPortWatch.h"
#include "platform/MidiStreamSplitter.h"
#include "platform/MidiSystemProbe.h"
#include <rtmidi/RtMidi.h>
#include <atomic>
#include <chrono>
#include <thread>

namespace platform {

namespace {

RtMidi::Api ToApi(RtMidiClient::Backend b)
{
    return b == RtMidiClient::Backend::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
}

bool Compiled(RtMidi::Api api)
{
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    for (auto a : apis)
        if (a == api)
            return true;
    return false;
}

// RtMidi reports problems through this callback instead of throwing (warnings
// included); the flag tells a caller that its last call failed.
void NoteError(RtMidiError::Type type, const std::string&, void* userData)
{
    if (type != RtMidiError::DEBUG_WARNING && userData)
        static_cast<std::atomic<bool>*>(userData)->store(true);
}

} // namespace

struct RtMidiClient::Impl {
    std::string clientName;
    Backend backend = Backend::Auto;
    bool valid = false;
    std::unique_ptr<RtMidiIn> listIn;
    std::unique_ptr<RtMidiOut> listOut;
    std::atomic<bool> listError{false};
    std::unique_ptr<JackPortWatch> watch;

    // Our own ports never show up in the lists.
    bool Ours(const std::string& name) const { return name.rfind(clientName, 0) == 0; }

    std::vector<std::string> Names(RtMidi& lister)
    {
        std::vector<std::string> out;
        if (!valid)
            return out;
        const unsigned n = lister.getPortCount();
        for (unsigned i = 0; i < n; ++i) {
            std::string name = StableName(lister.getPortName(i));
            if (!name.empty() && !Ours(name))
                out.push_back(name);
        }
        return out;
    }

    // System index of the port listed under name (letter case ignored; last wins).
    static int SystemIndex(RtMidi& lister, const std::string& name)
    {
        int found = -1;
        const unsigned n = lister.getPortCount();
        for (unsigned i = 0; i < n; ++i)
            if (SameName(StableName(lister.getPortName(i)), name))
                found = static_cast<int>(i);
        return found;
    }

    // Ports are opened by system index, and other programs add and remove ports
    // at any time: the index is checked against the name on both sides of the
    // open, and a port that moved meanwhile is closed and looked up again.
    static bool OpenByName(RtMidi& port, const std::string& name, const std::string& ownName, std::atomic<bool>& error)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int index = SystemIndex(port, name);
            if (index < 0)
                return false;
            const auto at = static_cast<unsigned>(index);
            error = false;
            port.openPort(at, ownName);
            if (error || !port.isPortOpen())
                return false;
            if (SameName(StableName(port.getPortName(at)), name))
                return true;
            port.closePort();
        }
        return false;
    }
};

std::string RtMidiClient::StableName(const std::string& systemName)
{
    // ALSA names end in " <client>:<port>"; those numbers change between runs.
    size_t end = systemName.size();
    size_t i = end;
    auto digitsBack = [&](size_t& pos) {
        size_t start = pos;
        while (pos > 0 && std::isdigit(static_cast<unsigned char>(systemName[pos - 1])))
            --pos;
        return pos < start;
    };
    if (digitsBack(i) && i > 0 && systemName[i - 1] == ':') {
        --i;
        // Only "client:port <c>:<p>" is an ALSA name.
        if (digitsBack(i) && i > 0 && systemName[i - 1] == ' ' && systemName.find(':') < i - 1)
            return systemName.substr(0, i - 1);
    }
    return systemName.substr(0, end);
}

// ---- input port ----

class RtMidiInputPort : public MidiInputPort {
public:
    RtMidiInputPort(std::shared_ptr<RtMidiClient::Impl> client, std::string portName)
        : client_(std::move(client)), portName_(std::move(portName)), relay_([this](const Bytes& p) { Deliver(p); })
    {
    }
    ~RtMidiInputPort() override { DisconnectSource(); }

    bool ConnectSource(const std::string& listedName) override
    {
        DisconnectSource();
        if (!client_->valid)
            return false;
        try {
            auto in = std::make_unique<RtMidiIn>(ToApi(client_->backend), client_->clientName, 1024);
            in->setErrorCallback(&NoteError, &error_);
            in->ignoreTypes(false, false, true); // SysEx and clock wanted; active sensing not
            in->setCallback(&RtMidiInputPort::OnMessage, this);
            if (!RtMidiClient::Impl::OpenByName(*in, listedName, portName_, error_))
                return false;
            in_ = std::move(in);
            connected_ = listedName;
            return true;
        } catch (const RtMidiError&) {
            return false;
        }
    }

    void DisconnectSource() override
    {
        if (in_) {
            in_->cancelCallback();
            in_->closePort();
            in_.reset();
        }
        connected_.clear();
        relay_.Clear();
    }

    bool IsConnected() const override { return in_ != nullptr; }
    std::string ConnectedName() const override { return connected_; }
    bool HasWaiting() override { return relay_.HasWaiting(); }
    void DeliverWaiting() override { relay_.Drain(); }

private:
    // RtMidi's own thread: hand the message to the GUI thread.
    static void OnMessage(double, std::vector<unsigned char>* message, void* userData)
    {
        if (message && !message->empty())
            static_cast<RtMidiInputPort*>(userData)->relay_.Post(Bytes(message->begin(), message->end()));
    }

    std::shared_ptr<RtMidiClient::Impl> client_;
    std::string portName_;
    std::unique_ptr<RtMidiIn> in_;
    std::string connected_;
    std::atomic<bool> error_{false};
    GuiRelay relay_;
};

// ---- output port ----

class RtMidiOutputPort : public MidiOutputPort {
public:
    RtMidiOutputPort(std::shared_ptr<RtMidiClient::Impl> client, std::string portName)
        : client_(std::move(client)), portName_(std::move(portName)), splitter_([this](const Bytes& m) { SendWhole(m); })
    {
    }
    ~RtMidiOutputPort() override { DisconnectDestination(); }

    bool ConnectDestination(const std::string& listedName) override
    {
        DisconnectDestination();
        if (!client_->valid)
            return false;
        try {
            auto out = std::make_unique<RtMidiOut>(ToApi(client_->backend), client_->clientName);
            out->setErrorCallback(&NoteError, &error_);
            if (!RtMidiClient::Impl::OpenByName(*out, listedName, portName_, error_))
                return false;
            if (client_->backend == RtMidiClient::Backend::Jack)
                pacer_ = std::make_unique<JackPacer>(JackPacer::ServerTiming());
            out_ = std::move(out);
            connected_ = listedName;
            return true;
        } catch (const RtMidiError&) {
            return false;
        }
    }

    void DisconnectDestination() override
    {
        if (out_) {
            out_->closePort();
            out_.reset();
        }
        pacer_.reset();
        connected_.clear();
        splitter_.Reset();
    }

    bool IsConnected() const override { return out_ != nullptr; }
    std::string ConnectedName() const override { return connected_; }

    void Send(const Bytes& bytes) override
    {
        if (out_)
            splitter_.Feed(bytes);
    }

private:
    void SendWhole(const Bytes& message)
    {
        if (pacer_)
            pacer_->Send(message, [this](const Bytes& piece) { SendNow(piece); });
        else
            SendNow(message);
    }

    void SendNow(const Bytes& message)
    {
        // Some RtMidi versions report a full JACK ring buffer as a warning and
        // drop the message: wait for room and send it again.
        for (int attempt = 0; attempt < 2000; ++attempt) {
            error_ = false;
            try {
                out_->sendMessage(message.data(), message.size());
            } catch (const RtMidiError&) {
                return;
            }
            if (!error_)
                return;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    std::shared_ptr<RtMidiClient::Impl> client_;
    std::string portName_;
    std::unique_ptr<RtMidiOut> out_;
    std::string connected_;
    std::atomic<bool> error_{false};
    std::unique_ptr<JackPacer> pacer_;
    MidiStreamSplitter splitter_;
};

// ---- client ----

RtMidiClient::RtMidiClient(const std::string& clientName, Backend backend) : impl_(std::make_shared<Impl>())
{
    impl_->clientName = clientName;
    // RtMidi prints what goes wrong while it makes a port, before an error callback can be
    // set: it is asked to open only a system that answers, and the libraries under it are
    // kept quiet.
    MidiSystemProbe::QuietLibraries();
    auto tryOpen = [&](Backend b) {
        if (!Compiled(ToApi(b)))
            return false;
        if (b == Backend::Alsa ? !MidiSystemProbe::AlsaSequencerAvailable() : !MidiSystemProbe::JackServerRunning())
            return false;
        try {
            auto in = std::make_unique<RtMidiIn>(ToApi(b), clientName + " list");
            auto out = std::make_unique<RtMidiOut>(ToApi(b), clientName + " list");
            in->setErrorCallback(&NoteError, &impl_->listError);
            out->setErrorCallback(&NoteError, &impl_->listError);
            impl_->listError = false;
            in->getPortCount();
            out->getPortCount();
            if (impl_->listError)
                return false;
            impl_->listIn = std::move(in);
            impl_->listOut = std::move(out);
            impl_->backend = b;
            impl_->valid = true;
            return true;
        } catch (const RtMidiError&) {
            return false;
        }
    };
    if (backend == Backend::Auto) {
        if (!tryOpen(Backend::Alsa))
            tryOpen(Backend::Jack);
    } else {
        tryOpen(backend);
    }
}

RtMidiClient::~RtMidiClient() { Close(); }

bool RtMidiClient::IsValid() const { return impl_->valid; }

std::string RtMidiClient::SystemName() const
{
    if (!impl_->valid)
        return {};
    return impl_->backend == Backend::Alsa ? "the ALSA sequencer" : "JACK";
}
RtMidiClient::Backend RtMidiClient::ActiveBackend() const { return impl_->backend; }

std::vector<std::string> RtMidiClient::SourceNames() { return impl_->valid ? impl_->Names(*impl_->listIn) : std::vector<std::string>{}; }
std::vector<std::string> RtMidiClient::DestinationNames() { return impl_->valid ? impl_->Names(*impl_->listOut) : std::vector<std::string>{}; }

std::unique_ptr<MidiInputPort> RtMidiClient::CreateInputPort(const std::string& portName)
{
    return std::make_unique<RtMidiInputPort>(impl_, portName);
}

std::unique_ptr<MidiOutputPort> RtMidiClient::CreateOutputPort(const std::string& portName)
{
    return std::make_unique<RtMidiOutputPort>(impl_, portName);
}

bool RtMidiClient::WatchPorts(PortNotice notice)
{
    impl_->watch.reset();
    if (!impl_->valid || impl_->backend != Backend::Jack)
        return false;
    auto listed = [notice = std::move(notice)](const PortChange& change) {
        notice(PortChange{change.name.empty() ? std::string() : StableName(change.name), change.appeared});
    };
    auto watch = std::make_unique<JackPortWatch>(impl_->clientName + " watch", std::move(listed));
    if (!watch->Active())
        return false;
    impl_->watch = std::move(watch);
    return true;
}

void RtMidiClient::Close()
{
    impl_->watch.reset();
    impl_->valid = false;
    impl_->listIn.reset();
    impl_->listOut.reset();
}

} // namespace platform
