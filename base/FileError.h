#pragma once
#include <stdexcept>
#include <string>

// A file that could not be read or written; carries the path for the message to the user.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& what)
        : std::runtime_error(what + ": " + path), Path(path) {}
    std::string Path;
};
