#pragma once
#include "sequencer/SeqFun.h"

#include <QtWidgets/QWidget>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class UpDownArrows;
template <class W>
class SessionWindow;

// The "Sequencer Functions" tool window: a small floating window over the editor that
// shows the engine's controls (SeqFun) and hands every control event to it. Closing it
// discards it; hiding keeps it with its copy buffer and undo list.
class SeqFunView : public QWidget, public SeqFunSurface {
public:
    // Its owner deletes it with the session.
    friend class SessionWindow<SeqFunView>;
    // The session's window, created on first use with the note player its keys go to; it
    // goes with the session.
    static SeqFunView* Of(EditSession& session, const SeqFun::KeyPlayer& playKey);
    // The open window, or null.
    static SeqFunView* Existing();

    SeqFun& Fun() { return fun_; }
    // Shows the window in front and activates it.
    void ShowAndActivate();

    QListWidget* List1() const { return list1_; }
    QListWidget* List2() const { return list2_; }
    QSlider* QSv(int i) const { return qSv_.at(size_t(i)); }
    QLabel* Qsp(int i) const { return qsp_.at(size_t(i)); }
    QSlider* QSm() const { return qSM_; }
    QPushButton* ButU() const { return butU_; }
    QPushButton* ButD() const { return butD_; }

    // SeqFunSurface.
    void ControlsChanged() override;
    void FocusWindow() override;
    void CloseWindow() override;

protected:
    ~SeqFunView() override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    SeqFunView(EditSession& session, const SeqFun::KeyPlayer& playKey);
    void CreateControls();

    SeqFun fun_;
    std::array<QPushButton*, 4> seqNu_{};
    QListWidget *list1_ = nullptr, *list2_ = nullptr;
    std::array<QSlider*, 2> qSv_{};
    std::array<QLabel*, 2> qsp_{};
    QSlider* qSM_ = nullptr;
    UpDownArrows* arrows_ = nullptr;
    QPushButton *butU_ = nullptr, *butD_ = nullptr;
};
