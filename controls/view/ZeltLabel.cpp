#include "controls/view/ZeltLabel.h"
#include "model/view/DrawnText.h"
#include "model/EditSession.h"

#include "controls/view/FrameUpdates.h"
#include "controls/view/ZeltDraw.h"
#include "model/ParameterPathsState.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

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
    ++drawnCount_;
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
    // A status line that changes with every received message is shown once per frame, only
    // where it changes.
    QRect part;
    if (!PPP.isNull()) {
        MakePlan(text, ZeltDraw::SystemFont(&PPP, double(FontSize), Bold));
        part = plan_.part;
        if (part.isEmpty() && drawn_.valid)
            return;
    }
    FrameUpdates::Update(this, part, this);
}

void ZeltLabel::MakePlan(const std::string& text, const QFont& font)
{
    plan_.valid = false;
    plan_.text = text;
    plan_.runs = ZeltDraw::SystemRuns(double(FontSize), Bold, 2, ZeltDraw::Text(text));
    plan_.rights.assign(plan_.runs.size(), INT_MIN);
    plan_.part = Changed(plan_.runs, plan_.rights, font, plan_.first);
    plan_.font = font;
    plan_.panel = session_->Profile().PanelRgb;
    plan_.fore = ForeColor;
    plan_.offsetTop = OffsetTop;
    plan_.fontSize = FontSize;
    plan_.bold = Bold;
    plan_.size = size();
    plan_.drawnCount = drawnCount_;
    plan_.valid = true;
}

bool ZeltLabel::PlanHolds(const std::string& text, const QFont& font) const
{
    return plan_.valid && plan_.drawnCount == drawnCount_ && plan_.text == text && plan_.panel == session_->Profile().PanelRgb
           && plan_.fore == ForeColor && plan_.offsetTop == OffsetTop && plan_.fontSize == FontSize && plan_.bold == Bold
           && plan_.size == size() && plan_.font == font;
}

int ZeltLabel::InkRight(const ZeltDraw::TextRun& r) const
{
    const QRect ink = ZeltDraw::SystemStamp(double(FontSize), Bold, r.text, 0xFF000000u | ForeColor,
                                            QPointF(r.x, double(OffsetTop + FontSize)))
                          .bounds;
    // (A stamp may sit a pixel right of where its run starts.)
    return int(std::floor(r.x)) + 1 + (ink.isEmpty() ? int(std::ceil(r.advance)) : ink.right() + 1);
}

void ZeltLabel::MakeStamps(const std::string& text) const
{
    for (const ZeltDraw::TextRun& run : ZeltDraw::SystemRuns(double(FontSize), Bold, 2, ZeltDraw::Text(text)))
        InkRight(run);
}

const QImage& ZeltLabel::Picture()
{
    if (!captionDrawn_)
        DrawCaption();
    return PPP;
}

QRect ZeltLabel::Changed(const std::vector<ZeltDraw::TextRun>& runs, std::vector<int>& rights, const QFont& font,
                         size_t& first) const
{
    first = 0;
    const QRect whole = QRect(0, 0, width(), height()) & PPP.rect();
    // A received parameter changes the caption with every message, mostly in its last number:
    // the runs it shares at its start with the caption shown keep their pixels.
    size_t same = 0;
    if (drawn_.valid && drawn_.panel == session_->Profile().PanelRgb && drawn_.fore == ForeColor
        && drawn_.offsetTop == OffsetTop && drawn_.font == font)
        while (same < runs.size() && same < drawn_.runs.size() && runs[same].text == drawn_.runs[same].text)
            ++same;
    if (same == 0)
        return whole;
    if (same == runs.size() && same == drawn_.runs.size())
        return {};
    // From where the first run that differs starts (a pixel before it: a glyph's edge may stand
    // out past its run) up to where the old caption's glyphs or the new one's reach; the last
    // shared run is drawn again with the rest where it reaches in.
    first = same - 1;
    const double from = same < runs.size() ? runs[same].x : runs[same - 1].x + runs[same - 1].advance;
    const double before = same < drawn_.runs.size() ? drawn_.runs[same].x : from;
    const int left = int(std::floor(std::min(from, before))) - 1;
    int right = left;
    // The drawn runs' ink ends were found for the same colour, font and place (same > 0).
    drawn_.rights.resize(drawn_.runs.size(), INT_MIN);
    for (auto [list, ends] : {std::pair(&runs, &rights), std::pair(&drawn_.runs, &drawn_.rights)})
        for (size_t i = first; i < list->size(); ++i) {
            int& end = (*ends)[i];
            if (end == INT_MIN)
                end = InkRight((*list)[i]);
            right = std::max(right, end);
        }
    return QRect(QPoint(left, whole.top()), QPoint(right, whole.bottom())) & whole;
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
    DrawnText::Note(this, QRect(2, 0, width() - 2, height()), text, QFont(font, &PPP));

    if (!PlanHolds(xCaption, font))
        MakePlan(xCaption, font);
    plan_.valid = false;
    std::vector<ZeltDraw::TextRun> runs = std::move(plan_.runs);
    std::vector<int> rights = std::move(plan_.rights);
    const size_t first = plan_.first;
    const QRect clip = plan_.part;
    if (clip.isEmpty())
        return;
    const QRgb ground = ZeltDraw::Rgb(panel).rgba();
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(PPP.scanLine(y));
        std::fill(line + clip.left(), line + clip.right() + 1, ground);
    }
    const QRgb fore = 0xFF000000u | ForeColor;
    for (size_t i = first; i < runs.size(); ++i)
        ZeltDraw::StampText(PPP, double(FontSize), Bold, runs[i].text, fore, QPointF(runs[i].x, baseline), clip);
    drawn_ = {std::move(runs), font, panel, ForeColor, OffsetTop, true, std::move(rights)};
    ++drawnCount_;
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

void ZeltLabel::paintEvent(QPaintEvent*)
{
    if (Picture().isNull())
        return;
    QPainter g(this);
    g.drawImage(QPoint(0, 0), PPP);
}
