#pragma once

class EditSession;
class EditorViews;

// Opening the note picker for a note control or a sequencer step.
namespace NotePickerShow {
// Places the note picker of views under the main window's note control (when the window and
// the control are there) and shows it for the parameter index; nothing without a picker.
void UnderNoteControl(EditSession& session, EditorViews& views, int index);
}
