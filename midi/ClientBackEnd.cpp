#include "midi/ClientBackEnd.h"
#include "midi/MessageBoxes.h"
#include "midi/MidiSettingsFile.h"
#include "base/ModuleState.h"
#include "midi/InstrumentInputPort.h"
#include "midi/MIDI_Module.h"
#include "platform/RtMidiClient.h"
#include <algorithm>

namespace ClientBackEnd {

State::State() = default;
State::~State() = default;
State& State::operator=(State&&) = default;
State state;
static const ModuleState::Registrar reg("ClientBackEnd", [] { Reset(); });


namespace {

ClientFactory& factory()
{
    static ClientFactory f = [] { return std::make_unique<platform::RtMidiClient>(); };
    return f;
}

int listed(int count) { return std::min(count, MIDI_Module::PortNameBound); }

// Entry k of a listing, empty when k is not in it.
std::string entry(const std::vector<std::string>& list, int k)
{
    return (k >= 0 && static_cast<size_t>(k) < list.size()) ? list[size_t(k)] : std::string();
}

} // namespace

void SetClientFactory(ClientFactory f)
{
    factory() = f ? std::move(f) : ClientFactory([] { return std::make_unique<platform::RtMidiClient>(); });
}

std::unique_ptr<platform::MidiClient> MakeClient() { return factory()(); }

void Initialize_Client(EditSession& session)
{
    using namespace MIDI_Module;
    if (MidiSettingsFile* file = MidiSettingsFile::Installed())
        file->ReadWrite("R");
    client = factory()();
    if (!client || !client->IsValid()) {
        MessageBoxes::MsgBox(NoClientMessage);
    }
    if (client) {
        outport = client->CreateOutputPort("outport");
        ClientPortIn = std::make_unique<InstrumentInputPort>(session, client->CreateInputPort("inport"));
        ClientPortKbd = std::make_unique<KeyboardInputPort>(session, client->CreateInputPort("inport"));
    }
    GetClientDeviceNames();

    MIDI_IN_NUMBER = -1;
    MIDI_OUT_NUMBER = -1;
    MIDI_KBD_NUMBER = -1;
    // Saved names; among equal listed names the last one wins.
    for (int k = 0; k < listed(MIDIPORT_IN_COUNT); ++k) {
        if (!MIDI_IN_STRING.empty() && platform::SameName(MIDI_IN_STRING, MIDIPORT_IN_NAME[size_t(k + 1)]))
            MIDI_IN_NUMBER = k;
        if (!MIDI_KBD_STRING.empty() && platform::SameName(MIDI_KBD_STRING, MIDIPORT_IN_NAME[size_t(k + 1)]))
            MIDI_KBD_NUMBER = k;
    }
    for (int k = 0; k < listed(MIDIPORT_OUT_COUNT); ++k)
        if (!MIDI_OUT_STRING.empty() && platform::SameName(MIDI_OUT_STRING, MIDIPORT_OUT_NAME[size_t(k + 1)]))
            MIDI_OUT_NUMBER = k;

    if (MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_CLIENT_ACTIVATE();
    if (MIDI_IN_NUMBER >= 0)
        MIDI_IN_CLIENT_ACTIVATE();
    if (MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_CLIENT_ACTIVATE();
}

std::string SystemName() { return client && client->IsValid() ? client->SystemName() : std::string(); }

void GetClientDeviceNames()
{
    MSBSetupDestinations();
    MSBSetupSources();
}

void MSBSetupDestinations()
{
    realDestinations = client ? client->DestinationNames() : std::vector<std::string>{};
    MIDI_Module::MIDIPORT_OUT_COUNT = listed(static_cast<int>(realDestinations.size()));
    for (int k = 0; k < MIDI_Module::MIDIPORT_OUT_COUNT; ++k)
        MIDI_Module::MIDIPORT_OUT_NAME[size_t(k + 1)] = realDestinations[size_t(k)];
}

void MSBSetupSources()
{
    realSources = client ? client->SourceNames() : std::vector<std::string>{};
    MIDI_Module::MIDIPORT_IN_COUNT = listed(static_cast<int>(realSources.size()));
    for (int k = 0; k < MIDI_Module::MIDIPORT_IN_COUNT; ++k)
        MIDI_Module::MIDIPORT_IN_NAME[size_t(k + 1)] = realSources[size_t(k)];
}

bool DeviceList_Changed()
{
    if (!client)
        return false;
    return listed(client->NumberOfDestinations()) != MIDI_Module::MIDIPORT_OUT_COUNT
        || listed(client->NumberOfSources()) != MIDI_Module::MIDIPORT_IN_COUNT;
}

void MIDI_OUT_CLIENT_ACTIVATE()
{
    MIDI_OUT_CLIENT_DEACTIVATE();
    const int n = MIDI_Module::MIDI_OUT_NUMBER;
    if (n < 0) {
        currentDest.clear();
        MIDI_Module::MIDI_OUT_STRING.clear();
        return;
    }
    currentDest = entry(realDestinations, n);
    if (currentDest.empty())
        return;
    if (outport)
        outport->ConnectDestination(currentDest);
    MIDI_Module::MIDI_OUT_STRING = currentDest;
}

void MIDI_IN_CLIENT_ACTIVATE()
{
    MIDI_IN_CLIENT_DEACTIVATE();
    const int n = MIDI_Module::MIDI_IN_NUMBER;
    if (n < 0) {
        currentSource.clear();
        MIDI_Module::MIDI_IN_STRING.clear();
        return;
    }
    currentSource = entry(realSources, n);
    if (currentSource.empty())
        return;
    if (ClientPortIn)
        ClientPortIn->Port().ConnectSource(currentSource);
    MIDI_Module::MIDI_IN_STRING = currentSource;
}

void MIDI_KBD_CLIENT_ACTIVATE()
{
    MIDI_KBD_CLIENT_DEACTIVATE();
    const int n = MIDI_Module::MIDI_KBD_NUMBER;
    if (n < 0) {
        currentSourceKBD.clear();
        MIDI_Module::MIDI_KBD_STRING.clear();
        return;
    }
    currentSourceKBD = entry(realSources, n);
    if (currentSourceKBD.empty())
        return;
    if (ClientPortKbd)
        ClientPortKbd->Port().ConnectSource(currentSourceKBD);
    MIDI_Module::MIDI_KBD_STRING = currentSourceKBD;
}

void MIDI_OUT_CLIENT_DEACTIVATE()
{
    if (outport)
        outport->DisconnectDestination();
}

void MIDI_IN_CLIENT_DEACTIVATE()
{
    if (ClientPortIn)
        ClientPortIn->Port().DisconnectSource();
}

void MIDI_KBD_CLIENT_DEACTIVATE()
{
    if (ClientPortKbd)
        ClientPortKbd->Port().DisconnectSource();
}

void MSBMIDIActionOutSYX(const Bytes& bytes)
{
    if (outport)
        outport->Send(bytes);
}

void MSBMIDIActionOutCC(int status, int data1, int data2)
{
    if (outport)
        outport->Send(Bytes{static_cast<uint8_t>(status & 0xFF), static_cast<uint8_t>(data1 & 0xFF), static_cast<uint8_t>(data2 & 0xFF)});
}

void KillClient()
{
    if (MidiSettingsFile* file = MidiSettingsFile::Installed())
        file->ReadWrite("W");
    MIDI_OUT_CLIENT_DEACTIVATE();
    MIDI_IN_CLIENT_DEACTIVATE();
    MIDI_KBD_CLIENT_DEACTIVATE();
    Reset();
}

void Reset()
{
    // The ports go before the client that made them.
    outport.reset();
    ClientPortIn.reset();
    ClientPortKbd.reset();
    if (client)
        client->Close();
    client.reset();
    state = State{};
}

} // namespace ClientBackEnd
