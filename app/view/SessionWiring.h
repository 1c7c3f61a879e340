#pragma once

class EditSession;
class EditorWindows;

// Joins the editing state to the editor: a control's edit request to the send path, a
// received parameter to the receive path, a stored parameter to the panels of the windows
// given and the status texts to their main window (while they live).
void WireSession(EditSession& session, EditorWindows& windows);
