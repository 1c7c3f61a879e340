#include "model/ParameterPathsState.h"
#include "base/ModuleState.h"

namespace ParameterPaths {
State state;
static const ModuleState::Registrar reg("ParameterPaths", [] { state = State{}; });
}
