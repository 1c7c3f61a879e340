#include "midi/OnLineState.h"
#include "base/ModuleState.h"
#include "midi/MidiHostServices.h"

namespace OnLineState {
State state;
static const ModuleState::Registrar reg("OnLineState", [] { state = State{}; });

void OnLine_test()
{
    ON_LINE = false;
    MidiHostServices::Required().StartOnLineWatch();
}
}
