/*
 * Draws a button of two halves that emits Up or Down once per press, with held_ (1 upper, -1
 * lower, 0 none) telling paintEvent which half to darken until the release.
 */
#include "sequencer/view/UpDownArrows.h"
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

// Takes no focus, so a click here leaves it with the control that has it.
UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void UpDownArrows::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), h = height(), mid = h / 2;
    p.fillRect(0, 0, w, mid, held_ == 1 ? QColor(0x90, 0x90, 0x90) : QColor(0xD8, 0xD8, 0xD8));
    // The lower half takes the odd row: a height of 23 splits into 11 and 12.
    p.fillRect(0, mid, w, h - mid, held_ == -1 ? QColor(0x90, 0x90, 0x90) : QColor(0xD8, 0xD8, 0xD8));
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawRect(0, 0, w - 1, h - 1);
    p.drawLine(0, mid, w, mid);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    const int cx = w / 2;
    // A fill without a pen leaves out the right edge, so cx - 3 to cx + 4 covers three pixels on
    // each side of cx.
    p.drawPolygon(QPolygon({QPoint(cx - 3, mid - 3), QPoint(cx + 4, mid - 3), QPoint(cx, mid - 7)}));
    p.drawPolygon(QPolygon({QPoint(cx - 3, mid + 3), QPoint(cx + 4, mid + 3), QPoint(cx, mid + 7)}));
}

void UpDownArrows::mousePressEvent(QMouseEvent* e)
{
    // The middle row counts as lower: at height 23, y 10 is Up and y 11 is Down.
    held_ = int(e->position().y()) < height() / 2 ? 1 : -1;
    update();
    if (held_ == 1)
        emit Up();
    else if (held_ == -1)
        emit Down();
}

void UpDownArrows::mouseReleaseEvent(QMouseEvent*)
{
    held_ = 0;
    update();
}
