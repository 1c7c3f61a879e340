/*
 * A MIDI device made of two virtual ports, one that other programs read from and one they write
 * to. Outgoing bytes pass through the splitter, which yields whole messages, then through the
 * pacer when the system is JACK, and reach RtMidi in SendNow. Incoming messages arrive on RtMidi's
 * thread and go to the listener either directly there or through the relay. A failure while
 * opening drops both ports, leaving an object that is not valid but can still be called.
 */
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

// Auto is settled by a short-lived client that is closed again on leaving the block; when it finds
// no system, JACK is chosen.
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
    std::string Name;
    std::string SourcePort;
    std::string DestinationPort;
    std::unique_ptr<RtMidiOut> Out;
    std::unique_ptr<RtMidiIn> In;
    std::atomic<bool> OutError{false};
    std::atomic<bool> InError{false};
    // Guards Listener and Direct, which RtMidi's thread reads while another thread may set them.
    std::mutex HandlerMutex;
    Handler Listener;
    bool Direct = false;
    std::unique_ptr<GuiRelay> Relay;
    std::unique_ptr<MidiStreamSplitter> Splitter;
    std::unique_ptr<JackPacer> Pacer;

    static void OnMessage(double, std::vector<unsigned char>* message, void* userData)
    {
        auto* self = static_cast<Impl*>(userData);
        if (!message || message->empty())
            return;
        Bytes bytes(message->begin(), message->end());
        std::lock_guard<std::mutex> lock(self->HandlerMutex);
        if (self->Direct) {
            // Runs with HandlerMutex held, so a direct listener must not call SetReceiveHandler.
            if (self->Listener)
                self->Listener(bytes);
        } else if (self->Relay) {
            self->Relay->Post(std::move(bytes));
        }
    }

    void SendWhole(const Bytes& m)
    {
        if (Pacer)
            Pacer->Send(m, [this](const Bytes& piece) { SendNow(piece); });
        else
            SendNow(m);
    }

    void SendNow(const Bytes& m)
    {
        // A reported error means another try after 500 µs, so 4000 failed tries block the caller
        // for at least 2 seconds before the message is given up.
        for (int attempt = 0; attempt < 4000; ++attempt) {
            OutError = false;
            try {
                Out->sendMessage(m.data(), m.size());
            } catch (const RtMidiError&) {
                return;
            }
            if (!OutError)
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
    impl_->Name = name;
    impl_->SourcePort = sourcePort;
    impl_->DestinationPort = destinationPort;
    impl_->Relay = std::make_unique<GuiRelay>([this](const Bytes& b) {
        Handler h;
        {
            // The listener is copied out and called unlocked, so it may call SetReceiveHandler
            // itself; queued messages go to whichever listener is set when they are delivered.
            std::lock_guard<std::mutex> lock(impl_->HandlerMutex);
            h = impl_->Listener;
        }
        if (h)
            h(b);
    });
    impl_->Splitter = std::make_unique<MidiStreamSplitter>([this](const Bytes& m) { impl_->SendWhole(m); });
    try {
        const auto api = PickApi(backend);
        // Before the first client of ours runs (see ServerTiming).
        if (api == RtMidi::UNIX_JACK)
            impl_->Pacer = std::make_unique<JackPacer>(JackPacer::ServerTiming().value_or(JackPacer::Timing{}));
        impl_->Out = std::make_unique<RtMidiOut>(api, name);
        impl_->Out->setErrorCallback(&NoteError, &impl_->OutError);
        impl_->Out->openVirtualPort(sourcePort);
        impl_->In = std::make_unique<RtMidiIn>(api, name + " In", 1024);
        impl_->In->setErrorCallback(&NoteError, &impl_->InError);
        impl_->In->ignoreTypes(false, false, true);
        // Set before the port opens, so the first message already finds its callback.
        impl_->In->setCallback(&Impl::OnMessage, impl_.get());
        impl_->In->openVirtualPort(destinationPort);
    } catch (const RtMidiError&) {
        impl_->Out.reset();
        impl_->In.reset();
    }
}

RtMidiDevice::~RtMidiDevice()
{
    // Input stops first, as its callback uses the relay and listener in impl_.
    if (impl_->In) {
        impl_->In->cancelCallback();
        impl_->In->closePort();
    }
    if (impl_->Out)
        impl_->Out->closePort();
    impl_->In.reset();
    impl_->Out.reset();
}

// SendNow resets OutError on each try, so this reflects the latest send as well as the opening.
bool RtMidiDevice::IsValid() const { return impl_->In && impl_->Out && !impl_->OutError && !impl_->InError; }
std::string RtMidiDevice::SourceName() const { return impl_->Name + ":" + impl_->SourcePort; }
std::string RtMidiDevice::DestinationName() const { return impl_->Name + " In:" + impl_->DestinationPort; }

void RtMidiDevice::Send(const Bytes& bytes)
{
    if (impl_->Out)
        impl_->Splitter->Feed(bytes);
}

void RtMidiDevice::SetReceiveHandler(Handler handler, bool onMidiThread)
{
    std::lock_guard<std::mutex> lock(impl_->HandlerMutex);
    impl_->Listener = std::move(handler);
    impl_->Direct = onMidiThread;
}

} // namespace platform
