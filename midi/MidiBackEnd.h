#pragma once
#include "base/Bytes.h"
#include "model/MidiSettings.h"
#include "platform/MidiClient.h"
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The endpoints of the last listing, in the system's order: at most PortNameBound each.
struct PortListing {
    static constexpr int PortNameBound = 64;
    std::vector<std::string> Sources;
    std::vector<std::string> Destinations;

    // A system count as a listing holds it.
    static int Bounded(int count);
    // Entry k of names, empty when k is not in it.
    static std::string Entry(const std::vector<std::string>& names, int k);
    // The system's counts now differ from this listing's.
    bool Differs(platform::MidiClient& system) const;
};

// A SysEx string cut into pieces of 256 bytes from its start, each handed to send in order.
void ForEachSysexPiece(const Bytes& message, const std::function<void(const Bytes& piece)>& send);

// What a back end feeds, on the GUI thread; handed to the back end when it is made.
class MidiReceiver {
public:
    virtual ~MidiReceiver() = default;
    // Every packet from the instrument's port.
    virtual void InstrumentPacket(const Bytes& packet) = 0;
    // Every packet from the keyboard controller's port, to be passed on to MIDI OUT.
    virtual void KeyboardPacket(const Bytes& packet) = 0;
    // A short message from a keyboard controller whose bytes already went out: notes only.
    virtual void KeyboardNote(int status, int data1) = 0;
    // A message the back end sent by itself, for the traffic log.
    virtual void Sent(const Bytes& message) = 0;
    // The back end could not make its MIDI client: a plain message box.
    virtual void Tell(const std::string& text) = 0;
};

// One way to the platform's MIDI system: the client back end (ClientBackEnd, the one the
// editor opens) or the block-sending device back end (DeviceBackEnd). Each is made with the
// receiver it feeds for its whole life. The connection to the instrument is opened on one of
// them and keeps it until it closes.
class MidiBackEnd {
public:
    virtual ~MidiBackEnd() = default;

    // Makes the client and its ports, unconnected; the input ports feed the back end's receiver.
    virtual void Start() = 0;
    // Closes the ports and the client.
    virtual void Stop() = 0;

    virtual PortListing List() = 0;
    // The system's counts differ from the listing's.
    virtual bool ListChanged(const PortListing& last) = 0;
    // While started, tells notice of every endpoint that appears or goes away, where the
    // system gives such notices; false where it does not (the endpoints are listed instead).
    virtual bool WatchPorts(platform::PortNotice notice) = 0;

    // Connect one logical port to the entry of its number in listing (-1: none), noting the
    // listed name in ports as each back end does.
    virtual void ActivateOut(MidiLinks::MidiPorts& ports, const PortListing& listing) = 0;
    virtual void ActivateIn(MidiLinks::MidiPorts& ports, const PortListing& listing) = 0;
    virtual void ActivateKbd(MidiLinks::MidiPorts& ports, const PortListing& listing) = 0;
    virtual void DeactivateOut() = 0;
    virtual void DeactivateIn() = 0;
    virtual void DeactivateKbd() = 0;
    virtual bool OutputOpen() const = 0;
    // Listed name of the endpoint each port is open on now, empty when it is closed.
    virtual std::string OpenIn() const = 0;
    virtual std::string OpenOut() const = 0;
    virtual std::string OpenKbd() const = 0;

    // A MIDI system was reached: the ports can be listed and opened.
    virtual bool HasMidiSystem() const = 0;
    // The MIDI system reached, as the editor names it to the user ("JACK"); empty when none.
    virtual std::string SystemName() const = 0;

    // Packets from the instrument that reached the input port and wait for the event loop;
    // DeliverWaitingInput hands them to the receiver now.
    virtual bool InputWaiting() const { return false; }
    virtual void DeliverWaitingInput() {}

    // Senders: the bytes are written at once; the pauses block the caller.
    // message is not empty; oneBlock is the settings' one-block switch.
    virtual void SendSysex(const Bytes& message, bool oneBlock) = 0;
    virtual void SendShort(int status, int data1, int data2) = 0;
    virtual void SendProgramChange(int status, int program, int extra) = 0;
    // Bytes from the keyboard controller, as they stand.
    virtual void SendThru(const Bytes& message) = 0;

    // Whether the MIDI setup window shows its hint about interface set-up on opening, and
    // whether closing that window only hides it.
    virtual bool ShowsSetupHint() const = 0;
    virtual bool SetupWindowHides() const = 0;
};
