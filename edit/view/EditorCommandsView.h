#pragma once
#include "edit/EditorCommands.h"
#include "model/ProgramPlace.h"
#include <QtCore/QPoint>
#include <vector>

class QMenu;
class RenameWindow;
template <class W>
class WindowOwner;
namespace RenameRules {
class Targets;
}

// The widget side of the editor's menus: pop-ups built from EditorCommands's menu data and the
// rename dialog's entry points, which the start-up connects to the engine.
namespace EditorCommandsView {
// Builds a QMenu from menu data (each action carries its tag; children become sub-menus).
void Fill(QMenu& menu, const std::vector<EditorCommands::MenuItem>& items);
// Shows the menu at a screen point and waits; the chosen tag or -1.
int Popup(const std::vector<EditorCommands::MenuItem>& items, const QPoint& at);
// Pop-ups at the mouse position.
class CursorMenus final : public MenuPresenter {
public:
    int PopupMenu(const std::vector<EditorCommands::MenuItem>& items) override;
};
// The rename dialog opened on a program into owner, and the category its pop-up chose
// into owner's open dialog.
void OpenRename(WindowOwner<RenameWindow>& owner, EditSession& session, EditorLinks& links, RenameRules::Targets& targets,
                std::shared_ptr<Program> program, int bank, int index, ProgramPlace place);
void RenameCategory(WindowOwner<RenameWindow>& owner, int category);
}
