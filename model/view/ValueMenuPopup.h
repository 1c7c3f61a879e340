#pragma once
#include "model/CaptionModule.h"

class QMenu;

// Real pop-up menus for the plain-data value menus of CaptionModule.
namespace ValueMenuPopup {

// Appends the root's entries and submenus to a menu. Entries carry their tag
// as the action's data; nothing is checkable, disabled or preselected.
void FillMenu(QMenu& menu, const CaptionModule::MenuItem& root);

// Pops the root up at the pointer shifted left by offsetX and waits; the
// chosen entry's tag, or -1 when dismissed.
int64_t Popup(const CaptionModule::MenuItem& root, int64_t offsetX);

// Makes CaptionModule's value menus use Popup. Called once at start-up.
void Install();

}
