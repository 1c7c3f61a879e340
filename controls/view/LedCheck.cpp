/*
 * Draws a two-state LED switch, plain or with a caption, and toggles it on the press. MouseDown
 * flips the stored value through SetValue, which also requests the repaint, and then raises
 * Clicked. Both paint handlers choose the picture from the value held at paint time, so no drawn
 * state has to be kept in step.
 */
#include "controls/view/LedCheck.h"
#include "model/view/DrawnText.h"

#include "model/view/BundlePictures.h"
#include "controls/view/ZeltDraw.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <cmath>

namespace {
BundlePicture LedPicture(bool on)
{
    return on ? BundlePictures::LedCh1() : BundlePictures::LedCh0();
}
}

LedCheck::LedCheck(QWidget* parent) : ZeltControl(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void LedCheck::SetValue(bool value)
{
    // Setting the value from code repaints but raises no Clicked; only a press does.
    value_ = value;
    ReDraw(false);
}

void LedCheck::ReDraw(bool)
{
    update();
}

bool LedCheck::MouseDown(int, int)
{
    // The value changes before the signal, so a slot on Clicked already reads the new state.
    SetValue(!value_);
    emit Clicked();
    return false;
}

void LedCheck::paintEvent(QPaintEvent*)
{
    const BundlePicture pic = LedPicture(value_);
    if (!pic || pic->isNull())
        return;
    QPainter g(this);
    g.drawImage(QPoint(0, 0), *pic);
}

void LedCheck::mouseMoveEvent(QMouseEvent*) {}

LedCheckClassLb::LedCheckClassLb(QWidget* parent) : LedCheck(parent) {}

void LedCheckClassLb::SetCaption(std::string caption, int64_t textSize)
{
    caption_ = std::move(caption);
    textSize_ = textSize;
}

void LedCheckClassLb::Open()
{
    emit OpenMe();
}

void LedCheckClassLb::PaintMe(QPainter& g)
{
    if (!ZeltDraw::IsDarkMode())
        g.fillRect(QRect(0, 0, width(), height()), ZeltDraw::Rgb(0x282828));
    const BundlePicture pic = LedPicture(Value());
    if (!pic || pic->isNull())
        return;
    if (caption_.empty()) {
        g.drawImage(QPoint(0, 0), *pic);
        return;
    }
    // Centres a 12 pixel high band, rounding toward zero: height 17 gives 2.5, so top is 2.
    const int top = int(std::trunc(double(height() - 12) / 2.0));
    g.drawImage(QPoint(0, top), *pic);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setPen(ZeltDraw::Rgb(0xFFFFFF));
    g.setFont(ZeltDraw::SystemFont(g.device(), double(textSize_)));
    // The point is the text's baseline: top 4 with size 11 puts it at 15.
    g.drawText(QPointF(24, double(top + textSize_)), ZeltDraw::Text(caption_));
    DrawnText::Note(this, QRect(24, 0, width() - 24, height()), ZeltDraw::Text(caption_), g.font());
}

void LedCheckClassLb::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    PaintMe(g);
}
