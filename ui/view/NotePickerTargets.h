#pragma once

class QWidget;

// Where the note picker's picks go and what draws its keyboard. The application implements it
// (app/view/EditorViewsWiring) and hands it to the picker when it makes it.
class NotePickerTargets {
public:
    virtual ~NotePickerTargets() = default;
    // All Notes Off before a parameter is set.
    virtual void SetSilence() = 0;
    // A program parameter of the main window's program panel.
    virtual void SetParameter(int index, int value) = 0;
    // A step 0..63 of its sequencer panel.
    virtual void SetStep(int step, int value) = 0;
    // The keyboard control (raising KeyON, KeyOFF and ShowKey with the key).
    virtual QWidget* MakePiano(QWidget* parent) = 0;
};
