#pragma once
#include "edit/ModPop.h"
#include <QtCore/QPoint>
#include <vector>

class QMenu;

// The widget side of the editor's menus: pop-ups built from ModPop's menu data and the
// rename dialog's entry points, registered in the engine's hooks.
namespace ModPopView {
// Builds a QMenu from menu data (each action carries its tag; children become sub-menus).
void Fill(QMenu& menu, const std::vector<ModPop::MenuItem>& items);
// Shows the menu at a screen point and waits; the chosen tag or -1.
int Popup(const std::vector<ModPop::MenuItem>& items, const QPoint& at);
// Registers the pop-up (at the mouse position) and the rename dialog in ModPop's hooks.
void Register();
}
