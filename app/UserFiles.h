#pragma once
#include "base/Bytes.h"
#include <optional>
#include <string>

class EditSession;
class FileDialogs;
struct FileType;

namespace UserFiles {
// Modal open and save dialogs; the chosen path, or nothing when cancelled (or when the dialog failed).
std::optional<std::string> AskOpenPath(FileDialogs& dialogs, const std::string& title, const FileType* filter,
                                       const std::string& name);
std::optional<std::string> AskSavePath(FileDialogs& dialogs, const std::string& title, const FileType* filter,
                                       const std::string& name);
// Asks for a file and writes the bytes to it; false when cancelled or the write failed.
bool SaveBytesAs(FileDialogs& dialogs, EditSession& session, const Bytes& data, const std::string& title, const FileType* filter,
                  const std::string& name);
bool FileSaveAs(FileDialogs& dialogs, EditSession& session, const std::vector<ByteSpan>& pieces, const std::string& title,
                const FileType* filter, const std::string& name);

// A binary file of the session's preference folder (the generator's and the pad's settings):
// its bytes, empty when it is missing or unreadable (the caller starts from its defaults).
MemoryBlock PreferenceFileLoadBin(EditSession& session, const std::string& name);
// Written there, the folder made first; throws FileError when it cannot be.
void PreferenceFileSaveBin(EditSession& session, const std::string& name, const MemoryBlock& block);

// Suggested save name: "/ \ | . , : ;" become blanks, outer white space trimmed.
std::string CleanFileName(const std::string& name);
}
