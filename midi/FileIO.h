#pragma once
#include "base/Bytes.h"
#include "model/DamagedFilesState.h"
#include "model/QuitAndSaveState.h"
#include <string>

// Reading and replacing whole files at full paths.
namespace FileIO {

// Whole file at a full path; "" when it is missing or empty. Throws FileError when it cannot be read.
Bytes ReadFileBytes(const std::string& path);
// Replaces the file at a full path (temporary file in the same folder, then rename), as
// QuitAndSave::SaveFile does. Throws FileError.
bool SaveSettings(DamagedFiles::State& damaged, QuitAndSave::State& saves, const std::string& path, const Bytes& data);
}
