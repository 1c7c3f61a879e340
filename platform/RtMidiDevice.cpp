#include "platform/RtMidiDevice.h"
#include "platform/MidiSystemProbe.h"
#include "platform/GuiRelay.h"
#include "platform/JackPacer.h"
#include "platform/MidiStreamSplitter.h"
#include <rtmidi/RtMidi.h>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace platform {

namespace {
void NoteError(RtMidiError::Type type, const std::string&, void* userData)
{
    if (type != RtMidiError::DEBUG_WARNING && userData)
        static_cast<std::atomic<bool>*>(userData)->store(true);
}

RtMidi::Api PickApi(RtMidiClient::Backend b)
{
    if (b == RtMidiClient::Backend::Auto) {
        RtMidiClient probe("probe", RtMidiClient::Backend::Auto);
        b = probe.IsValid() ? probe.ActiveBackend() : RtMidiClient::Backend::Jack;
    }
    return b == RtMidiClient::Backend::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
}
}

struct RtMidiDevice::Impl {
    std::string name;
    std::string sourcePort;
    std::string destinationPort;
    std::unique_ptr<RtMidiOut> out;
    std::unique_ptr<RtMidiIn> in;
    std::atomic<bool> outError{false};
    std::atomic<bool> inError{false};
    std::mutex handlerMutex;
    Handler handler;
    bool direct = false;
    std::unique_ptr<GuiRelay> relay;
    std::unique_ptr<MidiStreamSplitter> splitter;
    std::unique_ptr<JackPacer> pacer;

    static void OnMessage(double, std::vector<unsigned char>* message, void* userData)
    {
        auto* self = static_cast<Impl*>(userData);
        if (!message || message->empty())
            return;
        Bytes bytes(message->begin(), message->end());
        std::lock_guard<std::mutex> lock(self->handlerMutex);
        if (self->direct) {
            if (self->handler)
                self->handler(bytes);
        } else if (self->relay) {
            self->relay->Post(std::move(bytes));
        }
    }

    void SendWhole(const Bytes& m)
    {
        if (pacer)
            pacer->Send(m, [this](const Bytes& piece) { SendNow(piece); });
        else
            SendNow(m);
    }

    void SendNow(const Bytes& m)
    {
        for (int attempt = 0; attempt < 4000; ++attempt) {
            outError = false;
            try {
                out->sendMessage(m.data(), m.size());
            } catch (const RtMidiError&) {
                return;
            }
            if (!outError)
                return;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
};

RtMidiDevice::RtMidiDevice(const std::string& name, RtMidiClient::Backend backend, const std::string& sourcePort,
                           const std::string& destinationPort)
    : impl_(std::make_unique<Impl>())
{
    MidiSystemProbe::QuietLibraries();
    impl_->name = name;
    impl_->sourcePort = sourcePort;
    impl_->destinationPort = destinationPort;
    impl_->relay = std::make_unique<GuiRelay>([this](const Bytes& b) {
        Handler h;
        {
            std::lock_guard<std::mutex> lock(impl_->handlerMutex);
            h = impl_->handler;
        }
        if (h)
            h(b);
    });
    impl_->splitter = std::make_unique<MidiStreamSplitter>([this](const Bytes& m) { impl_->SendWhole(m); });
    try {
        const auto api = PickApi(backend);
        impl_->out = std::make_unique<RtMidiOut>(api, name);
        impl_->out->setErrorCallback(&NoteError, &impl_->outError);
        impl_->out->openVirtualPort(sourcePort);
        if (api == RtMidi::UNIX_JACK)
            impl_->pacer = std::make_unique<JackPacer>(JackPacer::ServerTiming());
        impl_->in = std::make_unique<RtMidiIn>(api, name + " In", 1024);
        impl_->in->setErrorCallback(&NoteError, &impl_->inError);
        impl_->in->ignoreTypes(false, false, true);
        impl_->in->setCallback(&Impl::OnMessage, impl_.get());
        impl_->in->openVirtualPort(destinationPort);
    } catch (const RtMidiError&) {
        impl_->out.reset();
        impl_->in.reset();
    }
}

RtMidiDevice::~RtMidiDevice()
{
    if (impl_->in) {
        impl_->in->cancelCallback();
        impl_->in->closePort();
    }
    if (impl_->out)
        impl_->out->closePort();
    impl_->in.reset();
    impl_->out.reset();
}

bool RtMidiDevice::IsValid() const { return impl_->in && impl_->out && !impl_->outError && !impl_->inError; }
std::string RtMidiDevice::SourceName() const { return impl_->name + ":" + impl_->sourcePort; }
std::string RtMidiDevice::DestinationName() const { return impl_->name + " In:" + impl_->destinationPort; }

void RtMidiDevice::Send(const Bytes& bytes)
{
    if (impl_->out)
        impl_->splitter->Feed(bytes);
}

void RtMidiDevice::SetReceiveHandler(Handler handler, bool onMidiThread)
{
    std::lock_guard<std::mutex> lock(impl_->handlerMutex);
    impl_->handler = std::move(handler);
    impl_->direct = onMidiThread;
}

} // namespace platform
