/*
 * Draws a button as a picture with a caption and turns a press and a release over it into Click.
 * Two flags choose the face: heldDown_ follows the mouse and latched_ is set by SetValue, and
 * either one shows the pressed picture. Changing them only asks for an update; paintEvent does the
 * drawing later.
 */
#include "controls/view/PictureButton.h"
#include "model/view/DrawnText.h"

#include "model/view/BundlePictures.h"
#include "controls/view/ZeltDraw.h"

#include <QtGui/QPainter>
#include <cmath>

PictureButton::PictureButton(QWidget* parent) : PictureButton(parent, Style{}) {}

PictureButton::PictureButton(QWidget* parent, const Style& style) : ZeltControl(parent), style_(style)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    ReDraw(false);
}

void PictureButton::SetValue(bool value)
{
    latched_ = value;
    ReDraw(false);
}

void PictureButton::ReDraw(bool)
{
    update();
}

// The face picture with the caption centred by an estimated character width.
void PictureButton::PaintFace(QPainter& g, const BundlePicture& pic, uint32_t rgb, double charWidth, int baseline)
{
    if (pic && !pic->isNull())
        g.drawImage(QPoint(0, 0), *pic);
    g.setPen(ZeltDraw::Rgb(rgb));
    g.setFont(ZeltDraw::SystemFont(g.device(), 10));
    // At width 60, four characters of 6.0 start at (60 - 24) / 2 = 18. The size counts bytes, so a
    // character of several bytes shifts the text left.
    const int x = int(std::trunc((double(width()) - charWidth * double(caption_.size())) / 2.0));
    g.drawText(QPointF(x, baseline), ZeltDraw::Text(caption_));
    DrawnText::Note(this, rect(), ZeltDraw::Text(caption_), g.font());
}

void PictureButton::PicUp(QPainter& g)
{
    PaintFace(g, BundlePictures::Bbbut(), 0xF5F5F5, 6.0, 13);
}

void PictureButton::PicDn(QPainter& g)
{
    PaintFace(g, BundlePictures::Bbbutdn(), 0xE9E9E9, 5.5, 12);
}

bool PictureButton::MouseDown(int, int)
{
    heldDown_ = true;
    ReDraw(false);
    return true;
}

void PictureButton::MouseUp(int x, int y)
{
    // Cleared before Click is raised, so a handler that asks HeldDown finds the button released.
    heldDown_ = false;
    ReDraw(false);
    if (x >= 0 && x <= width() && y >= 0 && y <= height())
        emit Click();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::TextAntialiasing);
    if (latched_ || heldDown_)
        PicDn(g);
    else
        PicUp(g);
}
