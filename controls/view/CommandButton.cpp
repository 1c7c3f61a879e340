#include "controls/view/CommandButton.h"
#include "model/view/DrawnText.h"

#include "model/view/BundlePictures.h"
#include "controls/ZeltCommand.h"
#include "controls/view/ZeltDraw.h"

#include <QtGui/QPainter>
#include <cmath>

CommandButton::CommandButton(QWidget* parent) : ZeltControl(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

CommandButton::CommandButton(ZeltCommand::Dispatcher& commands, QWidget* parent) : CommandButton(parent)
{
    commands_ = &commands;
}

void CommandButton::SetMe(const std::string& caption, int64_t commandFlag, uint32_t backColor, uint32_t backColorDn,
                    uint32_t foreColor, uint32_t upFrame, uint32_t dnFrame, int64_t style)
{
    Caption = caption;
    CommandFlag = commandFlag;
    BackColor = backColor;
    BackColorDn = backColorDn;
    ForeColor = foreColor;
    UpFrame = upFrame;
    DnFrame = dnFrame;
    Style = style;
}

void CommandButton::SetJustific(int64_t justific, int64_t fontSize, int64_t leftOff, int64_t topOff)
{
    Justific = justific;
    FontSize = fontSize;
    LeftOffset = leftOff;
    TopOffset = topOff;
}

void CommandButton::SetNewGen(const std::string& caption, int64_t, int64_t)
{
    Caption = caption;
    SetJustific(1, 11, 0, 1);
}

void CommandButton::SetCaption(const std::string& caption)
{
    Caption = caption;
    ReDraw(false);
}

void CommandButton::SetValue(bool value, uint32_t backColorOn, uint32_t foreColorOn)
{
    BackColorOn = backColorOn;
    ForeColorOn = foreColorOn;
    Value = value;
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
    Value = false;
    Down = false;
    emit OpenMe();
}

bool CommandButton::MouseDown(int, int)
{
    Down = true;
    ReDraw(false);
    return true;
}

void CommandButton::MouseUp(int x, int y)
{
    Down = false;
    ReDraw(false);
    if (!(x > 0 && x < width() && y > 0 && y < height()))
        return;
    // Read at the release: an owner may change the code between clicks.
    if (CommandFlag > 0 && commands_)
        commands_->Command(Index, int(CommandFlag), x, y);
    else
        emit Changed();
}

void CommandButton::PaintBut(QPainter& g)
{
    const int W = width(), H = height();
    const QFont font = ZeltDraw::SystemFont(g.device(), double(FontSize), Bold);
    g.setFont(font);
    const QString cap = ZeltDraw::Text(Caption);
    int capX = 0;
    if (Justific != 0)
        capX = int(std::trunc((double(W) - ZeltDraw::TextWidth(g.device(), font, cap)) / 2.0));

    const bool flat = Style == 0 || Style == 9;
    const bool skin = Style == 1 || Style == 2 || Style == 111 || Style == 112;
    if (!flat && !skin)
        return;
    const int capLeft = Justific != 0 ? 0 : flat ? int(LeftOffset) : Style == 111 ? 4 : 0;
    DrawnText::Note(this, QRect(capLeft, 0, W - capLeft, H), cap, font);

    if (flat) {
        g.setRenderHint(QPainter::Antialiasing, false);
        auto line = [&g](uint32_t c, int x1, int y1, int x2, int y2) {
            g.setPen(ZeltDraw::Rgb(c));
            g.drawLine(x1, y1, x2, y2);
        };
        if (Down) {
            g.setPen(Qt::NoPen);
            g.setBrush(ZeltDraw::Rgb(BackColorDn));
            g.drawRoundedRect(QRectF(0, 0, W, H), 2, 2);
            line(DnFrame, 1, 0, W - 1, 0);
            line(DnFrame, 0, 1, 0, H - 1);
            line(UpFrame, 1, H - 1, W - 1, H - 1);
            line(UpFrame, W - 1, 1, W - 1, H - 1);
            g.setPen(ZeltDraw::Rgb(ForeColor));
            g.drawText(QPointF(double(capX + LeftOffset + 1), double(TopOffset + FontSize - 1)), cap);
        } else {
            g.setPen(Qt::NoPen);
            g.setBrush(ZeltDraw::Rgb(Value ? BackColorOn : BackColor));
            g.drawRoundedRect(QRectF(1, 1, W - 2, H - 2), 0.5, 0.5);
            g.setPen(ZeltDraw::Rgb(Value ? ForeColorOn : ForeColor));
            g.drawText(QPointF(double(capX + LeftOffset), double(TopOffset + FontSize)), cap);
            line(UpFrame, 1, 0, W - 1, 0);
            line(UpFrame, 0, 1, 0, H - 1);
            line(DnFrame, 1, H - 1, W - 1, H - 1);
            line(DnFrame, W - 1, 1, W - 1, H - 1);
        }
        g.setBrush(Qt::NoBrush);
        return;
    }

    BundlePicture left, right;
    if (Style == 1) {
        left = BundlePictures::ButtSlvL();
        right = BundlePictures::ButtSlvR();
    } else if (Style == 2) {
        left = BundlePictures::ButtOrgL();
        right = BundlePictures::ButtOrgR();
    } else if (H > 16) {
        left = BundlePictures::ButtSlvL18();
        right = BundlePictures::ButtSlvR18();
    } else {
        left = BundlePictures::ButtSlvL();
        right = BundlePictures::ButtSlvR();
    }
    // Without its pictures the skin is not drawn at all.
    if (!left || !right || left->isNull() || right->isNull())
        return;
    QImage off = ZeltDraw::NewPicture(W, H);
    {
        QPainter o(&off);
        o.drawImage(QPoint(0, 0), *left);
        o.drawImage(QPoint(W - 10, 0), *right);
    }
    if (Down)
        off = ZeltDraw::ChangeBrightnessAbsolute(off, -30);
    g.drawImage(QPoint(0, 0), off);
    g.setPen(ZeltDraw::Rgb(0x000000));
    g.drawText(QPointF(Style == 111 ? 4.0 : double(capX), double(TopOffset + FontSize)), cap);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::TextAntialiasing);
    PaintBut(g);
}
