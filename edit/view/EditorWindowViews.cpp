/*
 * Answers the engine's requests for editor views by passing them to the window holder and the tool
 * windows, and turns the session's editor signals into calls on those windows. Two kinds of lookup
 * run through it: Main(), TrackPopup() and SectionPopup() return a reference and make the window
 * when it is missing, while MainMade() and TrackPopupMade() may give null, which the code here
 * tests or passes on.
 */
#include "edit/view/EditorWindowViews.h"
#include "edit/NotePickerShow.h"
#include "edit/ProgramDisplay.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/EditorWindows.h"
#include "edit/view/FrontPanel.h"
#include "edit/view/SectionPopupWindow.h"
#include "edit/view/TrackPopupWindow.h"
#include "model/EditSession.h"
#include "model/EditorToolViews.h"

EditorWindowViews::EditorWindowViews(EditSession& session, EditorWindows& windows, EditorToolViews& tools)
    : session_(session), windows_(windows), tools_(tools)
{
    EditorViewEvents& events = session.EditorEvents();
    QObject::connect(&events, &EditorViewEvents::ShowEditor, &receiver_, [this] { windows_.Main().ShowAndActivate(); });
    QObject::connect(&events, &EditorViewEvents::SwitchEditorPanels, &receiver_, [this] { windows_.Main().SwitchPanels(); });
    QObject::connect(&events, &EditorViewEvents::FillTrackPopup, &receiver_, [this] { ProgramDisplay::DisplayFlashSqkb(session_, *this); });
    QObject::connect(&events, &EditorViewEvents::ShowTrackPopup, &receiver_, [this](int track) { windows_.TrackPopup().ShowMe(track); });
    QObject::connect(&events, &EditorViewEvents::HideTrackPopup, &receiver_, [this] {
        // Looks only for a pop-up already made, so a hide signal doesn't build one just to hide
        // it.
        if (TrackPopupWindow* pop = windows_.TrackPopupMade())
            pop->hide();
    });
    QObject::connect(&events, &EditorViewEvents::ShowNotePicker, &receiver_,
                     [this](int index) { NotePickerShow::UnderNoteControl(session_, *this, index); });
}

EditorHooks::MainWindow* EditorWindowViews::Editor() { return &windows_.Main(); }
EditViews::MainWindow* EditorWindowViews::ShownEditor() { return windows_.MainMade(); }

// Null while there is no main window: asking for its panel doesn't open it, as Editor() would.
EditViews::ProgramPanel* EditorWindowViews::EditorEA()
{
    EditorWindow* w = windows_.MainMade();
    return w ? w->ProgramWidget() : nullptr;
}

EditViews::SequencerPanel* EditorWindowViews::EditorSQ()
{
    EditorWindow* w = windows_.MainMade();
    return w ? w->SQPanel() : nullptr;
}

// Mode 1 is the sequencer panel; without a main window the answer is false.
bool EditorWindowViews::SequencerViewShown()
{
    EditorWindow* w = windows_.MainMade();
    return w && w->PanelMode() == 1;
}

EditorHooks::SectionPopup* EditorWindowViews::SectionPopup() { return &windows_.SectionPopup(); }
// Makes the pop-up first if there is none, so the panel can be filled before the pop-up is shown.
EditViews::ProgramPanel* EditorWindowViews::SectionPopupEA() { return windows_.SectionPopup().ProgramWidget(); }
EditViews::SequencerPanel* EditorWindowViews::TrackPopupSQ() { return windows_.TrackPopup().Panel(); }
int EditorWindowViews::PenModeMenu(int x, int y) { return tools_.PenModeMenu(x, y); }
EditViews::NotePicker* EditorWindowViews::NotePicker() { return tools_.NotePicker(*this); }
