#include "model/QuitAndSave.h"
#include "base/FileError.h"
#include "support/TestSession.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
std::string ReadAll(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

void WriteAll(const std::string& path, const std::string& text)
{
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(text.data(), qint64(text.size())), qint64(text.size()));
}

// Saves in a child process whose files may grow to `limit` bytes at most, as on a disk with
// that much room. Exit code: 0 saved, 1 refused and noted with its reason for the quit report,
// 2 refused without a note, 3 reported as saved although it failed.
int SaveWithRoomFor(rlim_t limit, const std::string& path, const Bytes& data)
{
    const pid_t child = fork();
    if (child == 0) {
        // A write past the limit fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit l{limit, limit};
        setrlimit(RLIMIT_FSIZE, &l);
        int code = 0;
        try {
            code = QuitAndSave::SaveFile(TestSession().Damaged(), TestSession().QuitSave(), path, data) ? 0 : 2;
        } catch (const FileError& e) {
            const auto noted = QuitAndSave::TakeSaveFailures(TestSession().QuitSave());
            // Noted with why, for the quit's question.
            code = noted.size() == 1 && noted[0].Path == path && !noted[0].Reason.empty() && e.Path == path ? 1 : 2;
        } catch (...) {
            code = 2;
        }
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> out;
    for (const QString& n : QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        out.push_back(n.toStdString());
    return out;
}
}

// A full disk: whatever the size of the new file (small files sit in the writer's buffer until
// the end), a failed write leaves the old file byte for byte, no temporary behind, and is
// reported; with room enough the save goes through.
TEST(SaveFile, FullDiskKeepsTheOldFileAndReportsTheFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/";
    const std::string path = folder + "varnholdlib.ini";
    std::string old(7000, 'o');
    old[0] = 'A';
    const struct {
        size_t newSize;
        rlim_t room;
        int expected;
    } rows[] = {
        {10928, 4096, 1}, // the library case: cut to the room there was
        {10928, 0, 1},    // no room at all: empty
        {600, 100, 1},    // a settings file well under the buffer
        {40000, 16384, 1}, // past the buffer: the write itself fails
        {10928, 10927, 1}, // one byte short
        {10928, 10928, 0}, // just enough
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("new " + std::to_string(r.newSize) + " bytes, room " + std::to_string(r.room));
        WriteAll(path, old);
        const Bytes fresh(r.newSize, uint8_t('n'));
        EXPECT_EQ(SaveWithRoomFor(r.room, path, fresh), r.expected);
        const std::string now = ReadAll(path);
        EXPECT_TRUE(now == (r.expected == 0 ? std::string(r.newSize, 'n') : old)) << "file holds " << now.size() << " bytes";
        EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"varnholdlib.ini"});
    }
}

// A failed save is noted with the reason the system gave, in the same words for the same cause
// whichever file it is; a write that stops part way (a disk that fills during it) too.
TEST(SaveFile, AFailedSaveIsNotedWithTheSystemsReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    const std::string blocked = root + "/blocked";
    WriteAll(blocked, "a file where a folder should be");
    const struct {
        std::string what, path;
        rlim_t room; // RLIM_INFINITY: no limit
        std::string reason;
    } rows[] = {
        {"no room at all", root + "/varnholdlib.ini", 0, "File too large"},
        {"room for part of it", root + "/dunmere_x4.dat", 4096, "File too large"},
        {"a file in place of its folder", blocked + "/dunmere_x4.dat", RLIM_INFINITY, blocked + " is a file, not a folder"},
        {"the same for another file", blocked + "/tesk_phantombanks.dat", RLIM_INFINITY, blocked + " is a file, not a folder"},
        {"a file in place of a folder above", blocked + "/deeper/zarara.ini", RLIM_INFINITY, blocked + " is a file, not a folder"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            if (r.room != RLIM_INFINITY) {
                const rlimit l{r.room, r.room};
                setrlimit(RLIMIT_FSIZE, &l);
            }
            std::string reason = "<saved>";
            try {
                QuitAndSave::SaveFile(TestSession().Damaged(), TestSession().QuitSave(), r.path, Bytes(10000, uint8_t('n')));
            } catch (const FileError&) {
                const auto noted = QuitAndSave::TakeSaveFailures(TestSession().QuitSave());
                reason = noted.size() == 1 ? noted[0].Reason : "<" + std::to_string(noted.size()) + " notes>";
            }
            const ssize_t written = write(pipeFds[1], reason.data(), reason.size());
            _exit(written == ssize_t(reason.size()) ? 0 : 1);
        }
        close(pipeFds[1]);
        std::string reason;
        char buffer[512];
        for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            reason.append(buffer, size_t(n));
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(reason, r.reason);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(r.path)));
    }
}
