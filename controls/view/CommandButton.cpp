/*
 * Paints a caption button in a flat or a skinned style and sends its click to one of two places.
 * The setters store the appearance, and paintEvent draws it through PaintBut. A release inside
 * goes to the command dispatcher when there is one and the command code is positive; otherwise it
 * raises Changed. SetMe, SetJustific and SetNewGen ask for no repaint, unlike SetCaption and
 * SetValue.
 */
#include "controls/view/CommandButton.h"
#include "model/view/DrawnText.h"

#include "model/view/BundlePictures.h"
#include "controls/ZeltCommand.h"
#include "controls/view/ZeltDraw.h"

#include <QtGui/QPainter>
#include <cmath>

CommandButton::CommandButton(QWidget* parent, int index) : ZeltControl(parent), index_(index)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

CommandButton::CommandButton(ZeltCommand::Dispatcher& commands, QWidget* parent, int index) : CommandButton(parent, index)
{
    // Only the address is kept, so the dispatcher must outlive the button's last click. A button
    // made without one always raises Changed.
    commands_ = &commands;
}

void CommandButton::SetMe(const std::string& caption, int64_t commandFlag, uint32_t backColor, uint32_t backColorDn,
                    uint32_t foreColor, uint32_t upFrame, uint32_t dnFrame, int64_t style)
{
    caption_ = caption;
    commandFlag_ = commandFlag;
    backColor_ = backColor;
    backColorDn_ = backColorDn;
    foreColor_ = foreColor;
    upFrame_ = upFrame;
    dnFrame_ = dnFrame;
    style_ = style;
}

void CommandButton::SetJustific(int64_t justific, int64_t fontSize, int64_t leftOff, int64_t topOff)
{
    justific_ = justific;
    fontSize_ = fontSize;
    leftOffset_ = leftOff;
    topOffset_ = topOff;
}

void CommandButton::SetNewGen(const std::string& caption, int64_t, int64_t)
{
    // Replaces the caption and its placement only; command code, colours and style stay as SetMe
    // left them.
    caption_ = caption;
    SetJustific(1, 11, 0, 1);
}

void CommandButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    ReDraw(false);
}

void CommandButton::SetValue(bool value, uint32_t backColorOn, uint32_t foreColorOn)
{
    // The on colours are replaced at each call, even when the value is switched off.
    backColorOn_ = backColorOn;
    foreColorOn_ = foreColorOn;
    value_ = value;
    ReDraw(false);
}

void CommandButton::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void CommandButton::ReDraw(bool)
{
    update();
}

void CommandButton::Open()
{
    // Reset before OpenMe, so the owner's handler can switch the button on.
    value_ = false;
    down_ = false;
    emit OpenMe();
}

bool CommandButton::MouseDown(int, int)
{
    down_ = true;
    ReDraw(false);
    return true;
}

void CommandButton::MouseUp(int x, int y)
{
    // The button is released and its repaint requested even when the pointer has left it and no
    // click follows.
    down_ = false;
    ReDraw(false);
    // The edges are strict: a release at x 0 or at x equal to the width is no click.
    if (!(x > 0 && x < width() && y > 0 && y < height()))
        return;
    // Read at the release: an owner may change the code between clicks.
    if (commandFlag_ > 0 && commands_)
        commands_->Command(index_, int(commandFlag_), x, y);
    else
        emit Changed();
}

