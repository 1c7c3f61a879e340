#pragma once
#include "base/Bytes.h"
#include <optional>
#include <string>

namespace WholeFile {
// Every byte of the file at path, read straight into the result (a collection file is tens of
// megabytes, and a growing buffer copied once more costs several times the read itself); a
// file that grew since it was measured is read to its end. Nothing when it cannot be opened
// or read.
std::optional<Bytes> Read(const std::string& path);
}
