#include "midi/PlayState.h"
#include "model/EditSession.h"
#include "model/InstrumentOut.h"

namespace PlayState {

void SetSilence(InstrumentOut& out)
{
    // Every channel, not only the EditSession's channel: whatever sounds anywhere stops.
    for (int channel = 0; channel <= 15; ++channel)
        out.SendCC(0xB0 + channel, 123, 0);
}
}
