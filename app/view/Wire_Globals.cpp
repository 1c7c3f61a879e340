#include "app/view/Wire_Globals.h"
#include "edit/ModPop.h"
#include "midi/PGlobals_Module.h"
#include "edit/view/GlbX4.h"
#include "midi/MIDI_IO_Core.h"

void Wire_Globals()
{
    // The tool bar's GLOBALS button and the Global Settings menu item; only the x4's window
    // is built.
    ModPop::Hooks().ShowGlobal = [](int model) {
        if (model == 0x29)
            GlbX4::ShowMe();
    };
    MIDI_IO_Core::GlobalParamHook = [](int64_t number, int64_t value) { PGlobals_Module::MAIN_ParameterMapX4(number, value); };
}
