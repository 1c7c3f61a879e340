/*
 * Keeps a one-line caption rendered in picture_ and redraws only the stretch a new caption alters.
 * Caption lays the text out as runs, compares them with those in drawn_, leaves the outcome in
 * plan_ and asks for an update of that stretch; the drawing waits until paintEvent or PixelsOf
 * goes through Picture. InitializeMe has to come first, since it makes the picture. drawnCount_
 * tells whether plan_ was worked out for the picture as it now stands.
 */
#include "controls/view/ZeltLabel.h"
#include "model/view/DrawnText.h"
#include "model/ModelProfile.h"

#include "controls/view/FrameUpdates.h"
#include "controls/view/ZeltDraw.h"
#include "model/ParameterPathsState.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

ZeltLabel::ZeltLabel(const ModelProfile& profile, QWidget* parent) : ZeltControl(parent), profile_(profile) {}

// Call this before InitializeMe: the picture takes its size there and is not remade here. While
// the two sizes differ, PixelsOf gives no pixels.
void ZeltLabel::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void ZeltLabel::InitializeMe(const std::string& caption, const std::string& font, int64_t size, uint32_t foreColor,
                             bool bold, int64_t justif, uint32_t backColor)
{
    picture_ = ZeltDraw::NewPicture(width(), height());
    picture_.fill(ZeltDraw::Rgb(0x000000));
    // The black picture shows no runs. Were the old ones kept, Changed would spare runs whose
    // pixels are gone.
    drawn_ = {};
    ++drawnCount_;
    captionText_ = caption;
    textFont_ = font;
    fontSize_ = size;
    foreColor_ = foreColor;
    bold_ = bold;
    justification_ = justif;
    backColor_ = backColor;
    Caption(captionText_);
}

void ZeltLabel::Caption(const std::string& text)
{
    captionText_ = text;
    captionDrawn_ = false;
    // A status line that changes with every received message is shown once per frame, only
    // where it changes.
    QRect part;
    if (!picture_.isNull()) {
        MakePlan(text, ZeltDraw::SystemFont(&picture_, double(fontSize_), bold_));
        part = plan_.Part;
        // The picture already shows this text, as when A is followed by B and then A again before
        // a frame. captionDrawn_ stays false, and DrawCaption later finds nothing to draw.
        if (part.isEmpty() && drawn_.Valid)
            return;
    }
    FrameUpdates::Update(this, part, this);
}

// The reference points into laid_ and holds until a later call clears it, so MakePlan copies what
// it needs. A change of look empties the cache, because its keys are the texts alone.
ZeltLabel::Laid& ZeltLabel::LaidOut(const std::string& text, const QFont& font)
{
    const LaidLook look{font, foreColor_, offsetTop_, fontSize_, bold_};
    if (!(look == laidLook_)) {
        laid_.clear();
        laidLook_ = look;
    }
    if (const auto it = laid_.find(text); it != laid_.end())
        return it->second;
    if (laid_.size() >= 1024)
        laid_.clear();
    Laid laid;
    laid.Runs = ZeltDraw::SystemRuns(double(fontSize_), bold_, 2, ZeltDraw::Text(text));
    laid.Rights.assign(laid.Runs.size(), INT_MIN);
    return laid_.emplace(text, std::move(laid)).first->second;
}

void ZeltLabel::MakePlan(const std::string& text, const QFont& font)
{
    plan_.Valid = false;
    plan_.Text = text;
    Laid& laid = LaidOut(text, font);
    // Changed fills in ink ends in laid.Rights, so it runs before the copies below; that way both
    // the cache and the plan have them.
    plan_.Part = Changed(laid.Runs, laid.Rights, font, plan_.First);
    plan_.Runs = laid.Runs;
    plan_.Rights = laid.Rights;
    plan_.Font = font;
    plan_.Panel = profile_.PanelRgb;
    plan_.Fore = foreColor_;
    plan_.OffsetTop = offsetTop_;
    plan_.FontSize = fontSize_;
    plan_.Bold = bold_;
    plan_.Size = size();
    plan_.DrawnCount = drawnCount_;
    plan_.Valid = true;
}

// Compares what the plan was worked out from. A SetForeColor or a new panel colour between Caption
// and the paint makes this fail, and DrawCaption then plans afresh.
bool ZeltLabel::PlanHolds(const std::string& text, const QFont& font) const
{
    return plan_.Valid && plan_.DrawnCount == drawnCount_ && plan_.Text == text && plan_.Panel == profile_.PanelRgb
           && plan_.Fore == foreColor_ && plan_.OffsetTop == offsetTop_ && plan_.FontSize == fontSize_ && plan_.Bold == bold_
           && plan_.Size == size() && plan_.Font == font;
}

