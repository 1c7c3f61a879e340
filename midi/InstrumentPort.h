#pragma once
#include "base/Bytes.h"
#include "midi/MidiBackEnd.h"
#include "midi/MidiRelay.h"
#include "midi/MidiTrafficLog.h"
#include "model/InstrumentOut.h"
#include "model/MidiLayerLink.h"
#include "model/MidiSettings.h"
#include "model/NoteVelocity.h"
#include <functional>
#include <memory>

class EditSession;
class TrafficLogView;

// The connection's way out: the back end, the ports and the traffic log. Made before the
// editing session, which sends through it; the receiving side (InstrumentLink) is made after,
// with both, and connects to what the back end feeds (Arrivals).
class InstrumentPort final : public InstrumentOut, public MidiLayerLink, public TrafficLogOwner {
public:
    // Makes the back end the connection opens on for its whole life, feeding the receiver it is
    // handed; made, not started.
    using BackEndMaker = std::function<std::unique_ptr<MidiBackEnd>(MidiReceiver& feeds)>;
    // makeBackEnd empty: the connection never opens and sends nothing.
    InstrumentPort(const BackEndMaker& makeBackEnd, TrafficLogView& logView);
    ~InstrumentPort() override;
    InstrumentPort(const InstrumentPort&) = delete;
    InstrumentPort& operator=(const InstrumentPort&) = delete;

    MidiBackEnd* BackEnd() const { return backEnd_.get(); }
    // Everything the back end feeds, as signals; what it says it sent goes to the traffic log.
    MidiRelay& Arrivals() { return arrivals_; }

    MidiLinks::MidiPorts& Ports() { return ports_; }
    // The settings files' view: these ports, the session's channel and the note velocity.
    MidiLinks::MidiSettings GetMidiSettings(EditSession& session) override;
    void SetMidiSettings(EditSession& session, const MidiLinks::MidiSettings& settings) override;
    int NoteVelocity() const override { return velocity_.Value(); }
    void SetNoteVelocity(int velocity) override { velocity_.Set(velocity); }
    const PortListing& Listing() const { return listing_; }
    void ListPorts();
    bool ListChanged();
    void ActivateIn();
    void ActivateOut();
    void ActivateKbd();
    void DeactivateKbd();

    // Nothing goes out while no back end is open.
    void SendCC(int status, int data1, int data2) override;
    void SendSysex(const Bytes& message) override;
    void SendProgramChange(int status, int program, int extra) override;
    bool OutputOpen() const override;
    void SendThru(const Bytes& message);

    void LogTraffic(bool on) { logTraffic_ = on; }
    MidiTrafficLog& TrafficLog();
    MidiTrafficLog* ExistingTrafficLog() const { return log_.get(); }
    void CloseTrafficLog() override;
    void LogReceived(const Bytes& packet);
    void LogSent(const Bytes& message) override;

private:
    // Made before the back end that feeds it, and gone after it.
    MidiRelay arrivals_;
    std::unique_ptr<MidiBackEnd> backEnd_;
    MidiLinks::MidiPorts ports_;
    ::NoteVelocity velocity_;
    PortListing listing_;
    TrafficLogView& logView_;
    bool logTraffic_ = false;
    std::unique_ptr<MidiTrafficLog> log_;
};
