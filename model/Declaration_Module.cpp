/*
 * Holds the module's shared state and registers a function that replaces it with a fresh one.
 */
#include "model/Declaration_Module.h"
#include "base/ModuleState.h"
#include "model/TQ_Program.h"

namespace Declaration_Module {
State state;
static const ModuleState::Registrar reg("Declaration_Module", [] { state = State{}; });
}
