/*
 * Draws a clickable LED with its caption and reports each toggle as a command. SetMe, SetValue and
 * the mouse methods only change the state; ReDraw asks for a paint, and paintEvent has PaintBuffer
 * render the whole control anew before copying the buffer to the screen. SetMe places the control
 * unscaled and leaves scale_ alone, so ScaleMe belongs after it.
 */
#include "controls/view/ZeltLed.h"
#include "model/view/DrawnText.h"

#include "model/RunState.h"
#include "controls/ZeltCommand.h"
#include "controls/view/ZeltDraw.h"

#include <QtGui/QPainter>
#include <cmath>

ZeltLed::ZeltLed(ZeltCommand::Dispatcher& commands, QWidget* parent) : ZeltControl(parent), commands_(commands)
{
    OpenOnce();
}

void ZeltLed::Open()
{
    scale_ = 1.0f;
    buffer_ = ZeltDraw::NewPicture(width(), height());
    backColor_ = RunState::PanelColor;
}

void ZeltLed::SetMe(const std::string& caption, int64_t commandCode, int left, int top, int width, int height,
                    int64_t cntType, int64_t ledType)
{
    // Any other type leaves the three pictures as they were, which in a new control means no LED
    // is drawn.
    if (ledType == 0) {
        onPicture_ = BundlePictures::RedLedOn();
        offPicture_ = BundlePictures::RedLedOff();
        dimPicture_ = BundlePictures::RedLedDim();
    } else if (ledType == 1) {
        onPicture_ = BundlePictures::YellowLedOn();
        offPicture_ = BundlePictures::YellowLedOff();
        dimPicture_ = BundlePictures::YellowLedDim();
    }
    value_ = 0;
    setGeometry(left, top - 16, width, height);
    caption_ = caption;
    layout_ = cntType;
    ledType_ = ledType;
    unscaledLeft_ = left;
    // Read back after setGeometry, so the shift of 16 is already in it: top 100 gives 84, and
    // ScaleMe(1.5) then puts the control at 126.
    unscaledTop_ = y();
    unscaledWidth_ = width;
    unscaledHeight_ = height;
    commandCode_ = commandCode;
}

// Works from the unscaled values, so repeated scaling adds up no rounding; a factor of 1 brings
// back the exact geometry.
void ZeltLed::ScaleMe(float factor)
{
    scale_ = factor;
    const double f = double(factor);
    setGeometry(int(std::trunc(unscaledLeft_ * f)), int(std::trunc(unscaledTop_ * f)), int(std::trunc(unscaledWidth_ * f)),
                 int(std::trunc(unscaledHeight_ * f)));
}

void ZeltLed::SetValue(int64_t value)
{
    value_ = value;
    ReDraw(false);
}

void ZeltLed::ReDraw(bool)
{
    update();
}

void ZeltLed::PaintBuffer()
{
    const int W = width(), H = height();
    // The picture follows the control's size, so a panel scaled beyond the size the LED
    // opened at still shows all of it.
    if (buffer_.isNull() || buffer_.width() != std::max(W, 1) || buffer_.height() != std::max(H, 1))
        buffer_ = ZeltDraw::NewPicture(W, H);
    QPainter g(&buffer_);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    const float S = scale_;
    g.fillRect(QRect(0, 0, W, H), ZeltDraw::Rgb(backColor_));
    g.setFont(ZeltDraw::SystemFont(&buffer_, double(11.0f * S)));
    g.setPen(ZeltDraw::Rgb(0xFFFFFF));
    const QString cap = ZeltDraw::Text(caption_);
    DrawnText::Clear(this);
    if (layout_ == 0) {
        g.drawText(QPointF(double(30 * S), double(12 * S)), cap);
        DrawnText::Note(this, QRect(int(30 * S), 0, W - int(30 * S), H), cap, g.font());
    } else if (layout_ == 1) {
        const float x = float((double(W) - 5.6 * double(caption_.size())) / 2.0 * double(S));
        g.drawText(QPointF(double(x), double(28 * S)), cap);
        DrawnText::Note(this, QRect(0, 0, W, H), cap, g.font());
    } else {
        return;
    }
    // A press wins over the value. For a value other than 0 and 1 pic stays empty, and the caption
    // stands without an LED.
    BundlePicture pic;
    if (down_)
        pic = dimPicture_;
    else if (value_ == 0)
        pic = offPicture_;
    else if (value_ == 1)
        pic = onPicture_;
    if (!pic || pic->isNull())
        return;
    const double left = layout_ == 0 ? 0.0 : double(W - 20) / 2.0 * double(S);
    g.drawImage(QRectF(left, 3.0 * double(S), 20.0 * double(S), 11.0 * double(S)), *pic, QRectF(0, 0, 20, 11));
}

bool ZeltLed::MouseDown(int, int)
{
    down_ = true;
    ReDraw(false);
    return true;
}

// A release on the edge counts as outside: at width 20, x from 1 to 19 is a click. A nonzero
// value, even 2, toggles to 0. value_ changes before the command goes out, so code reading Value()
// during the command sees the new state.
void ZeltLed::MouseUp(int x, int y)
{
    down_ = false;
    if (x > 0 && x < width() && y > 0 && y < height()) {
        value_ = value_ == 0 ? 1 : 0;
        // The LED stands in no indexed set of controls.
        commands_.Command(0, int(commandCode_), 0, int(value_));
    }
    ReDraw(false);
}

void ZeltLed::paintEvent(QPaintEvent*)
{
    PaintBuffer();
    QPainter g(this);
    g.drawImage(QPoint(0, 0), buffer_);
}
