#pragma once
#include "edit/view/SequencerSlot.h"
#include "model/EditorViews.h"

class EditSession;

// The editor's views as the main window provides them: the window itself, its panels and its
// two pop-ups, on the session given. The sequencer tool windows and the note picker are
// app/'s to add (they sit beside the editor, not under it).
class EditorWindowViews : public EditorViews {
public:
    // The main window and the track pop-up get their sequencer panels from the maker given.
    EditorWindowViews(EditSession& session, const SequencerSlot::Maker& sequencer) : session_(&session), sequencer_(sequencer) {}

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
    const SequencerSlot::Maker& sequencer_;
};
