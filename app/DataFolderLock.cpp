#include "app/DataFolderLock.h"
#include <QDir>
#include <QLockFile>
#include <memory>

DataFolderLock::DataFolderLock() = default;
DataFolderLock::~DataFolderLock() = default;

DataFolderLock::Result DataFolderLock::Take(const std::string& folder)
{
    if (lock_ && heldFolder_ == folder)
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
        lock_ = std::move(file);
        heldFolder_ = folder;
        return Result::Taken;
    }
    return file->error() == QLockFile::LockFailedError ? Result::HeldByAnother : Result::NotPossible;
}

std::string DataFolderLock::Held() const { return lock_ ? heldFolder_ : std::string(); }

void DataFolderLock::Release()
{
    lock_.reset();
    heldFolder_.clear();
}

std::string DataFolderLock::AlreadyRunningMessage(const std::string& folder)
{
    return "The editor is already running on these files:\n" + folder
           + "\n\nThis copy closes without changing anything. Use the editor that is open, or quit it first.";
}
