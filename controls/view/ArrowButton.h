#pragma once
#include <QtWidgets/QWidget>
#include <cstdint>

// A push button showing a left (Facing 0) or right (Facing 1) arrow on a dark framed face,
// lighter while pressed; raises Action on a release strictly inside it.
class ArrowButton : public QWidget {
    Q_OBJECT
public:
    explicit ArrowButton(QWidget* parent = nullptr);

    bool Arbdowm = false;
    int64_t Facing = 0;

    void reDraw(bool eraseBackground);
    void PaintMe(QPainter& g);
    // Where the arrow picture's top-left corner goes.
    QPointF ArrowOrigin() const;

    bool MouseDown(int x, int y);
    void MouseUp(int x, int y);

signals:
    void Action();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pressClaimed_ = false;
};
