#include "app/view/Wire_Globals.h"
#include "edit/ModPop.h"
#include "midi/PGlobals_Module.h"
#include "edit/view/GlbModel.h"
#include "midi/MIDI_IO_Core.h"

void Wire_Globals()
{
    MIDI_IO_Core::GlobalParamHook = [](int64_t number, int64_t value) { PGlobals_Module::MAIN_ParameterMap(number, value); };
}
