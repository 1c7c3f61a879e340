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

std::string withSep(QString folder)
{
    if (!folder.endsWith('/'))
        folder += '/';
    return folder.toStdString();
}

QString executablePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}
}

std::string Executable_Folder()
{
    if (!appOverride.empty())
        return withSep(QString::fromStdString(appOverride));
    const QString exe = executablePath();
    const qsizetype cut = exe.lastIndexOf('/');
    if (cut < 0)
        return {};
    return exe.left(cut + 1).toStdString();
}

std::string app_App_Path()
{
    const std::string folder = Executable_Folder();
    if (folder.empty())
        return {};
    // An installed copy's folder is not ours to write: keep the settings with the user.
    if (!QFileInfo(QString::fromStdString(folder)).isWritable())
        return app_Pref_Path();
    return folder;
}

std::string Settings_Read_Path(const std::string& name)
{
    // What the editor wrote last is the newest; a read-only program folder still holds the
    // settings it had before the editor could not write there (or a copy installed with it).
    const std::string written = app_App_Path() + name;
    const QFileInfo w(QString::fromStdString(written));
    if (w.exists() || w.isSymLink())
        return written;
    const std::string folder = Executable_Folder();
    const std::string beside = folder + name;
    if (!folder.empty() && beside != written && QFileInfo::exists(QString::fromStdString(beside)))
        return beside;
    return written;
}

std::string app_Pref_Path()
{
    if (!configOverride.empty())
        return withSep(QString::fromStdString(configOverride));
    return withSep(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

std::string Model_Folder(const EditSession& session)
{
    return session.Profile().Folder;
}

std::string PREFER_FOLDER(const EditSession& session) { return app_Pref_Path() + Model_Folder(session) + "/"; }

Bytes Load_PREFER(const EditSession& session, const std::string& name)
{
    // A missing or unreadable file reads as empty.
    return TextLines::ReadFile(PREFER_FOLDER(session) + name).value_or(Bytes{});
}

bool Save_PREFER(const EditSession& session, const std::string& name, const Bytes& data)
{
    return Save_PREFER(session, name, std::vector<ByteSpan>{ByteSpan(data)});
}

bool Save_PREFER(const EditSession& session, const std::string& name, const std::vector<ByteSpan>& pieces)
{
    const std::string folder = PREFER_FOLDER(session);
    try {
        if (!QDir().mkpath(QString::fromStdString(folder))) {
            QuitAndSave::NoteSaveFailure(folder + name);
            return false;
        }
        return QuitAndSave::Save_File(folder + name, pieces);
    } catch (...) {
        return false; // Save_File has noted the failure
    }
}

void SetAppFolderOverride(const std::string& folder) { appOverride = folder; }
void SetConfigFolderOverride(const std::string& folder) { configOverride = folder; }
}
