/*
 * Limits a number to a range that includes both ends.
 */
#include "model/ValueFit.h"

namespace ValueFit {
int64_t AssertSize(int64_t v, int64_t lo, int64_t hi)
{
    // If lo is above hi, this test wins: 4 in 5..3 gives 5.
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return v;
}
}
