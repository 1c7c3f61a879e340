#pragma once
#include <QtGui/QPalette>

// The look of the standard controls (message boxes, progress bars, scroll bars, menus, push
// buttons, choice boxes) wherever a window gives them no colour of its own: one dark palette
// made from the drawn panels' colours, so that no light box stands inside the dark windows.
namespace AppLook {
// The palette of the standard controls.
QPalette Palette();
// Sets the style and the palette for the whole application; the start-up calls it before the
// first window is made.
void Apply();
}
