#pragma once
#include "model/ValueCaptions.h"

// The value menus popped up through the session's ValueMenus(). Kept apart
// from the captions: the views' panels read those.
namespace ValueCaptions {

// The value menus: build a fresh root into BaseMenu, pop it up, return the
// chosen value or -1. The current value is never read and nothing is checked.
int64_t ParameterMenus(EditSession& session, int64_t offsetX, int64_t unused, int64_t kind, int64_t highest);
int64_t ClockMenu(EditSession& session, int64_t offsetX, int64_t currentValue);
// menuFlag, the caption kind (400, 401, 403) of the control, chooses its last entries.
int64_t DestinationMenu(EditSession& session, int64_t menuFlag, int64_t offsetX, int64_t currentValue);
int64_t AssignMenu(EditSession& session, int64_t offsetX, int64_t currentValue);

}
