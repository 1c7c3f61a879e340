#pragma once
#include <string>

// One editor at a time on the user's files. Two editors on one folder would each write their
// own state at quit, and the last to quit would silently undo the other's work. The lock is a
// file in the per-model folder, held for the whole run (the application holds the one
// lock) and removed when its holder goes; the lock of a process that is gone
// (killed, crashed) is taken over.
class DataFolderLock {
public:
    enum class Result {
        Taken,         // this run holds the lock
        HeldByAnother, // a running editor holds it: this one must not go on
        NotPossible,   // no lock file can be made there (read-only folder, no room): the run goes on
    };

    DataFolderLock();
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of the folder (made when missing). A folder already held by this holder
    // stays held; taking another releases the first.
    Result Take(const std::string& folder);
    // The folder whose lock this holder holds; empty when none.
    std::string Held() const;
    void Release();

    // The lock file's name inside the folder.
    static constexpr const char* FileName = "editor.lock";

    // The one message a second start shows before it ends.
    static std::string AlreadyRunningMessage(const std::string& folder);

private:
    int fd_ = -1; // the open lock file, holding its advisory lock
    std::string heldPath_;
    std::string heldFolder_;
};
