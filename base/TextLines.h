#pragma once
#include "base/Bytes.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Helpers for the line-addressed settings files.
namespace TextLines {
// Lines of a text file as bytes; LF, CR LF and CR all end a line. A last line without
// an end still counts; an empty file is one empty line, as a line reader sees it.
std::vector<std::string> Split(const Bytes& data);
// The number at the start of a line (leading blanks skipped), fraction cut toward zero;
// 0 when the line does not start with one. Clamped to the 64-bit range.
int64_t Val(const std::string& line);
// Whole file at a path; nothing when it cannot be opened (missing included).
std::optional<Bytes> ReadFile(const std::string& path);
}
