#pragma once

// One call at start-up, before the main window is created: the program display, the menu
// pop-ups, the rename dialog and the model targets of the editor commands.
namespace EditorPanelViews {
void Register();
}
