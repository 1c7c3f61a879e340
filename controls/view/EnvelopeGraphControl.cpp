#include "controls/view/EnvelopeGraphControl.h"
#include "model/EditSession.h"

#include "model/view/BundlePictures.h"
#include "model/ParameterControl.h"
#include "controls/view/FrameUpdates.h"
#include "controls/view/ZeltDraw.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <cmath>

EnvelopeGraphControl::EnvelopeGraphControl(QWidget* parent) : ZeltControl(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Opened at once, so a panel may bind and load the graph before it is shown.
    OpenOnce();
}

void EnvelopeGraphControl::Open()
{
    Initialize(10, 10, 200, 58, 3, true, true);
    PaintMeP();
}

void EnvelopeGraphControl::Initialize(int left, int top, int width, int height, int, bool withBackground, bool withGrid)
{
    ScaleWN = 1.0f;
    Eleft = left;
    ETop = top;
    EWidth = width;
    EHeight = height;
    HasGrid = withGrid;
    NumberOfLines = 3;
    HasBk = withBackground;
    if (HasBk) {
        SLFbk = ZeltDraw::NewPicture(EWidth, EHeight);
        SLFbk.fill(Qt::transparent);
        const BundlePicture bk = _x_EnvBkNew::EnvBkNew();
        if (bk && !bk->isNull()) {
            QPainter p(&SLFbk);
            p.drawImage(QPoint(0, 0), *bk);
        } else {
            SLFbk.fill(ZeltDraw::Rgb(0x1A1A1A)); // no background picture: a plain dark field
        }
    }
    SkipY[1] = SkipY[3] = SkipY[4] = true;
    Box[1] = Box[2] = Box[4] = true;
    MaxX = 127;
    MinY = 0;
    MaxY = 127;
    Scale = float(double(EHeight - 6) / 127.0);
    SLF = ZeltDraw::NewPicture(EWidth, EHeight);
    SetValueY(1, 127);
    SetValueX(3, 80);
}

void EnvelopeGraphControl::InitializePar(int attack, int decay, int sustain, int release)
{
    Par1 = attack;
    Par2 = decay;
    Par3 = sustain;
    Par4 = release;
}

void EnvelopeGraphControl::InitializeNR(int attack, int decay, int sustain, int release)
{
    NRPN1 = attack;
    NRPN2 = decay;
    NRPN3 = sustain;
    NRPN4 = release;
}

void EnvelopeGraphControl::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void EnvelopeGraphControl::SetValueX(int point, int time)
{
    if (point < 1 || point > 12)
        return;
    ValueX[size_t(point)] = time;
    for (size_t i = 1; i <= 10; ++i)
        XX[i] = int(std::trunc(double(XX[i - 1]) + double(ValueX[i]) * double(Scale)));
}

void EnvelopeGraphControl::SetValueY(int point, int level)
{
    if (point < 0 || point > 12 || level < MinY || level > MaxY)
        return;
    ValueY[size_t(point)] = level;
    ValueY[3] = ValueY[2];
    for (size_t i = 0; i <= 10; ++i)
        YY[i] = int(std::trunc(double(EHeight - 3) - double(ValueY[i]) * double(Scale)));
}

void EnvelopeGraphControl::SetValue(int stage, int value)
{
    switch (stage) {
    case 0: SetValueX(1, value); break;
    case 1: SetValueX(2, value); break;
    case 2: SetValueY(2, value); break;
    case 3: SetValueX(4, value); break;
    default: break;
    }
    ShowLater();
}

void EnvelopeGraphControl::ShowLater()
{
    // Drawn when painted: a burst of values draws the graph once, at the next frame.
    stale_ = true;
    FrameUpdates::Update(this);
}

const QImage& EnvelopeGraphControl::Picture()
{
    if (stale_)
        PaintMeP();
    return SLF;
}

void EnvelopeGraphControl::SetValueS(int attack, int decay, int sustain, int release)
{
    SetValueX(1, attack);
    SetValueX(2, decay);
    SetValueY(2, sustain);
    SetValueX(4, release);
    ShowLater();
}

void EnvelopeGraphControl::ValueChangedX(int point, int time)
{
    if (!session_)
        return;
    if (point == 1)
        ParameterControl::SendParamChange(*session_, 1, Par1, -1, NRPN1, time, true);
    else if (point == 2)
        ParameterControl::SendParamChange(*session_, 1, Par2, -1, NRPN2, time, true);
    else if (point == 4)
        ParameterControl::SendParamChange(*session_, 1, Par4, -1, NRPN4, time, true);
}

void EnvelopeGraphControl::ValueChangedY(int point, int level)
{
    if (session_ && point == 2)
        ParameterControl::SendParamChange(*session_, 1, Par3, -1, NRPN3, level, true);
}

void EnvelopeGraphControl::ReDraw(bool)
{
    update();
}

bool EnvelopeGraphControl::MouseDown(int x, int y)
{
    DragOn = false;
    const double s = ScaleWN;
    for (int i = 0; i <= NumberOfLines + 1 && i <= 10; ++i) {
        const size_t k = size_t(i);
        const bool inX = (double(XX[k]) - 6 + Eleft) * s < x && x < (double(XX[k]) + 6 + Eleft) * s;
        const bool inY = (double(YY[k]) - 6 + ETop) * s < y && y < (double(YY[k]) + 6 + ETop) * s;
        if (inX && inY && Box[k]) {
            DownIndex = i;
            Down = true;
            CurrentY = y;
            CurrentX = x;
            DragOn = true;
            DValX = ValueX[k];
            DvalY = ValueY[k];
            return true;
        }
    }
    return false;
}

