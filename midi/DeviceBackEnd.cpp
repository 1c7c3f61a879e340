/*
 * Opens MIDI devices by their number in the latest listing and moves data between them and the
 * receiver. List makes the platform client on first need and stores the names; ActivateOut,
 * ActivateIn and ActivateKbd then look their number up in those names, so a listing has to come
 * first. The controller input copies what it receives to the output object present when it was
 * opened, so ActivateOut belongs before ActivateKbd. Sends pass through OpenOutput, which gives
 * null unless a device is connected. Stop releases the devices and the client, and a later listing
 * makes a new client.
 */
#include "midi/DeviceBackEnd.h"
#include "platform/PauseClock.h"
#include <algorithm>

namespace {

constexpr size_t PieceSize = 256;

std::string Name(const std::vector<std::string>& list, int k) { return PortListing::Entry(list, k); }
int BoundedCount(int count) { return PortListing::Bounded(count); }

} // namespace

// ---- enumeration ----

DeviceBackEnd::DeviceNames::DeviceNames(platform::MidiClient& client)
    : inputs_(client.SourceNames()), outputs_(client.DestinationNames())
{
}
std::string DeviceBackEnd::DeviceNames::InputDevice(int k) const { return Name(inputs_, k); }
std::string DeviceBackEnd::DeviceNames::OutputDevice(int k) const { return Name(outputs_, k); }

// ---- input devices ----

DeviceBackEnd::DeviceInput::DeviceInput(Handler handle, DeviceOutput* thru)
    : handle_(std::move(handle)), thru_(thru), thruAlive_(thru ? thru->Alive() : std::weak_ptr<bool>())
{
}

void DeviceBackEnd::DeviceInput::Open(platform::MidiClient* system, const std::string& device, int)
{
    // Reopening starts from a stopped input without a port, so an early return cannot leave the
    // old device feeding the handler.
    Close();
    if (device.empty() || !system) {
        lastError_ = 1;
        return;
    }
    port_ = system->CreateInputPort("inport");
    // Packets that arrive between connecting and Start are dropped.
    port_->OnPacket([this](const Bytes& p) {
        if (started_)
            Received(p);
    });
    lastError_ = port_->ConnectSource(device) ? 0 : 1;
}

void DeviceBackEnd::DeviceInput::Start()
{
    if (port_ && port_->IsConnected()) {
        started_ = true;
        lastError_ = 0;
    } else {
        lastError_ = 1;
    }
}

void DeviceBackEnd::DeviceInput::Close()
{
    started_ = false;
    port_.reset();
}

void DeviceBackEnd::DeviceInput::Received(const Bytes& p)
{
    if (p.empty())
        return;
    // The copy goes out before the handler runs. The token expires when the output object is
    // destroyed, which keeps the raw pointer from being used afterwards; an output that is merely
    // closed ignores the data itself.
    if (thru_ && !thruAlive_.expired())
        thru_->SendData(p);
    // Long data is SysEx, a continuation that starts with F7 or a plain data byte, or anything
    // over three bytes. So 90 3C 40 is short and F0 7E 00 F7 is long. Short packets are filled up
    // to three bytes, C0 05 becoming C0 05 00, so a handler may index all three.
    const bool longData = p[0] == 0xF0 || p[0] == 0xF7 || p[0] < 0x80 || p.size() > 3;
    if (longData)
        handle_(p, true);
    else
        handle_(Bytes{p[0], uint8_t(p.size() > 1 ? p[1] : 0), uint8_t(p.size() > 2 ? p[2] : 0)}, false);
}

// ---- output device ----

DeviceBackEnd::DeviceOutput::DeviceOutput() : alive_(std::make_shared<bool>(true)) {}
DeviceBackEnd::DeviceOutput::~DeviceOutput() = default;

void DeviceBackEnd::DeviceOutput::Open(platform::MidiClient* system, const std::string& device)
{
    Close();
    if (device.empty() || !system) {
        lastError_ = 1;
        return;
    }
    port_ = system->CreateOutputPort("outport");
    lastError_ = port_->ConnectDestination(device) ? 0 : 1;
}

