/*
 * Opens the note picker for a parameter, first moving it next to the note control of the main
 * window. The position comes from the window's corner, the control's place and two offsets that
 * grow with the window's scale.
 */
#include "edit/NotePickerShow.h"
#include "model/EditSession.h"
#include "model/EditViews.h"
#include "model/EditorViews.h"
#include "model/InstrumentModel.h"
#include <cmath>

namespace NotePickerShow {

// The control's place on the program panel already carries the panel's scale; only the fixed
// offsets are scaled.
void UnderNoteControl(EditSession& session, EditorViews& views, int index)
{
    EditViews::NotePicker* picker = views.NotePicker();
    if (!picker)
        return;
    const InstrumentModel::Layout* m = session.Instrument().Paths();
    EditViews::MainWindow* win = views.ShownEditor();
    if (m && win && session.Control(m->NoteControl)) {
        const ParameterControl::Place note = win->ControlPlace(m->NoteControl);
        const double scale = static_cast<double>(win->ScaleWN());
        // At scale 1.5 the picker goes 33 pixels below the control's lower edge and 915 to the
        // left of its left edge.
        const double top = static_cast<double>(win->Top()) + note.Top + note.Height + scale * 22.0;
        const double left = static_cast<double>(win->Left()) + note.Left - scale * 610.0;
        picker->SetTop(static_cast<int>(std::trunc(top)));
        picker->SetLeft(static_cast<int>(std::trunc(left)));
    }
    // Also reached when the place could not be worked out; the picker is then shown without being
    // moved.
    picker->ShowMe(index);
}

}
