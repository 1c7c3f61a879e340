#include "midi/ReceivedNrpn.h"
#include "midi/MidiInputTargets.h"
#include "midi/NrpnMap.h"
#include "model/EditSession.h"
#include "model/QuietGuard.h"
#include <string>

namespace ReceivedNrpn {

int64_t GlobalFirst(const EditSession& session)
{
    switch (session.Model()) {
    case 0x29: case 0x27: case 0x25: return 384;
    default: return 0;
    }
}

int64_t GlobalLast(const EditSession& session)
{
    switch (session.Model()) {
    case 0x29: return 414;
    case 0x27: return 410;
    case 0x25: return 406;
    default: return -1;
    }
}

void Apply(EditSession& session, int64_t number, int64_t value)
{
    const int model = session.Model();
    if (model != 0x29 && model != 0x27 && model != 0x25)
        return;
    // A value a program byte cannot hold comes from a broken sender.
    if (value < 0 || value > 255)
        return;
    if (number >= GlobalFirst(session) && number <= GlobalLast(session)) {
        const StartValues::QuietGuard quiet(session);
        if (MidiInputTargets* targets = MidiInputTargets::Installed())
            targets->GlobalParameter(session, number, value);
    } else {
        int64_t index;
        if (number >= 0 && number <= 116) {
            if (!NrpnMap::Pairs(number, model))
                return; // no parameter carries this number
            index = NrpnMap::For(model)[size_t(number)];
        } else if (number > 116 && number <= 255) {
            index = number; // sequencer steps, category: the number is the byte
        } else {
            return; // addresses no byte of the program
        }
        session.ReceiveParameter(index, value);
    }
    session.ShowStatus("Rec. NRPN Index: " + std::to_string(number) + " Val: " + std::to_string(value));
}

} // namespace ReceivedNrpn
