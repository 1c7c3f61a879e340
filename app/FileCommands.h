#pragma once
#include "base/Bytes.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class App;
struct FileType;

// Open and save commands by file kind: picks the type, shows the dialog, moves the bytes.
namespace FileCommands {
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
std::optional<KindInfo> Kind(int64_t kind);

// Each works on the application's current session and keeps its dialog state in the application.
void LoadFromFile(App& app, int64_t kind, const std::string& name, int64_t bank, int64_t reserved);
void SaveToFile(App& app, int64_t kind, const std::string& name, int64_t bank, const Bytes& data);
bool SetFileDial(App& app, int64_t kind, int mode, const std::string& name);
bool ShowMeOpen(App& app, int mode, const FileType* type, const std::string& name);
MemoryBlock LoadFile(const std::string& path);
bool CheckExtensions(const std::string& extension);
}
