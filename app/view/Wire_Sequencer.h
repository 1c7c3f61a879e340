#pragma once

class EditSession;

// Connects the sequencer functions window and the step editor to the editor: the
// track buttons' commands, the panel's hide request, received notes and key playing.
void Wire_Sequencer(EditSession& session);
