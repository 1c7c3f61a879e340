/*
 * Starts the on-line watch through the installed host, if there is one, after dropping the flag to
 * false.
 */
#include "midi/on_line_module.h"
#include "base/ModuleState.h"
#include "midi/MidiHostServices.h"

namespace on_line_module {
State state;
static const ModuleState::Registrar reg("on_line_module", [] { state = State{}; });

void OnLine_test()
{
    ON_LINE = false;
    if (MidiHostServices* host = MidiHostServices::Installed())
        host->StartOnLineWatch();
}
}
