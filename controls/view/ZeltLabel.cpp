#include "controls/view/ZeltLabel.h"
#include "model/view/DrawnText.h"
#include "model/EditSession.h"

#include "controls/ZeltCommand.h"
#include "controls/view/FrameUpdates.h"
#include "controls/view/ZeltDraw.h"
#include "model/ParameterPathsState.h"

#include <QtGui/QPainter>

ZeltLabel::ZeltLabel(EditSession& session, QWidget* parent) : ZeltControl(parent), session_(&session) {}

void ZeltLabel::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void ZeltLabel::InitializeMe(const std::string& caption, const std::string& font, int64_t size, uint32_t foreColor,
                             bool bold, int64_t justif, uint32_t backColor)
{
    PPP = ZeltDraw::NewPicture(width(), height());
    PPP.fill(ZeltDraw::Rgb(0x000000));
    xCaption = caption;
    TextFont = font;
    FontSize = size;
    ForeColor = foreColor;
    Bold = bold;
    Justif = justif;
    BackColor = backColor;
    Caption(xCaption);
}

void ZeltLabel::Caption(const std::string& text)
{
    xCaption = text;
    captionDrawn_ = false;
    // A status line that changes with every received message is shown once per frame.
    FrameUpdates::Update(this);
}

const QImage& ZeltLabel::Picture()
{
    if (!captionDrawn_)
        drawCaption();
    return PPP;
}

void ZeltLabel::drawCaption()
{
    captionDrawn_ = true;
    if (PPP.isNull())
        return;
    QPainter g(&PPP);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.fillRect(QRect(0, 0, width(), height()), ZeltDraw::Rgb(session_->Profile().PanelRgb));
    g.setFont(ZeltDraw::SystemFont(&PPP, double(FontSize), Bold));
    g.setPen(ZeltDraw::Rgb(ForeColor));
    g.drawText(QPointF(2, double(OffsetTop + FontSize)), ZeltDraw::Text(xCaption));
    DrawnText::Note(this, QRect(2, 0, width() - 2, height()), ZeltDraw::Text(xCaption), g.font());
}

void ZeltLabel::reDraw(bool)
{
    update();
}

void ZeltLabel::MouseUp(int x, int y)
{
    ZeltCommand::SendChangeMessage(Index, 30, x, y);
}

void ZeltLabel::paintEvent(QPaintEvent*)
{
    if (Picture().isNull())
        return;
    QPainter g(this);
    g.drawImage(QPoint(0, 0), PPP);
}
