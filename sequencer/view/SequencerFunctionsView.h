#pragma once
#include "sequencer/SequencerFunctions.h"

#include <QtWidgets/QWidget>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class UpDownArrows;
template <class W>
class WindowOwner;

// The "Sequencer Functions" tool window: a small floating window over the editor that
// shows the engine's controls (SequencerFunctions) and hands every control event to it. Closing it
// discards it; hiding keeps it with its copy buffer and undo list.
class SequencerFunctionsView : public QWidget, public SequencerFunctionsSurface {
public:
    // Its owner deletes it with the editor it belongs to.
    friend class WindowOwner<SequencerFunctionsView>;
    // The owner's window, made on first use with the note player its keys go to and centred
    // over the window given (the one whose panel opens it; none: where the toolkit puts it).
    static SequencerFunctionsView* Open(WindowOwner<SequencerFunctionsView>& owner, const QWidget* over, EditSession& session, EditorViews& views,
                                        const SequencerFunctions::KeyPlayer& playKey);

    SequencerFunctions& Fun() { return fun_; }
    // Shows the window in front on a track 0..3 and activates it.
    void ShowAndActivate(int track);

    QSlider* MoveSlider() const { return moveSlider_; }

    // SequencerFunctionsSurface.
    void ControlsChanged() override;
    void FocusWindow() override;
    void CloseWindow() override;

protected:
    ~SequencerFunctionsView() override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    SequencerFunctionsView(EditSession& session, EditorViews& views, const SequencerFunctions::KeyPlayer& playKey);
    void CreateControls();

    SequencerFunctions fun_;
    std::array<QPushButton*, 4> trackButtons_{};
    QListWidget *chordList_ = nullptr, *functionList_ = nullptr;
    std::array<QSlider*, 2> stepRangeSliders_{};
    std::array<QLabel*, 2> stepRangeLabels_{};
    QSlider* moveSlider_ = nullptr;
    UpDownArrows* adjustArrows_ = nullptr;
    QPushButton *butU_ = nullptr, *butD_ = nullptr;
};
