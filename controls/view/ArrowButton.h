#pragma once
#include "controls/view/ZeltControl.h"
#include <cstdint>

// A push button showing a left (Facing 0) or right (Facing 1) arrow on a dark framed face,
// lighter while pressed; raises Action on a release strictly inside it.
class ArrowButton : public ZeltControl {
    Q_OBJECT
public:
    explicit ArrowButton(QWidget* parent = nullptr);

    bool Arbdowm = false;
    int64_t Facing = 0;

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
};
