#pragma once
#include <string>

// Why a file or a folder could not be made or written, in the words the user reads.
namespace FileProblem {
// A file (or anything but a folder) standing where a folder on the way to folder should be:
// "<its path> is a file, not a folder"; empty when there is none.
std::string FileInPlaceOfFolder(const std::string& folder);
// Why writing the file at path failed with the system's error number: a file in place of one
// of its folders as above, else the system's own words ("No space left on device").
std::string Reason(const std::string& path, int error);
}
