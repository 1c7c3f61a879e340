#include "midi/ReceivedNrpn.h"
#include "midi/MidiInputTargets.h"
#include "model/EditSession.h"
#include "model/QuietGuard.h"
#include <string>

namespace ReceivedNrpn {

int64_t GlobalFirst(const EditSession& session) { return session.Instrument().GlobalNrpnFirst(); }

int64_t GlobalLast(const EditSession& session) { return session.Instrument().GlobalNrpnLast(); }

void Apply(EditSession& session, int64_t number, int64_t value)
{
    const InstrumentModel& model = session.Instrument();
    if (!model.Profile().Known())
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
            if (!model.PairsNrpn(number))
                return; // no parameter carries this number
            index = model.Nrpns()[size_t(number)];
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
