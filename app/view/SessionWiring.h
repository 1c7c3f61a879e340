#pragma once

class EditSession;
class EditorWindows;

// Joins the editing state to the editor's windows: a stored parameter and a program taken in
// to the panels of the windows given, the status texts to their main window. The connections
// go with the windows; those others made on the session are left as they are.
void WireSession(EditSession& session, EditorWindows& windows);
