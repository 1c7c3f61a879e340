#pragma once
#include "base/Bytes.h"
#include <string>

class EditSession;

// Where the program keeps its files. Every folder path ends with "/".
namespace AppFolders {
// Folder of the executable (the three text settings files are written there); when it cannot
// be written, the user's configuration folder stands in.
std::string AppAppPath();
// The folder the executable lies in, writable or not.
std::string ExecutableFolder();
// Where the settings file of that name is read: where it is written (AppAppPath) when it is
// there; else beside the executable when it is there (a read-only program folder: its values
// are read from there and carried over to the file written at quit); else where it is written.
std::string SettingsReadPath(const std::string& name);
// The user's configuration folder.
std::string AppPrefPath();
// The per-model folder's name ("Rerez A4" for the x4; App::PREF_FOLDER).
std::string ModelFolder(const EditSession& session);
// The per-model folder inside it ("Rerez A4/" for the x4).
std::string PreferFolder(const EditSession& session);

// Whole file by name in the per-model folder; "" when missing, empty or unreadable.
Bytes LoadPrefer(const EditSession& session, const std::string& name);
// Replaces the file by name in the per-model folder, creating the folder; false on any failure.
bool SavePrefer(const EditSession& session, const std::string& name, const Bytes& data);
bool SavePrefer(const EditSession& session, const std::string& name, const std::vector<ByteSpan>& pieces);

// Roots for tests and odd installs; empty restores the platform's folders. The executable's
// folder set so is treated as the real one: when it cannot be written, settings go to the
// configuration folder.
void SetAppFolderOverride(const std::string& folder);
void SetConfigFolderOverride(const std::string& folder);
}
