#include "model/DamagedFiles.h"
#include "model/WholeFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DamagedFiles {

namespace {
std::string Normal(const std::string& path) { return QDir::cleanPath(QString::fromStdString(path)).toStdString(); }

bool Present(const std::string& path)
{
    // A dangling link or a name held by anything at all counts: it is the user's.
    const QString file = QString::fromStdString(path);
    return QFileInfo::exists(file) || QFileInfo(file).isSymLink();
}

// Moves from to to unless to exists. 0, or the errno.
int MoveNoReplace(const std::string& from, const std::string& to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // A file system without the no-replace rename: a hard link cannot replace either.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    if (Present(to))
        return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Gives the file at from the name to as well, unless to exists: 0, or the errno. A second name
// takes no room on the disk, so it holds on one that is full; the save then renames its new file
// over from, and to keeps the old bytes.
int KeepCopy(const std::string& from, const std::string& to)
{
    if (::link(from.c_str(), to.c_str()) == 0)
        return 0;
    if (errno == EEXIST)
        return EEXIST;
    // A file system without a second name for a file: a copy of it.
    if (Present(to))
        return EEXIST;
    return QFile::copy(QString::fromStdString(from), QString::fromStdString(to)) ? 0 : EIO;
}

// Whether two names are the same file: kept aside by an earlier run whose save then failed.
bool SameFile(const std::string& a, const std::string& b)
{
    struct stat one {}, other {};
    return ::lstat(a.c_str(), &one) == 0 && ::lstat(b.c_str(), &other) == 0 && one.st_dev == other.st_dev
           && one.st_ino == other.st_ino;
}
}

void Note(State& state, const std::string& path, const std::string& kept)
{
    const std::string p = Normal(path);
    const auto it = std::find(state.Noted.begin(), state.Noted.end(), p);
    if (it == state.Noted.end()) {
        state.Kept.resize(state.Noted.size());
        state.Noted.push_back(p);
        state.Kept.push_back(kept);
    } else if (!kept.empty()) {
        state.Kept.resize(state.Noted.size());
        state.Kept[size_t(it - state.Noted.begin())] = kept;
    }
}

std::string ProgramsKept(int64_t count)
{
    if (count <= 0)
        return "no programs kept";
    return std::to_string(count) + (count == 1 ? " program kept" : " programs kept");
}

std::string ProgramsKept(int64_t count, int64_t others, const std::string& from)
{
    return ProgramsKept(count) + (others > 0 ? ", the other " + std::to_string(others) + " from " + from : "");
}

std::optional<Bytes> Read(State& damaged, const std::string& path)
{
    // A path without a file name (a model not chosen yet) names no file.
    if (path.empty() || path.back() == '/' || !Present(path))
        return std::nullopt;
    std::optional<Bytes> out = WholeFile::Read(path);
    if (!out)
        Note(damaged, path);
    return out;
}

std::optional<WholeFile::Buffer> ReadBuffer(State& damaged, const std::string& path)
{
    if (path.empty() || path.back() == '/' || !Present(path))
        return std::nullopt;
    std::optional<WholeFile::Buffer> out = WholeFile::ReadBuffer(path);
    if (!out)
        Note(damaged, path);
    return out;
}

bool KeepAside(State& state, const std::string& path)
{
    const std::string p = Normal(path);
    const auto it = std::find(state.Noted.begin(), state.Noted.end(), p);
    if (it == state.Noted.end())
        return true;
    if (Present(p)) {
        // A file stays where the next start reads it until a save has replaced it: a failed save
        // loses nothing. Anything else (a folder) cannot be replaced, and moves.
        struct stat info {};
        const bool file = ::lstat(p.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        int err = EEXIST;
        for (int n = 1; n <= 999 && err == EEXIST; ++n) {
            const std::string aside = p + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
            err = !file ? MoveNoReplace(p, aside) : SameFile(p, aside) ? 0 : KeepCopy(p, aside);
        }
        if (err != 0)
            return false;
    }
    // Kept (or gone meanwhile): later saves replace the new file as usual.
    const size_t at = size_t(std::find(state.Noted.begin(), state.Noted.end(), p) - state.Noted.begin());
    state.Noted.erase(state.Noted.begin() + long(at));
    if (at < state.Kept.size())
        state.Kept.erase(state.Kept.begin() + long(at));
    return true;
}

namespace {
std::string Report(const std::vector<std::string>& paths, const std::vector<std::string>& kept)
{
    if (paths.empty())
        return {};
    const bool one = paths.size() == 1;
    std::string text = one ? "This file is damaged or could not be read:\n" : "These files are damaged or could not be read:\n";
    for (size_t i = 0; i < paths.size(); ++i)
        text += paths[i] + (i < kept.size() && !kept[i].empty() ? " (" + kept[i] + ")" : "") + "\n";
    text += one ? "\nWhat could be read of it is in use. Before a new one is saved, it is kept beside it under its "
                  "name followed by \".damaged\"."
                : "\nWhat could be read of them is in use. Before a new one is saved, each is kept beside it under "
                  "its name followed by \".damaged\".";
    return text;
}
}

std::string Message(const State& damaged) { return Report(damaged.Noted, damaged.Kept); }

std::string NoteChosen(State& damaged, const std::string& path, const std::string& kept)
{
    Note(damaged, path, kept);
    return Report({Normal(path)}, {kept});
}
}
