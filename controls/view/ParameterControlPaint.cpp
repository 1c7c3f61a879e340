/*
 * Draws parameter controls in layers: a ground (panel colour and the control's picture), the value
 * text stamped on it, then the caption over both. A control either fills its own picture, which a
 * panel copies, or is drawn straight into the panel's image, where a record of the last drawing
 * limits the work to the pixels that differ. Both ways share the grounds, caption places and
 * caption rows kept in the control's PaintCache, so a cached item has to be found by everything
 * that shaped it. The ground goes first, because it overwrites what was there and the caption
 * blends with what it finds.
 */
#include "controls/view/ParameterControlPaint.h"

#include "controls/view/ControlPaintCache.h"

#include "model/RunState.h"
#include "model/view/BundlePictures.h"
#include "controls/view/ParameterControlView.h"
#include "controls/view/ZeltDraw.h"
#include "model/view/DrawnText.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <optional>
#include <QtGui/QRegion>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace ParameterControlPaint {
namespace {
// A control as laid out: its unscaled place and its caption.
ControlPaintCache::Place PlaceOf(const ParameterControlView& c)
{
    // Storing and finding a room both go through this key, so they agree on the rounding:
    // positions are cut to whole unscaled pixels, and 12.2 and 12.9 name the same place.
    return {int(c.Value().UnscaledLeft()), int(c.Value().UnscaledTop()), int(c.Value().UnscaledWidth()), c.Value().Caption()};
}

std::pair<float, float> RoomOf(const ParameterControlView& c)
{
    const auto& rooms = c.PaintCache().Rooms();
    const auto found = rooms.find(PlaceOf(c));
    // A place that was given no room yields zero on both sides, which confines the caption to the
    // control's own width.
    return found == rooms.end() ? std::pair<float, float>() : found->second;
}

// Pixels a control is drawn on: its own picture, or its place in a panel's picture.
struct Canvas {
    uint32_t* Bits;
    qsizetype Stride; // pixels from one row to the next
    int Width, Height;
    uint32_t* Row(int y) const { return Bits + ptrdiff_t(y) * Stride; }
};
Canvas CanvasOf(ZeltPicture& pic) { return {pic.Pixels.data(), pic.Width, pic.Width, pic.Height}; }
void DrawCnt(const ParameterControlView& c, const Canvas& to);
void DrawCap(const ParameterControlView& c, const Canvas& to);

// Left edge of a text centred in the unscaled width at scale s.
int Centred(QPaintDevice* dev, const QFont& f, const QString& t, float mWidth, float s)
{
    const float w = float(ZeltDraw::TextWidth(dev, f, t));
    // A text wider than the control gives a negative edge, cut towards zero: 40 pixels of width
    // and 51 of text give -5.5, so -5. Callers that must stay inside a room clamp the result.
    return int(std::trunc((mWidth * s - w) / 2.0f));
}

void DrawPicture(QPainter& g, const BundlePicture& pic, const QRectF& dest, const QRectF& src)
{
    if (pic && !pic->isNull())
        g.drawImage(dest, *pic, src);
}

// Where a value text is stamped: its size, colour and baseline's start.
struct ValuePlace {
    double Size;
    QRgb Colour;
    QPointF Baseline;
};

// The value text centred in the control; size and baseline y are unscaled.
ValuePlace CentredValue(const ParameterControlPaint::ValueBox& c, const QString& t, float size, uint32_t rgb, float y)
{
    const float s = c.Scale;
    // Centred as Centred() places it.
    const float w = float(ZeltDraw::SystemWidth(size * s, false, t));
    const int x = int(std::trunc((c.UnscaledWidth * s - w) / 2.0f));
    // The colours passed in carry no alpha, so full opacity is added here: 0xB7E6FF becomes
    // 0xFFB7E6FF.
    return {size * s, 0xFF000000u | rgb, QPointF(x, y * s)};
}

// An image's cache key changes when its pixels do, so grounds keyed by it are not reused after a
// picture is replaced. No picture counts as 0.
qint64 KeyOf(const BundlePicture& pic) { return pic ? pic->cacheKey() : 0; }

// The LED's picture for the control's value, or none.
BundlePicture LedFor(const ParameterControlView& c)
{
    if (c.LedType() != 1)
        return {};
    if (c.Value().CurrentValue() == 0)
        return BundlePictures::LedRect0();
    if (c.Value().CurrentValue() == 1 || c.Value().CurrentValue() == 2)
        return BundlePictures::LedRect1();
    // Other values have no picture; DrawGround then leaves the bare panel colour.
    return {};
}

void DrawGround(QImage& img, const ParameterControlView& c)
{
    QPainter g(&img);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.setRenderHint(QPainter::TextAntialiasing);
    const float s = c.Scale();
    // Only the control's own size is filled. Where the picture is larger, the rest stays
    // transparent, which is why PaintCnt compares the two sizes before it calls the picture
    // opaque.
    g.fillRect(QRect(0, 0, c.Width(), c.Height()), ZeltDraw::Rgb(RunState::PanelColor));
    switch (c.Value().ControlType()) {
    case ParameterControl::TypeList:
        // The left piece is always drawn 200 unscaled pixels long and is cut off at the picture's
        // edge. The right end has to follow it, as it covers the last 14 pixels: in a control 120
        // wide, those from 106 to 120.
        DrawPicture(g, BundlePictures::LabelBoxL(), QRectF(0, 0, 200 * s, 18 * s), QRectF(0, 0, 200, 18));
        DrawPicture(g, BundlePictures::LabelBoxR(), QRectF((c.Value().UnscaledWidth() - 14) * s, 0, 14 * s, 18 * s),
                    QRectF(0, 0, 14, 18));
        break;
    case ParameterControl::TypeSwitch:
    case ParameterControl::TypeLed: {
        const BundlePicture led = LedFor(c);
        if (!led)
            break;
        if (c.Value().ControlType() == ParameterControl::TypeSwitch)
            DrawPicture(g, led, QRectF(0, 3 * s, 19 * s, 12 * s), QRectF(0, 0, 20, 12));
        else
            DrawPicture(g, led, QRectF((c.Value().UnscaledWidth() - 20) / 2 * s, 3 * s, 20 * s, 11 * s), QRectF(0, 0, 20, 12));
        break;
    }
    case ParameterControl::TypeKnob: {
        const QImage& film = c.PaintCache().KnobFilm();
        // The film's frames are 48 pixels wide and start 49 apart, so frame 3 begins at x = 147.
        // The frame's left edge is found as if it were 35 wide, not 48.
        if (!film.isNull())
            g.drawImage(QRectF((c.Width() - 35 * s) / 2, 0, 48 * s, 48 * s), film, QRectF(49 * c.KnobIndex(), 0, 48, 48));
        break;
    }
    default:
        break;
    }
}

// Finds or draws the ground for the control's present look. Whatever DrawGround reads must also be
// in the key, or a change of it would go on showing the old ground. The view itself is not part of
// the key, so controls that look alike share one image. The reference holds only until the cache
// is cleared, which a later call may do.
const QImage& Ground(const ParameterControlView& c)
{
    ControlPaintCache::GroundKey key{c.Value().ControlType(), 0, c.Picture()->Width, c.Picture()->Height, c.Scale(), c.Value().UnscaledWidth(), RunState::PanelColor, 0};
    switch (c.Value().ControlType()) {
    case ParameterControl::TypeList:
        // Weighting one key makes the order count as well as the sum: keys 5 and 6 give 161, but 6
        // and 5 give 191.
        key.Pictures = KeyOf(BundlePictures::LabelBoxL()) * 31 + KeyOf(BundlePictures::LabelBoxR());
        break;
    case ParameterControl::TypeSwitch:
    case ParameterControl::TypeLed:
        // Values 1 and 2 share a look because LedFor gives them the same picture; -1 stands for a
        // control without that LED type and 2 for a value without a picture.
        key.Look = c.LedType() != 1 ? -1 : c.Value().CurrentValue() == 0 ? 0 : (c.Value().CurrentValue() == 1 || c.Value().CurrentValue() == 2) ? 1 : 2;
        key.Pictures = KeyOf(LedFor(c));
        break;
    case ParameterControl::TypeKnob:
        key.Look = c.KnobIndex();
        key.Pictures = c.PaintCache().KnobFilm().cacheKey();
        break;
    default:
        break;
    }
    auto& grounds = c.PaintCache().Grounds();
    if (const auto it = grounds.find(key); it != grounds.end())
        return it->second;
    if (grounds.size() > 2048)
        grounds.clear();
    QImage img(key.Width, key.Height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    DrawGround(img, c);
    return grounds.emplace(key, std::move(img)).first->second;
}

CaptionPlace MakeCaption(const ParameterControlView& c, float s);

// A menu's value: centred, but kept ArrowGap pixels clear of its arrow (the box picture's last
// 14 pixels) and of the left edge; a value wider than that room takes a smaller font step.
ValuePlace MenuValue(const ParameterControlPaint::ValueBox& c, const QString& t, uint32_t rgb)
{
    constexpr int ArrowGap = 3;
    const float s = c.Scale;
    // With a width of 80 at scale 1, the text must end by 66 - 3 = 63. A text 50 wide would be
    // centred at 15 and end at 65, so it moves left to 13.
    const int right = int((c.UnscaledWidth - 14) * s) - ArrowGap;
    float size = 11;
    int x = ArrowGap;
    for (;; size -= 1) {
        const int w = int(std::ceil(ZeltDraw::SystemWidth(size * s, false, t)));
        const int centred = int(std::trunc((c.UnscaledWidth * s - float(w)) / 2.0f));
        x = std::clamp(centred, ArrowGap, std::max(ArrowGap, right - w));
        // Sizes 11, 10, 9 and 8 are tried in turn. The last is taken even when the text is still
        // too wide; it then starts at ArrowGap and runs on to the right.
        if (x + w <= right || size <= 8)
            break;
    }
    return {size * s, 0xFF000000u | rgb, QPointF(x, 13 * s)};
}

// Where the value text t of a list or knob goes; none for the other controls.
std::optional<ValuePlace> ValueTextPlace(const ParameterControlPaint::ValueBox& c, const QString& t)
{
    if (c.Type == ParameterControl::TypeList)
        return MenuValue(c, t, 0xB7E6FF);
    if (c.Type == ParameterControl::TypeKnob)
        return CentredValue(c, t, 10, 0xFFFFFF, 46);
    return std::nullopt;
}
}

const std::shared_ptr<ZeltPicture>& Picture(ParameterControlView& c)
{
    // Follow comes before the stale test here and in DrawStraight, so the test judges the state
    // that Follow leaves.
    c.Follow();
    if (c.Stale())
        Paint(c);
    return c.Picture();
}

void Paint(ParameterControlView& c)
{
    c.Painted();
    // The control part overwrites every row of the picture, the caption's too, so the caption can
    // only be laid after it.
    PaintCnt(c);
    PaintCap(c);
}

QImage Image(ParameterControlView& c)
{
    Picture(c);
    if (!c.Picture() || c.Picture()->Width <= 0 || c.Picture()->Height <= 0)
        return QImage();
    const ZeltPicture& pic = *c.Picture();
    // The image wraps the picture's own buffer, with rows of Width * 4 bytes and no padding. As
    // the buffer is passed as const, changing the image makes Qt copy it first and leaves the
    // picture untouched.
    return QImage(reinterpret_cast<const uchar*>(pic.Pixels.data()), pic.Width, pic.Height, qsizetype(pic.Width) * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

void DrawInto(QPainter& p, ParameterControlView& c, const QWidget* panel)
{
    const QImage img = Image(c);
    if (img.isNull())
        return;
    p.drawImage(QPoint(c.Left(), c.Top()), img);
    if (panel)
        DrawCaptionBeside(p, panel, c, c.Scale(), c.Left(), c.Top());
}

void SetCaptionRoom(const ParameterControlView& c, float left, float right)
{
    ControlPaintCache& cache = c.PaintCache();
    // A negative room, as from a neighbour that overlaps the control, counts as none, so it can't
    // narrow the caption below the control's own width.
    cache.SetRoom(PlaceOf(c), {std::max(left, 0.0f), std::max(right, 0.0f)});
}

// Entries are found by the view's address, which says nothing about its present content, and
// another view may later stand at the same address. Each input of MakeCaption is therefore
// compared before an entry is reused. The font is looked up again as well, so a changed system
// font leads to new measuring; an empty caption has no font to compare.
CaptionPlace Caption(const ParameterControlView& c, float s)
{
    ControlPaintCache& cache = c.PaintCache();
    auto& entries = cache.Entries();
    auto it = entries.find(&c);
    if (it != entries.end()) {
        const ControlPaintCache::CaptionEntry& e = it->second;
        if (e.Rooms == cache.RoomsChanged() && e.Type == c.Value().ControlType() && e.Scale == s && e.UnscaledWidth == c.Value().UnscaledWidth() && e.UnscaledLeft == c.Value().UnscaledLeft()
            && e.UnscaledTop == c.Value().UnscaledTop() && e.Caption == c.Value().Caption()
            && (e.CaptionAt.Whole.isEmpty() || e.CaptionAt.Font == ZeltDraw::SystemFont(nullptr, e.CaptionAt.Size)))
            return e.CaptionAt;
    } else {
        // Clearing comes before the new entry is made, since it would invalidate the iterator used
        // below.
        if (entries.size() > 4096)
            entries.clear();
        it = entries.emplace(&c, ControlPaintCache::CaptionEntry()).first;
    }
    it->second = {c.Value().Caption(), c.Value().ControlType(),   c.Value().UnscaledLeft(),    c.Value().UnscaledTop(),
                  c.Value().UnscaledWidth(),  s,                   cache.RoomsChanged(), MakeCaption(c, s)};
    return it->second.CaptionAt;
}

namespace {
CaptionPlace MakeCaption(const ParameterControlView& c, float s)
{
    CaptionPlace cap;
    if (c.Value().Caption().empty())
        return cap;
    cap.Size = 11 * s;
    cap.Font = ZeltDraw::SystemFont(nullptr, cap.Size);
    // Blanks that end a caption show nothing.
    cap.Whole = ZeltDraw::Text(c.Value().Caption());
    while (cap.Whole.endsWith(' '))
        cap.Whole.chop(1);
    const int width = int(s * c.Value().UnscaledWidth());
    const QFontMetrics fm(cap.Font);
    int left = 0;
    float baseline = 0;
    bool centre = true;
    switch (c.Value().ControlType()) {
    case ParameterControl::TypeList: baseline = 30 * s; break;
    // A switch's caption starts to the right of its LED, which ends at 19 unscaled pixels. It
    // isn't centred, so only the room on the right is used.
    case ParameterControl::TypeSwitch:
        left = int(30 * s);
        baseline = 12 * s;
        centre = false;
        break;
    case ParameterControl::TypeLed: baseline = 28 * s; break;
    case ParameterControl::TypeKnob: baseline = 58 * s; break;
    default: return CaptionPlace();
    }
    // The control's width and the room beside it that the panel gives.
    const auto [besideLeft, besideRight] = RoomOf(c);
    // Coordinates count from the control's left edge, so room on the left is negative. With scale
    // 1, width 40 and rooms of 10 and 6, the caption may run from -10 to 46, which is 56 pixels.
    if (centre)
        left = -int(besideLeft * s);
    const int right = width + int(besideRight * s);
    cap.Room = QRect(left, int(baseline) - fm.ascent(), std::max(right - left, 0), fm.height());
    // Scaled down, the font's whole pixels and the room's can leave a caption that fits at full
    // size a pixel or two short: a pixel smaller keeps it whole.
    if (s < 1 && ZeltDraw::Advance(cap.Font, cap.Whole) > cap.Room.width() && 11 * s > 2) {
        const QFont smaller = ZeltDraw::SystemFont(nullptr, 11 * s - 1);
        if (ZeltDraw::Advance(smaller, cap.Whole) <= cap.Room.width()) {
            cap.Size = 11 * s - 1;
            cap.Font = smaller;
        }
    }
    // A caption wider than all that shows shortened; the whole one is the control's tooltip.
    // (Its widths are measured once: a control draws its caption with every value.)
    cap.Shown = ZeltDraw::Advance(cap.Font, cap.Whole) <= cap.Room.width()
                    ? cap.Whole
                    : ZeltDraw::ElidedRight(cap.Font, cap.Whole, cap.Room.width());
    int x = left;
    if (centre) {
        // Centred under the control, moved aside only as far as its neighbours make it.
        const int w = ZeltDraw::Advance(cap.Font, cap.Shown);
        // In a room from -10 to 46 under a control 40 wide, a text of 54 would be centred at -7
        // and end at 47, so it moves to -8. The inner max keeps the clamp's upper bound from
        // falling below its lower one.
        x = std::clamp(Centred(nullptr, cap.Font, cap.Shown, c.Value().UnscaledWidth(), s), left, std::max(left, right - w));
    }
    cap.Baseline = QPointF(x, baseline);
    return cap;
}
}

void DrawCaptionBeside(QPainter& p, const QWidget* panel, const ParameterControlView& c, float scale, int left, int top)
{
    DrawCaptionBeside(p, panel, c, Caption(c, scale), scale, left, top);
}

void DrawCaptionBeside(QPainter& p, const QWidget* panel, const ParameterControlView& c, const CaptionPlace& cap, float scale,
                       int left, int top)
{
    if (cap.Whole.isEmpty())
        return;
    const QRect room = cap.Room.translated(left, top);
    const QRect picture(left, top, int(scale * c.Value().UnscaledWidth()), int(scale * c.Value().UnscaledHeight()));
    if (!picture.contains(room)) {
        // The panel's ground beside the picture, then the caption's ends on it.
        p.save();
        // The whole room is filled and the whole text drawn, but the clip lets only the parts
        // outside the picture through. The copied picture already shows the middle of the caption,
        // and smooth glyph edges drawn there twice would come out heavier.
        p.setClipRegion(QRegion(room).subtracted(QRegion(picture)));
        p.fillRect(room, ZeltDraw::Rgb(RunState::PanelColor));
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(ZeltDraw::Rgb(0xFFFFFF));
        // Shaped once: the panel draws the caption again with every new value of its control.
        ZeltDraw::DrawText(p, p.device(), cap.Font, cap.Baseline + QPointF(left, top), cap.Shown);
        p.restore();
    }
    // The caption is recorded even when it lies wholly inside the picture and nothing was drawn
    // here. The last argument is filled only for a shortened caption.
    if (panel)
        DrawnText::Note(panel, room, cap.Shown, cap.Font, cap.Shortened() ? cap.Whole : QString());
}

QString CaptionTip(const ParameterControlView& c, float scale)
{
    const CaptionPlace cap = Caption(c, scale);
    return cap.Shortened() ? cap.Whole : QString();
}

namespace {
// Where grounds a and b (of the same size) differ, worked out once for each pair.
QRect GroundsDiffer(ControlPaintCache& cache, const QImage& a, const QImage& b)
{
    if (a.cacheKey() == b.cacheKey())
        return {};
    // Images that can't be compared pixel by pixel count as different all over. This answer isn't
    // cached.
    if (a.isNull() || a.size() != b.size() || a.format() != b.format() || a.depth() != 32)
        return QRect(QPoint(0, 0), b.size());
    // Sorting the keys lets a change from a to b and one from b to a share an entry. The type is
    // written out on purpose: std::minmax returns references to its two temporary arguments, and
    // auto would keep them after they are gone.
    const std::pair<qint64, qint64> key = std::minmax(a.cacheKey(), b.cacheKey());
    if (const auto it = cache.GroundDiffs().find(key); it != cache.GroundDiffs().end())
        return it->second;
    if (cache.GroundDiffs().size() > 8192)
        cache.GroundDiffs().clear();
    const int width = a.width(), height = a.height();
    const qsizetype strideA = a.bytesPerLine() / 4, strideB = b.bytesPerLine() / 4;
    const auto* p = reinterpret_cast<const QRgb*>(a.constBits());
    const auto* q = reinterpret_cast<const QRgb*>(b.constBits());
    int x0 = width, y0 = -1, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y, p += strideA, q += strideB) {
        if (std::equal(p, p + width, q))
            continue;
        if (y0 < 0)
            y0 = y;
        y1 = y;
        // Each row is searched only outside the columns already found. If row 5 differs in columns
        // 20 to 25 and row 6 in 18 to 22, the left search stops at 18 and the right one at 25,
        // giving 18 to 25. The bounds are inclusive, as the QRect made from two points expects.
        int l = 0, r = width - 1;
        while (l < x0 && p[l] == q[l])
            ++l;
        while (r > x1 && p[r] == q[r])
            --r;
        x0 = std::min(x0, l), x1 = std::max(x1, r);
    }
    const QRect diff = y0 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
    cache.GroundDiffs().emplace(key, diff);
    return diff;
}

// The rows of a control's picture that its caption's pixels lie on (DrawCap lays them whole).
std::pair<int, int> CaptionRows(const ParameterControlView& c, const CaptionPlace& cap, int height)
{
    const QRect glyphs = ZeltDraw::SystemStamp(cap.Size, false, cap.Shown, 0xFFFFFFFFu, cap.Baseline).Bounds.translated(
        int(std::floor(cap.Baseline.x())), int(std::floor(cap.Baseline.y())));
    // The span is half open and keeps two rows of margin around the room and one around the
    // glyphs. A room of rows 47 to 60 with glyphs in 49 to 58 gives 45 to 63; in a picture 62 high
    // the end is cut to 62.
    const int top = std::clamp(std::min(cap.Room.top() - 2, glyphs.top() - 1), 0, height);
    const int bottom = std::clamp(std::max(cap.Room.bottom() + 3, glyphs.bottom() + 2), top, height);
    return {top, bottom};
}
}

bool DrawStraight(ParameterControlView& c, QImage& target, int left, int top, Straight* last, QRect* changed)
{
    c.Follow();
    // A picture that isn't stale can be copied as it is. One larger than the control has
    // transparent parts, which straight copying would not blend. The format must match because
    // pixels are written as raw 32-bit values.
    if (!c.Stale() || !c.Picture() || c.Picture()->Pixels.empty() || c.Width() < c.Picture()->Width || c.Height() < c.Picture()->Height
        || target.format() != QImage::Format_ARGB32_Premultiplied
        || !target.rect().contains(QRect(left, top, c.Picture()->Width, c.Picture()->Height))) {
        // The caller now has to draw the control by other means, so the record no longer describes
        // the target.
        if (last)
            last->Valid = false;
        return false;
    }
    c.CntPainted();
    const qsizetype stride = target.bytesPerLine() / 4;
    // The canvas starts at the control's corner but steps by the target's rows: in a target with a
    // stride of 800, a control at (100, 20) starts at pixel 20 * 800 + 100 = 16100.
    const Canvas to{reinterpret_cast<uint32_t*>(target.bits()) + ptrdiff_t(top) * stride + left, stride, c.Picture()->Width,
                    c.Picture()->Height};
    const QRect whole(0, 0, to.Width, to.Height);
    if (!last) {
        DrawCnt(c, to);
        DrawCap(c, to);
        if (changed)
            *changed = whole;
        return true;
    }
    // What the picture shows now: the ground, the value text laid on it, the caption over both.
    const QImage& ground = Ground(c);
    const QString t = ZeltDraw::Text(c.Value().ValueText());
    const std::optional<ValuePlace> place = ValueTextPlace(BoxOf(c), t);
    const double size = place ? place->Size : 0;
    const QPointF at = place ? place->Baseline : QPointF();
    const ZeltDraw::Stamp* stamp = place ? &ZeltDraw::SystemStamp(place->Size, false, t, place->Colour, place->Baseline) : nullptr;
    const QPoint origin = place ? ZeltDraw::StampOrigin(place->Baseline) : QPoint();
    const QRect text = stamp ? stamp->Bounds.translated(origin) & whole : QRect();
    const CaptionPlace cap = c.Value().Caption().empty() ? CaptionPlace() : Caption(c, c.Scale());
    // Outside the pixels where the grounds differ and the old and new value texts lie (when the
    // text changed), the target holds what the picture shows, but on the caption's rows: where
    // those are reached they are laid whole.
    QRect dirty = whole;
    bool caption = true;
    std::pair<int, int> rows(0, -1); // not found yet
    // The record helps only if the control still has the same place, size, scale and caption.
    // Otherwise dirty stays the whole picture and the caption is laid again.
    if (last->Valid && last->Left == left && last->Top == top && last->Width == to.Width && last->Height == to.Height
        && last->Scale == c.Scale() && last->Caption == cap.Shown && last->CaptionAt == cap.Baseline
        && ground.width() >= to.Width && ground.height() >= to.Height) {
        dirty = GroundsDiffer(c.PaintCache(), last->Ground, ground);
        // The same text laid in the same place is there already but where the ground changes.
        if (!(last->Value == t && last->ValueSize == size && last->ValueAt == at))
            dirty |= last->Text | text;
        dirty &= whole;
        caption = false;
        if (!cap.Shown.isEmpty() && !dirty.isEmpty()) {
            // The same caption in the same place and size lies on the same rows.
            if (last->CaptionBottom < 0 || last->CaptionRoom != cap.Room) {
                std::tie(last->CaptionTop, last->CaptionBottom) = CaptionRows(c, cap, to.Height);
                last->CaptionRoom = cap.Room;
            }
            const int from = last->CaptionTop, to_ = last->CaptionBottom;
            // The caption blends with the pixels beneath it, so it can't be laid again on a part
            // of its rows. Once the dirty area reaches one of them, all are restored from the
            // ground at full width and DrawCap runs. A change that ends above them leaves the
            // caption alone.
            if (dirty.top() < to_ && dirty.bottom() >= from) {
                dirty |= QRect(0, from, to.Width, to_ - from);
                caption = true;
            }
        }
        if (last->CaptionRoom == cap.Room)
            rows = {last->CaptionTop, last->CaptionBottom};
    }
    *last = {ground, text, t, size, at, cap.Shown, cap.Baseline, cap.Room, rows.first, rows.second,
             left, top, to.Width, to.Height, c.Scale(), true};
    if (changed)
        *changed = dirty;
    if (dirty.isEmpty())
        return true;
    const auto* from = reinterpret_cast<const uint32_t*>(ground.constBits());
    const qsizetype groundStride = ground.bytesPerLine() / 4;
    // QRect's right and bottom are inclusive, hence the + 1: left 12 and right 20 copy 9 pixels.
    for (int y = dirty.top(); y <= dirty.bottom(); ++y)
        std::copy(from + y * groundStride + dirty.left(), from + y * groundStride + dirty.right() + 1,
                  to.Row(y) + dirty.left());
    // The stamp is limited to the dirty area because the text's dots outside it are still in
    // place, and blending them a second time would change their edges.
    if (stamp) // where the ground was copied
        ZeltDraw::LayStamp(*stamp, origin, to.Bits, to.Stride, to.Width, to.Height, dirty);
    if (caption)
        DrawCap(c, to);
    return true;
}

void PaintCnt(ParameterControlView& c)
{
    if (c.Picture())
        c.CntPainted();
    if (!c.Picture() || c.Picture()->Pixels.empty())
        return;
    ZeltPicture& pic = *c.Picture();
    DrawCnt(c, CanvasOf(pic));
    // DrawGround fills only Width() by Height() of the control, so the picture has no transparent
    // rest only when that covers it completely.
    pic.Opaque = c.Width() >= pic.Width && c.Height() >= pic.Height;
}

ValueBox BoxOf(const ParameterControlView& c) { return {c.Value().ControlType(), c.Value().UnscaledWidth(), c.Scale()}; }

void MakeValueStamp(const ValueBox& c, const std::string& caption)
{
    const QString t = ZeltDraw::Text(caption);
    // The returned stamp is dropped; the call is made so that it exists when needed. Going through
    // ValueTextPlace gives the same size, colour and baseline as the later drawing, without which
    // another stamp would be made.
    if (const std::optional<ValuePlace> place = ValueTextPlace(c, t))
        ZeltDraw::SystemStamp(place->Size, false, t, place->Colour, place->Baseline);
}

void MakeKnobGround(const ParameterControlView& c, int value)
{
    if (c.Value().ControlType() != ParameterControl::TypeKnob || !c.Picture() || c.Picture()->Pixels.empty())
        return;
    // Working on a copy leaves c's own frame as it is. Grounds are keyed by look and not by view,
    // so c finds this one when it reaches the value.
    ParameterControlView at(c); // shares the picture; only the frame differs
    at.SetKnobIndex(c.GetValueK(value));
    Ground(at);
}

void PaintCap(ParameterControlView& c)
{
    if (c.Picture() && !c.Picture()->Pixels.empty())
        DrawCap(c, CanvasOf(*c.Picture()));
}

namespace {
void DrawCnt(const ParameterControlView& c, const Canvas& to)
{
    const QImage& ground = Ground(c);
    const auto* from = reinterpret_cast<const uint32_t*>(ground.constBits());
    const qsizetype stride = ground.bytesPerLine() / 4;
    // The ground was made with the size of the control's picture and the canvas has that size too,
    // so full rows can be copied. This also removes the former value and caption.
    for (int y = 0; y < to.Height; ++y)
        std::copy(from + y * stride, from + y * stride + to.Width, to.Row(y));
    const QString t = ZeltDraw::Text(c.Value().ValueText());
    const std::optional<ValuePlace> place = ValueTextPlace(BoxOf(c), t);
    if (!place)
        return;
    ZeltDraw::StampText(to.Bits, to.Stride, to.Width, to.Height, place->Size, false, t, place->Colour, place->Baseline);
}

// Keeps, for each view, the caption's rows as they were before and after the text was laid. If the
// rows now match the earlier ones, the finished rows are copied back and no text is blended, as
// when a turned knob changes only pixels above its caption. The rows must hold just ground and
// value on entry; with a caption already there, the text would be laid over itself.
void DrawCap(const ParameterControlView& c, const Canvas& to)
{
    if (c.Value().Caption().empty())
        return;
    const CaptionPlace cap = Caption(c, c.Scale());
    if (cap.Shown.isEmpty())
        return;
    const double size = cap.Size;
    const QRgb white = 0xFFFFFFFFu;
    // Whole rows from above the caption's line to below it, and every row its glyphs touch.
    // Plain names, not a structured binding: the lambdas below capture them.
    const std::pair<int, int> rowsSpan = CaptionRows(c, cap, to.Height);
    const int top = rowsSpan.first, bottom = rowsSpan.second;
    const int w = to.Width;
    const auto rowsEqual = [&](const std::vector<uint32_t>& rows) {
        for (int y = top; y < bottom; ++y)
            if (!std::equal(to.Row(y), to.Row(y) + w, rows.begin() + ptrdiff_t(y - top) * w))
                return false;
        return true;
    };
    const auto take = [&](std::vector<uint32_t>& rows) {
        rows.resize(size_t(bottom - top) * size_t(w));
        for (int y = top; y < bottom; ++y)
            std::copy(to.Row(y), to.Row(y) + w, rows.begin() + ptrdiff_t(y - top) * w);
    };
    auto& bands = c.PaintCache().Bands();
    if (const auto it = bands.find(&c); it != bands.end()) {
        const ControlPaintCache::CaptionBand& b = it->second;
        // The pixels under the caption are compared last, after the cheap fields, which also make
        // sure that the stored rows have the size rowsEqual reads.
        if (b.Top == top && b.Rows == bottom - top && b.Width == w && b.Baseline == cap.Baseline && b.Scale == c.Scale()
            && b.Shown == cap.Shown && rowsEqual(b.Under)) {
            for (int y = top; y < bottom; ++y)
                std::copy(b.Over.begin() + ptrdiff_t(y - top) * w, b.Over.begin() + ptrdiff_t(y - top + 1) * w, to.Row(y));
            return;
        }
    }
    if (bands.size() > 4096)
        bands.clear();
    ControlPaintCache::CaptionBand& b = bands[&c];
    b = {cap.Shown, cap.Baseline, c.Scale(), top, bottom - top, w, {}, {}};
    // The order matters: Under must be taken before the text is stamped and Over after it, since
    // later calls compare with the one and copy the other.
    take(b.Under);
    ZeltDraw::StampText(to.Bits, to.Stride, to.Width, to.Height, size, false, cap.Shown, white, cap.Baseline);
    take(b.Over);
}
}
}
