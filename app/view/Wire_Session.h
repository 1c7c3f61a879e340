#pragma once

class EditSession;

// Joins the editing state to the editor: a control's edit request to the send path, a
// received parameter to the receive path, and the status texts to the main window.
void WireSession(EditSession& session);
