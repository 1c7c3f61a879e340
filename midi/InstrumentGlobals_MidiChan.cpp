#include "midi/InstrumentGlobals.h"
#include "model/EditSession.h"
#include "model/NrpnMessage.h"
#include "midi/PlayState.h"

namespace InstrumentGlobals {

void SetMidiChan(EditSession& session, int channel)
{
    if (channel < 0 || channel > 16)
        return;
    const int before = session.Channel() & 0x0F;
    session.SetChannel(channel == 0 ? 0 : channel - 1);
    // Global parameter 386 on the channel the instrument listens to now...
    Nrpn::Send(session.Out(), before, 386, channel);
    // ...and the value once more on every channel, whichever one it listens to.
    for (int ch = 0; ch < 16; ++ch)
        Nrpn::SendValue(session.Out(), ch, channel);
}

}
