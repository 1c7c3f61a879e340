/*
 * Turns a numeric file kind into a file type and extension, runs the matching dialog and moves the
 * bytes between disk and session. A load goes from LoadFromFile through SetFileDial in mode 1 to
 * ShowMeOpen and LoadFile, and its bytes come back in dialog_.Contents. A save works the other way
 * round: SaveToFile builds the bytes and puts them in dialog_.Contents before SetFileDial in mode
 * 2 asks for a path and writes them. Both directions share that one dialog state, so a command
 * overwrites what the one before it left.
 */
#include "app/FileCommands.h"
#include "model/EditSession.h"
#include "library/SnapshotList.h"
#include "sequencer/SequenceTemplates.h"
#include "model/StartValues.h"
#include "app/UserFiles.h"
#include "model/QuitAndSave.h"
#include "model/FileTypes.h"
#include "base/TextCase.h"
#include "model/DataFiles.h"
#include "midi/MessageBoxes.h"
#include "midi/ProgramSend.h"
#include "model/Program.h"
#include <QFile>
#include <QFileInfo>

FileCommands::FileCommands(EditSession& session, FileDialogs& dialogs) : session_(session), dialogs_(dialogs) {}

// The extension does not identify a kind: .m_l stands in four rows, under two different file
// types.
std::optional<FileCommands::KindInfo> FileCommands::Kind(int64_t kind)
{
    switch (kind) {
    case KindMainSettings: return KindInfo{FileTypes::ApplicationDsMM(), ".m_m"};
    case KindAllBanks: return KindInfo{FileTypes::ApplicationVirirData(), ".zid"};
    case KindBankPlain:
    case KindBank: return KindInfo{FileTypes::ApplicationZorMB(), ".m_b"};
    case KindLibrary: return KindInfo{FileTypes::ApplicationDsML(), ".m_l"};
    case KindPrograms: return KindInfo{FileTypes::VirirProgramsML(), ".m_l"};
    case KindProgram: return KindInfo{FileTypes::ApplicationZorMP(), ".m_p"};
    case KindTemplates: return KindInfo{FileTypes::ApplicationZorMS(), ".m_s"};
    case KindSnapsLoad: return KindInfo{FileTypes::VirirProgramsML(), ".m_l"};
    case KindSnapsSave: return KindInfo{FileTypes::ApplicationDsML(), ".m_l"};
    case KindRawSysex: return KindInfo{FileTypes::ApplicationZorSyx(), ".syx"};
    default: return std::nullopt;
    }
}

std::optional<Bytes> FileCommands::LoadFromFile(int64_t kind, const std::string& name, int64_t bank)
{
    if (!SetFileDial(kind, 1, name))
        return std::nullopt;
    // A null block is a failed open or read. A missing or zero-length file comes back as an empty
    // block instead, passes this test and is dropped by the size check without a message.
    if (!dialog_.Contents) {
        // The kinds loaded here are told about here; a raw file's caller has its own message.
        if (kind != KindRawSysex)
            MessageBoxes::MsgBox(session_, "The file could not be read:\n" + dialog_.FileName);
        return std::nullopt;
    }
    const Bytes bytes = *dialog_.Contents;
    if (bytes.size() < 10)
        return std::nullopt;
    switch (kind) {
    case KindAllBanks: DataFiles::LoadVirirAll(session_, bytes); break;
    case KindBank: DataFiles::LoadProgramBank(session_, bytes, int(bank)); break;
    case KindPrograms: DataFiles::LoadProgramLibrary(bytes); break;
    case KindProgram:
        // When the filter yields no program nothing is sent, yet the bytes are still returned, so
        // a result does not prove that a program went to the edit buffer.
        if (const std::optional<Bytes> program = DataFiles::FilterProgramSingle(bytes)) {
            Program p;
            p.SetBlock(std::make_shared<Bytes>(*program));
            ProgramSend::SendToEditBuffer(session_, p, true);
        }
        break;
    default: break; // the caller takes the bytes
    }
    return bytes;
}

