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

void RenameEditProgram(const std::shared_ptr<Program>& edit, EditorLinks& links)
{
    if (edit)
        links.Targets().SetRename(edit, 0, 0, ProgramPlace::EditProgram);
}

namespace {


bool ValidSlot(int bank, int program)
{
    return bank >= 0 && bank <= RunState::BankBound && program >= 0
        && program <= RunState::ProgramBound;
}

std::shared_ptr<Program> BankProgram(const EditSession& session, int bank, int program)
{
    if (!ValidSlot(bank, program))
        return nullptr;
    return session.Slot(bank, program);
}

std::shared_ptr<Program> NewProgram(const InstrumentModel& model)
{
    auto p = std::make_shared<Program>();
    p->Initialize(model);
    return p;
}

void SaveSingle(EditorCommandTargets& t, const std::shared_ptr<Program>& program)
{
    if (!program)
        return;
    const SingleProgramFile file = SingleFileOf(t, *program);
    t.SaveToFile(11, file.Name, 0, file.Data);
}

} // namespace

std::vector<MenuItem> CategoryMenu(LibrarySink& library)
{
    std::vector<MenuItem> items;
    items.reserve(32);
    for (int n = 0; n <= 31; ++n)
        items.push_back({library.CategoryName(n), n, {}});
    return items;
}

SingleProgramFile SingleFileOf(EditorCommandTargets& targets, const Program& program)
{
    SingleProgramFile file;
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
    case 5: SaveSingle(t, BankProgram(session, bank, program)); break;
    case 6:
    case 15: t.LoadFromFile(11, std::string(), 0, 0); break;
    case 7:
        if (ValidSlot(bank, program))
            t.SendWriteProgram(NewProgram(session.Instrument()), bank, program);
        break;
    case 8: t.SendEditProgram(NewProgram(session.Instrument()), true); break;
    case 9:
        // Only the user banks can be renamed; factory and genetics banks stay as they are.
        if (bank >= 0 && bank <= 3) {
            if (auto p = BankProgram(session, bank, program))
                t.SetRename(p, bank, program, ProgramPlace::BankMemory);
        }
        break;
    case 11:
        if (auto p = BankProgram(session, session.Reception().CurrentBank(), session.Reception().CurrentProgram()))
            t.SendEditProgram(p, true);
        break;
    case 12: SaveSingle(t, session.EditProgram()); break;
    default: break; // 10 and unknown codes: no action
    }
}

void EditorsListMenu(EditSession& session, EditorLinks& links, EditorNamedCommand command)
{
    EditorCommandTargets& t = links.Targets();
    switch (command) {
    case EditorNamedCommand::Receive: t.DumpRequest(6, 0, 0); break;
    case EditorNamedCommand::Send:
        if (session.EditProgram())
            t.SendEditProgram(session.EditProgram(), true);
        break;
    case EditorNamedCommand::Write: t.ReqDumpToWrite(); break;
    case EditorNamedCommand::Globals:
        if (session.Profile().Known())
            t.ShowGlobal();
        break;
    case EditorNamedCommand::Piano: t.ShowPiano(); break;
    }
}

void AccessPRO(EditSession& session, EditorLinks& links, int code, int, int)
{
    EditorCommandTargets& t = links.Targets();
    switch (code) {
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
    const int c = menus.PopupMenu(CategoryMenu(session.Library()));
    return (c >= 0 && c <= 31) ? c : -1;
}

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
            p->SetCat(c);
            t.SendEditProgram(p, true);
        }
    } else if (target == CategoryTarget::BankProgram) {
        if (auto p = BankProgram(session, bank, program)) {
            p->SetCat(c);
            t.SendWriteProgram(p, bank, program);
        }
    } else {
        t.WriteDialogSetCategory(c);
    }
}

} // namespace EditorCommands
