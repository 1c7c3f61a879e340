#include "edit/EditorCommands.h"
#include "edit/EditorLinks.h"
#include "model/EditSession.h"
#include "edit/EditorCommand.h"
#include "model/RunState.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"

namespace EditorCommands {

namespace {
// The session's command targets; none without windows (an engine test).
EditorCommandTargets* TargetsOf(EditSession& session)
{
    EditorLinks* links = EditorLinks::Of(session);
    return links ? &links->Targets() : nullptr;
}
}

int PopupMenu(EditSession& session, const std::vector<MenuItem>& items)
{
    EditorLinks* links = EditorLinks::Of(session);
    return links ? links->Menus().PopupMenu(items) : -1;
}

void RenameEditProgram(EditSession& session)
{
    if (EditorCommandTargets* t = TargetsOf(session); t && session.EditProgram())
        t->SetRename(session.EditProgram(), 0, 0, "ED");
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

std::shared_ptr<Program> NewProgram(EditSession& session)
{
    auto p = std::make_shared<Program>();
    p->Initialize(session.Instrument());
    return p;
}

void SaveSingle(EditSession& session, const std::shared_ptr<Program>& program)
{
    if (!program)
        return;
    const SingleProgramFile file = SingleFileOf(session, *program);
    if (EditorCommandTargets* t = TargetsOf(session))
        t->SaveToFile(11, file.Name, 0, file.Data);
}

} // namespace

std::vector<MenuItem> CategoryMenu(EditSession& session)
{
    std::vector<MenuItem> items;
    items.reserve(32);
    for (int n = 0; n <= 31; ++n)
        items.push_back({session.Library().CategoryName(n), n, {}});
    return items;
}

SingleProgramFile SingleFileOf(EditSession& session, const Program& program)
{
    SingleProgramFile file;
    file.Name = program.TrimName();
    if (EditorCommandTargets* t = TargetsOf(session))
        file.Data = t->FormatProgramEdit(program);
    return file;
}

void ProgramListMenu(EditSession& session, int code, int bank, int program)
{
    EditorCommandTargets* t = TargetsOf(session);
    switch (code) {
    case 1:
        if (auto p = BankProgram(session, bank, program))
            if (t) t->CopyAddOneProgram(p, true);
        break;
    case 2: if (t) t->CopyAddEditProgram(); break;
    case 3: if (t) t->CopyPasteToEdit(); break;
    case 4: if (t) t->CopyPasteToBank(bank, program); break;
    case 5: SaveSingle(session, BankProgram(session, bank, program)); break;
    case 6:
    case 15: if (t) t->LoadFromFile(11, std::string(), 0, 0); break;
    case 7:
        if (ValidSlot(bank, program))
            if (t) t->SendWriteProgram(NewProgram(session), bank, program);
        break;
    case 8: if (t) t->SendEditProgram(NewProgram(session), true); break;
    case 9:
        // Only the user banks can be renamed; factory and genetics banks stay as they are.
        if (bank >= 0 && bank <= 3) {
            if (auto p = BankProgram(session, bank, program))
                if (t) t->SetRename(p, bank, program, std::string("BN"));
        }
        break;
    case 11:
        if (auto p = BankProgram(session, session.Reception().CurrentBank, session.Reception().CurrentProgram))
            if (t) t->SendEditProgram(p, true);
        break;
    case 12: SaveSingle(session, session.EditProgram()); break;
    default: break; // 10 and unknown codes: no action
    }
}

void EditorsListMenu(EditSession& session, const std::string& name)
{
    EditorCommandTargets* t = TargetsOf(session);
    if (name == "Receive") {
        if (t) t->DumpRequest(6, 0, 0);
    } else if (name == "Send") {
        if (session.EditProgram())
            if (t) t->SendEditProgram(session.EditProgram(), true);
    } else if (name == "Snap") {
        AccessPRO(session, EditorCommand::AddSnapshot, 0, 0);
    } else if (name == "Write") {
        if (t) t->ReqDumpToWrite();
    } else if (name == "Layer A") {
        emit session.EditorEvents().ShowEditor();
    } else if (name == "Sequencer") {
        emit session.EditorEvents().SwitchEditorPanels();
    } else if (name == "Global") {
        if (session.Profile().Known())
            if (t) t->ShowGlobal();
    } else if (name == "Piano") {
        if (t) t->ShowPiano();
    } else if (name == "MIDI") {
        if (t) t->ShowMidiSetup();
    } else if (name == "Save All") {
        if (t) t->SaveToFile(6, std::string(), 0, Bytes());
    } else if (name == "Load All") {
        if (t) t->LoadFromFile(6, std::string(), 0, 0);
    } else if (name == "Morpher") {
        AccessPRO(session, EditorCommand::Morpher, 0, 0);
    } else if (name == "Genetics") {
        AccessPRO(session, EditorCommand::Genetics, 0, 0);
    } else if (name == "Mouse Pad") {
        AccessPRO(session, EditorCommand::XYPad, 0, 0);
    }
    // "Controls", "Banks" and unknown names: no action
}

void AccessPRO(EditSession& session, int code, int, int)
{
    EditorCommandTargets* t = TargetsOf(session);
    switch (code) {
    case EditorCommand::Genetics: if (t) t->ShowGen(false); break;
    case EditorCommand::Morpher: if (t) t->ShowGen(true); break;
    case EditorCommand::SnapShots: if (t) t->ShowSnap(); break;
    case EditorCommand::SeqTemplates: if (t) t->ShowSeqlib(); break;
    case EditorCommand::XYPad: if (t) t->ShowMousePad(); break;
    case EditorCommand::AddSnapshot:
        if (session.EditProgram())
            if (t) t->AddSnapShot(session.EditProgram());
        break;
    default: break; // PhantomBanks and unknown codes: no action
    }
}

int SetCategory(EditSession& session)
{
    const int c = PopupMenu(session, CategoryMenu(session));
    return (c >= 0 && c <= 31) ? c : -1;
}

void CatMenuPop(EditSession& session, const std::string& mode, int bank, int program)
{
    if (mode != "RN" && mode != "ED" && mode != "BN" && mode != "WR")
        return;
    const int c = SetCategory(session);
    if (c < 0)
        return; // dismissed: nothing changes
    EditorCommandTargets* t = TargetsOf(session);
    if (mode == "RN") {
        if (t) t->RenameWindowSetCategory(c);
    } else if (mode == "ED") {
        if (auto& p = session.EditProgram()) {
            p->SetCat(c);
            if (t) t->SendEditProgram(p, true);
        }
    } else if (mode == "BN") {
        if (auto p = BankProgram(session, bank, program)) {
            p->SetCat(c);
            if (t) t->SendWriteProgram(p, bank, program);
        }
    } else {
        if (t) t->WriteDialogSetCategory(c);
    }
}

} // namespace EditorCommands
