#pragma once
#include "base/Bytes.h"
#include "midi/InstrumentPort.h"
#include "midi/MidiBackEnd.h"
#include "midi/NrpnQueue.h"
#include "midi/PortWatch.h"
#include "model/MidiSettings.h"
#include <QTimer>
#include <memory>
#include <vector>

class MidiTrafficLog;
class EditSession;
class MidiInputTargets;
class MidiSettingsFile;

// The connection to the instrument: made on the editing session and the way out the session
// sends through (InstrumentPort, made before the session). It opens on the port's back end and
// receives what the back end's input ports deliver (the port's arrivals, connected when the link
// is made and handled as they are emitted): SysEx is gathered and handed to the SysEx
// dispatcher, NRPN control changes are gathered into pairs and queued, and the received-parameter
// timer applies them to the session 10 ms later; a value that arrives at the port alone is
// applied at once. It goes before its session.
class InstrumentLink final : private PortWatch::Connection {
public:
    // Made with its session, the way out that session was made with, and where received notes
    // and released keys go.
    InstrumentLink(EditSession& session, InstrumentPort& port, MidiInputTargets& input);
    ~InstrumentLink();
    InstrumentLink(const InstrumentLink&) = delete;
    InstrumentLink& operator=(const InstrumentLink&) = delete;

    // The editing state received data goes to.
    EditSession& Session() const { return session_; }
    InstrumentPort& Port() const { return port_; }

    // ---- Opening and closing ----
    // The back end the link opens on: its port's, chosen when the port was made.
    MidiBackEnd* BackEnd() const override { return port_.BackEnd(); }
    // Makes the back end's client and ports, lists the endpoints and reopens the saved ports by
    // name; from then on the chosen ports are watched (Watch). Opening again starts it anew.
    void Open();
    // The same, the ports read from the MIDI settings file first (the start-up's opening).
    void Open(MidiSettingsFile& file);
    // Closes the ports; the back end stays.
    void Close();
    // The same, the ports written to the MIDI settings file first (the quit's closing).
    void Close(MidiSettingsFile& file);
    // The ports written to the MIDI settings file; the ports stay open.
    void SaveSettings(MidiSettingsFile& file);
    // The watch that closes a chosen port whose endpoint went and opens it again once it is back;
    // the link's owner hands it what to do when the ports changed by themselves.
    PortWatch& Watch() { return watch_; }

    // ---- Ports (the port's) ----
    MidiLinks::MidiPorts& Ports() override { return port_.Ports(); }
    const PortListing& Listing() const override { return port_.Listing(); }
    // Lists the endpoints again.
    void ListPorts() override { port_.ListPorts(); }
    // The system's counts differ from the last listing (the setup window's connection watch).
    bool ListChanged() { return port_.ListChanged(); }
    // Connect one logical port to the entry of its number (-1: none).
    void ActivateIn() override { port_.ActivateIn(); }
    void ActivateOut() override { port_.ActivateOut(); }
    void ActivateKbd() override { port_.ActivateKbd(); }
    void DeactivateKbd() { port_.DeactivateKbd(); }

    // ---- Sending (the port's): nothing goes out while no back end is open ----
    void SendCC(int status, int data1, int data2) { port_.SendCC(status, data1, data2); }
    void SendSysex(const Bytes& message) { port_.SendSysex(message); }
    void SendProgramChange(int status, int program, int extra) { port_.SendProgramChange(status, program, extra); }
    bool OutputOpen() const { return port_.OutputOpen(); }
    // Bytes passed from the keyboard controller to MIDI OUT as they stand.
    void SendThru(const Bytes& message) { port_.SendThru(message); }

    // ---- Traffic log (the port's): a line for every packet received and every message logged as
    //      sent, while logging is on (off unless the user asked for it at start-up) ----
    void LogTraffic(bool on) { port_.LogTraffic(on); }
    // Where received notes and released computer keys go.
    MidiInputTargets& Input() const { return input_; }
    // The log, made on first use (its window shows at once); the existing one or none.
    MidiTrafficLog& TrafficLog() { return port_.TrafficLog(); }
    MidiTrafficLog* ExistingTrafficLog() const { return port_.ExistingTrafficLog(); }
    // The log is discarded (its window closed); the next line starts a new one.
    void CloseTrafficLog() { port_.CloseTrafficLog(); }
    void LogReceived(const Bytes& packet) { port_.LogReceived(packet); }
    void LogSent(const Bytes& message) { port_.LogSent(message); }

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
    void ParameterTimerAction();
    // Applies every queued pair, oldest first, with sending suppressed.
    void DrainQueue();

private:
    friend struct TestSeams;

    void InstrumentPacket(const Bytes& packet);
    void KeyboardNote(int status, int data1);
    void Tell(const std::string& text);
    void Separate(const Bytes& packet);
    bool ControlChange(int controller, int value);
    bool QueuePair();
    void HandOver();
    void OpenWith(MidiSettingsFile* file);

    EditSession& session_;
    InstrumentPort& port_;
    PortWatch watch_{*this};
    NrpnParts nrpn_;
    NrpnQueue receivedNrpns_;
    int pendingWork_ = 0;
    bool alone_ = false; // the port's packet being handled found nothing received waiting
    Bytes sysexBuffer_;
    QTimer parameterTimer_;
    MidiInputTargets& input_;
    // To the port's arrivals; cut when the link goes, the port staying.
    std::vector<QMetaObject::Connection> arrivals_;
};
