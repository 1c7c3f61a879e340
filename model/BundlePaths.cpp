/*
 * Tests candidate folders on disk at every call and remembers nothing itself. ResourcesFolder
 * prefers the run's own folder, else hands the executable's folder to ResourcesOf, where the first
 * existing candidate wins.
 */
#include "model/BundlePaths.h"
#include "model/RunFolders.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {
// FileCache appends a file name directly to the result, so the slash must be there.
std::string WithSlash(QString path)
{
    if (!path.endsWith('/'))
        path += '/';
    return path.toStdString();
}

bool IsFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}
}

namespace BundlePaths {

std::string ResourcesFolder()
{
    // Taken without a check that it exists: a wrong path here does not fall back to the search.
    if (const std::string& folder = RunFolders::OfThisRun().Resources; !folder.empty())
        return WithSlash(QString::fromStdString(folder));
    // Qt knows the executable's folder only once the application object exists.
    if (!QCoreApplication::instance())
        return {};
    return ResourcesOf(QCoreApplication::applicationDirPath().toStdString()).Folder;
}

Found ResourcesOf(const std::string& programFolder)
{
    if (programFolder.empty())
        return {};
    const QString program = QString::fromStdString(programFolder);
    const QString beside = program + "/resources";
    if (IsFolder(beside))
        return {WithSlash(QFileInfo(beside).canonicalFilePath()), false};
    // programs one folder down in the build tree (the test programs)
    const QString above = program + "/../resources";
    if (IsFolder(above))
        return {WithSlash(QFileInfo(above).canonicalFilePath()), false};
    // the installed editor: <prefix>/bin beside <prefix>/share
    const QString installed = program + "/../" + InstalledFolder;
    // From /opt/x/bin the canonical path is /opt/x/share/virir-editor/resources, with ".." and
    // links resolved.
    if (IsFolder(installed))
        return {WithSlash(QFileInfo(installed).canonicalFilePath()), true};
    return {};
}

int Generation()
{
    return RunFolders::OfThisRun().Generation;
}

}
