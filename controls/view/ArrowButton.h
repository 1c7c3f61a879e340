#pragma once
#include "controls/view/ZeltControl.h"
#include <cstdint>

// A push button showing a left (Facing 0) or right (Facing 1) arrow on a dark framed face,
// lighter while pressed; raises Action on a release strictly inside it.
class ArrowButton : public ZeltControl {
    Q_OBJECT
public:
    // Facing 0 points left, 1 right; any other shows no arrow.
    explicit ArrowButton(int64_t facing = 0, QWidget* parent = nullptr);

    bool Pressed() const { return pressed_; }

    void ReDraw(bool eraseBackground);
    void PaintMe(QPainter& g);
    // Where the arrow picture's top-left corner goes.
    QPointF ArrowOrigin() const;

    bool MouseDown(int x, int y) override;
    void MouseUp(int x, int y) override;

signals:
    void Action();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool pressed_ = false;
    int64_t facing_ = 0;
};