void EnvelopeGraphControl::MouseDrag(int x, int y)
{
    if (!DragOn)
        return;
    const size_t k = size_t(DownIndex);
    if (x != xxx) {
        xxx = x;
        int time = x - CurrentX + DValX;
        if (time > MaxX)
            time = MaxX;
        if (time < 0)
            time = 0;
        if (time == ValueX[k])
            return;
        SetValueX(DownIndex, time);
        ValueChangedX(DownIndex, ValueX[k]);
    }
    if (y != yyy && !SkipY[k]) {
        yyy = y;
        int level = CurrentY - y + DvalY;
        if (level > MaxY)
            level = MaxY;
        if (level < MinY)
            level = MinY;
        if (level == ValueY[k])
            return;
        SetValueY(DownIndex, level);
        ValueChangedY(DownIndex, ValueY[k]);
    }
}

void EnvelopeGraphControl::MouseUp(int, int)
{
    DragOn = false;
    Down = false;
    if (HasBk)
        PaintMeP();
    else
        PaintMe();
    ReDraw(false);
}

void EnvelopeGraphControl::DrawEnvelope(QPainter& g)
{
    g.setPen(ZeltDraw::Rgb(0xC9910E));
    for (int i = 0; i <= NumberOfLines; ++i)
        g.drawLine(XX[size_t(i)], YY[size_t(i)], XX[size_t(i + 1)], YY[size_t(i + 1)]);
    g.setPen(Qt::NoPen);
    g.setBrush(ZeltDraw::Rgb(0xC9910E));
    for (int i = 0; i <= NumberOfLines + 1; ++i)
        if (Box[size_t(i)])
            g.drawEllipse(QRectF(XX[size_t(i)] - 2, YY[size_t(i)] - 2, 4, 4));
    g.setBrush(Qt::NoBrush);
    if (Down && DownIndex >= 0 && DownIndex <= 12) {
        const size_t k = size_t(DownIndex);
        g.setPen(ZeltDraw::Rgb(0xF4CFA6));
        g.setFont(ZeltDraw::SystemFont(g.device(), 9));
        const QString t = QString::number(ValueX[k]) + " , " + QString::number(ValueY[k]);
        g.drawText(QPointF(XX[k] + 5, YY[k] < 15 ? 15 : YY[k]), t);
    }
}

void EnvelopeGraphControl::PaintMeP()
{
    stale_ = false;
    if (SLF.isNull())
        return;
    SLF.fill(Qt::transparent);
    QPainter g(&SLF);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    if (!SLFbk.isNull())
        g.drawImage(QPoint(0, 0), SLFbk);
    QPolygon poly;
    for (int i = 0; i <= 4; ++i)
        poly << QPoint(XX[size_t(i)], YY[size_t(i)]);
    g.setPen(Qt::NoPen);
    g.setBrush(ZeltDraw::Rgb(0x5F4405));
    g.drawPolygon(poly);
    g.setBrush(Qt::NoBrush);
    DrawEnvelope(g);
}

void EnvelopeGraphControl::PaintMe()
{
    stale_ = false;
    if (SLF.isNull())
        return;
    QPainter g(&SLF);
    g.fillRect(QRect(0, 0, EWidth, EHeight), ZeltDraw::Rgb(0x295454));
    if (HasGrid) {
        const int step = (EHeight - 5) / 4;
        if (step >= 1) {
            g.setPen(ZeltDraw::Rgb(0x6B6B6B));
            for (int y : {3, 3 + step, 3 + 3 * step, 3 + 4 * step})
                g.drawLine(0, y, EWidth, y);
            for (int x = step; x < width(); x += step)
                g.drawLine(x, 3, x, height() - 3);
            g.drawLine(0, 3 + 2 * step, width(), 3 + 2 * step);
        }
    }
    g.setRenderHint(QPainter::Antialiasing);
    DrawEnvelope(g);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(ZeltDraw::Rgb(0x000000));
    g.drawLine(0, 1, EWidth, 1);
    g.drawLine(1, 0, 1, EHeight);
    g.setPen(ZeltDraw::Rgb(0xF5F5F5));
    g.drawLine(0, EHeight - 1, EWidth, EHeight - 1);
    g.drawLine(EWidth - 1, 0, EWidth - 1, EHeight);
}

void EnvelopeGraphControl::paintEvent(QPaintEvent*)
{
    if (Picture().isNull())
        return;
    QPainter g(this);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    const double s = ScaleWN;
    g.drawImage(QRectF(Eleft * s, ETop * s, EWidth * s, EHeight * s), SLF, QRectF(0, 0, EWidth, EHeight));
}

void EnvelopeGraphControl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ReDraw(false);
}

void EnvelopeGraphControl::mouseMoveEvent(QMouseEvent* e)
{
    if (PressClaimed())
        MouseDrag(PixelX(e), PixelY(e));
}
