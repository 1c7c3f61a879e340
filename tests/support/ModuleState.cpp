#include "support/ModuleState.h"
#include <cstring>
#include <utility>
#include <vector>

namespace ModuleState {
namespace {
// Function-local so registrars in other units can run before or after this one is initialised.
std::vector<std::pair<const char*, ResetFn>>& Registry()
{
    static std::vector<std::pair<const char*, ResetFn>> r;
    return r;
}
}

void Register(const char* name, ResetFn reset)
{
    for (auto& [n, f] : Registry()) {
        if (std::strcmp(n, name) == 0) {
            f = reset;
            return;
        }
    }
    Registry().emplace_back(name, reset);
}

void ResetAll()
{
    for (auto& [n, f] : Registry())
        if (f)
            f();
}

int Count() { return int(Registry().size()); }
}
