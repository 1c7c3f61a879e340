/*
 * Keeps the module's resettable state and formats zero-based program numbers for display, counted
 * from 1.
 */
#include "model/Module_GenSupport.h"
#include "base/ModuleState.h"
#include "model/TQ_Program.h"

#include <cstdio>

namespace Module_GenSupport {
State genState;
static const ModuleState::Registrar reg("Module_GenSupport", [] { genState = State{}; });

std::string FormatPrg(int bank, int program)
{
    // Banks 0..3 become letters: bank 1, program 4 gives "B: 005", while bank 4 gives just "5".
    if (bank >= 0 && bank <= 3) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%c: %03d", char('A' + bank), program + 1);
        return buf;
    }
    return std::to_string(program + 1);
}
}
