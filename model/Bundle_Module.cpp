#include "model/Bundle_Module.h"
#include "base/ModuleState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {
// Counts the forgets; it survives the module reset, so a cache filled before a reset never
// takes the reset for "nothing changed".
int generation = 0;

std::string withSlash(QString path)
{
    if (!path.endsWith('/'))
        path += '/';
    return path.toStdString();
}

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}
}

namespace Bundle_Module {

State state;
// Back to the search; what was read from an override folder is forgotten with it.
static const ModuleState::Registrar reg("Bundle_Module", [] {
    if (!state.overrideFolder.empty())
        ++generation;
    state = State{};
});

std::string ResourcesFolder()
{
    if (!state.overrideFolder.empty())
        return withSlash(QString::fromStdString(state.overrideFolder));
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + "/resources";
        if (isFolder(beside))
            return withSlash(QFileInfo(beside).canonicalFilePath());
    }
    if (QCoreApplication::instance()) {
        // programs one folder down in the build tree (the test programs)
        const QString above = QCoreApplication::applicationDirPath() + "/../resources";
        if (isFolder(above))
            return withSlash(QFileInfo(above).canonicalFilePath());
    }
    return {};
}

void SetResourcesFolder(const std::string& folder)
{
    state.overrideFolder = folder;
}

int Generation()
{
    return generation;
}

void ForgetAllForTests()
{
    ++generation;
}

}
