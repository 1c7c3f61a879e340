#pragma once
#include <string>
#include <vector>

namespace QuitAndSave {
// The session's part, as session.QuitSave().
struct State {
    // The user has confirmed the exit; later close requests pass at once.
    bool ExitConfirmed = false;
    // Files that failed to save since the list was last taken, with why; the quit sequence
    // reports them.
    struct Failure {
        std::string Path;
        std::string Reason; // as the system gave it ("No space left on device"), or empty
    };
    std::vector<Failure> SaveFailures;
    // The user quit without the files that could not be saved: the process ends with a failure.
    bool QuitUnsaved = false;
};
}
