#pragma once
#include "model/EditorViews.h"
#include <QObject>

class EditSession;
class EditorToolViews;
class EditorWindows;

// The editor's views as its windows provide them: the main window, its panels and its two
// pop-ups, with the pen-mode menu and the note picker of the tool windows beside them. While
// these live, the windows follow what the session's engine tells them (the main window, the
// track pop-up, the note picker).
class EditorWindowViews final : public EditorViews {
public:
    // The windows are those given, on the same session; tools are the tool windows'.
    EditorWindowViews(EditSession& session, EditorWindows& windows, EditorToolViews& tools);

    EditorHooks::MainWindow* Editor() override;
    EditViews::MainWindow* ShownEditor() override;
    EditViews::ProgramPanel* EditorEA() override;
    EditViews::SequencerPanel* EditorSQ() override;
    bool SequencerViewShown() override;
    EditorHooks::SectionPopup* SectionPopup() override;
    EditViews::ProgramPanel* SectionPopupEA() override;
    EditViews::SequencerPanel* TrackPopupSQ() override;
    int PenModeMenu(int x, int y) override;
    EditViews::NotePicker* NotePicker() override;

private:
    EditSession& session_;
    EditorWindows& windows_;
    EditorToolViews& tools_;
    // The receiver of the session's signals: the connections go with these views.
    QObject receiver_;
};
