/*
 * Deletes the tool windows an editor has opened, dependents before the windows they serve, either
 * on request or when the owners themselves go.
 */
#include "app/view/ToolWindows.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/GlobalsWindow.h"
#include "edit/view/RenameWindow.h"
#include "generators/view/AddToWin.h"
#include "generators/view/GeneratorsWindow.h"
#include "library/view/SnapshotWindow.h"
#include "piano/view/KeyStatusPopup.h"
#include "piano/view/VPianoView.h"
#include "sequencer/view/SeqEditView.h"
#include "sequencer/view/SequencerFunctionsView.h"
#include "sequencer/view/SeqTemplatesWindow.h"
#include "ui/view/About.h"
#include "ui/view/NotePickerWindow.h"
#include "ui/view/PrefWin.h"

ToolWindows::ToolWindows() = default;

// The body runs before the member owners are destroyed, so the windows go in DeleteAll's order and
// not in reverse order of declaration.
ToolWindows::~ToolWindows() { DeleteAll(); }

void ToolWindows::DeleteAll()
{
    // The pop-ups first: the key status serves the piano, the note picker the main window.
    KeyStatus.Delete();
    NotePicker.Delete();
    Rename.Delete();
    AddTo.Delete();
    AboutBox.Delete();
    Piano.Delete();
    SeqEdit.Delete();
    SeqFun.Delete();
    SeqTemplates.Delete();
    Snapshots.Delete();
    Generators.Delete();
    Globals.Delete();
    Preferences.Delete();
    Banks.DeleteAll();
}
