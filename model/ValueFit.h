#pragma once
#include <cstdint>
#include <string>

// Fitting texts and numbers into the room they have.
namespace ValueFit {
// v clamped to lo..hi; the lower bound is tested first.
int64_t AssertSize(int64_t v, int64_t lo, int64_t hi);
}
