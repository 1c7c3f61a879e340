#pragma once
#include "model/EditorViews.h"
#include "edit/view/SequencerSlot.h"
#include <QtWidgets/QWidget>

class EditSession;
class MainWindowServices;

// The track pop-up: a box window holding a second sequencer panel at base size, moved so
// that one track row fills the window. Created hidden, shown and hidden again, never closed;
// EditorWindows makes it.
class TrackPopupWindow : public QWidget, public EditorHooks::TrackPopup {
    Q_OBJECT
public:
    // Hidden, with its sequencer panel made by the maker given; the panel's buttons send their
    // commands to the dispatcher given.
    // Its keys play through keys.
    TrackPopupWindow(EditSession& session, MainWindowServices& keys, const SequencerSlot::Maker& sequencer,
                     ZeltCommand::Dispatcher& commands, EditorViews& views);
    struct Track {
        const char* Title;
        int Left, Top, Width, Height;
    };
    static bool TrackOf(int track, Track& out);

    EditViews::SequencerPanel* Panel() const { return sequencer_.Panel; }
    void ShowMe(int track) override;
    // Up from its activation until the main window's, which hides it (PutDown).
    bool Up() const { return up_; }
    void PutDown();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SequencerSlot sequencer_;
    EditSession* session_;
    MainWindowServices& keys_;
    bool up_ = false;
};
