#include "support/MidiTestSupport.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "midi/MIDI_IO_Core.h"
#include "midi/MIDI_Module.h"
#include "midi/ClientBackEnd.h"
#include "midi/DeviceBackEnd.h"
#include "midi/Program_Module.h"
#include "midi/PlayState.h"

namespace miditest {

void ResetMidiState()
{
    // Whole module objects back to their start values; a test may call this between
    // cases, after the test main's reset of every module.
    MIDI_Module::state = {};
    PlayState::state = {};
    Program_Module::SeqEdit_Win = false;
    TestSession().SetQuiet(0);
    StartValues::SysexOneBlock = false;
    ClientBackEnd::Reset();
    DeviceBackEnd::Reset();
    MIDI_IO_Core::Reset();
    MIDI_Module::CreateQueue();
    StartValues::UseClientBackEnd = true;
    platform::SetPauseClock(nullptr);
}

LoopbackRig::LoopbackRig() : hub(platform::LoopbackHub::Create()), timeline(std::make_shared<std::vector<Event>>())
{
    ResetMidiState();
    peerOut = hub->AddSource("Peer Out");
    auto tl = timeline;
    peerIn = hub->AddDestination("Peer In", [tl](const Bytes& b) { tl->push_back({b, 0}); });
    platform::SetPauseClock(std::make_shared<RecordingClock>(timeline));
    auto h = hub;
    ClientBackEnd::SetClientFactory([h] { return std::make_unique<platform::LoopbackClient>(h); });
}

LoopbackRig::~LoopbackRig()
{
    ResetMidiState();
    ClientBackEnd::SetClientFactory(nullptr);
}

void LoopbackRig::Start()
{
    if (StartValues::UseClientBackEnd)
        ClientBackEnd::Initialize_Client(TestSession());
    else
        DeviceBackEnd::Initialize_Device(TestSession());
}

void LoopbackRig::Stop()
{
    if (StartValues::UseClientBackEnd) {
        ClientBackEnd::KillClient();
    } else {
        DeviceBackEnd::KillDevice();
        DeviceBackEnd::Reset();
    }
}

void LoopbackRig::Deliver() { hub->DeliverPending(); }

std::vector<Bytes> LoopbackRig::Received() const
{
    std::vector<Bytes> out;
    for (const auto& e : *timeline)
        if (!e.isPause())
            out.push_back(e.bytes);
    return out;
}

std::vector<long long> LoopbackRig::Pauses() const
{
    std::vector<long long> out;
    for (const auto& e : *timeline)
        if (e.isPause())
            out.push_back(e.pauseUs);
    return out;
}

} // namespace miditest
