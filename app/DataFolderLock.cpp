#include "app/DataFolderLock.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The lock is the advisory lock (flock) on the file, held while the editor runs; the file's
// text (process id, program, host) is only for people. Editors that kept the lock with a
// QLockFile meet the same advisory lock on the same file, so either sees the other. Unlike a
// QLockFile the file is not synced to disk: the lock lives in the kernel, and a sync costs the
// start-up up to tens of milliseconds on a busy disk before the first window can open.
DataFolderLock::DataFolderLock() = default;
DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::Result DataFolderLock::Take(const std::string& folder)
{
    if (fd_ >= 0 && heldFolder_ == folder)
        return Result::Taken;
    Release();
    const QString dir = QString::fromStdString(folder);
    if (!QDir().mkpath(dir))
        return Result::NotPossible;
    const std::string path = QFile::encodeName(QDir(dir).filePath(QString::fromLatin1(FileName))).toStdString();
    // A holder that quits removes the file while it still holds it: a lock taken on a file that
    // is no longer the one at the path is taken again on the new one.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return Result::NotPossible;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            return held ? Result::HeldByAnother : Result::NotPossible;
        }
        struct stat opened {}, named {};
        if (::fstat(fd, &opened) != 0 || ::stat(path.c_str(), &named) != 0 || opened.st_ino != named.st_ino
            || opened.st_dev != named.st_dev) {
            ::close(fd);
            continue;
        }
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        const std::string text = std::to_string(::getpid()) + "\n"
                                 + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString() + "\n" + host
                                 + "\n";
        if (::ftruncate(fd, 0) != 0 || ::write(fd, text.data(), text.size()) != ssize_t(text.size())) {
            ::unlink(path.c_str());
            ::close(fd);
            return Result::NotPossible;
        }
        fd_ = fd;
        heldPath_ = path;
        heldFolder_ = folder;
        return Result::Taken;
    }
    return Result::NotPossible;
}

std::string DataFolderLock::Held() const { return fd_ >= 0 ? heldFolder_ : std::string(); }

void DataFolderLock::Release()
{
    if (fd_ >= 0) {
        // Removed before the lock goes, so that no one takes the lock on a file about to vanish.
        ::unlink(heldPath_.c_str());
        ::close(fd_);
        fd_ = -1;
    }
    heldPath_.clear();
    heldFolder_.clear();
}

std::string DataFolderLock::AlreadyRunningMessage(const std::string& folder)
{
    return "The editor is already running on these files:\n" + folder
           + "\n\nThis copy closes without changing anything. Use the editor that is open, or quit it first.";
}
