#include "midi/OnLineState.h"
#include "midi/MidiHostServices.h"
#include "model/EditSession.h"

namespace OnLineState {
State& Of(EditSession& session) { return session.Part<State>(); }

void OnLineTest(EditSession& session)
{
    Of(session).OnLine = false;
    session.MidiHost().StartOnLineWatch(session);
}
}