void CommandButton::PaintBut(QPainter& g)
{
    const int W = width(), H = height();
    const QFont font = ZeltDraw::SystemFont(g.device(), double(fontSize_), bold_);
    g.setFont(font);
    const QString cap = ZeltDraw::Text(caption_);
    int capX = 0;
    // Measured with the font of the device painted on; a 25-pixel caption in a width of 60 starts
    // at 17.5, cut to 17.
    if (justific_ != 0)
        capX = int(std::trunc((double(W) - ZeltDraw::TextWidth(g.device(), font, cap)) / 2.0));

    const bool flat = style_ == 0 || style_ == 9;
    const bool skin = style_ == 1 || style_ == 2 || style_ == 111 || style_ == 112;
    // Any other style draws nothing and does not reach the note of the caption either.
    if (!flat && !skin)
        return;
    const int capLeft = justific_ != 0 ? 0 : flat ? int(leftOffset_) : style_ == 111 ? 4 : 0;
    // Noted before the skin pictures are looked up, so the caption is noted even if the skin then
    // cannot be drawn.
    DrawnText::Note(this, QRect(capLeft, 0, W - capLeft, H), cap, font);

    if (flat) {
        // Keeps the one-pixel frame lines sharp.
        g.setRenderHint(QPainter::Antialiasing, false);
        auto line = [&g](uint32_t c, int x1, int y1, int x2, int y2) {
            g.setPen(ZeltDraw::Rgb(c));
            g.drawLine(x1, y1, x2, y2);
        };
        // Pressed, the two frame colours change sides and the caption moves one pixel right and
        // one up, so a baseline of 12 becomes 11. The on colours play no part until the release.
        if (down_) {
            g.setPen(Qt::NoPen);
            g.setBrush(ZeltDraw::Rgb(backColorDn_));
            g.drawRoundedRect(QRectF(0, 0, W, H), 2, 2);
            line(dnFrame_, 1, 0, W - 1, 0);
            line(dnFrame_, 0, 1, 0, H - 1);
            line(upFrame_, 1, H - 1, W - 1, H - 1);
            line(upFrame_, W - 1, 1, W - 1, H - 1);
            g.setPen(ZeltDraw::Rgb(foreColor_));
            g.drawText(QPointF(double(capX + leftOffset_ + 1), double(topOffset_ + fontSize_ - 1)), cap);
        } else {
            g.setPen(Qt::NoPen);
            g.setBrush(ZeltDraw::Rgb(value_ ? backColorOn_ : backColor_));
            g.drawRoundedRect(QRectF(1, 1, W - 2, H - 2), 0.5, 0.5);
            g.setPen(ZeltDraw::Rgb(value_ ? foreColorOn_ : foreColor_));
            g.drawText(QPointF(double(capX + leftOffset_), double(topOffset_ + fontSize_)), cap);
            line(upFrame_, 1, 0, W - 1, 0);
            line(upFrame_, 0, 1, 0, H - 1);
            line(dnFrame_, 1, H - 1, W - 1, H - 1);
            line(dnFrame_, W - 1, 1, W - 1, H - 1);
        }
        g.setBrush(Qt::NoBrush);
        return;
    }

    BundlePicture left, right;
    if (style_ == 2) {
        left = BundlePictures::ButtOrgL();
        right = BundlePictures::ButtOrgR();
    } else if (style_ != 1 && H > 16) {
        left = BundlePictures::ButtSlvL18();
        right = BundlePictures::ButtSlvR18();
    } else {
        left = BundlePictures::ButtSlvL();
        right = BundlePictures::ButtSlvR();
    }
    // Without its pictures the skin is not drawn at all.
    if (!left || !right || left->isNull() || right->isNull())
        return;
    // The skin is put together off screen so that a press darkens it alone; the caption is drawn
    // afterwards and stays black.
    QImage off = ZeltDraw::NewPicture(W, H);
    {
        QPainter o(&off);
        o.drawImage(QPoint(0, 0), *left);
        // Drawn second, so the right piece covers the left one where they overlap, from 10 pixels
        // before the right edge.
        o.drawImage(QPoint(W - 10, 0), *right);
    }
    if (down_)
        off = ZeltDraw::ChangeBrightnessAbsolute(off, -30);
    g.drawImage(QPoint(0, 0), off);
    g.setPen(ZeltDraw::Rgb(0x000000));
    // Style 111 has a fixed start at 4. The skinned styles use neither the left offset nor the on
    // state, and the caption does not move when pressed.
    g.drawText(QPointF(style_ == 111 ? 4.0 : double(capX), double(topOffset_ + fontSize_)), cap);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::TextAntialiasing);
    PaintBut(g);
}
