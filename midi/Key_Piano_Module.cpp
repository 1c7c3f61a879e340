/*
 * Holds the module's state and registers the action that renews it.
 */
#include "midi/Key_Piano_Module.h"
#include "base/ModuleState.h"

namespace Key_Piano_Module {
State state;
static const ModuleState::Registrar reg("Key_Piano_Module", [] { state = State{}; });
}
