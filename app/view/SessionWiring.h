#pragma once

class EditSession;
class EditorWindows;

// Joins the editing state to the editor: a control's edit request to the send path, a
// received parameter to the receive path, and the status texts to the main window of the
// windows given (while they live).
void WireSession(EditSession& session, EditorWindows& windows);
