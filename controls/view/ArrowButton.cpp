/*
 * Paints a framed arrow button and turns a press and release into Action. MouseDown and MouseUp
 * flip the pressed state and ask for a repaint, and PaintMe reads that state for its colours.
 */
#include "controls/view/ArrowButton.h"

#include "model/view/BundlePictures.h"
#include "controls/view/ZeltDraw.h"

#include <QtGui/QPainter>

ArrowButton::ArrowButton(int64_t facing, QWidget* parent) : ZeltControl(parent), facing_(facing) {}

void ArrowButton::ReDraw(bool)
{
    update();
}

QPointF ArrowButton::ArrowOrigin() const
{
    // Centres a 28 by 31 picture; a width of 31 gives x 1.5, so the origin may fall between
    // pixels.
    return QPointF((double(width()) - 28.0) / 2.0, (double(height()) - 31.0) / 2.0);
}

void ArrowButton::PaintMe(QPainter& g)
{
    const int W = width(), H = height();
    g.fillRect(QRect(0, 0, W, H), ZeltDraw::Rgb(pressed_ ? 0x494949 : 0x383838));
    g.setPen(ZeltDraw::Rgb(pressed_ ? 0x888888 : 0x6A6A6A));
    g.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's size, hence W - 1 and H - 1.
    g.drawRect(QRect(0, 0, W - 1, H - 1));
    BundlePicture pic;
    if (facing_ == 0)
        pic = BundlePictures::Arrowleft();
    else if (facing_ == 1)
        pic = BundlePictures::Arrowright();
    if (pic && !pic->isNull())
        g.drawImage(ArrowOrigin(), *pic);
}

bool ArrowButton::MouseDown(int, int)
{
    pressed_ = true;
    ReDraw(false);
    return true;
}

void ArrowButton::MouseUp(int x, int y)
{
    // Cleared before Action, so handlers see Pressed() false. The button is used again after the
    // signal, so a handler must not delete it directly.
    pressed_ = false;
    if (x > 0 && x < width() && y > 0 && y < height())
        emit Action();
    ReDraw(false);
}

void ArrowButton::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    PaintMe(g);
}
