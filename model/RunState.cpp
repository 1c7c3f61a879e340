/*
 * Looks up the State part of the given session and returns it by reference.
 */
#include "model/RunState.h"
#include "model/EditSession.h"

namespace RunState {
State& Of(EditSession& session) { return session.Part<State>(); }
}
