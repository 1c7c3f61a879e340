#pragma once
#include "piano/PianoWheel.h"
#include <QtWidgets/QWidget>
#include <functional>

// A wheel as a widget: track and thumb pictures, the mouse fed to the wheel's logic.
// The release goes to the holder (MouseUp); keys and the mouse wheel change nothing.
class PianoWheelView : public QWidget {
public:
    // mouseUp: told of the release (none: nobody is).
    PianoWheelView(PianoWheel& wheel, QWidget* parent, std::function<void()> mouseUp = {});
    PianoWheel& Wheel() { return wheel_; }
    // Takes the track picture's size and works out the scale.
    void Open();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    PianoWheel& wheel_;
    std::function<void()> mouseUp_;
};
