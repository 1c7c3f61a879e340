/*
 * Holds the shared declarations state and registers a function that renews it.
 */
#include "model/Declarations.h"
#include "base/ModuleState.h"

namespace Declarations {
State state;
static const ModuleState::Registrar reg("Declarations", [] { state = State{}; });
}
