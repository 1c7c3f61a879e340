#pragma once
#include "base/Bytes.h"
#include <string>

struct ModelProfile;
namespace DamagedFiles {
struct State;
}
namespace QuitAndSave {
struct State;
}

// Where the program keeps its files. Every folder path ends with "/".
namespace AppFolders {
// Where the three settings files are written. An editor run from its build folder keeps them
// beside itself; an installed editor (its resources under <prefix>/share) keeps them with the
// user, in the served model's folder inside the configuration folder, whoever runs it. So does
// a build-folder editor that cannot write its folder. served: the profile of the model the
// application serves (its session's).
std::string AppAppPath(const ModelProfile& served);
// AppAppPath, made when missing, followed by the file name: where that settings file is written.
std::string SettingsWritePath(const ModelProfile& served, const std::string& name);
// The folder the executable lies in, writable or not.
std::string ExecutableFolder();
// Whether the executable is an installed editor's.
bool InstalledEditor();
// Where the settings file of that name is read: where it is written when it is there; else, when
// it is written elsewhere, where older editors kept it (loose in the configuration folder, then
// beside the executable), so its values are carried over to the file written at quit.
std::string SettingsReadPath(const ModelProfile& served, const std::string& name);
// The user's configuration folder.
std::string AppPrefPath();
// The per-model folder's name ("Rerez A4" for the x4; App::PREF_FOLDER).
std::string ModelFolder(const ModelProfile& served);
// The per-model folder inside it ("Rerez A4/" for the x4).
std::string PreferFolder(const ModelProfile& served);

// Why the editor cannot keep files in a folder, or "" when it can: the folder is made when
// missing, and a small file is written into it and removed.
std::string WriteProblem(const std::string& folder);

// Whole file by name in the per-model folder; "" when missing, empty or unreadable.
Bytes LoadPrefer(const ModelProfile& served, const std::string& name);
// Replaces the file by name in the per-model folder, creating the folder; false on any failure
// (noted in saves, as QuitAndSave::SaveFile does).
bool SavePrefer(const ModelProfile& served, DamagedFiles::State& damaged, QuitAndSave::State& saves, const std::string& name,
                const Bytes& data);
bool SavePrefer(const ModelProfile& served, DamagedFiles::State& damaged, QuitAndSave::State& saves, const std::string& name,
                const std::vector<ByteSpan>& pieces);
}
