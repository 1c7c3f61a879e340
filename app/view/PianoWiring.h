#pragma once
#include <memory>

class Keyboard;
class KeyStateFilter;

// Joins the piano window, the computer-keyboard player and its pop-ups to the editor:
// the "Piano" editor command, the main window's keys, the MIDI layer's key-release scan
// and received notes, and the pictures and settings the windows read.
namespace PianoWiring {
// The key filter the release scan reads, for the session's keyboard: the caller keeps it.
std::unique_ptr<KeyStateFilter> WirePiano(Keyboard& keys);
}
