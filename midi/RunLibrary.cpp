/*
 * Reaches the program library's holder through the session's Part, by type.
 */
#include "midi/RunLibrary.h"
#include "model/EditSession.h"

namespace RunLibrary {
State& Of(EditSession& session) { return session.Part<State>(); }
}
