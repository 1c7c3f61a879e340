#pragma once
#include <string>

namespace TextCase {
// Case-insensitive ASCII comparison (settings words, port names).
bool EqualsNoCase(const std::string& a, const std::string& b);
}
