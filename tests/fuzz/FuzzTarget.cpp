/*
 * Holds the target list, created on first use so static registrars can fill it safely.
 */
#include "fuzz/FuzzTarget.h"
#include <cstdio>
#include <cstdlib>

namespace fuzz {

std::vector<Target>& Targets()
{
    static std::vector<Target> all;
    return all;
}

void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz
