#include "app/DataFolderLock.h"
#include <QDir>
#include <QLockFile>
#include <memory>

namespace DataFolderLock {
namespace {
std::unique_ptr<QLockFile> lock;
std::string heldFolder;
}

Result Take(const std::string& folder)
{
    if (lock && heldFolder == folder)
        return Result::Taken;
    Release();
    const QString dir = QString::fromStdString(folder);
    if (!QDir().mkpath(dir))
        return Result::NotPossible;
    auto file = std::make_unique<QLockFile>(QDir(dir).filePath(QString::fromLatin1(FileName)));
    // Only a lock whose process is gone is stale: a running editor's lock never ages out.
    file->setStaleLockTime(0);
    bool taken = file->tryLock(0);
    // The holder keeps an advisory lock on the file while it runs: when that is free, whatever
    // the file says (a process id reused after a restart, contents lost in a power cut), its
    // holder is gone and the lock is taken over.
    if (!taken && file->error() == QLockFile::LockFailedError && file->removeStaleLockFile())
        taken = file->tryLock(0);
    if (taken) {
        lock = std::move(file);
        heldFolder = folder;
        return Result::Taken;
    }
    return file->error() == QLockFile::LockFailedError ? Result::HeldByAnother : Result::NotPossible;
}

std::string Held() { return lock ? heldFolder : std::string(); }

void Release()
{
    lock.reset();
    heldFolder.clear();
}

std::string AlreadyRunningMessage(const std::string& folder)
{
    return "The editor is already running on these files:\n" + folder
           + "\n\nThis copy closes without changing anything. Use the editor that is open, or quit it first.";
}
}
