#pragma once
#include <cstdint>
#include <string>

// Fitting texts and numbers into the room they have.
namespace ValueFit {
// s fitted to exactly n bytes: cut, or padded with blanks.
std::string AssertString(const std::string& s, int64_t n);
// v clamped to lo..hi; the lower bound is tested first.
int64_t AssertSize(int64_t v, int64_t lo, int64_t hi);
}
