#include "sequencer/SeqShared.h"
#include "base/ModuleState.h"

namespace SeqShared {
State state;
static const ModuleState::Registrar reg("SeqShared", [] { state = State{}; });
}
