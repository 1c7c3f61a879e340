#pragma once
#include "base/Bytes.h"
#include "library/SnapshotServices.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>

class EditSession;
struct SnapshotPrograms;
class Program;

// The snapshot list: copies of the edit program kept for the session, and the snapshot file
// ("Virir  Libr >" + 256-byte program records + "< Virir  Libr"). Nothing reads or writes
// the list at start-up or quit.
namespace SnapshotList {

// The list's programs are the session's (EditSession::Snapshots).

inline const std::string FileStart = "Virir  Libr >";
inline const std::string FileEnd = "< Virir  Libr";
inline constexpr int RecordBytes = 256;

using MenuItems = SnapshotServices::MenuItems;

// Appends a copy of the program (its whole Data, unexamined) as a new snapshot; the window's
// row follows through services.
void AddSnapShot(SnapshotPrograms& list, SnapshotServices& services, const Program& program);
// The snapshot at index i of the list, none outside 0..SnapPrgCount-1.
std::shared_ptr<Program> At(const SnapshotPrograms& list, int i);
// Empties the list ("Clear the list").
void Clear(SnapshotPrograms& list);

// The snapshot file of the whole list; empty (after "Nothing to save.") when the list is.
Bytes SaveSnapPrg(EditSession& session);
// Appends the snapshots of a snapshot or program library file; frameless data goes to
// the SysEx library reader of services; data under 200 bytes is ignored.
void LoadProgramSnaps(SnapshotPrograms& list, SnapshotServices& services, const Bytes& data);
// False when the data holds no framed body; otherwise appends every whole record.
bool LoadSnapFile(SnapshotPrograms& list, SnapshotServices& services, const Bytes& data);
// The 256-byte records inside the frame; a trailing part record is dropped. False when
// there is no frame. Shared by anything that reads the library file's program part.
bool ReadRecords(const Bytes& data, std::vector<Bytes>& records);
}
