#pragma once
#include <functional>
#include <memory>
#include <string>

class EditSession;
class TQ_Program;

// What the rename dialog shows and writes back, apart from its window. The dialog opens in a
// rename mode that says where the program lives: "ED" edit program, "BN" bank memory,
// "SN" snapshot, "LL" library entry, "PHAN" Phantom bank row. Only OK writes.
namespace RenameRules {

struct State {
    std::string Typex;      // rename mode
    int BankX = 0;          // "BN": bank; "LL": library category
    int ProgX = 0;          // "BN": program; "SN": snapshot; "LL": entry; "PHAN": row
    int categX = 0;         // pending category
    std::string nameText;   // the name field, blanks trimmed at both ends
    std::string categText;  // the category label's text
    bool categVisible = true;   // both category labels show
};

// Opening on a program ("ED", "BN", "SN").
State Set_Rename(const TQ_Program& program, int bank, int index, const std::string& mode);
// Opening on a library entry ("LL").
State Set_RenameLib(int category, int index, const std::string& mode);
// Opening on a row of the shown Phantom bank.
State Set_RenamePhan(int row);
// The category pop-up chose c: only the pending state changes.
void ChooseCategory(State& state, int category);
// OK: writes the typed name (not trimmed) and, in "ED", "BN", "SN", the pending category.
void ApplyOK(EditSession& session, const State& state, const std::string& typedName);

// Blanks removed at both ends.
std::string Trim(const std::string& text);

// Calls into the snapshot list, the library and the Phantom banks (filled by their owners).
struct Targets {
    std::function<std::shared_ptr<TQ_Program>(int index)> Snapshot;          // QSnapShots.SnapPrg(i)
    std::function<void(int index)> SnapList;                                   // SnapshotWindow.SnapList
    std::function<std::string(int category, int index)> Library_get_Name;      // "" when missing
    std::function<void(int category, int index, const std::string&)> Library_set_Name;
    std::function<void()> LibraryListRedraw;
    std::function<std::shared_ptr<TQ_Program>(int row)> PhantomProgram;        // PHAN_P(row)
    std::function<void(int row)> Phantom_Update_Row;
};
Targets& Hooks();

} // namespace RenameRules
