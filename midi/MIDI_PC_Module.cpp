/*
 * Opens MIDI devices by number on the platform client and moves bytes between them and the editor.
 * A listing is taken first; a device number is looked up in it and the port is then connected by
 * name. Instrument packets go through received to the SysexFilter dispatcher, while keyboard
 * packets are written to the output and their notes shown on the piano. The objects, the listing
 * and the lazily made platform client live in the shared state. The output has to be activated
 * before the keyboard, which is wired to whatever output object exists at that moment.
 */
#include "midi/MIDI_PC_Module.h"
#include "midi/MidiInputTargets.h"
#include "midi/MidiSettingsFile.h"
#include "model/EditSession.h"
#include "base/ModuleState.h"
#include "midi/MIDI_IO_Core.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/Key_Piano_Module.h"
#include <QTimer>
#include <algorithm>

namespace MIDI_PC_Module {

State state;
// Registers Reset with ModuleState, so a reset of all modules also clears this one.
static const ModuleState::Registrar reg("MIDI_PC_Module", [] { Reset(); });

namespace {
// An alias into state, which is defined above it and therefore constructed first.
std::unique_ptr<platform::MidiClient>& system = state.system;

// Makes the client on first use and keeps it until Reset; the result can be null if the factory
// returns none.
platform::MidiClient* ensureSystem()
{
    if (!system)
        system = MIDI_OSX_Module::MakeClient();
    return system.get();
}

std::string name(const std::vector<std::string>& list, int k)
{
    return (k >= 0 && size_t(k) < list.size()) ? list[size_t(k)] : std::string();
}

// Listed name of device k (positions 1..64), empty beyond.
std::string listedName(const std::array<std::string, MIDI_Module::PortNameBound + 1>& names, int k)
{
    // Device numbers start at 0 but the name table at 1: k = 0 reads entry 1, k = 63 reads entry
    // 64, and k = 64 gives an empty name.
    return (k >= 0 && k + 1 <= MIDI_Module::PortNameBound) ? names[size_t(k + 1)] : std::string();
}
}

platform::MidiClient* Client() { return ensureSystem(); }

// ---- enumeration ----

WindowsMidi::WindowsMidi(platform::MidiClient& client) : inputs_(client.SourceNames()), outputs_(client.DestinationNames()) {}
std::string WindowsMidi::InputDevice(int k) const { return name(inputs_, k); }
std::string WindowsMidi::OutputDevice(int k) const { return name(outputs_, k); }

// ---- input devices ----

void MyWindowsMIDIInputMBS::Open(int device, int)
{
    // Drops the former port first, so a failed reopening leaves the device closed and not on its
    // old source.
    Close();
    deviceName_ = MIDI_PC_CLIENT ? MIDI_PC_CLIENT->InputDevice(device) : std::string();
    auto* sys = ensureSystem();
    if (deviceName_.empty() || !sys) {
        lastError_ = 1;
        return;
    }
    port_ = sys->CreateInputPort("inport");
    // The handler captures this, and the port that holds it belongs to this object. Packets
    // arriving between Open and Start are discarded.
    port_->SetReadHandler([this](const Bytes& p) {
        if (started_)
            received(p);
    });
    lastError_ = port_->ConnectSource(deviceName_) ? 0 : 1;
}

void MyWindowsMIDIInputMBS::Start()
{
    // Sets the error afresh from the connection itself, so a Start without a successful Open
    // reports 1.
    if (port_ && port_->IsConnected()) {
        started_ = true;
        lastError_ = 0;
    } else {
        lastError_ = 1;
    }
}

void MyWindowsMIDIInputMBS::Close()
{
    started_ = false;
    port_.reset();
}

void MyWindowsMIDIInputMBS::Connect(MyWindowsMIDIOutputMBS* output)
{
    thru_ = output;
    // The weak pointer is taken along with the raw one; it expires when the output object is
    // destroyed, not when it is merely closed.
    thruAlive_ = output ? output->Alive() : std::weak_ptr<bool>();
    lastError_ = output ? 0 : 1;
}

void MyWindowsMIDIInputMBS::received(const Bytes& p)
{
    if (p.empty())
        return;
    // Thru comes first and passes the packet on unchanged. The raw pointer is used only while its
    // output object still exists.
    if (thru_ && !thruAlive_.expired())
        thru_->SendData(p);
    // SysEx starts, pieces beginning with a data byte or F7, and packets over three bytes go the
    // long way. Anything else is a short message padded with zeros: C0 05 becomes C0 05 00.
    if (p[0] == 0xF0 || p[0] == 0xF7 || p[0] < 0x80 || p.size() > 3)
        Event_DeviceLongData(0, p);
    else
        Event_DeviceData(0, p[0], p.size() > 1 ? p[1] : 0, p.size() > 2 ? p[2] : 0, 0);
}

void MyWindowsMIDIInputMBS::Event_DeviceData(int, int status, int data1, int data2, int)
{
    MIDI_Module::SysexFilter(session_, Bytes{uint8_t(status & 0xFF), uint8_t(data1 & 0xFF), uint8_t(data2 & 0xFF)});
}

void MyWindowsMIDIInputMBS::Event_DeviceLongData(int, const Bytes& data) { MIDI_Module::SysexFilter(session_, data); }

void MyWindowsMIDIKeyboardMBS::Event_DeviceData(int, int status, int data1, int, int)
{
    // The low four bits of the status are the channel, counted from 0: 0x93 % 16 is 3. Other
    // channels are ignored here, though received has already sent their bytes to the output.
    const bool ownChannel = Key_Piano_Module::VPiano_Win > 0 && status % 16 == session_.Channel();
    if (!ownChannel)
        return;
    MidiInputTargets* targets = MidiInputTargets::Installed();
    if (!targets)
        return;
    if (status >= 0x80 && status <= 0x8F)
        targets->PianoNoteOff(data1 & 0x7F);
    else if (status >= 0x90 && status <= 0x9F)
        targets->PianoNoteOn(data1 & 0x7F);
}

// ---- output device ----

MyWindowsMIDIOutputMBS::MyWindowsMIDIOutputMBS() : alive_(std::make_shared<bool>(true)) {}
MyWindowsMIDIOutputMBS::~MyWindowsMIDIOutputMBS() = default;

void MyWindowsMIDIOutputMBS::Open(int device)
{
    Close();
    const std::string dev = MIDI_PC_CLIENT ? MIDI_PC_CLIENT->OutputDevice(device) : std::string();
    auto* sys = ensureSystem();
    if (dev.empty() || !sys) {
        lastError_ = 1;
        return;
    }
    port_ = sys->CreateOutputPort("outport");
    lastError_ = port_->ConnectDestination(dev) ? 0 : 1;
}

void MyWindowsMIDIOutputMBS::Close() { port_.reset(); }
bool MyWindowsMIDIOutputMBS::IsOpen() const { return port_ && port_->IsConnected(); }

void MyWindowsMIDIOutputMBS::SendData(const Bytes& block)
{
    // Sending to a closed output or sending an empty block does nothing, so callers need no check.
    if (IsOpen() && !block.empty())
        port_->Send(block);
}

void MyWindowsMIDIOutputMBS::SendData(const Bytes& block, size_t size)
{
    // Sends at most size bytes; a size beyond the block is cut to the block's length.
    SendData(Bytes(block.begin(), block.begin() + std::min(size, block.size())));
}

void MyWindowsMIDIOutputMBS::SendMessage(int status, int data1, int data2)
{
    SendData(Bytes{uint8_t(status & 0xFF), uint8_t(data1 & 0xFF), uint8_t(data2 & 0xFF)});
}

// ---- module ----

void Initialize_MIDI_PC(EditSession& session)
{
    using namespace MIDI_Module;
    if (MidiSettingsFile* file = MidiSettingsFile::Installed())
        file->ReadWrite("R");
    MIDI_IO_Core::EnsureWindow(session);
    MIDI_IO_Core::WinMIDITimer().start();
    GetDeviceNamesPC();

    // Numbers are worked out again from the saved names, because a device's position can differ
    // between listings. A name that is not found leaves -1 and its port closed.
    MIDI_IN_NUMBER = -1;
    MIDI_OUT_NUMBER = -1;
    MIDI_KBD_NUMBER = -1;
    const int ins = std::min(MIDIPORT_IN_COUNT, PortNameBound);
    const int outs = std::min(MIDIPORT_OUT_COUNT, PortNameBound);
    // The loop runs to the end, so with two devices of the same name the last one is taken.
    for (int k = 0; k < ins; ++k) {
        if (!MIDI_IN_STRING.empty() && platform::SameName(MIDI_IN_STRING, MIDIPORT_IN_NAME[size_t(k + 1)]))
            MIDI_IN_NUMBER = k;
        if (!MIDI_KBD_STRING.empty() && platform::SameName(MIDI_KBD_STRING, MIDIPORT_IN_NAME[size_t(k + 1)]))
            MIDI_KBD_NUMBER = k;
    }
    for (int k = 0; k < outs; ++k)
        if (!MIDI_OUT_STRING.empty() && platform::SameName(MIDI_OUT_STRING, MIDIPORT_OUT_NAME[size_t(k + 1)]))
            MIDI_OUT_NUMBER = k;

    // The output goes first because activating the keyboard wires it to the current output object.
    if (MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_PC_ACTIVATE();
    if (MIDI_IN_NUMBER >= 0)
        MIDI_IN_PC_ACTIVATE(session);
    if (MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_PC_ACTIVATE(session);
}

void GetDeviceNamesPC()
{
    using namespace MIDI_Module;
    auto* sys = ensureSystem();
    if (!sys)
        return;
    // A fresh snapshot of the names replaces the old one; devices already open stay open.
    MIDI_PC_CLIENT = std::make_unique<WindowsMidi>(*sys);
    MIDIPORT_IN_COUNT = std::min(MIDI_PC_CLIENT->NumberOfMidiInputDevices(), PortNameBound);
    for (int k = 0; k < MIDIPORT_IN_COUNT; ++k) {
        const std::string n = MIDI_PC_CLIENT->InputDevice(k);
        if (!n.empty())
            MIDIPORT_IN_NAME[size_t(k + 1)] = n;
    }
    MIDIPORT_OUT_COUNT = std::min(MIDI_PC_CLIENT->NumberOfMidiOutputDevices(), PortNameBound);
    for (int k = 0; k < MIDIPORT_OUT_COUNT; ++k) {
        const std::string n = MIDI_PC_CLIENT->OutputDevice(k);
        if (!n.empty())
            MIDIPORT_OUT_NAME[size_t(k + 1)] = n;
    }
}

bool DeviceList_Changed()
{
    // Without a client nothing has been listed, and this check does not make one.
    if (!system)
        return false;
    // Both sides are held to the same bound: 70 sources count as 64 and match a listing of 64.
    // Only counts are compared, so swapping one device for another goes unnoticed.
    return std::min(system->NumberOfDestinations(), MIDI_Module::PortNameBound) != MIDI_Module::MIDIPORT_OUT_COUNT
        || std::min(system->NumberOfSources(), MIDI_Module::PortNameBound) != MIDI_Module::MIDIPORT_IN_COUNT;
}

void MIDI_OUT_PC_ACTIVATE()
{
    MIDI_OUT_PC_DEACTIVATE();
    const int n = MIDI_Module::MIDI_OUT_NUMBER;
    if (n < 0)
        return;
    MIDI_PC_OUTPUT_OUT = std::make_unique<MyWindowsMIDIOutputMBS>();
    MIDI_PC_OUTPUT_OUT->Open(n);
    // The name is stored only after a successful opening, so a device that is unplugged for now
    // keeps its saved name.
    if (MIDI_PC_OUTPUT_OUT->Lasterror() == 0)
        MIDI_Module::MIDI_OUT_STRING = listedName(MIDI_Module::MIDIPORT_OUT_NAME, n);
}

void MIDI_IN_PC_ACTIVATE(EditSession& session)
{
    MIDI_IN_PC_DEACTIVATE();
    const int n = MIDI_Module::MIDI_IN_NUMBER;
    if (n < 0)
        return;
    MIDI_PC_INPUT_IN = std::make_unique<MyWindowsMIDIInputMBS>(session);
    MIDI_PC_INPUT_IN->Open(n, 65536);
    if (MIDI_PC_INPUT_IN->Lasterror() != 0)
        return;
    MIDI_PC_INPUT_IN->Start();
    if (MIDI_PC_INPUT_IN->Lasterror() == 0)
        MIDI_Module::MIDI_IN_STRING = listedName(MIDI_Module::MIDIPORT_IN_NAME, n);
}

void MIDI_KBD_PC_ACTIVATE(EditSession& session)
{
    const int n = MIDI_Module::MIDI_KBD_NUMBER;
    // A device already chosen as the instrument input is not opened a second time as the keyboard.
    if (n < 0 || n == MIDI_Module::MIDI_IN_NUMBER)
        return;
    MIDI_KBD_PC_DEACTIVATE();
    MIDI_PC_INPUT_KBD = std::make_unique<MyWindowsMIDIKeyboardMBS>(session);
    MIDI_PC_INPUT_KBD->Open(n, 1024);
    // Connect overwrites the result of Open: 1 without an output object, which ends the activation
    // here, otherwise 0. Start then checks the port's connection again.
    MIDI_PC_INPUT_KBD->Connect(MIDI_PC_OUTPUT_OUT.get());
    if (MIDI_PC_INPUT_KBD->Lasterror() != 0)
        return;
    MIDI_PC_INPUT_KBD->Start();
    if (MIDI_PC_INPUT_KBD->Lasterror() == 0)
        MIDI_Module::MIDI_KBD_STRING = listedName(MIDI_Module::MIDIPORT_IN_NAME, n);
}

void MIDI_OUT_PC_DEACTIVATE()
{
    if (MIDI_PC_OUTPUT_OUT)
        MIDI_PC_OUTPUT_OUT->Close();
}

void MIDI_IN_PC_DEACTIVATE()
{
    if (MIDI_PC_INPUT_IN)
        MIDI_PC_INPUT_IN->Close();
}

void MIDI_KBD_PC_DEACTIVATE()
{
    if (MIDI_PC_INPUT_KBD)
        MIDI_PC_INPUT_KBD->Close();
}

// Closes the ports but keeps the device objects, the listing and the client; Reset drops those.
void KillMIDI_PC()
{
    if (MidiSettingsFile* file = MidiSettingsFile::Installed())
        file->ReadWrite("W");
    MIDI_IN_PC_DEACTIVATE();
    MIDI_OUT_PC_DEACTIVATE();
    MIDI_KBD_PC_DEACTIVATE();
}

void Reset()
{
    // Inputs go before the output they write to, and the client goes last, after the ports made
    // from it.
    MIDI_PC_INPUT_IN.reset();
    MIDI_PC_INPUT_KBD.reset();
    MIDI_PC_OUTPUT_OUT.reset();
    MIDI_PC_CLIENT.reset();
    system.reset();
    // Assigns in place, so the references to members of state stay valid.
    state = State{};
}

} // namespace MIDI_PC_Module
