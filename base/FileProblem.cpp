#include "base/FileProblem.h"
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace FileProblem {

std::string FileInPlaceOfFolder(const std::string& folder)
{
    std::string path = folder.starts_with('/') ? "/" : "";
    size_t at = 0;
    while (at <= folder.size()) {
        size_t end = folder.find('/', at);
        if (end == std::string::npos)
            end = folder.size();
        const std::string part = folder.substr(at, end - at);
        at = end + 1;
        if (part.empty() || part == ".")
            continue;
        path += (path.empty() || path.ends_with('/') ? "" : "/") + part;
        struct stat info {};
        // A link to a folder is a folder; a dangling one stands in the way as a file does.
        if (::stat(path.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return path + " is a file, not a folder";
        } else if (::lstat(path.c_str(), &info) == 0) {
            return path + " is a file, not a folder";
        } else {
            return {}; // missing (or hidden from us): nothing further stands in the way
        }
    }
    return {};
}

std::string Reason(const std::string& path, int error)
{
    if (error == ENOTDIR) {
        const size_t slash = path.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
        if (std::string inPlace = FileInPlaceOfFolder(folder); !inPlace.empty())
            return inPlace;
    }
    return std::strerror(error);
}
}
