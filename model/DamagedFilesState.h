#pragma once
#include <string>
#include <vector>

namespace DamagedFiles {
// The session's part, as session.Damaged().
struct State {
    std::vector<std::string> Noted; // paths, in the order they were found
    std::vector<std::string> Kept;  // beside each: what its reader kept of it ("" when nothing to say)
};
}
