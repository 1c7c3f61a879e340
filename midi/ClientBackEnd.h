#pragma once
#include "midi/MidiBackEnd.h"
#include "platform/MidiClient.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The MIDI back end the editor opens: one client with one output port and two input ports on
// the platform MIDI layer. Sends go to the connected destination as packets; SysEx in pieces of
// 256 bytes with 50 ms after each piece that ends in F7.
class ClientBackEnd final : public MidiBackEnd {
public:
    // Makes the client when started; the default is the RtMidi client. Tests plug in a loopback.
    using ClientFactory = std::function<std::unique_ptr<platform::MidiClient>()>;
    // receiver: fed by the input ports for the back end's whole life.
    explicit ClientBackEnd(MidiReceiver& receiver, ClientFactory factory = {});
    ~ClientBackEnd() override;
    // The RtMidi client.
    static std::unique_ptr<platform::MidiClient> SystemClient();
    // Told once at start-up when no MIDI system could be reached.
    static constexpr const char* NoClientMessage =
        "Couldn't create a MIDI Client...\n\n"
        "The editor reaches the instrument through a running JACK server or the ALSA sequencer and found "
        "neither. Start one, start the editor again, and choose the instrument's ports in MIDI > MIDI Setup.";

    void Start() override;
    void Stop() override;
    PortListing List() override;
    bool ListChanged(const PortListing& last) override;
    bool WatchPorts(platform::PortNotice notice) override;
    void ActivateOut(MidiLinks::MidiPorts& ports, const PortListing& listing) override;
    void ActivateIn(MidiLinks::MidiPorts& ports, const PortListing& listing) override;
    void ActivateKbd(MidiLinks::MidiPorts& ports, const PortListing& listing) override;
    void DeactivateOut() override;
    void DeactivateIn() override;
    void DeactivateKbd() override;
    bool OutputOpen() const override;
    std::string OpenIn() const override;
    std::string OpenOut() const override;
    std::string OpenKbd() const override;
    bool HasMidiSystem() const override;
    std::string SystemName() const override;
    bool InputWaiting() const override;
    void DeliverWaitingInput() override;
    void SendSysex(const Bytes& message, bool oneBlock) override;
    void SendShort(int status, int data1, int data2) override;
    void SendProgramChange(int status, int program, int extra) override;
    void SendThru(const Bytes& message) override;
    bool ShowsSetupHint() const override { return true; }
    bool SetupWindowHides() const override { return false; }

    // The client, while started (tests look at it).
    platform::MidiClient* Client() const { return client_.get(); }
    // Endpoint each port is connected to; empty when none.
    const std::string& CurrentSource() const { return currentSource_; }
    const std::string& CurrentDest() const { return currentDest_; }

private:
    void SendOut(const Bytes& bytes);
    MidiReceiver& receiver_;
    ClientFactory factory_;
    std::unique_ptr<platform::MidiClient> client_;
    std::unique_ptr<platform::MidiOutputPort> outport_;
    std::unique_ptr<platform::MidiInputPort> portIn_;
    std::unique_ptr<platform::MidiInputPort> portKbd_;
    std::string currentSource_;
    std::string currentSourceKBD_;
    std::string currentDest_;
};
