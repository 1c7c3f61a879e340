#include "model/AppFolders.h"
#include "model/QuitAndSave.h"
#include "base/FileProblem.h"
#include "base/TextLines.h"
#include "model/ParameterPathsState.h"
#include "model/BundlePaths.h"
#include "model/ModelProfile.h"
#include "model/RunFolders.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace AppFolders {
namespace {
std::string WithSep(QString folder)
{
    if (!folder.endsWith('/'))
        folder += '/';
    return folder.toStdString();
}

QString ExecutablePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}
}

std::string ExecutableFolder()
{
    if (const std::string& folder = RunFolders::OfThisRun().Executable; !folder.empty())
        return WithSep(QString::fromStdString(folder));
    const QString exe = ExecutablePath();
    const qsizetype cut = exe.lastIndexOf('/');
    if (cut < 0)
        return {};
    return exe.left(cut + 1).toStdString();
}

bool InstalledEditor()
{
    const std::string folder = ExecutableFolder();
    return !folder.empty() && BundlePaths::ResourcesOf(folder).Installed;
}

std::string AppAppPath(const ModelProfile& served)
{
    std::string folder = ExecutableFolder();
    if (folder.empty())
        return {};
    // An installed editor's bin/ holds programs, not one user's settings; a build folder the
    // user cannot write is not theirs either.
    if (InstalledEditor() || !QFileInfo(QString::fromStdString(folder)).isWritable())
        return AppPrefPath() + served.Folder + "/";
    return folder;
}

std::string SettingsWritePath(const ModelProfile& served, const std::string& name)
{
    const std::string folder = AppAppPath(served);
    // A folder that cannot be made leaves the save to fail and name the file.
    QDir().mkpath(QString::fromStdString(folder));
    return folder + name;
}

std::string SettingsReadPath(const ModelProfile& served, const std::string& name)
{
    // What the editor wrote last is the newest. Older editors wrote loose in the configuration
    // folder when they could not write beside the program, so a loose copy is this user's own
    // and stands before one beside the program (left by a run as root, or installed with it).
    const std::string folder = AppAppPath(served);
    std::string written = folder + name;
    const QFileInfo w(QString::fromStdString(written));
    if (w.exists() || w.isSymLink() || folder == ExecutableFolder())
        return written;
    for (const std::string& old : {AppPrefPath() + name, ExecutableFolder() + name})
        if (QFileInfo::exists(QString::fromStdString(old)))
            return old;
    return written;
}

std::string AppPrefPath()
{
    if (const std::string& folder = RunFolders::OfThisRun().Config; !folder.empty())
        return WithSep(QString::fromStdString(folder));
    return WithSep(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

std::string ModelFolder(const ModelProfile& served)
{
    return served.Folder;
}

std::string PreferFolder(const ModelProfile& served) { return AppPrefPath() + ModelFolder(served) + "/"; }

namespace {
// Why mkpath failed: a file in place of one of the folders, or what the system said.
std::string MakeProblem(const QString& folder)
{
    if (std::string inPlace = FileProblem::FileInPlaceOfFolder(QDir::cleanPath(folder).toStdString()); !inPlace.empty())
        return inPlace;
    const QStringList parts = QDir::cleanPath(folder).split('/', Qt::SkipEmptyParts);
    QString path;
    for (const QString& part : parts) {
        path += '/' + part;
        if (QFileInfo(path).isDir())
            continue;
        if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
            return std::strerror(errno);
    }
    return "the folder cannot be made";
}
}

std::string WriteProblem(const std::string& folder)
{
    const QString dir = QString::fromStdString(folder);
    if (!QDir().mkpath(dir))
        return MakeProblem(dir);
    // A few kilobytes: a full disk or a file-size limit refuses them as it would the saves.
    std::string probe = QFile::encodeName(QDir(dir).filePath(QStringLiteral(".write-check-XXXXXX"))).toStdString();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return std::strerror(errno);
    const std::vector<char> block(4096, 0);
    std::string problem;
    errno = 0;
    if (::write(fd, block.data(), block.size()) != ssize_t(block.size()))
        problem = std::strerror(errno != 0 ? errno : ENOSPC);
    ::close(fd);
    ::unlink(probe.c_str());
    return problem;
}

Bytes LoadPrefer(const ModelProfile& served, const std::string& name)
{
    // A missing or unreadable file reads as empty.
    return TextLines::ReadFile(PreferFolder(served) + name).value_or(Bytes{});
}

bool SavePrefer(const ModelProfile& served, DamagedFiles::State& damaged, QuitAndSave::State& saves, const std::string& name,
                const Bytes& data)
{
    return SavePrefer(served, damaged, saves, name, std::vector<ByteSpan>{ByteSpan(data)});
}

bool SavePrefer(const ModelProfile& served, DamagedFiles::State& damaged, QuitAndSave::State& saves, const std::string& name,
                const std::vector<ByteSpan>& pieces)
{
    const std::string folder = PreferFolder(served);
    try {
        if (!QDir().mkpath(QString::fromStdString(folder))) {
            QuitAndSave::NoteSaveFailure(saves, folder + name, MakeProblem(QString::fromStdString(folder)));
            return false;
        }
        return QuitAndSave::SaveFile(damaged, saves, folder + name, pieces);
    } catch (...) {
        return false; // SaveFile has noted the failure
    }
}
}
