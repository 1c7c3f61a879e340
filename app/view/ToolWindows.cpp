#include "app/view/ToolWindows.h"
#include "edit/view/GlobalsWindow.h"
#include "sequencer/view/SeqEditView.h"
#include "sequencer/view/SeqFunView.h"
#include "sequencer/view/SeqTemplatesWindow.h"
#include "ui/view/NotePickerWindow.h"
#include "ui/view/PrefWin.h"

ToolWindows::ToolWindows() = default;

ToolWindows::~ToolWindows() { DeleteAll(); }

void ToolWindows::DeleteAll()
{
    // The note picker first: it serves the main window's panels.
    NotePicker.Delete();
    SeqEdit.Delete();
    SeqFun.Delete();
    SeqTemplates.Delete();
    Globals.Delete();
    Preferences.Delete();
}
