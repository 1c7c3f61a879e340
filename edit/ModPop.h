#pragma once
#include "base/Bytes.h"
#include "edit/EditorCommandTargets.h"
#include "edit/MenuPresenter.h"
#include <memory>
#include <string>
#include <vector>

class EditSession;
class TQ_Program;

// The switchboard behind the editor's menus and buttons: program commands by code, named
// editor commands, tool windows by editor command code, and the category pop-ups. Keeps no
// state. What lies in subsystems built elsewhere is reached through the targets and the menus the
// start-up connects (the start-up checks both are there).
namespace ModPop {

// The targets and the menus the commands use. Disconnect() leaves neither; the overloads let
// go of the one given when it is still connected (a test's fake as it goes).
void Connect(EditorCommandTargets& targets);
void ConnectMenus(MenuPresenter& menus);
void Disconnect();
void Disconnect(const EditorCommandTargets& targets);
void Disconnect(const MenuPresenter& menus);
EditorCommandTargets* Connected();
MenuPresenter* ConnectedMenus();

// Shows a menu through the connected menus; the chosen tag, -1 when dismissed or with none.
int PopupMenu(const std::vector<MenuItem>& items);

// The 32 category items: text Cat_Label(n), tag n.
std::vector<MenuItem> CategoryMenu();

// Program command by code for the edit program or a bank slot (bank, program).
void ProgramListMenu(EditSession& session, int code, int bank, int program);
// Named editor command ("Receive", "Send", "Write", "Global", "Piano", ...).
void EditorsListMenu(EditSession& session, const std::string& name);
// Tool window or snapshot by editor command code (503, 505, 506, 508, 700, 741, 800).
void AccessPRO(EditSession& session, int code, int unused1, int unused2);
// Category chosen in the pop-up, or -1.
int SetCategory();
// Category pop-up that writes the choice by rename mode "RN", "ED", "BN", "WR".
void CatMenu_Pop(EditSession& session, const std::string& mode, int bank, int program);

// Save of one program as a single-program file (codes 5 and 12): default name and bytes.
struct SingleProgramFile {
    std::string name;
    Bytes bytes;
};
SingleProgramFile SingleFileOf(const TQ_Program& program);

} // namespace ModPop
