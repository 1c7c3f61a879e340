#pragma once
#include <string>

// One editor at a time on the user's files. Two editors on one folder would each write their
// own state at quit, and the last to quit would silently undo the other's work. The lock is a
// file in the per-model folder, held for the whole run and removed when the process ends; the
// lock of a process that is gone (killed, crashed) is taken over.
namespace DataFolderLock {

enum class Result {
    Taken,         // this run holds the lock
    HeldByAnother, // a running editor holds it: this one must not go on
    NotPossible,   // no lock file can be made there (read-only folder, no room): the run goes on
};

// Takes the lock of the folder (made when missing). A folder already held by this run stays
// held; taking another releases the first.
Result Take(const std::string& folder);
// The folder whose lock this run holds; empty when none.
std::string Held();
void Release();

// The lock file's name inside the folder.
inline constexpr const char* FileName = "editor.lock";

// The one message a second start shows before it ends.
std::string AlreadyRunningMessage(const std::string& folder);
}
