/*
 * Passes the rename code's lookups, stores and redraws on to functions a test supplies. The
 * function is looked up at the moment of the call, so a test may set or change one at any time.
 */
#pragma once
#include "edit/RenameRules.h"
#include "model/Program.h"
#include <functional>

// What the rename dialog renames besides bank programs, as a test gives it: a member the test
// sets answers, an unset one finds nothing and redraws nothing.
struct TestRenameTargets final : RenameRules::Targets {
    std::function<std::shared_ptr<Program>(int)> Snapshot_;
    std::function<void(int)> SnapList_;
    std::function<std::string(int, int)> Library_get_Name_;
    std::function<void(int, int, const std::string&)> Library_set_Name_;
    std::function<void()> LibraryListRedraw_;
    std::function<std::shared_ptr<Program>(int)> PhantomProgram_;
    std::function<void(int)> Phantom_Update_Row_;

    // Assigns a fresh object over this one: the functions become empty while the address stays the
    // same, so references to the targets remain valid.
    void Reset() { *this = TestRenameTargets{}; }
    std::shared_ptr<Program> Snapshot(int i) override { return Snapshot_ ? Snapshot_(i) : nullptr; }
    // The void() branch gives both sides of the conditional the same type.
    void SnapList(int i) override { SnapList_ ? SnapList_(i) : void(); }
    std::string LibraryGetName(int c, int i) override { return Library_get_Name_ ? Library_get_Name_(c, i) : std::string(); }
    void LibrarySetName(int c, int i, const std::string& n) override { Library_set_Name_ ? Library_set_Name_(c, i, n) : void(); }
    void LibraryListRedraw() override { LibraryListRedraw_ ? LibraryListRedraw_() : void(); }
    std::shared_ptr<Program> PhantomProgram(int row) override { return PhantomProgram_ ? PhantomProgram_(row) : nullptr; }
    void PhantomUpdateRow(int row) override { Phantom_Update_Row_ ? Phantom_Update_Row_(row) : void(); }
};

// The functions a test sets here stay set until Reset(), so what they capture must live that long.
inline TestRenameTargets& TestRenames()
{
    static TestRenameTargets targets;
    return targets;
}
