#pragma once
#include "base/Bytes.h"
#include <functional>
#include <string>
#include <vector>

class EditSession;

namespace QuitAndSave {
struct State {
    // The user has confirmed the exit; later close requests pass at once.
    bool ExitConfirmed = false;
};
// The session's part.
State& Of(EditSession& session);
// Replaces the file at a full path with the bytes (temporary file, then rename). Throws FileError.
bool SaveFile(const std::string& path, const Bytes& data);
// The same with the file's bytes given as pieces, written one after another.
bool SaveFile(const std::string& path, const std::vector<ByteSpan>& pieces);
// Removes the temporaries a save killed before its rename left in a folder: regular files
// named exactly like one of the names followed by a dot and six letters. Nothing else.
void RemoveSaveLeftovers(const std::string& folder, const std::vector<std::string>& names);
// Native path of a chosen file item (paths are plain strings here).
std::string GetFolderPath(const std::string& item);

// Files that failed to save since the list was last cleared; the quit sequence reports them.
void NoteSaveFailure(const std::string& path);
std::vector<std::string> TakeSaveFailures();
}
