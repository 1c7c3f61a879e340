#pragma once
#include "app/FileDialogState.h"
#include "base/Bytes.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class EditSession;
class FileDialogs;
struct FileType;

// Open and save commands by file kind: picks the type, shows the dialog, moves the bytes. Made
// with each session, on the dialogs of the windows' side; keeps the dialog state of its
// commands.
class FileCommands {
public:
    // Kinds the dispatcher knows.
    enum FileKindCode : int64_t {
        KindMainSettings = 5,
        KindAllBanks = 6,
        KindBankPlain = 7,
        KindBank = 8,
        KindLibrary = 9,
        KindPrograms = 10,
        KindProgram = 11,
        KindTemplates = 12,
        KindSnapsLoad = 13,
        KindSnapsSave = 14,
        KindRawSysex = 15,
    };

    // The row of the kind table: file type and default extension; nothing for an unknown kind.
    struct KindInfo {
        const FileType* Type;
        std::string DefExt;
    };
    static std::optional<KindInfo> Kind(int64_t kind);

    FileCommands(EditSession& session, FileDialogs& dialogs);
    FileCommands(const FileCommands&) = delete;
    FileCommands& operator=(const FileCommands&) = delete;

    // Asks for a file of the kind and reads it; the kinds the session holds (banks, programs,
    // a program) go into it. The bytes read (10 or more), for the caller that takes a kind of
    // its own (templates, snapshots); nothing when cancelled, unreadable or too short.
    std::optional<Bytes> LoadFromFile(int64_t kind, const std::string& name, int64_t bank);
    void SaveToFile(int64_t kind, const std::string& name, int64_t bank, const Bytes& data);
    bool SetFileDial(int64_t kind, int mode, const std::string& name);
    bool ShowMeOpen(int mode, const FileType* type, const std::string& name);
    // The bytes just opened or being saved, the chosen path; fresh with each session.
    FileDialogState& Dialog() { return dialog_; }

    static MemoryBlock LoadFile(const std::string& path);
    static bool CheckExtensions(const std::string& extension);

private:
    EditSession& session_;
    FileDialogs& dialogs_;
    FileDialogState dialog_;
};
