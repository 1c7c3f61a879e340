#include "model/BundlePaths.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {
// The folder tests point the accessors at, and how often what was read has been dropped.
struct Where {
    std::string overrideFolder;
    int generation = 0;
};
Where where;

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
    if (!where.overrideFolder.empty())
        return WithSlash(QString::fromStdString(where.overrideFolder));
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
    if (IsFolder(installed))
        return {WithSlash(QFileInfo(installed).canonicalFilePath()), true};
    return {};
}

void SetResourcesFolder(const std::string& folder)
{
    where.overrideFolder = folder;
}

int Generation()
{
    return where.generation;
}

void ForgetAllForTests()
{
    ++where.generation;
}

}
