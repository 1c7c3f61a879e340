#include "midi/DeviceBackEnd.h"
#include "midi/MidiInputTargets.h"
#include "midi/MidiSettingsFile.h"
#include "model/EditSession.h"
#include "base/ModuleState.h"
#include "midi/MIDI_IO_Core.h"
#include "midi/MIDI_Module.h"
#include "midi/ClientBackEnd.h"
#include "midi/PlayState.h"
#include <QTimer>
#include <algorithm>

namespace DeviceBackEnd {

State state;
static const ModuleState::Registrar reg("DeviceBackEnd", [] { Reset(); });

namespace {
std::unique_ptr<platform::MidiClient>& system = state.system;

platform::MidiClient* ensureSystem()
{
    if (!system)
        system = ClientBackEnd::MakeClient();
    return system.get();
}

std::string name(const std::vector<std::string>& list, int k)
{
    return (k >= 0 && size_t(k) < list.size()) ? list[size_t(k)] : std::string();
}

// Listed name of device k (positions 1..64), empty beyond.
std::string listedName(const std::array<std::string, MIDI_Module::PortNameBound + 1>& names, int k)
{
    return (k >= 0 && k + 1 <= MIDI_Module::PortNameBound) ? names[size_t(k + 1)] : std::string();
}
}

platform::MidiClient* Client() { return ensureSystem(); }

// ---- enumeration ----

DeviceNames::DeviceNames(platform::MidiClient& client) : inputs_(client.SourceNames()), outputs_(client.DestinationNames()) {}
std::string DeviceNames::InputDevice(int k) const { return name(inputs_, k); }
std::string DeviceNames::OutputDevice(int k) const { return name(outputs_, k); }

// ---- input devices ----

void DeviceInput::Open(int device, int)
{
    Close();
    deviceName_ = DeviceList ? DeviceList->InputDevice(device) : std::string();
    auto* sys = ensureSystem();
    if (deviceName_.empty() || !sys) {
        lastError_ = 1;
        return;
    }
    port_ = sys->CreateInputPort("inport");
    port_->SetReadHandler([this](const Bytes& p) {
        if (started_)
            received(p);
    });
    lastError_ = port_->ConnectSource(deviceName_) ? 0 : 1;
}

void DeviceInput::Start()
{
    if (port_ && port_->IsConnected()) {
        started_ = true;
        lastError_ = 0;
    } else {
        lastError_ = 1;
    }
}

void DeviceInput::Close()
{
    started_ = false;
    port_.reset();
}

void DeviceInput::Connect(DeviceOutput* output)
{
    thru_ = output;
    thruAlive_ = output ? output->Alive() : std::weak_ptr<bool>();
    lastError_ = output ? 0 : 1;
}

void DeviceInput::received(const Bytes& p)
{
    if (p.empty())
        return;
    if (thru_ && !thruAlive_.expired())
        thru_->SendData(p);
    if (p[0] == 0xF0 || p[0] == 0xF7 || p[0] < 0x80 || p.size() > 3)
        Event_DeviceLongData(0, p);
    else
        Event_DeviceData(0, p[0], p.size() > 1 ? p[1] : 0, p.size() > 2 ? p[2] : 0, 0);
}

void DeviceInput::Event_DeviceData(int, int status, int data1, int data2, int)
{
    MIDI_Module::SysexFilter(session_, Bytes{uint8_t(status & 0xFF), uint8_t(data1 & 0xFF), uint8_t(data2 & 0xFF)});
}

void DeviceInput::Event_DeviceLongData(int, const Bytes& data) { MIDI_Module::SysexFilter(session_, data); }

void DeviceKeyboardInput::Event_DeviceData(int, int status, int data1, int, int)
{
    const bool ownChannel = PlayState::VPiano_Win > 0 && status % 16 == session_.Channel();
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

DeviceOutput::DeviceOutput() : alive_(std::make_shared<bool>(true)) {}
DeviceOutput::~DeviceOutput() = default;

void DeviceOutput::Open(int device)
{
    Close();
    const std::string dev = DeviceList ? DeviceList->OutputDevice(device) : std::string();
    auto* sys = ensureSystem();
    if (dev.empty() || !sys) {
        lastError_ = 1;
        return;
    }
    port_ = sys->CreateOutputPort("outport");
    lastError_ = port_->ConnectDestination(dev) ? 0 : 1;
}

void DeviceOutput::Close() { port_.reset(); }
bool DeviceOutput::IsOpen() const { return port_ && port_->IsConnected(); }

void DeviceOutput::SendData(const Bytes& block)
{
    if (IsOpen() && !block.empty())
        port_->Send(block);
}

void DeviceOutput::SendData(const Bytes& block, size_t size)
{
    SendData(Bytes(block.begin(), block.begin() + std::min(size, block.size())));
}

void DeviceOutput::SendMessage(int status, int data1, int data2)
{
    SendData(Bytes{uint8_t(status & 0xFF), uint8_t(data1 & 0xFF), uint8_t(data2 & 0xFF)});
}

// ---- module ----

void Initialize_Device(EditSession& session)
{
    using namespace MIDI_Module;
    if (MidiSettingsFile* file = MidiSettingsFile::Installed())
        file->ReadWrite("R");
    MIDI_IO_Core::EnsureWindow(session);
    MIDI_IO_Core::WinMIDITimer().start();
    ListDeviceNames();

    MIDI_IN_NUMBER = -1;
    MIDI_OUT_NUMBER = -1;
    MIDI_KBD_NUMBER = -1;
    const int ins = std::min(MIDIPORT_IN_COUNT, PortNameBound);
    const int outs = std::min(MIDIPORT_OUT_COUNT, PortNameBound);
    for (int k = 0; k < ins; ++k) {
        if (!MIDI_IN_STRING.empty() && platform::SameName(MIDI_IN_STRING, MIDIPORT_IN_NAME[size_t(k + 1)]))
            MIDI_IN_NUMBER = k;
        if (!MIDI_KBD_STRING.empty() && platform::SameName(MIDI_KBD_STRING, MIDIPORT_IN_NAME[size_t(k + 1)]))
            MIDI_KBD_NUMBER = k;
    }
    for (int k = 0; k < outs; ++k)
        if (!MIDI_OUT_STRING.empty() && platform::SameName(MIDI_OUT_STRING, MIDIPORT_OUT_NAME[size_t(k + 1)]))
            MIDI_OUT_NUMBER = k;

    if (MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_DEVICE_ACTIVATE();
    if (MIDI_IN_NUMBER >= 0)
        MIDI_IN_DEVICE_ACTIVATE(session);
    if (MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_DEVICE_ACTIVATE(session);
}

void ListDeviceNames()
{
    using namespace MIDI_Module;
    auto* sys = ensureSystem();
    if (!sys)
        return;
    DeviceList = std::make_unique<DeviceNames>(*sys);
    MIDIPORT_IN_COUNT = std::min(DeviceList->NumberOfMidiInputDevices(), PortNameBound);
    for (int k = 0; k < MIDIPORT_IN_COUNT; ++k) {
        const std::string n = DeviceList->InputDevice(k);
        if (!n.empty())
            MIDIPORT_IN_NAME[size_t(k + 1)] = n;
    }
    MIDIPORT_OUT_COUNT = std::min(DeviceList->NumberOfMidiOutputDevices(), PortNameBound);
    for (int k = 0; k < MIDIPORT_OUT_COUNT; ++k) {
        const std::string n = DeviceList->OutputDevice(k);
        if (!n.empty())
            MIDIPORT_OUT_NAME[size_t(k + 1)] = n;
    }
}

bool DeviceList_Changed()
{
    if (!system)
        return false;
    return std::min(system->NumberOfDestinations(), MIDI_Module::PortNameBound) != MIDI_Module::MIDIPORT_OUT_COUNT
        || std::min(system->NumberOfSources(), MIDI_Module::PortNameBound) != MIDI_Module::MIDIPORT_IN_COUNT;
}

void MIDI_OUT_DEVICE_ACTIVATE()
{
    MIDI_OUT_DEVICE_DEACTIVATE();
    const int n = MIDI_Module::MIDI_OUT_NUMBER;
    if (n < 0)
        return;
    DeviceOut = std::make_unique<DeviceOutput>();
    DeviceOut->Open(n);
    if (DeviceOut->Lasterror() == 0)
        MIDI_Module::MIDI_OUT_STRING = listedName(MIDI_Module::MIDIPORT_OUT_NAME, n);
}

void MIDI_IN_DEVICE_ACTIVATE(EditSession& session)
{
    MIDI_IN_DEVICE_DEACTIVATE();
    const int n = MIDI_Module::MIDI_IN_NUMBER;
    if (n < 0)
        return;
    DeviceIn = std::make_unique<DeviceInput>(session);
    DeviceIn->Open(n, 65536);
    if (DeviceIn->Lasterror() != 0)
        return;
    DeviceIn->Start();
    if (DeviceIn->Lasterror() == 0)
        MIDI_Module::MIDI_IN_STRING = listedName(MIDI_Module::MIDIPORT_IN_NAME, n);
}

void MIDI_KBD_DEVICE_ACTIVATE(EditSession& session)
{
    const int n = MIDI_Module::MIDI_KBD_NUMBER;
    if (n < 0 || n == MIDI_Module::MIDI_IN_NUMBER)
        return;
    MIDI_KBD_DEVICE_DEACTIVATE();
    DeviceKbd = std::make_unique<DeviceKeyboardInput>(session);
    DeviceKbd->Open(n, 1024);
    DeviceKbd->Connect(DeviceOut.get());
    if (DeviceKbd->Lasterror() != 0)
        return;
    DeviceKbd->Start();
    if (DeviceKbd->Lasterror() == 0)
        MIDI_Module::MIDI_KBD_STRING = listedName(MIDI_Module::MIDIPORT_IN_NAME, n);
}

void MIDI_OUT_DEVICE_DEACTIVATE()
{
    if (DeviceOut)
        DeviceOut->Close();
}

void MIDI_IN_DEVICE_DEACTIVATE()
{
    if (DeviceIn)
        DeviceIn->Close();
}

void MIDI_KBD_DEVICE_DEACTIVATE()
{
    if (DeviceKbd)
        DeviceKbd->Close();
}

void KillDevice()
{
    if (MidiSettingsFile* file = MidiSettingsFile::Installed())
        file->ReadWrite("W");
    MIDI_IN_DEVICE_DEACTIVATE();
    MIDI_OUT_DEVICE_DEACTIVATE();
    MIDI_KBD_DEVICE_DEACTIVATE();
}

void Reset()
{
    DeviceIn.reset();
    DeviceKbd.reset();
    DeviceOut.reset();
    DeviceList.reset();
    system.reset();
    state = State{};
}

} // namespace DeviceBackEnd
