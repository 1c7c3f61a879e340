#pragma once

class EditSession;

// Connects the splash, the About and preferences windows, the message box and the OS update
// to the editor: the first window of the run, the menu commands and the engine hooks.
void WireSmallDialogs(EditSession& session);
