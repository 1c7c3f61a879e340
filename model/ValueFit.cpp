#include "model/ValueFit.h"

namespace ValueFit {
std::string AssertString(const std::string& s, int64_t n)
{
    if (n <= 0)
        return {};
    const size_t len = size_t(n);
    if (s.size() > len)
        return s.substr(0, len);
    return s + std::string(len - s.size(), ' ');
}

int64_t AssertSize(int64_t v, int64_t lo, int64_t hi)
{
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return v;
}
}
