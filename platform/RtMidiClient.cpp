#include "platform/RtMidiClient.h"
#include "platform/GuiRelay.h"
#include "platform/JackPacer.h"
#include "platform/JackPortWatch.h"
#include "platform/MidiStreamSplitter.h"
#include "platform/MidiSystemProbe.h"
#include <rtmidi/RtMidi.h>
#include <atomic>
#include <chrono>
#include <optional>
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
    std::string ClientName;
    Backend ChosenBackend = Backend::Auto;
    bool Valid = false;
    std::unique_ptr<RtMidiIn> ListIn;
    std::unique_ptr<RtMidiOut> ListOut;
    std::atomic<bool> ListError{false};
    std::unique_ptr<JackPortWatch> Watch;
    JackPacer::Timing Timing; // the JACK server's, asked once when the client is made

    // Our own ports never show up in the lists.
    bool Ours(const std::string& name) const { return name.rfind(ClientName, 0) == 0; }

    std::vector<std::string> Names(RtMidi& lister)
    {
        std::vector<std::string> out;
        if (!Valid)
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
        // One system client for the port's whole life, its port opened and closed on it: JACK's
        // library can crash a running client's thread when the clients of one process open and
        // close while the server is busy with others'.
        if (!client_->Valid)
            return;
        try {
            in_ = std::make_unique<RtMidiIn>(ToApi(client_->ChosenBackend), client_->ClientName, 1024);
            in_->setErrorCallback(&NoteError, &error_);
            in_->ignoreTypes(false, false, true); // SysEx and clock wanted; active sensing not
        } catch (const RtMidiError&) {
            in_.reset();
        }
    }
    ~RtMidiInputPort() override { DisconnectSource(); }

    bool ConnectSource(const std::string& listedName) override
    {
        DisconnectSource();
        if (!in_)
            return false;
        try {
            in_->setCallback(&RtMidiInputPort::OnMessage, this);
            if (!RtMidiClient::Impl::OpenByName(*in_, listedName, portName_, error_)) {
                in_->cancelCallback();
                if (in_->isPortOpen())
                    in_->closePort();
                return false;
            }
            connected_ = listedName;
            return true;
        } catch (const RtMidiError&) {
            return false;
        }
    }

    void DisconnectSource() override
    {
        if (in_ && !connected_.empty()) {
            in_->cancelCallback();
            if (in_->isPortOpen())
                in_->closePort();
        }
        connected_.clear();
        relay_.Clear();
    }

    bool IsConnected() const override { return !connected_.empty(); }
    std::string ConnectedName() const override { return connected_; }
    bool HasWaiting() override { return relay_.HasWaiting(); }
    void DeliverWaiting() override { relay_.Drain(); }

private:
    // RtMidi's own thread: hand the message to the GUI thread, which wakes once for the four
    // control changes of an NRPN.
    static void OnMessage(double, std::vector<unsigned char>* message, void* userData)
    {
        if (!message || message->empty())
            return;
        Bytes packet(message->begin(), message->end());
        GuiRelay& relay = static_cast<RtMidiInputPort*>(userData)->relay_;
        const bool wake = !relay.PreparesNext(packet);
        relay.Post(std::move(packet), wake);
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
        // One system client for the port's whole life (see RtMidiInputPort).
        if (!client_->Valid)
            return;
        try {
            out_ = std::make_unique<RtMidiOut>(ToApi(client_->ChosenBackend), client_->ClientName);
            out_->setErrorCallback(&NoteError, &error_);
        } catch (const RtMidiError&) {
            out_.reset();
        }
    }
    ~RtMidiOutputPort() override { DisconnectDestination(); }

    bool ConnectDestination(const std::string& listedName) override
    {
        DisconnectDestination();
        if (!out_)
            return false;
        try {
            if (!RtMidiClient::Impl::OpenByName(*out_, listedName, portName_, error_)) {
                if (out_->isPortOpen())
                    out_->closePort();
                return false;
            }
            if (client_->ChosenBackend == RtMidiClient::Backend::Jack)
                pacer_ = std::make_unique<JackPacer>(client_->Timing);
            connected_ = listedName;
            return true;
        } catch (const RtMidiError&) {
            return false;
        }
    }

    void DisconnectDestination() override
    {
        if (out_ && out_->isPortOpen())
            out_->closePort();
        pacer_.reset();
        connected_.clear();
        splitter_.Reset();
    }

    bool IsConnected() const override { return !connected_.empty(); }
    std::string ConnectedName() const override { return connected_; }

    void Send(const Bytes& bytes) override
    {
        if (!connected_.empty())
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
    impl_->ClientName = clientName;
    // RtMidi prints what goes wrong while it makes a port, before an error callback can be
    // set: it is asked to open only a system that answers, and the libraries under it are
    // kept quiet.
    MidiSystemProbe::QuietLibraries();
    auto tryOpen = [&](Backend b) {
        if (!Compiled(ToApi(b)))
            return false;
        if (b == Backend::Alsa && !MidiSystemProbe::AlsaSequencerAvailable())
            return false;
        if (b == Backend::Jack) {
            // Asked now, before any JACK client of ours runs, and never again (see ServerTiming).
            const std::optional<JackPacer::Timing> timing = JackPacer::ServerTiming();
            if (!timing)
                return false;
            impl_->Timing = *timing;
        }
        try {
            auto in = std::make_unique<RtMidiIn>(ToApi(b), clientName + " list");
            auto out = std::make_unique<RtMidiOut>(ToApi(b), clientName + " list");
            in->setErrorCallback(&NoteError, &impl_->ListError);
            out->setErrorCallback(&NoteError, &impl_->ListError);
            impl_->ListError = false;
            in->getPortCount();
            out->getPortCount();
            if (impl_->ListError)
                return false;
            impl_->ListIn = std::move(in);
            impl_->ListOut = std::move(out);
            impl_->ChosenBackend = b;
            impl_->Valid = true;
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

bool RtMidiClient::IsValid() const { return impl_->Valid; }

std::string RtMidiClient::SystemName() const
{
    if (!impl_->Valid)
        return {};
    return impl_->ChosenBackend == Backend::Alsa ? "the ALSA sequencer" : "JACK";
}
RtMidiClient::Backend RtMidiClient::ActiveBackend() const { return impl_->ChosenBackend; }

std::vector<std::string> RtMidiClient::SourceNames() { return impl_->Valid ? impl_->Names(*impl_->ListIn) : std::vector<std::string>{}; }
std::vector<std::string> RtMidiClient::DestinationNames() { return impl_->Valid ? impl_->Names(*impl_->ListOut) : std::vector<std::string>{}; }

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
    impl_->Watch.reset();
    if (!impl_->Valid || impl_->ChosenBackend != Backend::Jack)
        return false;
    auto listed = [notice = std::move(notice)](const PortChange& change) {
        notice(PortChange{change.Name.empty() ? std::string() : StableName(change.Name), change.Appeared});
    };
    auto watch = std::make_unique<JackPortWatch>(impl_->ClientName + " watch", std::move(listed));
    if (!watch->Active())
        return false;
    impl_->Watch = std::move(watch);
    return true;
}

void RtMidiClient::Close()
{
    impl_->Watch.reset();
    impl_->Valid = false;
    impl_->ListIn.reset();
    impl_->ListOut.reset();
}

} // namespace platform