void FileCommands::SaveToFile(int64_t kind, const std::string& name, int64_t bank, const Bytes& data)
{
    dialog_.FileName.clear();
    std::string suggested = name;
    Bytes bytes;
    switch (kind) {
    case KindAllBanks: bytes = DataFiles::SaveVirirAllBanks(session_); break;
    case KindBank:
        // Banks 0 to 3 suggest "Bank U1" to "Bank U4"; another number keeps the caller's name.
        if (bank >= 0 && bank <= 3)
            suggested = "Bank U" + std::to_string(bank + 1);
        bytes = DataFiles::SaveProgramBank(session_, int(bank));
        break;
    case KindLibrary: bytes = data.empty() ? DataFiles::SaveLibrary() : data; break;
    case KindProgram: bytes = data; break;
    case KindTemplates: bytes = SeqShared::SaveSequenceTemplates(session_); break;
    case KindSnapsSave: bytes = data.empty() ? SnapshotList::SaveSnapPrg(session_) : data; break;
    default: break;
    }
    // Also the way out for kinds without a case above, such as KindMainSettings: no dialog opens.
    if (bytes.empty())
        return;
    dialog_.Contents = std::make_shared<Bytes>(std::move(bytes));
    SetFileDial(kind, 2, suggested);
}

// True means different things by mode: for 1 a path was chosen, even if the read then failed and
// left Contents null; for 2 it is SaveFile's own answer.
bool FileCommands::SetFileDial(int64_t kind, int mode, const std::string& name)
{
    const std::optional<KindInfo> info = Kind(kind);
    if (!info || !info->Type)
        return false;
    dialog_.DefExt = info->DefExt;
    dialog_.FileName = name;
    if (mode == 2) {
        dialog_.Title = "Save " + info->Type->Name + " As";
        if (!ShowMeOpen(2, info->Type, name))
            return false;
        const std::string path = dialog_.FileName;
        try {
            return QuitAndSave::SaveFile(session_.Damaged(), session_.QuitSave(), path, dialog_.Contents ? *dialog_.Contents : Bytes{});
        } catch (...) {
            // The old file, if any, is still there; the user must know the new one is not.
            MessageBoxes::MsgBox(session_, "The file could not be saved:\n" + path);
            return false;
        }
    }
    if (mode == 1) {
        dialog_.Title = "Load " + info->Type->Name;
        // An empty block replaces the old one before the dialog, so a cancel cannot leave the
        // previous file's bytes behind.
        dialog_.Contents = std::make_shared<Bytes>();
        if (!ShowMeOpen(1, info->Type, ""))
            return false;
        dialog_.Contents = LoadFile(dialog_.FileName);
        return true;
    }
    return false;
}

bool FileCommands::ShowMeOpen(int mode, const FileType* type, const std::string& name)
{
    const std::string& title = dialog_.Title;
    if (mode == 2) {
        const std::optional<std::string> chosen = UserFiles::AskSavePath(dialogs_, title, type, name);
        if (!chosen)
            return false;
        std::string path = QuitAndSave::GetFolderPath(*chosen);
        if (StartValues::UseClientBackEnd) {
            const size_t n = dialog_.DefExt.size();
            // Each extension in the kind table has four characters, so the last four are compared.
            // With .m_p as the default, a path ending in "Bass" becomes "Bass.m_p", while
            // "Bass.syx" stays, since another known extension counts too.
            const std::string tail = path.size() >= n ? path.substr(path.size() - n) : path;
            if (!CheckExtensions(tail))
                path += dialog_.DefExt;
        }
        dialog_.FileName = path;
        return true;
    }
    if (mode == 1) {
        const std::optional<std::string> chosen = UserFiles::AskOpenPath(dialogs_, title, type, name);
        if (!chosen)
            return false;
        dialog_.FileName = QuitAndSave::GetFolderPath(*chosen);
        return true;
    }
    return false;
}

MemoryBlock FileCommands::LoadFile(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists() || info.size() == 0)
        return std::make_shared<Bytes>();
    QFile f(info.filePath());
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray all = f.readAll();
    // readAll returns whatever it got before an error, so without this test a cut-off file would
    // pass for a whole one.
    if (f.error() != QFileDevice::NoError)
        return nullptr;
    return std::make_shared<Bytes>(all.begin(), all.end());
}

// Compares the whole argument, dot included: ".M_P" matches, "Bass.m_p" does not.
bool FileCommands::CheckExtensions(const std::string& extension)
{
    for (const char* known : {".m_p", ".m_m", ".syx", ".m_l", ".m_s", ".zid", ".m_b"})
        if (TextCase::EqualsNoCase(extension, known))
            return true;
    return false;
}
