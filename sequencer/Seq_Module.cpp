/*
 * Holds the module's state and registers a function that renews it.
 */
#include "sequencer/Seq_Module.h"
#include "base/ModuleState.h"

namespace Seq_Module {
State state;
static const ModuleState::Registrar reg("Seq_Module", [] { state = State{}; });
}
