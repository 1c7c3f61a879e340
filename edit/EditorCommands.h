#pragma once
#include "base/Bytes.h"
#include "edit/EditorCommandTargets.h"
#include "edit/MenuPresenter.h"
#include "model/CategoryTarget.h"
#include "model/EditorNamedCommand.h"
#include <memory>
#include <string>
#include <vector>

class EditSession;
class EditorLinks;
class LibrarySink;
class Program;

// The switchboard behind the editor's menus and buttons: program commands by code, named
// editor commands, tool windows by editor command code, and the category pop-ups. Keeps no
// state. What lies in subsystems built elsewhere is reached through the EditorLinks its
// window-side caller hands it (the targets and the menus the windows' wiring made).
namespace EditorCommands {

// The 32 category items: text CategoryLabels[n], tag n.
std::vector<MenuItem> CategoryMenu(LibrarySink& library);

// Program command by code for the edit program or a bank slot (bank, program).
void ProgramListMenu(EditSession& session, EditorLinks& links, int code, int bank, int program);
// A named editor command.
void EditorsListMenu(EditSession& session, EditorLinks& links, EditorNamedCommand command);
// Tool window or snapshot by editor command code (503, 505, 506, 508, 700, 741, 800).
void AccessPRO(EditSession& session, EditorLinks& links, int code, int unused1, int unused2);
// The rename dialog on the edit program, while there is one.
void RenameEditProgram(const std::shared_ptr<Program>& edit, EditorLinks& links);
// Category chosen in the pop-up, or -1.
int SetCategory(EditSession& session, EditorLinks& links);
// The same, popped up through menus.
int SetCategory(EditSession& session, MenuPresenter& menus);
// Category pop-up that gives the choice to target (bank and program: the bank memory's program).
void CatMenuPop(EditSession& session, EditorLinks& links, CategoryTarget target, int bank, int program);

// Save of one program as a single-program file (codes 5 and 12): default name and bytes.
struct SingleProgramFile {
    std::string Name;
    Bytes Data;
};
SingleProgramFile SingleFileOf(EditorCommandTargets& targets, const Program& program);

} // namespace EditorCommands
