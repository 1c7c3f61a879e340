/*
 * Keeps the drag state and registers a function resetting it to defaults.
 */
#include "controls/GridDrag.h"
#include "base/ModuleState.h"

namespace GridDrag {
State state;
static const ModuleState::Registrar reg("GridDrag", [] { state = State{}; });
}
