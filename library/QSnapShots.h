#pragma once
#include "base/Bytes.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TQ_Program;

// The snapshot list: copies of the edit program kept for the run, and the snapshot file
// ("Virir  Libr >" + 256-byte program records + "< Virir  Libr"). Nothing reads or writes
// the list at start-up or quit.
namespace QSnapShots {

struct State {
    // Only the first SnapPrgCount entries belong to the list; "Clear the list" leaves
    // the others behind until the next add drops them.
    std::vector<std::shared_ptr<TQ_Program>> SnapPrg;
    int SnapPrgCount = 0;
};
extern State state;
inline std::vector<std::shared_ptr<TQ_Program>>& SnapPrg = state.SnapPrg;
inline int& SnapPrgCount = state.SnapPrgCount;

inline const std::string FileStart = "Virir  Libr >";
inline const std::string FileEnd = "< Virir  Libr";
inline constexpr int RecordBytes = 256;

// A pop-up menu item: its text and its tag ("-" is a separator).
using MenuItems = std::vector<std::pair<std::string, int>>;

// What the snapshot list and its window need of other parts; connected at start-up.
// An empty hook does nothing (a menu reads as dismissed, a category pop-up as -1).
struct Targets {
    // The window: adds and fills the row of snapshot n (only once it has been opened).
    std::function<void(int n)> AddRow;
    std::function<void()> Beep;
    // Frameless data handed on as the file-kind dispatcher's SysEx library reader.
    std::function<void(const Bytes&)> Load_LibrarySysex_File;
    // ZZZZZ.Send_Edit_Program(program, display).
    std::function<void(std::shared_ptr<TQ_Program>, bool display)> Send_Edit_Program;
    // All Notes Off on all 16 channels.
    std::function<void()> Set_Silence;
    // Category pop-up of the library's categories: the number chosen, or -1.
    std::function<int()> SetCategory;
    // Pop-up menu at the mouse: the chosen tag, -1 when dismissed.
    std::function<int(const MenuItems&)> PopupMenu;
    // The program-wide copy buffer: replaced by the given programs; its count; the
    // caption of what it holds; and its programs in buffer order.
    std::function<void(const std::vector<std::shared_ptr<TQ_Program>>&)> copy_Add_ProgramsFromSnap;
    std::function<int()> COPY_COUNT;
    std::function<std::string(bool)> Copy_RangeString;
    std::function<std::vector<std::shared_ptr<TQ_Program>>()> CopyPrograms;
    // The rename dialog (renwin.Set_Rename).
    std::function<void(std::shared_ptr<TQ_Program>, int bank, int index, const std::string& mode)> Set_Rename;
    // Files_Module: save and load by file kind.
    std::function<void(int kind, const std::string& name, int bank, const Bytes& data)> F_SAVE;
    std::function<void(int kind, const std::string& name, int bank, int unused)> F_LOAD;
    // Shows the main editor window.
    std::function<void()> ShowEditor;
    // Key_Play_Module.PlayNoteON: plays the computer keyboard; true when the key was used.
    std::function<bool(const std::string& key)> PlayNoteON;
};
Targets& Hooks();

// Appends a copy of the program (its whole Data, unexamined) as a new snapshot.
void AddSnapShot(const TQ_Program& program);
// The snapshot at index i of the list, none outside 0..SnapPrgCount-1.
std::shared_ptr<TQ_Program> At(int i);
// Empties the list ("Clear the list").
void Clear();

// The snapshot file of the whole list; empty (after "Nothing to save.") when the list is.
Bytes Save_SnapPrg();
// Appends the snapshots of a snapshot or program library file; frameless data goes to
// the SysEx library reader; data under 200 bytes is ignored.
void Load_ProgramSnaps(const Bytes& data);
// False when the data holds no framed body; otherwise appends every whole record.
bool Load_Snap_File(const Bytes& data);
// The 256-byte records inside the frame; a trailing part record is dropped. False when
// there is no frame. Shared by anything that reads the library file's program part.
bool ReadRecords(const Bytes& data, std::vector<Bytes>& records);
}
