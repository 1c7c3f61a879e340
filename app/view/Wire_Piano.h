#pragma once

class EditSession;

// Joins the piano window, the computer-keyboard player and its pop-ups to the editor:
// the "Piano" editor command, the main window's keys, the MIDI layer's key-release scan
// and received notes, and the pictures and settings the windows read.
namespace Wire_Piano {
void WirePiano(EditSession& session);
}
