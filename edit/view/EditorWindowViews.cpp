#include "edit/view/EditorWindowViews.h"
#include "edit/ProgramDisplay.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/EditorWindows.h"
#include "edit/view/FrontPanel.h"
#include "edit/view/SectionPopupWindow.h"
#include "edit/view/TrackPopupWindow.h"
#include "model/view/ValueMenuPopup.h"

EditorHooks::MainWindow* EditorWindowViews::Editor() { return &windows_.Main(); }
EditViews::MainWindow* EditorWindowViews::ShownEditor() { return windows_.MainMade(); }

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

bool EditorWindowViews::SequencerViewShown()
{
    EditorWindow* w = windows_.MainMade();
    return w && w->PanelMode() == 1;
}

EditorHooks::SectionPopup* EditorWindowViews::SectionPopup() { return &windows_.SectionPopup(); }
EditViews::ProgramPanel* EditorWindowViews::SectionPopupEA() { return windows_.SectionPopup().ProgramWidget(); }
EditViews::SequencerPanel* EditorWindowViews::TrackPopupSQ() { return windows_.TrackPopup().Panel(); }
void EditorWindowViews::FillTrackPopup() { ProgramDisplay::DisplayFlashSqkb(*session_); }
void EditorWindowViews::ShowTrackPopup(int track) { windows_.TrackPopup().ShowMe(track); }

void EditorWindowViews::HideTrackPopup()
{
    if (TrackPopupWindow* pop = windows_.TrackPopupMade())
        pop->hide();
}

int64_t EditorWindowViews::ValueMenu(const ValueCaptions::MenuItem& root, int64_t offsetX)
{
    return ValueMenuPopup::Popup(root, offsetX);
}
