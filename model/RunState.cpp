#include "model/RunState.h"
#include "base/ModuleState.h"
#include "model/TQ_Program.h"

namespace RunState {
State state;
static const ModuleState::Registrar reg("RunState", [] { state = State{}; });
}
