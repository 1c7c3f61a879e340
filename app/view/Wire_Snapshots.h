#pragma once

class App;

// Connects the snapshot list and its window, and the sequence templates and their
// window, to the editor's commands, the file kinds and the MIDI output.
void WireSnapshots(App& app);
