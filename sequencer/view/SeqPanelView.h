#pragma once
#include "controls/view/ControlPaintCache.h"
#include "sequencer/SeqPanel.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <array>
#include <memory>

class CommandButton;
namespace ZeltCommand {
class Dispatcher;
}
class ParameterControlView;

// The sequencer panel as a widget: draws the panel (SeqPanel) through an offscreen
// buffer, holds the twelve track buttons and feeds the panel the mouse and the wheel.
// It opens (base size 1150 x 670, scale 1) when it is made; hosts then place it and,
// for the main window, scale it with Panel().ScaleMe after setting its bounds.
class SeqPanelView : public QWidget, public SeqPanelSurface {
    Q_OBJECT
public:
    // The track buttons send their commands to the dispatcher given; the panel asks views.
    SeqPanelView(EditSession& session, ZeltCommand::Dispatcher& commands, EditorViews& views, QWidget* parent = nullptr);
    ~SeqPanelView() override;

    // The panel: what the parameter paths, the commands and the windows call.
    SeqPanel& Panel() { return panel_; }

    // The track buttons, index 0..3 = track 1..4.
    CommandButton* FunBut(int index) const;
    CommandButton* ResetBut(int index) const;
    CommandButton* EditBut(int index) const;

    void SetBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

    // The offscreen picture and the size it was last built for.
    const QImage& Picture() const { return buff_; }
    QSize BuiltSize() const { return builtSize_; }

    // The draw-mode menu at a screen point: 0 "Sliders", 1 "Pen", -1 dismissed.
    static int PenModeMenu(int x, int y);

    // SeqPanelSurface.
    void DrawPicture(const ZeltPicture& picture, int x, int y) override;
    void PaintBUFF() override;
    void NewBuffer() override;
    void ReDraw(bool erase) override;
    void ReDrawRect(int x, int y, int width, int height, bool erase) override;
    void SetSize(int width, int height) override;
    void ButtonsChanged() override;
    void PaintStep(SeqTrack& track, int step) override;

    bool Shown() const override { return isVisible(); }
    void DrawKnob(int knob) override;
    bool KnobMouseDown(int knob, int x, int y) override;
    void KnobMouseDrag(int knob, int x, int y) override;
    void KnobMouseUp(int knob, int x, int y) override;
    bool KnobMouseWheel(int knob, int delta) override;

    // The drawn knob k (0..7) at the panel's scale, made for the panel's knob and session;
    // null for a knob the panel has not defined.
    ParameterControlView* Knob(int knob);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    SeqPanel panel_;
    QImage buff_;
    QSize builtSize_{0, 0};
    std::array<CommandButton*, 4> fun_{}, reset_{}, edit_{};
    // What drawing the knobs keeps; before the knobs, which point to it.
    ControlPaintCache knobPaint_;
    std::array<std::unique_ptr<ParameterControlView>, 8> knobs_;
    bool dragging_ = false;
};
