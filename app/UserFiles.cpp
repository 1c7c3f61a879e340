/*
 * Moves bytes between the editor and the user's disk along two routes. Settings go straight to the
 * profile's preference folder under the caller's name, without a dialog. Exports pass through
 * SaveBytesAs or FileSaveAs to AskSavePath, which cleans the suggested name, and then to
 * QuitAndSave. Both writers hand over the session's Damaged and QuitSave state.
 */
#include "app/UserFiles.h"
#include "app/FileDialogs.h"
#include "base/FileError.h"
#include "midi/FileIO.h"
#include "model/AppFolders.h"
#include "model/EditSession.h"
#include "model/QuitAndSave.h"
#include "midi/MessageBoxes.h"
#include <QDir>
#include <cctype>

namespace UserFiles {
MemoryBlock PreferenceFileLoadBin(EditSession& session, const std::string& name)
{
    const std::string path = AppFolders::PreferFolder(session.Profile());
    // A shorter path counts as no folder: the result is an empty block, not a null one, and no
    // read is tried.
    if (path.size() < 6)
        return std::make_shared<Bytes>();
    Bytes bytes;
    try {
        bytes = FileIO::ReadFileBytes(path + name);
    } catch (...) {
        // An unreadable file reads like a missing one: the caller starts from its defaults.
    }
    return std::make_shared<Bytes>(std::move(bytes));
}

void PreferenceFileSaveBin(EditSession& session, const std::string& name, const MemoryBlock& block)
{
    const std::string path = AppFolders::PreferFolder(session.Profile());
    // With such a path nothing is written and nothing is thrown.
    if (path.size() < 6)
        return;
    if (!QDir().mkpath(QString::fromStdString(path)))
        throw FileError(path, "cannot create folder");
    // A null block is passed on as zero bytes.
    FileIO::SaveSettings(session.Damaged(), session.QuitSave(), path + name, block ? *block : Bytes{});
}

std::string CleanFileName(const std::string& name)
{
    std::string out = name;
    // "Pad: 1.2;" becomes "Pad  1 2 " here and "Pad  1 2" after trimming: inner blanks stay, and
    // an extension loses its dot.
    for (char& c : out)
        if (c == '/' || c == '\\' || c == '|' || c == '.' || c == ',' || c == ':' || c == ';')
            c = ' ';
    size_t b = 0, e = out.size();
    // isspace is undefined for negative char values, which UTF-8 bytes can have, hence the cast. A
    // name of blanks alone ends with b == e and gives an empty string.
    while (b < e && std::isspace(static_cast<unsigned char>(out[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(out[e - 1])))
        --e;
    return out.substr(b, e - b);
}

std::optional<std::string> AskOpenPath(FileDialogs& dialogs, const std::string& title, const FileType* filter,
                                       const std::string& name)
{
    try {
        return dialogs.Choose(false, title, filter, name);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::string> AskSavePath(FileDialogs& dialogs, const std::string& title, const FileType* filter,
                                       const std::string& name)
{
    try {
        return dialogs.Choose(true, title, filter, CleanFileName(name));
    } catch (...) {
        return std::nullopt;
    }
}

bool SaveBytesAs(FileDialogs& dialogs, EditSession& session, const Bytes& data, const std::string& title,
                 const FileType* filter, const std::string& name)
{
    return FileSaveAs(dialogs, session, std::vector<ByteSpan>{ByteSpan(data)}, title, filter, name);
}

bool FileSaveAs(FileDialogs& dialogs, EditSession& session, const std::vector<ByteSpan>& pieces, const std::string& title,
                const FileType* filter, const std::string& name)
{
    const std::optional<std::string> path = AskSavePath(dialogs, title, filter, name);
    // Cancelling returns false without a message; here only an exception from the write shows one.
    if (!path)
        return false;
    try {
        return QuitAndSave::SaveFile(session.Damaged(), session.QuitSave(), QuitAndSave::GetFolderPath(*path), pieces);
    } catch (...) {
        session.ShowMessage("The file could not be saved:\n" + *path);
        return false;
    }
}
}
