/*
 * Writes whole files and remembers the paths that failed until someone collects them. Save_File
 * notes the path before it throws, so a caller that swallows the exception still leaves an entry
 * for TakeSaveFailures. The failure list sits outside State, so the registered reset does not
 * clear it.
 */
#include "model/Migration_Module.h"
#include "base/ModuleState.h"
#include "base/FileError.h"
#include <QSaveFile>

namespace Migration_Module {
State state;
static const ModuleState::Registrar reg("Migration_Module", [] { state = State{}; });
std::function<bool()> QuitAppHook;

bool QuitApp() { return QuitAppHook ? QuitAppHook() : false; }

namespace {
std::vector<std::string> failures;
}

bool Save_File(const std::string& path, const Bytes& data)
{
    // Written beside the old file and renamed over it, so a failure never leaves half a file or none.
    QSaveFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly)) {
        NoteSaveFailure(path);
        throw FileError(path, "cannot create");
    }
    // Empty data skips the write and still commits an empty file; a short write counts as a
    // failure.
    if (!data.empty() && f.write(reinterpret_cast<const char*>(data.data()), qint64(data.size())) != qint64(data.size())) {
        f.cancelWriting();
        NoteSaveFailure(path);
        throw FileError(path, "cannot write");
    }
    if (!f.commit()) {
        NoteSaveFailure(path);
        throw FileError(path, "cannot replace");
    }
    return true;
}

std::string GetFolderPath(const std::string& item) { return item; }

void NoteSaveFailure(const std::string& path)
{
    // A path that fails repeatedly is listed once, at its first position.
    for (const std::string& f : failures)
        if (f == path)
            return;
    failures.push_back(path);
}

std::vector<std::string> TakeSaveFailures()
{
    std::vector<std::string> out;
    // The swap empties the list, so a later call returns only newer failures.
    out.swap(failures);
    return out;
}
}
