#include "midi/InstrumentGlobals.h"
#include "model/EditSession.h"
#include "model/ParameterPathsState.h"

namespace InstrumentGlobals {
void MainDump(EditSession& session, const Bytes& message)
{
    const int model = session.Model();
    // The count follows the editor's model; a dump of another model has another layout.
    const size_t count = size_t(session.Instrument().GlobalDumpBytes());
    if (message.size() < 4 + count + 1 || message[2] != model)
        return;
    // Every value byte is a data byte: a status byte (the F7 of a cut dump) is no value.
    for (size_t i = 4; i < 4 + count; ++i)
        if (message[i] & 0x80)
            return;
    for (size_t k = 0; k < count / 2; ++k)
        session.MainPar()[k] = message[4 + 2 * k] + 16 * int64_t(message[5 + 2 * k]);
    if (const GlobalRoutines* v = session.Instrument().Globals())
        v->ShowGlobals(session);
}
}
