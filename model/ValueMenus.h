#pragma once
#include "model/ValueCaptions.h"

class ValueMenuHost;

// The value menus popped up through the editor's value menu host. Kept apart
// from the captions: the views' panels read those.
namespace ValueCaptions {

// The value menus: build a fresh root into BaseMenu, pop it up, return the
// chosen value or -1. The current value is never read and nothing is checked.
int64_t ParameterMenus(ValueMenuHost& menus, const ModelProfile& served, int64_t offsetX, int64_t unused, int64_t kind, int64_t highest);
int64_t ClockMenu(ValueMenuHost& menus, int64_t offsetX, int64_t currentValue);
// menuFlag, the caption kind (400, 401, 403) of the control, chooses its last entries.
int64_t DestinationMenu(ValueMenuHost& menus, const ModelProfile& served, int64_t menuFlag, int64_t offsetX, int64_t currentValue);
int64_t AssignMenu(ValueMenuHost& menus, int64_t offsetX, int64_t currentValue);

}
