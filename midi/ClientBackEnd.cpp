/*
 * Carries MIDI between the editor and a platform client through one output port and two input
 * ports. Start makes the client and hooks both inputs to the receiver; the Activate methods then
 * connect each port to an entry of a listing, and outgoing traffic ends in SendOut. Before Start
 * and after Stop the ports are null, so sends do nothing and queries answer empty or false. A
 * successful lookup also saves the port's name in MidiPorts.
 */
#include "midi/ClientBackEnd.h"
#include "midi/MessageBoxes.h"
#include "platform/PauseClock.h"
#include "platform/RtMidiClient.h"
#include <algorithm>

namespace {

std::vector<std::string> CappedNames(std::vector<std::string> names)
{
    // Taking the smaller size keeps a short list from being padded with empty names.
    names.resize(std::min(names.size(), size_t(PortListing::PortNameBound)));
    return names;
}

using Ports = PortListing;

} // namespace

ClientBackEnd::ClientBackEnd(MidiReceiver& receiver, ClientFactory factory)
    : receiver_(receiver), factory_(factory ? std::move(factory) : ClientFactory(&SystemClient))
{
}

// Stopping here releases the ports, whose packet handlers hold this object's address.
ClientBackEnd::~ClientBackEnd() { Stop(); }

std::unique_ptr<platform::MidiClient> ClientBackEnd::SystemClient() { return std::make_unique<platform::RtMidiClient>(); }

void ClientBackEnd::Start()
{
    client_ = factory_();
    // A client that exists but is invalid is reported too, yet still gets its ports; only a null
    // one ends the start.
    if (!client_ || !client_->IsValid())
        receiver_.Tell(NoClientMessage);
    if (!client_)
        return;
    outport_ = client_->CreateOutputPort("outport");
    portIn_ = client_->CreateInputPort("inport");
    portIn_->OnPacket([this](const Bytes& packet) { receiver_.InstrumentPacket(packet); });
    portKbd_ = client_->CreateInputPort("inport");
    portKbd_->OnPacket([this](const Bytes& packet) { receiver_.KeyboardPacket(packet); });
}

void ClientBackEnd::Stop()
{
    // The ports go before the client that made them.
    outport_.reset();
    portIn_.reset();
    portKbd_.reset();
    if (client_)
        client_->Close();
    client_.reset();
    currentSource_.clear();
    currentSourceKBD_.clear();
    currentDest_.clear();
}

PortListing ClientBackEnd::List()
{
    PortListing l;
    if (client_) {
        l.Destinations = CappedNames(client_->DestinationNames());
        l.Sources = CappedNames(client_->SourceNames());
    }
    return l;
}

bool ClientBackEnd::ListChanged(const PortListing& last)
{
    return client_ && last.Differs(*client_);
}

bool ClientBackEnd::WatchPorts(platform::PortNotice notice) { return client_ && client_->WatchPorts(std::move(notice)); }

void ClientBackEnd::ActivateOut(MidiLinks::MidiPorts& ports, const PortListing& listing)
{
    // The old destination is dropped first in every case, so -1 and a number outside the list both
    // end up disconnected.
    DeactivateOut();
    const int n = ports.OutPortNumber;
    if (n < 0) {
        currentDest_.clear();
        ports.OutPortName.clear();
        return;
    }
    currentDest_ = Ports::Entry(listing.Destinations, n);
    // No such entry: OutPortName keeps its earlier value, unlike with -1, which clears it.
    if (currentDest_.empty())
        return;
    if (outport_)
        outport_->ConnectDestination(currentDest_);
    ports.OutPortName = currentDest_;
}

namespace {
// Connects an input port to entry n of the sources (-1: none), noting what it is on.
void ConnectSource(platform::MidiInputPort* port, int n, const PortListing& listing, std::string& current, std::string& saved)
{
    // Same order as for the output: disconnect, then look up. With two sources, entry 5 leaves the
    // port unconnected and the saved name as it was.
    if (port)
        port->DisconnectSource();
    if (n < 0) {
        current.clear();
        saved.clear();
        return;
    }
    current = Ports::Entry(listing.Sources, n);
    if (current.empty())
        return;
    if (port)
        port->ConnectSource(current);
    saved = current;
}
}

void ClientBackEnd::ActivateIn(MidiLinks::MidiPorts& ports, const PortListing& listing)
{
    ConnectSource(portIn_.get(), ports.InPortNumber, listing, currentSource_, ports.InPortName);
}

void ClientBackEnd::ActivateKbd(MidiLinks::MidiPorts& ports, const PortListing& listing)
{
    ConnectSource(portKbd_.get(), ports.KeyboardPortNumber, listing, currentSourceKBD_, ports.KeyboardPortName);
}

void ClientBackEnd::DeactivateOut()
{
    if (outport_)
        outport_->DisconnectDestination();
}

void ClientBackEnd::DeactivateIn()
{
    if (portIn_)
        portIn_->DisconnectSource();
}

void ClientBackEnd::DeactivateKbd()
{
    if (portKbd_)
        portKbd_->DisconnectSource();
}

bool ClientBackEnd::OutputOpen() const { return outport_ && !currentDest_.empty(); }

std::string ClientBackEnd::OpenIn() const { return portIn_ ? portIn_->ConnectedName() : std::string(); }

std::string ClientBackEnd::OpenOut() const { return outport_ ? outport_->ConnectedName() : std::string(); }

std::string ClientBackEnd::OpenKbd() const { return portKbd_ ? portKbd_->ConnectedName() : std::string(); }

bool ClientBackEnd::HasMidiSystem() const { return client_ && client_->IsValid(); }

std::string ClientBackEnd::SystemName() const { return HasMidiSystem() ? client_->SystemName() : std::string(); }

void ClientBackEnd::SendOut(const Bytes& bytes)
{
    if (outport_)
        outport_->Send(bytes);
}

bool ClientBackEnd::InputWaiting() const { return portIn_ && portIn_->HasWaiting(); }

void ClientBackEnd::DeliverWaitingInput()
{
    if (portIn_)
        portIn_->DeliverWaiting();
}

void ClientBackEnd::SendSysex(const Bytes& message, bool)
{
    // Not started: nothing goes out, so there is nothing to wait after.
    if (!outport_)
        return;
    // The pause follows a piece whose last byte is F7, so one 600-byte message sent as 256, 256
    // and 88 bytes waits once, at its end.
    ForEachSysexPiece(message, [this](const Bytes& piece) {
        SendOut(piece);
        if (piece.back() == 0xF7)
            platform::DelaySeconds(0.05);
    });
}

void ClientBackEnd::SendShort(int status, int data1, int data2)
{
    // Three bytes go out whatever the status; each keeps its low eight bits.
    SendOut(Bytes{uint8_t(status & 0xFF), uint8_t(data1 & 0xFF), uint8_t(data2 & 0xFF)});
}

// The mask keeps the data byte below 0x80: program 130 goes out as 2.
void ClientBackEnd::SendProgramChange(int status, int program, int)
{
    // A program change is two bytes on every back end.
    SendOut(Bytes{uint8_t(status & 0xFF), uint8_t(program & 0x7F)});
}

void ClientBackEnd::SendThru(const Bytes& message) { SendOut(message); }
