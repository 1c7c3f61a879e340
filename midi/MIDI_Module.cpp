#include "midi/MIDI_Module.h"
#include "base/ModuleState.h"
#include "midi/MIDI_IO_Core.h"
#include "midi/ZOR_MIDI_Module.h"

namespace MIDI_Module {
State state;
static const ModuleState::Registrar reg("MIDI_Module", [] { state = State{}; });

std::function<void()> ShowSetupHook;
std::function<void()> SetOffLineHook;
std::function<void(int)> PianoNoteOnHook;
std::function<void(int)> PianoNoteOffHook;
std::function<void(int)> SeqEditChangeByKeyHook;

void CreateQueue()
{
    if (!PRMC)
        PRMC = std::make_unique<ColClass>();
}

void Show_MIDI_Setup()
{
    if (ShowSetupHook)
        ShowSetupHook();
}

void Seq_Start_Stop(int) {}

} // namespace MIDI_Module
