/*
 * Draws a two-picture caption button and raises Click on a release inside. It shows the down
 * picture while held or while its value is on; the owner sets that value, as a click does not
 * change it.
 */
#include "controls/view/ButtonClass.h"

#include "app/view/BundlePictures.h"
#include "controls/view/ZeltDraw.h"

#include <QtGui/QPainter>
#include <cmath>

ButtonClass::ButtonClass(QWidget* parent) : ZeltControl(parent)
{
    // Whatever the button picture leaves uncovered shows what lies behind the widget.
    setAttribute(Qt::WA_TranslucentBackground);
}

void ButtonClass::setCaption(const std::string& caption)
{
    mCaption = caption;
    reDraw(false);
}

void ButtonClass::SetValue(bool value)
{
    mValue = value;
    reDraw(false);
}

void ButtonClass::reDraw(bool)
{
    update();
}

void ButtonClass::PicUp(QPainter& g)
{
    const BundlePicture pic = _x_bbbut::bbbut();
    if (pic && !pic->isNull())
        g.drawImage(QPoint(0, 0), *pic);
    g.setPen(ZeltDraw::Rgb(0xF5F5F5));
    g.setFont(ZeltDraw::SystemFont(g.device(), 10));
    // The text width is estimated at 6 pixels a byte, not measured: 4 bytes in a width of 50 start
    // at (50 - 24) / 2 = 13.
    const int x = int(std::trunc((double(width()) - 6.0 * double(mCaption.size())) / 2.0));
    g.drawText(QPointF(x, 13), ZeltDraw::Text(mCaption));
}

void ButtonClass::PicDn(QPainter& g)
{
    const BundlePicture pic = _x_bbbutdn::bbbutdn();
    if (pic && !pic->isNull())
        g.drawImage(QPoint(0, 0), *pic);
    g.setPen(ZeltDraw::Rgb(0xE9E9E9));
    g.setFont(ZeltDraw::SystemFont(g.device(), 10));
    // Here 5.5 pixels a byte are assumed, so the same caption starts at 14, with its baseline one
    // pixel higher.
    const int x = int(std::trunc((double(width()) - 5.5 * double(mCaption.size())) / 2.0));
    g.drawText(QPointF(x, 12), ZeltDraw::Text(mCaption));
}

bool ButtonClass::MouseDown(int, int)
{
    dValue = true;
    reDraw(false);
    return true;
}

void ButtonClass::MouseUp(int x, int y)
{
    // The state is cleared first and Click comes last, so nothing of the button is touched after
    // the handlers. Releases exactly at the width or height count as inside.
    dValue = false;
    reDraw(false);
    if (x >= 0 && x <= width() && y >= 0 && y <= height())
        emit Click();
}

void ButtonClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::TextAntialiasing);
    if (mValue || dValue)
        PicDn(g);
    else
        PicUp(g);
}