// With X 10.25 and ink up to dot column 6 the end is 10 + 1 + 7 = 18. A run without ink and with
// an advance of 3.2 gives 10 + 1 + 4 = 15.
int ZeltLabel::InkRight(const ZeltDraw::TextRun& r) const
{
    const QRect ink = ZeltDraw::SystemStamp(double(fontSize_), bold_, r.Text, 0xFF000000u | foreColor_,
                                            QPointF(r.X, double(offsetTop_ + fontSize_)))
                          .Bounds;
    // (A stamp may sit a pixel right of where its run starts.)
    return int(std::floor(r.X)) + 1 + (ink.isEmpty() ? int(std::ceil(r.Advance)) : ink.right() + 1);
}

void ZeltLabel::MakeStamps(const std::string& text) const
{
    for (const ZeltDraw::TextRun& run : ZeltDraw::SystemRuns(double(fontSize_), bold_, 2, ZeltDraw::Text(text)))
        InkRight(run);
}

const QImage& ZeltLabel::Picture()
{
    if (!captionDrawn_)
        DrawCaption();
    return picture_;
}

QRect ZeltLabel::Changed(const std::vector<ZeltDraw::TextRun>& runs, std::vector<int>& rights, const QFont& font,
                         size_t& first) const
{
    first = 0;
    const QRect whole = QRect(0, 0, width(), height()) & picture_.rect();
    // A received parameter changes the caption with every message, mostly in its last number:
    // the runs it shares at its start with the caption shown keep their pixels.
    size_t same = 0;
    if (drawn_.Valid && drawn_.Panel == profile_.PanelRgb && drawn_.Fore == foreColor_
        && drawn_.OffsetTop == offsetTop_ && drawn_.Font == font)
        while (same < runs.size() && same < drawn_.Runs.size() && runs[same].Text == drawn_.Runs[same].Text)
            ++same;
    // Has to come before first = same - 1, which would wrap round at zero.
    if (same == 0)
        return whole;
    if (same == runs.size() && same == drawn_.Runs.size())
        return {};
    // From where the first run that differs starts (a pixel before it: a glyph's edge may stand
    // out past its run) up to where the old caption's glyphs or the new one's reach; the last
    // shared run is drawn again with the rest where it reaches in.
    first = same - 1;
    // From "Index: 9" to "Index: 12" one run is shared. With the number at X 40 the part starts at
    // 39 and reaches the farthest ink end of either caption, so a longer old number is wiped too.
    // When the new caption has only shared runs, the part starts from the end of the last one.
    const double from = same < runs.size() ? runs[same].X : runs[same - 1].X + runs[same - 1].Advance;
    const double before = same < drawn_.Runs.size() ? drawn_.Runs[same].X : from;
    const int left = int(std::floor(std::min(from, before))) - 1;
    int right = left;
    // The drawn runs' ink ends were found for the same colour, font and place (same > 0).
    drawn_.Rights.resize(drawn_.Runs.size(), INT_MIN);
    for (auto [list, ends] : {std::pair(&runs, &rights), std::pair(&drawn_.Runs, &drawn_.Rights)})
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
    if (picture_.isNull())
        return;
    const uint32_t panel = profile_.PanelRgb;
    const QFont font = ZeltDraw::SystemFont(&picture_, double(fontSize_), bold_);
    const QString text = ZeltDraw::Text(captionText_);
    const double baseline = double(offsetTop_ + fontSize_);
    if (!rooms_)
        rooms_ = DrawnText::Kept(this);
    if (rooms_)
        DrawnText::Note(*rooms_, QRect(2, 0, width() - 2, height()), text, QFont(font, &picture_));

    if (!PlanHolds(captionText_, font))
        MakePlan(captionText_, font);
    // The runs are moved out below, so a plan serves only once.
    plan_.Valid = false;
    std::vector<ZeltDraw::TextRun> runs = std::move(plan_.Runs);
    std::vector<int> rights = std::move(plan_.Rights);
    const size_t first = plan_.First;
    const QRect clip = plan_.Part;
    if (clip.isEmpty())
        return;
    const QRgb ground = ZeltDraw::Rgb(panel).rgba();
    // Stamps are laid over what is there, so the old glyphs must be filled over first. Both steps
    // keep to clip, which leaves the shared glyphs left of it untouched.
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
        std::fill(line + clip.left(), line + clip.right() + 1, ground);
    }
    const QRgb fore = 0xFF000000u | foreColor_;
    for (size_t i = first; i < runs.size(); ++i)
        ZeltDraw::StampText(picture_, double(fontSize_), bold_, runs[i].Text, fore, QPointF(runs[i].X, baseline), clip);
    drawn_ = {std::move(runs), font, panel, foreColor_, offsetTop_, true, std::move(rights)};
    ++drawnCount_;
}

// Sets at only when it returns a picture. A caption still waiting is drawn first, so the caller
// gets the current one.
const QImage* ZeltLabel::PixelsOf(const QRect& rect, QPoint& at)
{
    // The picture covers the label whole and is opaque once drawn.
    if (picture_.isNull() || picture_.size() != size() || !picture_.rect().contains(rect))
        return nullptr;
    Picture();
    at = rect.topLeft();
    return &picture_;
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
    g.drawImage(QPoint(0, 0), picture_);
}
