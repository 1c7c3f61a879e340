/*
 * Defines the shared generator results and registers a function that empties them.
 */
#include "generators/Module_GenSupport.h"
#include "base/ModuleState.h"
#include "model/TQ_Program.h"

namespace Module_GenSupport {
State genState;
static const ModuleState::Registrar reg("Module_GenSupport.generators", [] { genState = State{}; });
}
