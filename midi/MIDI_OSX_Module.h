#pragma once
#include "base/Bytes.h"
#include "platform/MidiClient.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

class MIDIInPortInClass;
class MIDIInPortKbdClass;

// The MIDI back end the editor uses (Declarations::MACX set): one client with one
// output port and two input ports on the platform MIDI layer.
namespace MIDI_OSX_Module {

// Makes the client at start-up; defaults to the RtMidi client. Tests plug in a loopback.
using ClientFactory = std::function<std::unique_ptr<platform::MidiClient>()>;
void SetClientFactory(ClientFactory factory);
// A new client from the factory in use.
std::unique_ptr<platform::MidiClient> MakeClient();

extern std::unique_ptr<platform::MidiClient> client;
extern std::unique_ptr<platform::MidiOutputPort> outport;
extern std::unique_ptr<MIDIInPortInClass> MIDIOSXPortIN;
extern std::unique_ptr<MIDIInPortKbdClass> MIDIOSXPortKbd;
// Listed names of the last listing (entry k = endpoint k).
extern std::vector<std::string> realSources;
extern std::vector<std::string> realDestinations;
// Endpoint each port is connected to; empty when none.
extern std::string currentSource;
extern std::string currentSourceKBD;
extern std::string currentDest;

// Start-up: reads the MIDI settings, makes the client and ports, lists the
// endpoints and reopens the saved ports by name.
void Initialize_MIDI_OSX();
// Lists the destinations, then the sources.
void GetDeviceNamesOSX();
void MSBSetupDestinations();
void MSBSetupSources();
// Connect one logical port to the entry of its number property (-1: none).
void MIDI_OUT_OSX_ACTIVATE();
void MIDI_IN_OSX_ACTIVATE();
void MIDI_KBD_OSX_ACTIVATE();
void MIDI_OUT_OSX_DEACTIVATE();
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();
// Send to the current destination at once.
void MSBMIDIActionOutSYX(const Bytes& bytes);
void MSBMIDIActionOutCC(int status, int data1, int data2);
// Shut-down: writes the MIDI settings, closes the client and the ports.
void KillMIDI_OSX();
// Counts differ from the last listing (the setup window's connection watch).
bool DeviceList_Changed();

// Reads ("R") or writes ("W") the MIDI settings file; set by the application.
extern std::function<void(const std::string& mode)> ReadWriteMIDIHook;
// Shows a message box (the client cannot be created).
extern std::function<void(const std::string& text)> MessageHook;

// Drops client, ports and lists (tests restart the back end).
void Reset();

} // namespace MIDI_OSX_Module
