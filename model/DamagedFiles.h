#pragma once
#include "model/DamagedFilesState.h"
#include "base/Bytes.h"
#include "model/WholeFile.h"
#include <optional>
#include <string>
#include <vector>

// The user's files that were present at start-up but could not be read, or whose reader had
// to make do with part of them. They are named to the user once, and none of them is lost:
// before the first save to such a path the old file is kept beside it as "<name>.damaged" (or
// "<name>.damaged-2" and on when that name is taken), and stays where it is until the save has
// replaced it.
namespace DamagedFiles {
// The session's part, State, is in model/DamagedFilesState.h.

// Marks the file at a path as damaged (once). `kept` says what its reader kept of it, for the
// message ("256 programs kept"); a later note of the same file with a text replaces an empty one.
void Note(State& damaged, const std::string& path, const std::string& kept = {});
// "no programs kept", "1 program kept", "256 programs kept".
std::string ProgramsKept(int64_t count);
// The same, and when others stand in for lost ones: "236 programs kept, the other 20 from the
// initial program" (from: "the initial program").
std::string ProgramsKept(int64_t count, int64_t others, const std::string& from);

// The whole file; nothing when it is missing or cannot be read (a file that is present but
// cannot be read is noted).
std::optional<Bytes> Read(State& damaged, const std::string& path);
// The same, into one shared buffer that is not filled before the read (WholeFile::ReadBuffer).
std::optional<WholeFile::Buffer> ReadBuffer(State& damaged, const std::string& path);

// Before a save to the path: a damaged file there is kept under a free "<path>.damaged" name as
// well (a folder there is moved to it). False when it is there and could not be kept (the save
// must not go on).
bool KeepAside(State& damaged, const std::string& path);

// The start-up message naming every noted file; empty when there is none.
std::string Message(const State& damaged);
// A file the user chose that its reader had to make do with: noted as at start-up (so a save
// over it keeps it aside), and the message naming it alone.
std::string NoteChosen(State& damaged, const std::string& path, const std::string& kept);
}
