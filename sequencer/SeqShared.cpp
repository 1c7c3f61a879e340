/*
 * Fetches the sequencer functions' shared state as a part of the given session.
 */
#include "sequencer/SeqShared.h"
#include "model/EditSession.h"

namespace SeqShared {
State& Of(EditSession& session) { return session.Part<State>(); }
}
