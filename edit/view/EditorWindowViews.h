#pragma once
#include "model/EditorViews.h"

class EditSession;
class EditorWindows;

// The editor's views as the main window provides them: the window itself, its panels and its
// two pop-ups, on the session given. The sequencer tool windows and the note picker are
// app/'s to add (they sit beside the editor, not under it).
class EditorWindowViews : public EditorViews {
public:
    // The windows are those given, on the same session.
    EditorWindowViews(EditSession& session, EditorWindows& windows) : session_(&session), windows_(windows) {}

    EditorHooks::MainWindow* Editor() override;
    EditViews::MainWindow* ShownEditor() override;
    EditViews::ProgramPanel* EditorEA() override;
    EditViews::SequencerPanel* EditorSQ() override;
    bool SequencerViewShown() override;
    EditorHooks::SectionPopup* SectionPopup() override;
    EditViews::ProgramPanel* SectionPopupEA() override;
    EditViews::SequencerPanel* TrackPopupSQ() override;
    void FillTrackPopup() override;
    void ShowTrackPopup(int track) override;
    void HideTrackPopup() override;
    int64_t ValueMenu(const ValueCaptions::MenuItem& root, int64_t offsetX) override;

protected:
    EditSession& Session() const { return *session_; }

private:
    EditSession* session_;
    EditorWindows& windows_;
};
