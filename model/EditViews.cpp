/*
 * Holds six replaceable accessors through which callers fetch a window or panel. Reset empties
 * them all; an accessor must then be tested before use, because calling an empty std::function
 * throws std::bad_function_call.
 */
#include "model/EditViews.h"

namespace EditViews {
std::function<ProgramPanel*()> EditorWindow_EA;
std::function<SequencerPanel*()> EditorWindow_SQ;
std::function<ProgramPanel*()> SectionPopupWindow_EA;
std::function<SequencerPanel*()> TrackPopupWindow_SQ;
std::function<MainWindow*()> EditorWindow;
std::function<NotePicker*()> NotePickerWindow;

void Reset()
{
    EditorWindow_EA = nullptr;
    EditorWindow_SQ = nullptr;
    SectionPopupWindow_EA = nullptr;
    TrackPopupWindow_SQ = nullptr;
    EditorWindow = nullptr;
    NotePickerWindow = nullptr;
}
}