void DeviceBackEnd::DeviceOutput::Close() { port_.reset(); }
bool DeviceBackEnd::DeviceOutput::IsOpen() const { return port_ && port_->IsConnected(); }

void DeviceBackEnd::DeviceOutput::SendData(const Bytes& block)
{
    if (IsOpen() && !block.empty())
        port_->Send(block);
}

void DeviceBackEnd::DeviceOutput::SendData(const Bytes& block, size_t size)
{
    SendData(Bytes(block.begin(), block.begin() + std::min(size, block.size())));
}

void DeviceBackEnd::DeviceOutput::SendMessage(int status, int data1, int data2)
{
    SendData(Bytes{uint8_t(status & 0xFF), uint8_t(data1 & 0xFF), uint8_t(data2 & 0xFF)});
}

// ---- the back end ----

DeviceBackEnd::DeviceBackEnd(MidiReceiver& receiver, ClientFactory factory) : receiver_(receiver), factory_(std::move(factory))
{
    idle_.setInterval(100);
    QObject::connect(&idle_, &QTimer::timeout, &idle_, [this] {
        if (deviceList_)
            deviceList_->Idle();
    });
}

DeviceBackEnd::~DeviceBackEnd() { Stop(); }

platform::MidiClient* DeviceBackEnd::System()
{
    if (!system_ && factory_)
        system_ = factory_();
    return system_.get();
}

void DeviceBackEnd::Start() { idle_.start(); }

void DeviceBackEnd::Stop()
{
    idle_.stop();
    // Inputs go before the output the controller writes to, and the devices go before the client
    // they were opened on.
    deviceIn_.reset();
    deviceKbd_.reset();
    deviceOut_.reset();
    deviceList_.reset();
    system_.reset();
    inOn_.clear();
    outOn_.clear();
    kbdOn_.clear();
}

PortListing DeviceBackEnd::List()
{
    PortListing l;
    platform::MidiClient* sys = System();
    if (!sys)
        return l;
    // Replaced at each listing: the numbers in MidiPorts are looked up here when a device is
    // opened.
    deviceList_ = std::make_unique<DeviceNames>(*sys);
    const int ins = BoundedCount(deviceList_->NumberOfMidiInputDevices());
    for (int k = 0; k < ins; ++k)
        l.Sources.push_back(deviceList_->InputDevice(k));
    const int outs = BoundedCount(deviceList_->NumberOfMidiOutputDevices());
    for (int k = 0; k < outs; ++k)
        l.Destinations.push_back(deviceList_->OutputDevice(k));
    return l;
}

bool DeviceBackEnd::ListChanged(const PortListing& last)
{
    // Asks only a client that already exists; it does not make one.
    return system_ && last.Differs(*system_);
}

void DeviceBackEnd::ActivateOut(MidiLinks::MidiPorts& ports, const PortListing& listing)
{
    DeactivateOut();
    const int n = ports.OutPortNumber;
    if (n < 0)
        return;
    // A new object, not a reopened one: a controller input wired to the old output loses its thru
    // until ActivateKbd opens it again.
    deviceOut_ = std::make_unique<DeviceOutput>();
    deviceOut_->Open(System(), deviceList_ ? deviceList_->OutputDevice(n) : std::string());
    // The saved name changes only on success, so a device that is absent now keeps its name in
    // MidiPorts.
    if (deviceOut_->Lasterror() == 0)
        ports.OutPortName = outOn_ = Name(listing.Destinations, n);
}

