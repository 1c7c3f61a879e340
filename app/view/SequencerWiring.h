#pragma once

class EditSession;

// Makes the templates window again for the session given when one is open (the sequencer
// windows themselves are made per session and reached through EditorViews).
void WireSequencer(EditSession& session);
