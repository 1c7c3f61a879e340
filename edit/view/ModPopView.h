#pragma once
#include "edit/ModPop.h"
#include <QtCore/QPoint>
#include <vector>

class QMenu;

// The widget side of the editor's menus: pop-ups built from ModPop's menu data and the
// rename dialog's entry points, which the start-up connects to the engine.
namespace ModPopView {
// Builds a QMenu from menu data (each action carries its tag; children become sub-menus).
void Fill(QMenu& menu, const std::vector<ModPop::MenuItem>& items);
// Shows the menu at a screen point and waits; the chosen tag or -1.
int Popup(const std::vector<ModPop::MenuItem>& items, const QPoint& at);
// Pop-ups at the mouse position.
class CursorMenus final : public MenuPresenter {
public:
    int PopupMenu(const std::vector<ModPop::MenuItem>& items) override;
};
// The rename dialog opened on a program, and the category its pop-up chose ("RN").
void OpenRename(EditSession& session, std::shared_ptr<TQ_Program> program, int bank, int index, const std::string& mode);
void RenameCategory(int category);
}
