#include "app/DataFolderLock.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
struct Folder {
    QTemporaryDir dir;
    std::string Path() const { return dir.path().toStdString() + "/Rerez A4/"; }
    std::string LockFile() const { return Path() + DataFolderLock::FileName; }
    void WriteLock(const std::string& text) const
    {
        QDir().mkpath(QString::fromStdString(Path()));
        QFile f(QString::fromStdString(LockFile()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.data(), qint64(text.size()));
    }
};

// Another process holding the lock of a folder until it is killed.
struct Holder {
    pid_t pid = -1;
    explicit Holder(const std::string& folder)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            // Held until the process is killed.
            auto* lock = new DataFolderLock;
            const char ok = lock->Take(folder) == DataFolderLock::Result::Taken ? 'y' : 'n';
            (void)!write(ready[1], &ok, 1);
            for (;;)
                pause();
        }
        char got = 0;
        close(ready[1]);
        if (read(ready[0], &got, 1) != 1 || got != 'y')
            pid = -1;
        close(ready[0]);
    }
    void Kill()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }
    ~Holder() { Kill(); }
};
}

// A running editor keeps the folder; once it is gone (killed: its lock file stays behind) the
// next start takes the folder over.
TEST(DataFolderLock, ARunningHolderKeepsTheFolderAndADeadOnesLockIsTakenOver)
{
    Folder f;
    DataFolderLock lock;
    Holder other(f.Path());
    ASSERT_GT(other.pid, 0) << "the other process took no lock";
    EXPECT_EQ(lock.Take(f.Path()), DataFolderLock::Result::HeldByAnother);
    EXPECT_EQ(lock.Held(), "");
    other.Kill();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(f.LockFile())));
    EXPECT_EQ(lock.Take(f.Path()), DataFolderLock::Result::Taken);
    EXPECT_EQ(lock.Held(), f.Path());
    // Asked again by the same run: still its own.
    EXPECT_EQ(lock.Take(f.Path()), DataFolderLock::Result::Taken);
    lock.Release();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(f.LockFile())));
}

// Lock files whose holder is gone, whatever they say: a process id that no longer runs, this
// very process's id (ids repeat after a restart), nothing at all (lost in a power cut).
TEST(DataFolderLock, LeftoverLockFilesAreTakenOver)
{
    DataFolderLock lock;
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    const std::string self = std::to_string(getpid());
    const std::string rows[] = {
        "2147483000\nvirir_editor\n" + std::string(host) + "\n",
        self + "\n" + QCoreApplication::applicationFilePath().toStdString() + "\n" + host + "\n",
        "",
    };
    for (const std::string& content : rows) {
        SCOPED_TRACE(content);
        Folder f;
        f.WriteLock(content);
        EXPECT_EQ(lock.Take(f.Path()), DataFolderLock::Result::Taken);
        lock.Release();
    }
}

// An editor that keeps its lock with a QLockFile (the earlier way) and this one see each other
// either way round, and neither takes over the other's lock.
TEST(DataFolderLock, AQLockFileHolderAndThisLockSeeEachOther)
{
    Folder f;
    QDir().mkpath(QString::fromStdString(f.Path()));
    const QString file = QString::fromStdString(f.LockFile());
    DataFolderLock lock;
    {
        QLockFile earlier(file);
        earlier.setStaleLockTime(0);
        ASSERT_TRUE(earlier.tryLock(0));
        EXPECT_EQ(lock.Take(f.Path()), DataFolderLock::Result::HeldByAnother);
    }
    ASSERT_EQ(lock.Take(f.Path()), DataFolderLock::Result::Taken);
    QLockFile earlier(file);
    earlier.setStaleLockTime(0);
    EXPECT_FALSE(earlier.tryLock(0));
    // What an earlier editor does next: its holder is alive, so the file is not its to remove.
    EXPECT_FALSE(earlier.removeStaleLockFile());
    EXPECT_TRUE(QFile::exists(file));
}

// No lock can be made (the folder cannot be): the run goes on, as it does on a read-only disk.
TEST(DataFolderLock, NoRoomForALockIsNoReasonToStop)
{
    QTemporaryDir dir;
    DataFolderLock lock;
    QFile block(dir.filePath("in the way"));
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    EXPECT_EQ(lock.Take(dir.filePath("in the way").toStdString() + "/Rerez A4/"), DataFolderLock::Result::NotPossible);
    EXPECT_EQ(lock.Held(), "");
}
