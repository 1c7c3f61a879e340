#include "model/AppFolders.h"
#include "model/EditSession.h"
#include "model/QuitAndSave.h"
#include "base/TextLines.h"
#include "model/ParameterPathsState.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace AppFolders {
namespace {
std::string appOverride;
std::string configOverride;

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
    if (!appOverride.empty())
        return WithSep(QString::fromStdString(appOverride));
    const QString exe = ExecutablePath();
    const qsizetype cut = exe.lastIndexOf('/');
    if (cut < 0)
        return {};
    return exe.left(cut + 1).toStdString();
}

std::string AppAppPath()
{
    const std::string folder = ExecutableFolder();
    if (folder.empty())
        return {};
    // An installed copy's folder is not ours to write: keep the settings with the user.
    if (!QFileInfo(QString::fromStdString(folder)).isWritable())
        return AppPrefPath();
    return folder;
}

std::string SettingsReadPath(const std::string& name)
{
    // What the editor wrote last is the newest; a read-only program folder still holds the
    // settings it had before the editor could not write there (or a copy installed with it).
    const std::string written = AppAppPath() + name;
    const QFileInfo w(QString::fromStdString(written));
    if (w.exists() || w.isSymLink())
        return written;
    const std::string folder = ExecutableFolder();
    const std::string beside = folder + name;
    if (!folder.empty() && beside != written && QFileInfo::exists(QString::fromStdString(beside)))
        return beside;
    return written;
}

std::string AppPrefPath()
{
    if (!configOverride.empty())
        return WithSep(QString::fromStdString(configOverride));
    return WithSep(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

std::string ModelFolder(const EditSession& session)
{
    return session.Profile().Folder;
}

std::string PreferFolder(const EditSession& session) { return AppPrefPath() + ModelFolder(session) + "/"; }

Bytes LoadPrefer(const EditSession& session, const std::string& name)
{
    // A missing or unreadable file reads as empty.
    return TextLines::ReadFile(PreferFolder(session) + name).value_or(Bytes{});
}

bool SavePrefer(const EditSession& session, const std::string& name, const Bytes& data)
{
    return SavePrefer(session, name, std::vector<ByteSpan>{ByteSpan(data)});
}

bool SavePrefer(const EditSession& session, const std::string& name, const std::vector<ByteSpan>& pieces)
{
    const std::string folder = PreferFolder(session);
    try {
        if (!QDir().mkpath(QString::fromStdString(folder))) {
            QuitAndSave::NoteSaveFailure(folder + name);
            return false;
        }
        return QuitAndSave::SaveFile(folder + name, pieces);
    } catch (...) {
        return false; // SaveFile has noted the failure
    }
}

void SetAppFolderOverride(const std::string& folder) { appOverride = folder; }
void SetConfigFolderOverride(const std::string& folder) { configOverride = folder; }
}
