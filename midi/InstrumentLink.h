#pragma once
#include "base/Bytes.h"
#include "midi/MidiTrafficLog.h"
#include "midi/MidiBackEnd.h"
#include "midi/NrpnQueue.h"
#include "midi/PortWatch.h"
#include "model/InstrumentOut.h"
#include "model/MidiLayerLink.h"
#include "model/MidiSettings.h"
#include <QMetaObject>
#include <QTimer>
#include <memory>

class MidiTrafficLog;
class EditSession;
class MidiInputTargets;
class MidiSettingsFile;
class TrafficLogView;

// The connection to the instrument: the application makes one before its editing session
// and hands it to the session as its way out. It opens on one back end, chosen once, and
// every send goes through it; what the back end's input ports receive comes here: SysEx is
// gathered and handed to the SysEx dispatcher, NRPN control changes are gathered into pairs
// and queued, and the received-parameter timer applies them to the attached session 10 ms later;
// a value that arrives at the port alone is applied at once.
// It keeps the ports as a value that the MIDI settings file reads and writes.
class InstrumentLink final : public InstrumentOut,
                             public MidiLayerLink,
                             public TrafficLogOwner,
                             private MidiReceiver,
                             private PortWatch::Connection {
public:
    // Made with where received notes and released keys go and the traffic log's window.
    InstrumentLink(MidiInputTargets& input, TrafficLogView& logView);
    ~InstrumentLink() override;
    InstrumentLink(const InstrumentLink&) = delete;
    InstrumentLink& operator=(const InstrumentLink&) = delete;

    // The editing state received data goes to (the application attaches the session it makes on
    // this link), given the link's host services; none once that session is gone.
    void Attach(EditSession& session);
    EditSession* Session() const { return session_; }

    // ---- Opening and closing ----
    // The back end the link opens on, chosen once before it opens (the start-up chooses the
    // platform's, a test its loopback); one in use is stopped first.
    void Use(std::unique_ptr<MidiBackEnd> backEnd);
    MidiBackEnd* BackEnd() const override { return backEnd_.get(); }
    // Makes the back end's client and ports, lists the endpoints and reopens the saved ports by
    // name; from then on the chosen ports are watched (Watch). Opening again starts it anew.
    void Open();
    // The same, the ports read from the MIDI settings file first (the start-up's opening).
    void Open(MidiSettingsFile& file);
    // Closes the ports; the back end stays chosen.
    void Close();
    // The same, the ports written to the MIDI settings file first (the quit's closing).
    void Close(MidiSettingsFile& file);
    // The ports written to the MIDI settings file; the ports stay open.
    void SaveSettings(MidiSettingsFile& file);
    // The watch that closes a chosen port whose endpoint went and opens it again once it is back;
    // the link's owner hands it what to do when the ports changed by themselves.
    PortWatch& Watch() { return watch_; }

    // ---- Ports ----
    MidiLinks::MidiPorts& Ports() override { return ports_; }
    // The settings files' view (MidiLayerLink): these ports, and the session's channel and velocity.
    MidiLinks::MidiSettings GetMidiSettings(EditSession& session) override;
    void SetMidiSettings(EditSession& session, const MidiLinks::MidiSettings& settings) override;
    const PortListing& Listing() const override { return listing_; }
    // Lists the endpoints again.
    void ListPorts() override;
    // The system's counts differ from the last listing (the setup window's connection watch).
    bool ListChanged();
    // Connect one logical port to the entry of its number (-1: none).
    void ActivateIn() override;
    void ActivateOut() override;
    void ActivateKbd() override;
    void DeactivateKbd();

    // ---- Sending (InstrumentOut): nothing goes out while no back end is open ----
    void SendCC(int status, int data1, int data2) override;
    void SendSysex(const Bytes& message) override;
    void SendProgramChange(int status, int program, int extra) override;
    bool OutputOpen() const override;
    // Bytes passed from the keyboard controller to MIDI OUT as they stand.
    void SendThru(const Bytes& message);

    // ---- Traffic log: a line for every packet received and every message logged as sent, while
    //      logging is on (off unless the user asked for it at start-up) ----
    void LogTraffic(bool on) { logTraffic_ = on; }
    // Where received notes and released computer keys go.
    MidiInputTargets& Input() const { return input_; }
    // The log, made on first use (its window shows at once); the existing one or none.
    MidiTrafficLog& TrafficLog();
    MidiTrafficLog* ExistingTrafficLog() const { return log_.get(); }
    // The log is discarded (its window closed); the next line starts a new one.
    void CloseTrafficLog() override;
    void LogReceived(const Bytes& packet);
    void LogSent(const Bytes& message) override;

    // ---- Receiving ----
    // Every packet from the instrument's port (the input dispatcher).
    void Receive(const Bytes& packet);
    // Every packet from the keyboard controller's port: passed on to MIDI OUT (system messages
    // only with the clock thru on), its notes on the session's channel shown on the piano.
    void ReceiveKeyboard(const Bytes& packet);
    // Bytes forwarded for one controller packet: the message at its start, never more than
    // three bytes and never past the packet's end.
    static Bytes ThruBytes(const Bytes& packet);

    // The NRPN being received.
    struct NrpnParts {
        int ParMsb = 0;
        int ParLsb = 0;
        int ValMsb = 0;
        int ValLsb = 0;
    };
    const NrpnParts& Assembly() const { return nrpn_; }
    // The main window's start: no number received yet (255 in both number parts).
    void ForgetNrpnNumber();
    // The received pairs waiting for the timer.
    const NrpnQueue& Queue() const { return receivedNrpns_; }
    // The timer's work: 0 none, 1 NRPN pairs queued, 2 a received bank select or program change.
    int PendingWork() const { return pendingWork_; }
    // Hands over at once what reached the instrument's input port and still waits for the
    // event loop (a watchdog looks there before it calls an answer missing).
    void DeliverWaitingInput();
    // A message from the instrument is on its way in: packets wait at the port, or a SysEx
    // has begun and not ended.
    bool InputArriving() const;

    // The received-parameter timer (10 ms, one shot) and its action.
    QTimer& ParameterTimer() { return parameterTimer_; }
    void ParameterTimerAction();
    // Applies every queued pair, oldest first, with sending suppressed.
    void DrainQueue();

private:
    void InstrumentPacket(const Bytes& packet) override;
    void KeyboardPacket(const Bytes& packet) override { ReceiveKeyboard(packet); }
    void KeyboardNote(int status, int data1) override;
    void Sent(const Bytes& message) override { LogSent(message); }
    void Tell(const std::string& text) override;
    void Separate(const Bytes& packet);
    bool ControlChange(int controller, int value);
    bool QueuePair();
    void HandOver();
    void OpenWith(MidiSettingsFile* file);

    EditSession* session_ = nullptr;
    QMetaObject::Connection sessionGone_;
    std::unique_ptr<MidiBackEnd> backEnd_;
    MidiLinks::MidiPorts ports_;
    PortListing listing_;
    PortWatch watch_{*this};
    NrpnParts nrpn_;
    NrpnQueue receivedNrpns_;
    int pendingWork_ = 0;
    bool alone_ = false; // the port's packet being handled found nothing received waiting
    Bytes sysexBuffer_;
    QTimer parameterTimer_;
    MidiInputTargets& input_;
    TrafficLogView& logView_;
    bool logTraffic_ = false;
    std::unique_ptr<MidiTrafficLog> log_;
};
