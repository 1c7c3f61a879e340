#pragma once
#include "model/QuitAndSaveState.h"
#include "model/DamagedFilesState.h"
#include "base/Bytes.h"
#include <functional>
#include <string>
#include <vector>

namespace QuitAndSave {
// The session's part, State, is in model/QuitAndSaveState.h.
// Replaces the file at a full path with the bytes (temporary file, then rename); a damaged file
// of this run (damaged) is kept aside first, a failure is noted in saves. Throws FileError.
bool SaveFile(DamagedFiles::State& damaged, State& saves, const std::string& path, const Bytes& data);
// The same with the file's bytes given as pieces, written one after another.
bool SaveFile(DamagedFiles::State& damaged, State& saves, const std::string& path, const std::vector<ByteSpan>& pieces);
// Removes the temporaries a save killed before its rename left in a folder: regular files
// named exactly like one of the names followed by a dot and six letters. Nothing else.
void RemoveSaveLeftovers(const std::string& folder, const std::vector<std::string>& names);
// Native path of a chosen file item (paths are plain strings here).
std::string GetFolderPath(const std::string& item);

// A file that failed to save, once (a later reason fills an empty one); the failures noted
// since the last take.
void NoteSaveFailure(State& saves, const std::string& path, const std::string& reason = {});
std::vector<State::Failure> TakeSaveFailures(State& saves);
}
