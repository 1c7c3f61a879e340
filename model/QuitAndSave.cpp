#include "model/QuitAndSave.h"
#include "model/EditSession.h"
#include "base/FileError.h"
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

bool SaveFile(EditSession& session, const std::string& path, const Bytes& data)
{
    return SaveFile(session, path, std::vector<ByteSpan>{ByteSpan(data)});
}

bool SaveFile(EditSession& session, const std::string& path, const std::vector<ByteSpan>& pieces)
{
    // A file that was damaged at start-up is kept under another name, never written over.
    if (!DamagedFiles::KeepAside(session, path)) {
        NoteSaveFailure(session, path, "the damaged file there could not be kept aside");
        throw FileError(path, "cannot keep the damaged file");
    }
    // Written beside the old file and renamed over it, so a failure never leaves half a file or none.
    QSaveFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly)) {
        NoteSaveFailure(session, path, f.errorString().toStdString());
        throw FileError(path, "cannot create");
    }
    auto fail = [&](const char* what, const std::string& reason) {
        f.cancelWriting();
        NoteSaveFailure(session, path, reason);
        throw FileError(path, what);
    };
    qint64 size = 0;
    for (const ByteSpan& data : pieces) {
        if (!data.empty() && f.write(reinterpret_cast<const char*>(data.data()), qint64(data.size())) != qint64(data.size()))
            fail("cannot write", f.errorString().toStdString());
        size += qint64(data.size());
    }
    // Small writes wait in a buffer and commit() would rename over the old file even when
    // writing them out fails (a full disk): write them out here and check every byte landed.
    if (!f.flush())
        fail("cannot write", f.errorString().toStdString());
    if (f.size() != size)
        fail("cannot write", std::strerror(ENOSPC));
    // commit() ignores a failed sync; a disk that fills at the sync must fail the save as well.
    if (f.handle() >= 0 && ::fsync(f.handle()) != 0 && errno != EINVAL && errno != EROFS)
        fail("cannot write", std::strerror(errno));
    if (!f.commit()) {
        NoteSaveFailure(session, path, f.errorString().toStdString());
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

void NoteSaveFailure(EditSession& session, const std::string& path, const std::string& reason)
{
    std::vector<State::Failure>& failures = session.QuitSave().SaveFailures;
    for (State::Failure& f : failures)
        if (f.Path == path) {
            if (f.Reason.empty())
                f.Reason = reason;
            return;
        }
    failures.push_back({path, reason});
}

std::vector<State::Failure> TakeSaveFailures(EditSession& session)
{
    std::vector<State::Failure> out;
    out.swap(session.QuitSave().SaveFailures);
    return out;
}
}
