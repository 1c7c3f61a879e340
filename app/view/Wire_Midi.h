#pragma once

class EditSession;

// Joins the MIDI layer to the editor around it: received notes, globals and released keys go
// to the piano, the step editor and the global settings; its questions and watch timers go to
// the main window.
namespace Wire_Midi {
void Wire_Midi(EditSession& session);
}
