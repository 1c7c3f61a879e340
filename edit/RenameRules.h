#pragma once
#include "model/ProgramPlace.h"
#include <functional>
#include <memory>
#include <string>

class LibrarySink;
class EditSession;
class EditorCommandTargets;
class Program;

// What the rename dialog shows and writes back, apart from its window. The dialog opens on a
// program in one place (model/ProgramPlace.h). Only OK writes.
namespace RenameRules {

struct State {
    ProgramPlace Place = ProgramPlace::None;
    int BankX = 0;          // bank memory: bank; library: category
    int ProgX = 0;          // bank memory: program; snapshot; library: entry; Phantom: row
    int CategX = 0;         // pending category
    std::string NameText;   // the name field, blanks trimmed at both ends
    std::string CategText;  // the category label's text
    bool CategVisible = true;   // both category labels show
};

// Calls into the snapshot list, the library and the Phantom banks; app/ hands them to the
// dialog when it makes it.
class Targets {
public:
    virtual ~Targets() = default;
    virtual std::shared_ptr<Program> Snapshot(int index) = 0;   // SnapshotList.SnapPrg(i); null when none
    virtual void SnapList(int index) = 0;                          // SnapshotWindow.SnapList
    virtual std::string LibraryGetName(int category, int index) = 0; // "" when missing
    virtual void LibrarySetName(int category, int index, const std::string& name) = 0;
    virtual void LibraryListRedraw() = 0;
    virtual std::shared_ptr<Program> PhantomProgram(int row) = 0; // BankPrograms[row]; null when none
    virtual void PhantomUpdateRow(int row) = 0;
};

// Opening on a program of the edit program, the bank memory or the snapshots.
State SetRename(LibrarySink& library, const Program& program, int bank, int index, ProgramPlace place);
// Opening on a library entry.
State SetRenameLib(LibrarySink& library, Targets& targets, int category, int index);
// Opening on a row of the shown Phantom bank.
State SetRenamePhan(LibrarySink& library, Targets& targets, int row);
// The category pop-up chose c: only the pending state changes.
void ChooseCategory(LibrarySink& library, State& state, int category);
// OK: writes the typed name (not trimmed) and, for the edit program, the bank memory and a
// snapshot, the pending category; an
// edit or bank program goes to the instrument through send.
void ApplyOK(EditSession& session, EditorCommandTargets& send, Targets& targets, const State& state, const std::string& typedName);

// Blanks removed at both ends.
std::string Trim(const std::string& text);

} // namespace RenameRules
