/*
 * Builds the pending state of a rename dialog from a program, a library entry or a Phantom row,
 * and writes it back on OK. The opening functions read the name and category into a State, and
 * ChooseCategory changes that State alone. ApplyOK picks the destination by Place and looks the
 * program up again by the stored indices, so these must still mean the same entry when OK comes.
 */
#include "edit/RenameRules.h"
#include "edit/EditorCommandTargets.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "edit/EditorCommands.h"
#include "model/LibrarySink.h"
#include "model/Program.h"

namespace RenameRules {

std::string Trim(const std::string& text)
{
    // Only the space character is cut, so tabs stay. "  Pad 1 " has first 2 and last 6, which
    // gives five characters, "Pad 1".
    const auto first = text.find_first_not_of(' ');
    // Empty or all-blank text has no first character to keep; substr would throw on npos.
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

namespace {

std::string CategoryNameOf(LibrarySink& library, int category)
{
    return library.CategoryName(category);
}

std::shared_ptr<Program> BankProgram(const EditSession& session, int bank, int program)
{
    // Both bounds are inclusive: an index equal to BankBound or ProgramBound is still looked up.
    if (bank < 0 || bank > RunState::BankBound || program < 0 || program > RunState::ProgramBound)
        return nullptr;
    return session.Slot(bank, program);
}

} // namespace

State SetRename(LibrarySink& library, const Program& program, int bank, int index, ProgramPlace place)
{
    State s;
    s.Place = place;
    s.BankX = bank;
    s.ProgX = index;
    s.CategX = program.Cat();
    s.NameText = Trim(program.Name());
    s.CategText = CategoryNameOf(library, s.CategX);
    s.CategVisible = place != ProgramPlace::Library;
    return s;
}

State SetRenameLib(LibrarySink& library, Targets& targets, int category, int index)
{
    State s;
    s.Place = ProgramPlace::Library;
    s.BankX = category;
    s.ProgX = index;
    s.CategX = category;
    s.NameText = Trim(targets.LibraryGetName(category, index));
    s.CategText = CategoryNameOf(library, category);
    s.CategVisible = false;
    return s;
}

State SetRenamePhan(LibrarySink& library, Targets& targets, int row)
{
    State s;
    s.Place = ProgramPlace::Phantom;
    s.ProgX = row;
    if (auto p = targets.PhantomProgram(row)) {
        s.CategX = p->Cat();
        s.NameText = Trim(p->Name());
    }
    // With no program in the row the name stays empty and the label shows category 0.
    s.CategText = CategoryNameOf(library, s.CategX);
    s.CategVisible = false;
    return s;
}

void ChooseCategory(LibrarySink& library, State& state, int category)
{
    // Categories run from 0 to 31; another value leaves the pending choice as it was.
    if (category < 0 || category > 31)
        return;
    state.CategX = category;
    state.CategText = CategoryNameOf(library, category);
}

void ApplyOK(EditSession& session, EditorCommandTargets& send, Targets& t, const State& s, const std::string& typedName)
{
    if (s.Place == ProgramPlace::BankMemory) {
        // A null lookup means that nothing is written or sent.
        if (auto p = BankProgram(session, s.BankX, s.ProgX)) {
            p->SetName(typedName);
            p->SetCat(s.CategX);
            send.SendWriteProgram(p, s.BankX, s.ProgX);
        }
    } else if (s.Place == ProgramPlace::Snapshot) {
        if (auto p = t.Snapshot(s.ProgX)) {
            p->SetName(typedName);
            p->SetCat(s.CategX);
            t.SnapList(s.ProgX);
        }
    } else if (s.Place == ProgramPlace::EditProgram) {
        if (auto& p = session.EditProgram()) {
            p->SetName(typedName);
            p->SetCat(s.CategX);
            send.SendEditProgram(p, true);
        }
    } else if (s.Place == ProgramPlace::Library) {
        // BankX holds the category here, and CategX is not written.
        t.LibrarySetName(s.BankX, s.ProgX, typedName);
        t.LibraryListRedraw();
    } else if (s.Place == ProgramPlace::Phantom) {
        if (auto p = t.PhantomProgram(s.ProgX)) {
            p->SetName(typedName);
            t.PhantomUpdateRow(s.ProgX);
        }
    }
}

} // namespace RenameRules
