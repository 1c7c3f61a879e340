/*
 * Defines the shared ModuleNew state and registers a reset to its defaults.
 */
#include "model/ModuleNewState.h"
#include "base/ModuleState.h"

namespace ModuleNew {
State state;
static const ModuleState::Registrar reg("ModuleNew", [] { state = State{}; });
}
