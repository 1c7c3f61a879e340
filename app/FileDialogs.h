#pragma once
#include <optional>
#include <string>

struct FileType;

// The platform's open and save dialogs, as the file commands, the library and the Phantom store
// ask for a path: the windows' side implements them and the application is made with them.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // save?, title, filter, suggested name -> the chosen path; nothing when cancelled.
    virtual std::optional<std::string> Choose(bool save, const std::string& title, const FileType* filter,
                                              const std::string& name) = 0;
};
