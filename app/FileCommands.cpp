#include "app/FileCommands.h"
#include "model/EditSession.h"
#include "app/App.h"
#include "app/AppParts.h"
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

namespace FileCommands {
namespace {
FileDialogState& Dialog(App& app) { return app.FileDialog(); }
}

std::optional<KindInfo> Kind(int64_t kind)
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

void LoadFromFile(App& app, int64_t kind, const std::string& name, int64_t bank, int64_t)
{
    if (!SetFileDial(app, kind, 1, name))
        return;
    if (!Dialog(app).Contents) {
        // The kinds loaded here are told about here; a raw file's caller has its own message.
        if (kind != KindRawSysex)
            MessageBoxes::MsgBox(app.Session(), "The file could not be read:\n" + Dialog(app).FileName);
        return;
    }
    const Bytes bytes = *Dialog(app).Contents;
    if (bytes.size() < 10)
        return;
    switch (kind) {
    case KindAllBanks: DataFiles::LoadVirirAll(app.Session(), bytes); break;
    case KindBank: DataFiles::LoadProgramBank(app.Session(), bytes, int(bank)); break;
    case KindPrograms: DataFiles::LoadProgramLibrary(bytes); break;
    case KindProgram:
        if (const std::optional<Bytes> program = DataFiles::FilterProgramSingle(bytes)) {
            Program p;
            p.SetBlock(std::make_shared<Bytes>(*program));
            ProgramSend::SendToEditBuffer(app.Session(), p, true);
        }
        break;
    case KindTemplates: app.Parts().LoadSequenceTemplates(app, bytes); break;
    case KindSnapsLoad: SnapshotList::LoadProgramSnaps(app.Session(), app.Snapshots(), bytes); break;
    default: break; // the caller takes the bytes from the session's FILEMANData
    }
}

void SaveToFile(App& app, int64_t kind, const std::string& name, int64_t bank, const Bytes& data)
{
    Dialog(app).FileName.clear();
    std::string suggested = name;
    Bytes bytes;
    switch (kind) {
    case KindAllBanks: bytes = DataFiles::SaveVirirAllBanks(app.Session()); break;
    case KindBank:
        if (bank >= 0 && bank <= 3)
            suggested = "Bank U" + std::to_string(bank + 1);
        bytes = DataFiles::SaveProgramBank(app.Session(), int(bank));
        break;
    case KindLibrary: bytes = data.empty() ? DataFiles::SaveLibrary() : data; break;
    case KindProgram: bytes = data; break;
    case KindTemplates: bytes = SeqShared::SaveSequenceTemplates(app.Session()); break;
    case KindSnapsSave: bytes = data.empty() ? SnapshotList::SaveSnapPrg(app.Session()) : data; break;
    default: break;
    }
    if (bytes.empty())
        return;
    Dialog(app).Contents = std::make_shared<Bytes>(std::move(bytes));
    SetFileDial(app, kind, 2, suggested);
}

bool SetFileDial(App& app, int64_t kind, int mode, const std::string& name)
{
    const std::optional<KindInfo> info = Kind(kind);
    if (!info || !info->Type)
        return false;
    Dialog(app).DefExt = info->DefExt;
    Dialog(app).FileName = name;
    if (mode == 2) {
        Dialog(app).Title = "Save " + info->Type->Name + " As";
        if (!ShowMeOpen(app, 2, info->Type, name))
            return false;
        const std::string path = Dialog(app).FileName;
        try {
            return QuitAndSave::SaveFile(app.Session(), path, Dialog(app).Contents ? *Dialog(app).Contents : Bytes{});
        } catch (...) {
            // The old file, if any, is still there; the user must know the new one is not.
            MessageBoxes::MsgBox(app.Session(), "The file could not be saved:\n" + path);
            return false;
        }
    }
    if (mode == 1) {
        Dialog(app).Title = "Load " + info->Type->Name;
        Dialog(app).Contents = std::make_shared<Bytes>();
        if (!ShowMeOpen(app, 1, info->Type, ""))
            return false;
        Dialog(app).Contents = LoadFile(Dialog(app).FileName);
        return true;
    }
    return false;
}

bool ShowMeOpen(App& app, int mode, const FileType* type, const std::string& name)
{
    const std::string& title = Dialog(app).Title;
    if (mode == 2) {
        const std::optional<std::string> chosen = UserFiles::AskSavePath(app.Parts().Dialogs(), title, type, name);
        if (!chosen)
            return false;
        std::string path = QuitAndSave::GetFolderPath(*chosen);
        if (StartValues::UseClientBackEnd) {
            const size_t n = Dialog(app).DefExt.size();
            const std::string tail = path.size() >= n ? path.substr(path.size() - n) : path;
            if (!CheckExtensions(tail))
                path += Dialog(app).DefExt;
        }
        Dialog(app).FileName = path;
        return true;
    }
    if (mode == 1) {
        const std::optional<std::string> chosen = UserFiles::AskOpenPath(app.Parts().Dialogs(), title, type, name);
        if (!chosen)
            return false;
        Dialog(app).FileName = QuitAndSave::GetFolderPath(*chosen);
        return true;
    }
    return false;
}

MemoryBlock LoadFile(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists() || info.size() == 0)
        return std::make_shared<Bytes>();
    QFile f(info.filePath());
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return nullptr;
    return std::make_shared<Bytes>(all.begin(), all.end());
}

bool CheckExtensions(const std::string& extension)
{
    for (const char* known : {".m_p", ".m_m", ".syx", ".m_l", ".m_s", ".zid", ".m_b"})
        if (TextCase::EqualsNoCase(extension, known))
            return true;
    return false;
}
}
