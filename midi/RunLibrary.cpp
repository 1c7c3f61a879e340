#include "midi/RunLibrary.h"
#include "base/ModuleState.h"

namespace RunLibrary {
State state;
static const ModuleState::Registrar reg("RunLibrary", [] { state = State{}; });
}
