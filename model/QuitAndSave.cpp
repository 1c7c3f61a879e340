#include "model/QuitAndSave.h"
#include "base/FileError.h"
#include "base/FileProblem.h"
#include "model/DamagedFiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace QuitAndSave {

namespace {
// The rename lives in the folder: sync it so the new name survives a power cut.
void SyncFolder(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
}

bool SaveFile(DamagedFiles::State& damaged, State& saves, const std::string& path, const Bytes& data)
{
    return SaveFile(damaged, saves, path, std::vector<ByteSpan>{ByteSpan(data)});
}

bool SaveFile(DamagedFiles::State& damaged, State& saves, const std::string& path, const std::vector<ByteSpan>& pieces)
{
    // A file that was damaged at start-up is kept under another name too; only a save that
    // succeeds replaces it where the next start reads it.
    if (!DamagedFiles::KeepAside(damaged, path)) {
        NoteSaveFailure(saves, path, "the damaged file there could not be kept aside");
        throw FileError(path, "cannot keep the damaged file");
    }
    // Written beside the old file and renamed over it, so a failure never leaves half a file or none.
    QSaveFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // The toolkit's words would name a file in place of the folder otherwise than the others do.
        const size_t slash = path.find_last_of('/');
        const std::string inPlace = FileProblem::FileInPlaceOfFolder(slash == std::string::npos ? "." : path.substr(0, slash + 1));
        NoteSaveFailure(saves, path, inPlace.empty() ? f.errorString().toStdString() : inPlace);
        throw FileError(path, "cannot create");
    }
    auto fail = [&](const char* what, const std::string& reason) {
        f.cancelWriting();
        NoteSaveFailure(saves, path, reason);
        throw FileError(path, what);
    };
    // Written to the descriptor itself: the toolkit reports a write that stopped part way (a
    // disk that fills during it) without the system's reason.
    const int fd = f.handle();
    if (fd < 0)
        fail("cannot write", FileProblem::Reason(path, EBADF));
    for (const ByteSpan& data : pieces) {
        const uint8_t* at = data.data();
        size_t left = data.size();
        while (left > 0) {
            const ssize_t written = ::write(fd, at, left);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                fail("cannot write", FileProblem::Reason(path, written < 0 ? errno : ENOSPC));
            at += written;
            left -= size_t(written);
        }
    }
    // commit() ignores a failed sync; a disk that fills at the sync must fail the save as well.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        fail("cannot write", FileProblem::Reason(path, errno));
    if (!f.commit()) {
        NoteSaveFailure(saves, path, f.errorString().toStdString());
        throw FileError(path, "cannot replace");
    }
    SyncFolder(path);
    return true;
}

void RemoveSaveLeftovers(const std::string& folder, const std::vector<std::string>& names)
{
    // The writer names its temporary after the file with a dot and six random letters.
    auto isLeftover = [&](const QString& entry) {
        for (const std::string& name : names) {
            const QString n = QString::fromStdString(name);
            if (n.isEmpty() || entry.size() != n.size() + 7 || !entry.startsWith(n) || entry[n.size()] != u'.')
                continue;
            bool letters = true;
            for (qsizetype i = n.size() + 1; i < entry.size(); ++i) {
                const QChar c = entry[i];
                letters = letters && ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'));
            }
            if (letters)
                return true;
        }
        return false;
    };
    const QDir dir(QString::fromStdString(folder));
    if (folder.empty() || !dir.exists())
        return;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        if (isLeftover(info.fileName()))
            QFile::remove(info.filePath());
}

std::string GetFolderPath(const std::string& item) { return item; }

void NoteSaveFailure(State& saves, const std::string& path, const std::string& reason)
{
    std::vector<State::Failure>& failures = saves.SaveFailures;
    for (State::Failure& f : failures)
        if (f.Path == path) {
            if (f.Reason.empty())
                f.Reason = reason;
            return;
        }
    failures.push_back({path, reason});
}

std::vector<State::Failure> TakeSaveFailures(State& saves)
{
    std::vector<State::Failure> out;
    out.swap(saves.SaveFailures);
    return out;
}
}
