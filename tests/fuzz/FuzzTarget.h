#pragma once
#include "base/Bytes.h"
#include <cstddef>
#include <cstdint>
#include <vector>

// One fuzz target per reader of outside bytes. A target is a file in tests/fuzz/targets/
// that ends with ZOR_FUZZ_TARGET(name, run, seeds); it gets a libFuzzer program of its own
// (fuzz_<name>, built with -DZOR_FUZZ=ON) and a replay test in test_fuzz that runs its
// seeds, tests/fuzz/corpus/<name>/ and tests/fuzz/crashes/<name>/ through run.
namespace fuzz {

struct Target {
    const char* name;
    // Feeds one input to the reader; aborts (or trips a sanitizer) on a fault.
    void (*run)(const uint8_t* data, size_t size);
    // Inputs made by the project's own writers.
    std::vector<Bytes> (*seeds)();
};

std::vector<Target>& Targets();

struct Registrar {
    explicit Registrar(const Target& t) { Targets().push_back(t); }
};

// A fault the sanitizers cannot see (a broken round trip, an oversized message): print and abort.
[[noreturn]] void Fail(const char* what);
inline void Check(bool ok, const char* what)
{
    if (!ok)
        Fail(what);
}

} // namespace fuzz

#define ZOR_FUZZ_TARGET(name, run, seeds) \
    static const fuzz::Registrar zor_fuzz_target_##name(fuzz::Target{#name, run, seeds});
