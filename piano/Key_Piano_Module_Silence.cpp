#include "midi/MIDI_Module.h"
#include "midi/Key_Piano_Module.h"

namespace Key_Piano_Module {
void Set_Silence()
{
    // Every channel, not only MIDI_CH: whatever sounds anywhere stops.
    for (int channel = 0; channel <= 15; ++channel)
        MIDI_Module::Send_CC(0xB0 + channel, 123, 0);
}
}