void DeviceBackEnd::ActivateIn(MidiLinks::MidiPorts& ports, const PortListing& listing)
{
    DeactivateIn();
    const int n = ports.InPortNumber;
    if (n < 0)
        return;
    deviceIn_ = std::make_unique<DeviceInput>([this](const Bytes& packet, bool) { receiver_.InstrumentPacket(packet); });
    deviceIn_->Open(System(), deviceList_ ? deviceList_->InputDevice(n) : std::string(), 65536);
    if (deviceIn_->Lasterror() != 0)
        return;
    deviceIn_->Start();
    if (deviceIn_->Lasterror() == 0)
        ports.InPortName = inOn_ = Name(listing.Sources, n);
}

void DeviceBackEnd::ActivateKbd(MidiLinks::MidiPorts& ports, const PortListing& listing)
{
    const int n = ports.KeyboardPortNumber;
    // A controller on the instrument's own input is not opened a second time.
    if (n < 0 || n == ports.InPortNumber)
        return;
    DeactivateKbd();
    // Long data from the controller only goes through; short messages may be notes to show.
    deviceKbd_ = std::make_unique<DeviceInput>(
        [this](const Bytes& packet, bool longData) {
            if (!longData)
                receiver_.KeyboardNote(packet[0], packet[1]);
        },
        deviceOut_.get());
    deviceKbd_->Open(System(), deviceList_ ? deviceList_->InputDevice(n) : std::string(), 1024);
    // Without an output device there is nowhere to pass the controller's data: it stays closed.
    if (!deviceOut_)
        return;
    deviceKbd_->Start();
    if (deviceKbd_->Lasterror() == 0)
        ports.KeyboardPortName = kbdOn_ = Name(listing.Sources, n);
}

void DeviceBackEnd::DeactivateOut()
{
    outOn_.clear();
    // The object stays, so a controller input may go on writing to it; the data is ignored while
    // it is closed.
    if (deviceOut_)
        deviceOut_->Close();
}

void DeviceBackEnd::DeactivateIn()
{
    inOn_.clear();
    if (deviceIn_)
        deviceIn_->Close();
}

void DeviceBackEnd::DeactivateKbd()
{
    kbdOn_.clear();
    if (deviceKbd_)
        deviceKbd_->Close();
}

DeviceBackEnd::DeviceOutput* DeviceBackEnd::OpenOutput() const
{
    return (deviceOut_ && deviceOut_->IsOpen()) ? deviceOut_.get() : nullptr;
}

bool DeviceBackEnd::OutputOpen() const { return OpenOutput() != nullptr; }

void DeviceBackEnd::SendSysex(const Bytes& message, bool oneBlock)
{
    DeviceOutput* out = OpenOutput();
    if (!out)
        return;
    const size_t n = message.size();
    if (oneBlock) {
        out->SendData(message);
        platform::DelaySeconds(0.002);
    } else if (n <= PieceSize) {
        out->SendData(message);
    } else {
        // Longer messages are paced: 600 bytes in pieces of 256, 256 and 88 take three pauses, 6
        // ms together.
        ForEachSysexPiece(message, [out](const Bytes& piece) {
            out->SendData(piece);
            platform::DelaySeconds(0.002);
        });
    }
}

void DeviceBackEnd::SendShort(int status, int data1, int data2)
{
    if (DeviceOutput* out = OpenOutput()) {
        out->SendMessage(status & 0xFF, data1 & 0xFF, data2 & 0xFF);
        receiver_.Sent({uint8_t(status & 0xFF), uint8_t(data1 & 0xFF), uint8_t(data2 & 0xFF)});
    }
}

void DeviceBackEnd::SendProgramChange(int status, int program, int extra)
{
    if (DeviceOutput* out = OpenOutput()) {
        out->SendData({uint8_t(status & 0xFF), uint8_t(program & 0x7F)}, 2);
        // The instrument gets two bytes; the receiver's report carries extra as a third, so it has
        // the same length as that of a short message.
        receiver_.Sent({uint8_t(status & 0xFF), uint8_t(program & 0x7F), uint8_t(extra & 0xFF)});
    }
}

void DeviceBackEnd::SendThru(const Bytes& message)
{
    if (DeviceOutput* out = OpenOutput())
        out->SendData(message);
}
