#include "midi/InstrumentGlobals.h"
#include "model/EditSession.h"
#include "midi/MIDI_Module.h"
#include "midi/PlayState.h"

namespace InstrumentGlobals {

void SetMidiChan(EditSession& session, int channel)
{
    if (channel < 0 || channel > 16)
        return;
    const int before = session.Channel() & 0x0F;
    session.SetChannel(channel == 0 ? 0 : channel - 1);
    // Global parameter 386 on the channel the instrument listens to now...
    const int st = 0xB0 + before;
    MIDI_Module::Send_CC(st, 99, 3);
    MIDI_Module::Send_CC(st, 98, 2);
    MIDI_Module::Send_CC(st, 6, 0);
    MIDI_Module::Send_CC(st, 38, channel);
    // ...and the value once more on every channel, whichever one it listens to.
    for (int ch = 0; ch < 16; ++ch) {
        MIDI_Module::Send_CC(0xB0 + ch, 6, 0);
        MIDI_Module::Send_CC(0xB0 + ch, 38, channel);
    }
}

}
