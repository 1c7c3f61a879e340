#include "support/MidiTestSupport.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/Declarations.h"
#include "midi/MIDI_IO_Core.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/Program_Module.h"
#include "midi/Key_Piano_Module.h"

namespace miditest {

void ResetMidiState()
{
    // Whole module objects back to their start values; a test may call this between
    // cases, after the test main's reset of every module.
    MIDI_Module::state = {};
    Key_Piano_Module::state = {};
    Program_Module::SeqEdit_Win = false;
    TestSession().SetQuiet(0);
    Declarations::XP_ON = false;
    MIDI_OSX_Module::Reset();
    MIDI_PC_Module::Reset();
    MIDI_IO_Core::Reset();
    MIDI_Module::CreateQueue();
    Declarations::MACX = true;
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
    MIDI_OSX_Module::SetClientFactory([h] { return std::make_unique<platform::LoopbackClient>(h); });
}

LoopbackRig::~LoopbackRig()
{
    ResetMidiState();
    MIDI_OSX_Module::SetClientFactory(nullptr);
}

void LoopbackRig::Start()
{
    if (Declarations::MACX)
        MIDI_OSX_Module::Initialize_MIDI_OSX(TestSession());
    else
        MIDI_PC_Module::Initialize_MIDI_PC(TestSession());
}

void LoopbackRig::Stop()
{
    if (Declarations::MACX) {
        MIDI_OSX_Module::KillMIDI_OSX();
    } else {
        MIDI_PC_Module::KillMIDI_PC();
        MIDI_PC_Module::Reset();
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
