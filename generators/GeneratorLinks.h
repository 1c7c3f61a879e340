#pragma once
#include "generators/GeneratorServices.h"
#include <cstdint>

// The generator engine's one connection to the rest of the editor: the services the
// application connects at start-up (app/view/Wire_Generators), which the start-up's wiring
// check requires. Until then the engine sees no model, no bank memory, no files and no
// menus: nothing is bred, read, written or shown.
namespace GeneratorLinks {
using ParamLimits = GeneratorServices::ParamLimits;

void Connect(GeneratorServices& services);
// Back to unconnected (tests).
void Disconnect();
bool Connected();
// The connected services, or the unconnected stand-in described above.
GeneratorServices& Services();

ParamLimits LimitsOf(int64_t byte);
}
