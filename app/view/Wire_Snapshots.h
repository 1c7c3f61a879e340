#pragma once

class App;
class EditSession;
class SnapshotServices;
namespace RenameRules {
class Targets;
}

// What the rename dialog of session renames besides bank programs: snapshots, library entries
// and the rows of the shown Phantom bank.
RenameRules::Targets& RenameTargets(EditSession& session);

// What the snapshot list and window of the application's session reach: the window, the copy
// buffer, the editor, the files and the instrument.
SnapshotServices& SnapshotServicesFor(App& app);

// Connects the snapshot list and its window, and the sequence templates and their
// window, to the editor's commands, the file kinds and the MIDI output.
void WireSnapshots(App& app);
