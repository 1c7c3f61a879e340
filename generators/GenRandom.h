#pragma once
#include <cstdint>
#include <memory>

// The random source of breeding: draw(lo, hi) gives an integer from lo to hi, both included.
// Breeding makes one per run; tests put in their own to count draws and fix outcomes.
class GenRandom {
public:
    virtual ~GenRandom() = default;
    virtual int64_t Draw(int64_t lo, int64_t hi) = 0;

    // A generator seeded by the platform; with hi below lo it gives lo.
    static std::unique_ptr<GenRandom> Platform();
};
