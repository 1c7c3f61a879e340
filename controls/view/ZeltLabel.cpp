#include "controls/view/ZeltLabel.h"
#include "model/view/DrawnText.h"
#include "model/EditSession.h"

#include "controls/ZeltCommand.h"
#include "controls/view/FrameUpdates.h"
#include "controls/view/ZeltDraw.h"
#include "model/ParameterPathsState.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

ZeltLabel::ZeltLabel(EditSession& session, QWidget* parent) : ZeltControl(parent), session_(&session) {}

void ZeltLabel::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void ZeltLabel::InitializeMe(const std::string& caption, const std::string& font, int64_t size, uint32_t foreColor,
                             bool bold, int64_t justif, uint32_t backColor)
{
    PPP = ZeltDraw::NewPicture(width(), height());
    PPP.fill(ZeltDraw::Rgb(0x000000));
    drawn_ = {};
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
    FrameUpdates::Update(this, QRect(), this);
}

const QImage& ZeltLabel::Picture()
{
    if (!captionDrawn_)
        DrawCaption();
    return PPP;
}

void ZeltLabel::DrawCaption()
{
    captionDrawn_ = true;
    if (PPP.isNull())
        return;
    const uint32_t panel = session_->Profile().PanelRgb;
    const QFont font = ZeltDraw::SystemFont(&PPP, double(FontSize), Bold);
    const QString text = ZeltDraw::Text(xCaption);
    const double baseline = double(OffsetTop + FontSize);
    std::vector<ZeltDraw::TextRun> runs = ZeltDraw::SystemRuns(double(FontSize), Bold, 2, text);
    DrawnText::Note(this, QRect(2, 0, width() - 2, height()), text, QFont(font, &PPP));

    // A received parameter changes the caption with every message, mostly in its last number:
    // the runs it shares at its start with the caption shown keep their pixels.
    size_t same = 0;
    if (drawn_.valid && drawn_.panel == panel && drawn_.fore == ForeColor && drawn_.offsetTop == OffsetTop &&
        drawn_.font == font)
        while (same < runs.size() && same < drawn_.runs.size() && runs[same].text == drawn_.runs[same].text)
            ++same;
    if (drawn_.valid && same == runs.size() && same == drawn_.runs.size() && same > 0)
        return;
    // From where the first run that differs starts (a pixel before it: a glyph's edge may stand
    // out past its run) the picture is drawn anew, the last shared run with it where it reaches.
    const size_t first = same >= 1 ? same - 1 : 0;
    QRect clip = QRect(0, 0, width(), height()) & PPP.rect();
    if (same > 0) {
        const double from = same < runs.size() ? runs[same].x : runs[same - 1].x + runs[same - 1].advance;
        const double before = same < drawn_.runs.size() ? drawn_.runs[same].x : from;
        clip.setLeft(std::max(clip.left(), int(std::floor(std::min(from, before))) - 1));
    }
    const QRgb ground = ZeltDraw::Rgb(panel).rgba();
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(PPP.scanLine(y));
        std::fill(line + clip.left(), line + clip.right() + 1, ground);
    }
    const QRgb fore = 0xFF000000u | ForeColor;
    for (size_t i = first; i < runs.size(); ++i)
        ZeltDraw::StampText(PPP, double(FontSize), Bold, runs[i].text, fore, QPointF(runs[i].x, baseline), clip);
    drawn_ = {std::move(runs), font, panel, ForeColor, OffsetTop, true};
}

const QImage* ZeltLabel::PixelsOf(const QRect& rect, QPoint& at)
{
    // The picture covers the label whole and is opaque once drawn.
    if (PPP.isNull() || PPP.size() != size() || !PPP.rect().contains(rect))
        return nullptr;
    Picture();
    at = rect.topLeft();
    return &PPP;
}

void ZeltLabel::ReDraw(bool)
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
