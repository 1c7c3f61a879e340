#pragma once

class EditSession;

// Puts open sequencer windows on the session given and connects key playing to the editor
// (the windows themselves are reached through EditorViews).
void WireSequencer(EditSession& session);
