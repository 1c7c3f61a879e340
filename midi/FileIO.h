#pragma once
#include "base/Bytes.h"
#include <string>

class EditSession;

// Reading and replacing whole files at full paths.
namespace FileIO {

// Whole file at a full path; "" when it is missing or empty. Throws FileError when it cannot be read.
Bytes ReadFileBytes(const std::string& path);
// Replaces the file at a full path (temporary file in the same folder, then rename). Throws FileError.
bool SaveSettings(EditSession& session, const std::string& path, const Bytes& data);
}
