/*
 * Formats a slot's number for display, counting programs from 1 although they are passed from 0:
 * bank 1, program 4 gives "B: 005", while bank 4, program 4 gives "5".
 */
#include "model/GeneratorResults.h"
#include "model/EditSession.h"
#include "model/Program.h"

#include <cstdio>

namespace GeneratorResults {

std::string FormatPrg(int bank, int program)
{
    if (bank >= 0 && bank <= 3) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%c: %03d", char('A' + bank), program + 1);
        return buf;
    }
    return std::to_string(program + 1);
}
}
