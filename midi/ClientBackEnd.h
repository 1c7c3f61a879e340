#pragma once
#include "base/Bytes.h"
#include "platform/MidiClient.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

class EditSession;
class InstrumentInputPort;
class KeyboardInputPort;

// The MIDI back end the editor uses (StartValues::UseClientBackEnd set): one client with one
// output port and two input ports on the platform MIDI layer.
namespace ClientBackEnd {

// Makes the client at start-up; defaults to the RtMidi client. Tests plug in a loopback.
using ClientFactory = std::function<std::unique_ptr<platform::MidiClient>()>;
void SetClientFactory(ClientFactory factory);
// A new client from the factory in use.
std::unique_ptr<platform::MidiClient> MakeClient();

struct State {
    std::unique_ptr<platform::MidiClient> client;
    std::unique_ptr<platform::MidiOutputPort> outport;
    std::unique_ptr<InstrumentInputPort> ClientPortIn;
    std::unique_ptr<KeyboardInputPort> ClientPortKbd;
    // Listed names of the last listing (entry k = endpoint k).
    std::vector<std::string> realSources;
    std::vector<std::string> realDestinations;
    // Endpoint each port is connected to; empty when none.
    std::string currentSource;
    std::string currentSourceKBD;
    std::string currentDest;
    State();
    ~State();
    State& operator=(State&&);
};
extern State state;
inline std::unique_ptr<platform::MidiClient>& client = state.client;
inline std::unique_ptr<platform::MidiOutputPort>& outport = state.outport;
inline std::unique_ptr<InstrumentInputPort>& ClientPortIn = state.ClientPortIn;
inline std::unique_ptr<KeyboardInputPort>& ClientPortKbd = state.ClientPortKbd;
inline std::vector<std::string>& realSources = state.realSources;
inline std::vector<std::string>& realDestinations = state.realDestinations;
inline std::string& currentSource = state.currentSource;
inline std::string& currentSourceKBD = state.currentSourceKBD;
inline std::string& currentDest = state.currentDest;

// Told once at start-up when no MIDI system could be reached.
inline constexpr const char* NoClientMessage =
    "Couldn't create a MIDI Client...\n\n"
    "The editor reaches the instrument through a running JACK server or the ALSA sequencer and found "
    "neither. Start one, start the editor again, and choose the instrument's ports in MIDI > MIDI Setup.";
// The MIDI system the client reached ("JACK"), empty when none.
std::string SystemName();

// Start-up: reads the MIDI settings, makes the client and ports, lists the
// endpoints and reopens the saved ports by name. The input ports receive for session.
void Initialize_Client(EditSession& session);
// Lists the destinations, then the sources.
void GetClientDeviceNames();
void MSBSetupDestinations();
void MSBSetupSources();
// Connect one logical port to the entry of its number property (-1: none).
void MIDI_OUT_CLIENT_ACTIVATE();
void MIDI_IN_CLIENT_ACTIVATE();
void MIDI_KBD_CLIENT_ACTIVATE();
void MIDI_OUT_CLIENT_DEACTIVATE();
void MIDI_IN_CLIENT_DEACTIVATE();
void MIDI_KBD_CLIENT_DEACTIVATE();
// Send to the current destination at once.
void MSBMIDIActionOutSYX(const Bytes& bytes);
void MSBMIDIActionOutCC(int status, int data1, int data2);
// Shut-down: writes the MIDI settings, closes the client and the ports.
void KillClient();
// Counts differ from the last listing (the setup window's connection watch).
bool DeviceList_Changed();

// Start-up and shut-down read and write the MIDI settings file through MidiSettingsFile.

// Drops ports, then the client, and the lists (tests restart the back end); the module
// reset of ModuleState::ResetAll.
void Reset();

} // namespace ClientBackEnd
