/*
 * Turns a zero-based bank and program into a label: 1 and 4 give "B: 005", a bank outside 0 to 3
 * just "5".
 */
#include "controls/Module_GenSupport.h"
#include "controls/ZeltVirCont.h"

#include <cstdio>

namespace Module_GenSupport {
std::array<std::shared_ptr<ZeltVirCont>, 201> ParV{};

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
