/*
 * Fetches the flags kept as a part of the given session.
 */
#include "model/ParameterPathsState.h"
#include "model/EditSession.h"

namespace ParameterPaths {
State& Of(EditSession& session) { return session.Part<State>(); }
}
