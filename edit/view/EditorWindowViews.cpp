#include "edit/view/EditorWindowViews.h"
#include "edit/ProgramDisplay.h"
#include "edit/view/FrontPanel.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/SectionPopupWindow.h"
#include "edit/view/TrackPopupWindow.h"
#include "model/view/ValueMenuPopup.h"

EditorHooks::MainWindow* EditorWindowViews::Editor() { return EditorWindow::Instance(*session_, sequencer_); }
EditViews::MainWindow* EditorWindowViews::ShownEditor() { return EditorWindow::Existing(); }

EditViews::ProgramPanel* EditorWindowViews::EditorEA()
{
    EditorWindow* w = EditorWindow::Existing();
    return w ? w->EA() : nullptr;
}

EditViews::SequencerPanel* EditorWindowViews::EditorSQ()
{
    EditorWindow* w = EditorWindow::Existing();
    return w ? w->SQPanel() : nullptr;
}

bool EditorWindowViews::SequencerViewShown()
{
    EditorWindow* w = EditorWindow::Existing();
    return w && w->PanelMode() == 1;
}

EditorHooks::SectionPopup* EditorWindowViews::SectionPopup() { return SectionPopupWindow::Instance(*session_); }
EditViews::ProgramPanel* EditorWindowViews::SectionPopupEA() { return SectionPopupWindow::Instance(*session_)->EA(); }
EditViews::SequencerPanel* EditorWindowViews::TrackPopupSQ() { return TrackPopupWindow::Instance(*session_, sequencer_)->Panel(); }
void EditorWindowViews::FillTrackPopup() { ProgramDisplay::DisplayFlashSqkb(*session_); }
void EditorWindowViews::ShowTrackPopup(int track) { TrackPopupWindow::Instance(*session_, sequencer_)->ShowMe(track); }

void EditorWindowViews::HideTrackPopup()
{
    if (TrackPopupWindow::Exists())
        TrackPopupWindow::Instance(*session_, sequencer_)->hide();
}

int64_t EditorWindowViews::ValueMenu(const ValueCaptions::MenuItem& root, int64_t offsetX)
{
    return ValueMenuPopup::Popup(root, offsetX);
}
