/*
 * Compares lengths first, then lower-cased bytes.
 */
#include "base/TextCase.h"
#include <cctype>

namespace TextCase {

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    // tolower is undefined for negative values, hence the unsigned casts.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace TextCase
