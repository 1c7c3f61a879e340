#pragma once

class EditSession;

// Makes the editor's views (the main window's, with the sequencer tool windows, the pen-mode
// menu and the note picker beside them) on the session given and installs them.
void WireEditorViews(EditSession& session);
