#pragma once
#include "piano/PianoKeyboard.h"
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

// The playable keyboard as a widget: keeps an offscreen picture of the keys, draws the
// keys the control asks for into it and feeds the control the mouse.
class GrandPianoView : public QWidget, public PianoKeyboard::Surface {
public:
    explicit GrandPianoView(QWidget* parent);
    PianoKeyboard& Keys() { return keys_; }
    const QImage& Picture() const { return buff_; }

    void DrawKey(int key, bool pressed) override;
    void ReDrawKey(int key) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void DrawPicture(QPainter& p, int key, bool pressed);
    PianoKeyboard keys_{this};
    QImage buff_;
    bool pressTaken_ = false;
};
