/*
 * Keeps one process-wide state and registers a callback that assigns it a fresh State.
 */
#include "model/StartValues.h"
#include "base/ModuleState.h"

namespace StartValues {
State state;
static const ModuleState::Registrar reg("StartValues", [] { state = State{}; });
}
