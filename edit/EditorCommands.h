#pragma once
#include "base/Bytes.h"
#include "edit/EditorCommandTargets.h"
#include "edit/MenuPresenter.h"
#include <memory>
#include <string>
#include <vector>

class EditSession;
class Program;

// The switchboard behind the editor's menus and buttons: program commands by code, named
// editor commands, tool windows by editor command code, and the category pop-ups. Keeps no
// state. What lies in subsystems built elsewhere is reached through the session's EditorLinks
// (the targets and the menus the windows' wiring made it with).
namespace EditorCommands {

// Shows a menu through the session's menus; the chosen tag, -1 when dismissed or with none.
int PopupMenu(EditSession& session, const std::vector<MenuItem>& items);

// The 32 category items: text CategoryLabels[n], tag n.
std::vector<MenuItem> CategoryMenu(EditSession& session);

// Program command by code for the edit program or a bank slot (bank, program).
void ProgramListMenu(EditSession& session, int code, int bank, int program);
// Named editor command ("Receive", "Send", "Write", "Global", "Piano", ...).
void EditorsListMenu(EditSession& session, const std::string& name);
// Tool window or snapshot by editor command code (503, 505, 506, 508, 700, 741, 800).
void AccessPRO(EditSession& session, int code, int unused1, int unused2);
// The rename dialog on the edit program ("ED"), while there is one.
void RenameEditProgram(EditSession& session);
// Category chosen in the pop-up, or -1.
int SetCategory(EditSession& session);
// Category pop-up that writes the choice by rename mode "RN", "ED", "BN", "WR".
void CatMenuPop(EditSession& session, const std::string& mode, int bank, int program);

// Save of one program as a single-program file (codes 5 and 12): default name and bytes.
struct SingleProgramFile {
    std::string Name;
    Bytes Data;
};
SingleProgramFile SingleFileOf(EditSession& session, const Program& program);

} // namespace EditorCommands
