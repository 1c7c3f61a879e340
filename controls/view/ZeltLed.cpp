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
    ScaleWN = 1.0f;
    Buffer = ZeltDraw::NewPicture(width(), height());
    BackColor = RunState::PanelColor;
}

void ZeltLed::SetMe(const std::string& caption, int64_t commandCode, int left, int top, int width, int height,
                    int64_t cntType, int64_t ledType)
{
    if (ledType == 0) {
        LedRdImageON = BundlePictures::RedLedOn();
        LedRdImageOFF = BundlePictures::RedLedOff();
        LedRdImageDN = BundlePictures::RedLedDim();
    } else if (ledType == 1) {
        LedRdImageON = BundlePictures::YellowLedOn();
        LedRdImageOFF = BundlePictures::YellowLedOff();
        LedRdImageDN = BundlePictures::YellowLedDim();
    }
    CurrentValue = 0;
    setGeometry(left, top - 16, width, height);
    Caption = caption;
    CntType = cntType;
    LEDType = ledType;
    UnscaledLeft = left;
    UnscaledTop = y();
    UnscaledWidth = width;
    UnscaledHeight = height;
    CommandFlag = commandCode;
}

void ZeltLed::ScaleMe(float factor)
{
    ScaleWN = factor;
    const double f = double(factor);
    setGeometry(int(std::trunc(UnscaledLeft * f)), int(std::trunc(UnscaledTop * f)), int(std::trunc(UnscaledWidth * f)),
                 int(std::trunc(UnscaledHeight * f)));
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
    if (Buffer.isNull() || Buffer.width() != std::max(W, 1) || Buffer.height() != std::max(H, 1))
        Buffer = ZeltDraw::NewPicture(W, H);
    QPainter g(&Buffer);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    const float S = ScaleWN;
    g.fillRect(QRect(0, 0, W, H), ZeltDraw::Rgb(BackColor));
    g.setFont(ZeltDraw::SystemFont(&Buffer, double(11.0f * S)));
    g.setPen(ZeltDraw::Rgb(0xFFFFFF));
    const QString cap = ZeltDraw::Text(Caption);
    DrawnText::Clear(this);
    if (CntType == 0) {
        g.drawText(QPointF(double(30 * S), double(12 * S)), cap);
        DrawnText::Note(this, QRect(int(30 * S), 0, W - int(30 * S), H), cap, g.font());
    } else if (CntType == 1) {
        const float x = float((double(W) - 5.6 * double(Caption.size())) / 2.0 * double(S));
        g.drawText(QPointF(double(x), double(28 * S)), cap);
        DrawnText::Note(this, QRect(0, 0, W, H), cap, g.font());
    } else {
        return;
    }
    BundlePicture pic;
    if (Down)
        pic = LedRdImageDN;
    else if (CurrentValue == 0)
        pic = LedRdImageOFF;
    else if (CurrentValue == 1)
        pic = LedRdImageON;
    if (!pic || pic->isNull())
        return;
    const double left = CntType == 0 ? 0.0 : double(W - 20) / 2.0 * double(S);
    g.drawImage(QRectF(left, 3.0 * double(S), 20.0 * double(S), 11.0 * double(S)), *pic, QRectF(0, 0, 20, 11));
}

bool ZeltLed::MouseDown(int, int)
{
    Down = true;
    ReDraw(false);
    return true;
}

void ZeltLed::MouseUp(int x, int y)
{
    Down = false;
    if (x > 0 && x < width() && y > 0 && y < height()) {
        CurrentValue = CurrentValue == 0 ? 1 : 0;
        commands_.Command(Index, int(CommandFlag), 0, int(CurrentValue));
    }
    ReDraw(false);
}

void ZeltLed::paintEvent(QPaintEvent*)
{
    PaintBuffer();
    QPainter g(this);
    g.drawImage(QPoint(0, 0), Buffer);
}
