#pragma once

class EditorViews;
namespace EditViews {
class NotePicker;
}

// What the editor's windows ask of the tool windows beside them (made outside the editor):
// the sequencer's pen-mode menu and the note picker.
class EditorToolViews {
public:
    virtual ~EditorToolViews() = default;
    // Pops the draw-mode menu ("Sliders" tag 0, "Pen" tag 1) up at a screen point; the chosen
    // tag, or -1 when it was dismissed.
    virtual int PenModeMenu(int x, int y) = 0;
    // The note picker window, made on first use; its picks go to the panels of views.
    virtual EditViews::NotePicker* NotePicker(EditorViews& views) = 0;
    // Whether a note picker is open (made and not closed since).
    virtual bool NotePickerOpen() const = 0;
};
