#pragma once
#include <QObject>

// What the engine tells the editor's windows and the sequencer tool windows; nothing answers.
// The session has one; the wiring that makes the windows connects to it, so a session without
// windows tells no one.
class EditorViewEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~EditorViewEvents() override;

signals:
    // Shows the main window (made on first use) and brings it to the front.
    void ShowEditor();
    // Switches the main window between its program and sequencer views.
    void SwitchEditorPanels();
    // Fills the track pop-up's own panel from the edit program, sending nothing.
    void FillTrackPopup();
    // Titles, places and shows the track pop-up for a track row 1..4; hides it.
    void ShowTrackPopup(int track);
    void HideTrackPopup();
    // Hides the section pop-up, when there is one.
    void HideSectionPopup();
    // The connection test started: the main window's on-line indicator watch.
    void StartOnLineWatch();
    // A program dump was requested for the library, Phantom bank, write window or copy: the
    // main window's watch for its answer.
    void StartDumpWatch();
    // "Functions" of a track 0..3, shown on that track; hidden again when the main window
    // leaves its sequencer view, if it was activated since it opened.
    void ShowSeqFun(int track);
    void HideSeqFun();
    // The step editor on a track 0..3.
    void ShowSeqEdit(int first, int track);
    // The note picker for a parameter index, placed under the main window's note control.
    void ShowNotePicker(int index);
    // The sequence template item (1..) on the main window's sequencer panel, sent step by step.
    void ApplySequenceTemplate(int item);
    // A received note into the step editor while it is open; it never opens it.
    void StepEditNote(int note);
    // A received note on or off on the piano window while it is open; it never opens it.
    void PianoNote(int note, bool on);
};
