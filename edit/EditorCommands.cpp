/*
 * Turns menu codes, command names and button codes into calls on the command targets that the
 * links supply. Nothing is kept between calls: the edit program and bank slots are read from the
 * session each time. Commands that take a program from the session mostly go through one null or
 * range test first, so a missing program ends in no action. Category choices run through a pop-up,
 * and the result then goes to a dialog or into a program that is sent on.
 */
#include "edit/EditorCommands.h"
#include "model/ProgramNameText.h"
#include "edit/EditorLinks.h"
#include "model/EditSession.h"
#include "edit/EditorCommand.h"
#include "model/RunState.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"

namespace EditorCommands {

int PopupMenu(EditorLinks& links, const std::vector<MenuItem>& items) { return links.Menus().PopupMenu(items); }

// Bank and index are passed as 0, since the place already says that the edit program is meant.
void RenameEditProgram(EditSession& session, EditorLinks& links)
{
    if (session.EditProgram())
        links.Targets().SetRename(session.EditProgram(), 0, 0, ProgramPlace::EditProgram);
}

namespace {


// Both bounds are inclusive: BankBound and ProgramBound are themselves accepted as indexes.
bool ValidSlot(int bank, int program)
{
    return bank >= 0 && bank <= RunState::BankBound && program >= 0
        && program <= RunState::ProgramBound;
}

// Gives null for a slot out of range, so callers test the pointer alone and Slot is not reached
// with a bad index.
std::shared_ptr<Program> BankProgram(const EditSession& session, int bank, int program)
{
    if (!ValidSlot(bank, program))
        return nullptr;
    return session.Slot(bank, program);
}

// Initialized for the session's instrument; it belongs to the caller and is not stored in the
// session.
std::shared_ptr<Program> NewProgram(EditSession& session)
{
    auto p = std::make_shared<Program>();
    p->Initialize(session.Instrument());
    return p;
}

void SaveSingle(EditorCommandTargets& t, const std::shared_ptr<Program>& program)
{
    // Covers both an empty edit program and the null that BankProgram gives for a bad slot.
    if (!program)
        return;
    const SingleProgramFile file = SingleFileOf(t, *program);
    t.SaveToFile(11, file.Name, 0, file.Data);
}

} // namespace

std::vector<MenuItem> CategoryMenu(EditSession& session)
{
    std::vector<MenuItem> items;
    items.reserve(32);
    // The tag equals the category number, so the pop-up's result can be used as the category
    // without a lookup.
    for (int n = 0; n <= 31; ++n)
        items.push_back({session.Library().CategoryName(n), n, {}});
    return items;
}

SingleProgramFile SingleFileOf(EditorCommandTargets& targets, const Program& program)
{
    SingleProgramFile file;
    // The default file name is the trimmed program name, converted to UTF-8 text.
    file.Name = ProgramNameText::ShownUtf8(program.TrimName());
    file.Data = targets.FormatProgramEdit(program);
    return file;
}

void ProgramListMenu(EditSession& session, EditorLinks& links, int code, int bank, int program)
{
    EditorCommandTargets& t = links.Targets();
    switch (code) {
    case 1:
        if (auto p = BankProgram(session, bank, program))
            t.CopyAddOneProgram(p, true);
        break;
    case 2: t.CopyAddEditProgram(); break;
    case 3: t.CopyPasteToEdit(); break;
    case 4: t.CopyPasteToBank(bank, program); break;
    // Codes 5 and 12 save, and 6 and 15 load, with the same file kind, 11, so these must be
    // changed together.
    case 5: SaveSingle(t, BankProgram(session, bank, program)); break;
    case 6:
    case 15: t.LoadFromFile(11, std::string(), 0, 0); break;
    case 7:
        // Tested here because the new program does not come from BankProgram, which would have
        // checked the slot.
        if (ValidSlot(bank, program))
            t.SendWriteProgram(NewProgram(session), bank, program);
        break;
    case 8: t.SendEditProgram(NewProgram(session), true); break;
    case 9:
        // Only the user banks can be renamed; factory and genetics banks stay as they are.
        if (bank >= 0 && bank <= 3) {
            if (auto p = BankProgram(session, bank, program))
                t.SetRename(p, bank, program, ProgramPlace::BankMemory);
        }
        break;
    case 11:
        // Ignores the bank and program arguments and takes the reception's current selection
        // instead.
        if (auto p = BankProgram(session, session.Reception().CurrentBank(), session.Reception().CurrentProgram()))
            t.SendEditProgram(p, true);
        break;
    case 12: SaveSingle(t, session.EditProgram()); break;
    default: break; // 10 and unknown codes: no action
    }
}

// Names are compared exactly, including case and spaces, so "Layer A" matches and "layer a" does
// nothing.
void EditorsListMenu(EditSession& session, EditorLinks& links, const std::string& name)
{
    EditorCommandTargets& t = links.Targets();
    if (name == "Receive") {
        // The same request that EditorWindowActions::RequestEditBuffer makes.
        t.DumpRequest(6, 0, 0);
    } else if (name == "Send") {
        if (session.EditProgram())
            t.SendEditProgram(session.EditProgram(), true);
    } else if (name == "Snap") {
        // Goes through AccessPRO, which holds the test for a missing edit program.
        AccessPRO(session, links, EditorCommand::AddSnapshot, 0, 0);
    } else if (name == "Write") {
        t.ReqDumpToWrite();
    } else if (name == "Layer A") {
        emit session.EditorEvents().ShowEditor();
    } else if (name == "Sequencer") {
        emit session.EditorEvents().SwitchEditorPanels();
    } else if (name == "Global") {
        // The settings window belongs to a model, so it is not opened while the model is unknown.
        if (session.Profile().Known())
            t.ShowGlobal();
    } else if (name == "Piano") {
        t.ShowPiano();
    } else if (name == "MIDI") {
        t.ShowMidiSetup();
    } else if (name == "Save All") {
        // Kind 6 stands for the whole set here and in Load All; the name and data are left empty.
        t.SaveToFile(6, std::string(), 0, Bytes());
    } else if (name == "Load All") {
        t.LoadFromFile(6, std::string(), 0, 0);
    } else if (name == "Morpher") {
        AccessPRO(session, links, EditorCommand::Morpher, 0, 0);
    } else if (name == "Genetics") {
        AccessPRO(session, links, EditorCommand::Genetics, 0, 0);
    } else if (name == "Mouse Pad") {
        AccessPRO(session, links, EditorCommand::XYPad, 0, 0);
    }
    // "Controls", "Banks" and unknown names: no action
}

// The last two arguments are ignored; callers in these files pass 0.
void AccessPRO(EditSession& session, EditorLinks& links, int code, int, int)
{
    EditorCommandTargets& t = links.Targets();
    switch (code) {
    // Genetics and Morpher share one call, and the flag picks between them.
    case EditorCommand::Genetics: t.ShowGen(false); break;
    case EditorCommand::Morpher: t.ShowGen(true); break;
    case EditorCommand::SnapShots: t.ShowSnap(); break;
    case EditorCommand::SeqTemplates: t.ShowSeqlib(); break;
    case EditorCommand::XYPad: t.ShowMousePad(); break;
    case EditorCommand::AddSnapshot:
        if (session.EditProgram())
            t.AddSnapShot(session.EditProgram());
        break;
    default: break; // PhantomBanks and unknown codes: no action
    }
}

int SetCategory(EditSession& session, EditorLinks& links) { return SetCategory(session, links.Menus()); }

int SetCategory(EditSession& session, MenuPresenter& menus)
{
    const int c = menus.PopupMenu(CategoryMenu(session));
    // Turns a result outside the 32 categories into -1: 31 is kept, 32 becomes -1. Callers need
    // only test for a negative value.
    return (c >= 0 && c <= 31) ? c : -1;
}

// Programs are looked up after the pop-up has closed, so the choice goes to the edit program or
// slot as it is then.
void CatMenuPop(EditSession& session, EditorLinks& links, CategoryTarget target, int bank, int program)
{
    const int c = SetCategory(session, links);
    if (c < 0)
        return; // dismissed: nothing changes
    EditorCommandTargets& t = links.Targets();
    if (target == CategoryTarget::RenameDialog) {
        t.RenameWindowSetCategory(c);
    } else if (target == CategoryTarget::EditProgram) {
        if (auto& p = session.EditProgram()) {
            // The category is set before sending, so the program sent already carries it.
            p->SetCat(c);
            t.SendEditProgram(p, true);
        }
    } else if (target == CategoryTarget::BankProgram) {
        // A slot out of range gives null here, and the choice is then dropped without a message.
        if (auto p = BankProgram(session, bank, program)) {
            p->SetCat(c);
            t.SendWriteProgram(p, bank, program);
        }
    } else {
        t.WriteDialogSetCategory(c);
    }
}

} // namespace EditorCommands
