#pragma once
#include "model/ValueCaptions.h"

class QMenu;

// Real pop-up menus for the plain-data value menus of ValueCaptions.
namespace ValueMenuPopup {

// Appends the root's entries and submenus to a menu. Entries carry their tag
// as the action's data; nothing is checkable, disabled or preselected.
void FillMenu(QMenu& menu, const ValueCaptions::MenuItem& root);

// Pops the root up at the pointer shifted left by offsetX and waits; the
// chosen entry's tag, or -1 when dismissed.
int64_t Popup(const ValueCaptions::MenuItem& root, int64_t offsetX);

}
