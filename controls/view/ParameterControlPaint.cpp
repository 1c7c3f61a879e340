#include "controls/view/ParameterControlPaint.h"

#include "model/RunState.h"
#include "model/view/BundlePictures.h"
#include "model/view/SkinPictures.h"
#include "model/ParameterControl.h"
#include "controls/view/ZeltDraw.h"
#include "model/view/DrawnText.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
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
QImage knobFilm;
bool knobFilmTried = false;

// A control as laid out: its unscaled place and its caption.
using Place = std::tuple<int, int, int, std::string>;
Place PlaceOf(const ParameterControl& c) { return {int(c.mLeft), int(c.mTop), int(c.mWidth), c.Caption}; }

std::map<Place, std::pair<float, float>>& CaptionRooms()
{
    static std::map<Place, std::pair<float, float>> rooms;
    return rooms;
}

std::pair<float, float> RoomOf(const ParameterControl& c)
{
    const auto found = CaptionRooms().find(PlaceOf(c));
    return found == CaptionRooms().end() ? std::pair<float, float>() : found->second;
}

// A painter on the control's own pixels.
QImage Writable(ParameterControl& c)
{
    ZeltPicture& pic = *c.ImageX;
    return QImage(reinterpret_cast<uchar*>(pic.Pixels.data()), pic.Width, pic.Height, pic.Width * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

// Left edge of a text centred in the unscaled width at scale s.
int Centred(QPaintDevice* dev, const QFont& f, const QString& t, float mWidth, float s)
{
    const float w = float(ZeltDraw::TextWidth(dev, f, t));
    return int(std::trunc((mWidth * s - w) / 2.0f));
}

void DrawPicture(QPainter& g, const BundlePicture& pic, const QRectF& dest, const QRectF& src)
{
    if (pic && !pic->isNull())
        g.drawImage(dest, *pic, src);
}

// The value text centred in the control; size and baseline y are unscaled.
void DrawValueText(QPainter& g, QImage& img, const ParameterControl& c, float size, uint32_t rgb, float y)
{
    const float s = c.ScaleWN;
    const QFont f = ZeltDraw::SystemFont(&img, size * s);
    const QString t = ZeltDraw::Text(c.xCaption);
    g.setPen(ZeltDraw::Rgb(rgb));
    ZeltDraw::DrawText(g, &img, f, QPointF(Centred(&img, f, t, c.mWidth, s), y * s), t);
}

// A menu's value: centred, but kept ArrowGap pixels clear of its arrow (the box picture's last
// 14 pixels) and of the left edge; a value wider than that room takes a smaller font step.
void DrawMenuValue(QPainter& g, QImage& img, const ParameterControl& c, uint32_t rgb)
{
    constexpr int ArrowGap = 3;
    const float s = c.ScaleWN;
    const QString t = ZeltDraw::Text(c.xCaption);
    const int right = int((c.mWidth - 14) * s) - ArrowGap;
    QFont f;
    int x = ArrowGap;
    for (float size = 11;; size -= 1) {
        f = ZeltDraw::SystemFont(&img, size * s);
        const int w = int(std::ceil(ZeltDraw::TextWidth(&img, f, t)));
        x = std::clamp(Centred(&img, f, t, c.mWidth, s), ArrowGap, std::max(ArrowGap, right - w));
        if (x + w <= right || size <= 8)
            break;
    }
    g.setPen(ZeltDraw::Rgb(rgb));
    ZeltDraw::DrawText(g, &img, f, QPointF(x, 13 * s), t);
}
}

void Install()
{
    ParameterControl::PaintCntHook = &PaintCnt;
    ParameterControl::PaintCapHook = &PaintCap;
}

const QImage& KnobFilmImage()
{
    if (knobFilm.isNull() && !knobFilmTried) {
        knobFilmTried = true;
        knobFilm = SkinPictures::GetKnobRerezA4();
    }
    return knobFilm;
}

void SetKnobFilmImage(const QImage& strip)
{
    knobFilm = strip;
    knobFilmTried = true;
}

QImage Image(ParameterControl& c)
{
    c.Picture();
    if (!c.ImageX || c.ImageX->Width <= 0 || c.ImageX->Height <= 0)
        return QImage();
    const ZeltPicture& pic = *c.ImageX;
    return QImage(reinterpret_cast<const uchar*>(pic.Pixels.data()), pic.Width, pic.Height, pic.Width * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

void DrawInto(QPainter& p, ParameterControl& c, const QWidget* panel)
{
    const QImage img = Image(c);
    if (img.isNull())
        return;
    p.drawImage(QPoint(c.Left, c.Top), img);
    if (panel)
        DrawCaptionBeside(p, panel, c, c.ScaleWN, c.Left, c.Top);
}

void SetCaptionRoom(const ParameterControl& c, float left, float right)
{
    CaptionRooms()[PlaceOf(c)] = {std::max(left, 0.0f), std::max(right, 0.0f)};
}

CaptionPlace Caption(const ParameterControl& c, float s)
{
    CaptionPlace cap;
    if (c.Caption.empty())
        return cap;
    cap.font = ZeltDraw::SystemFont(nullptr, 11 * s);
    // Blanks that end a caption show nothing.
    cap.whole = ZeltDraw::Text(c.Caption);
    while (cap.whole.endsWith(' '))
        cap.whole.chop(1);
    const int width = int(s * c.mWidth);
    const QFontMetrics fm(cap.font);
    int left = 0;
    float baseline = 0;
    bool centre = true;
    switch (c.CntType) {
    case ParameterControl::TypeList: baseline = 30 * s; break;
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
    if (centre)
        left = -int(besideLeft * s);
    const int right = width + int(besideRight * s);
    cap.room = QRect(left, int(baseline) - fm.ascent(), std::max(right - left, 0), fm.height());
    // A caption wider than all that shows shortened; the whole one is the control's tooltip.
    // (Its widths are measured once: a control draws its caption with every value.)
    cap.shown = ZeltDraw::Advance(cap.font, cap.whole) <= cap.room.width()
                    ? cap.whole
                    : ZeltDraw::ElidedRight(cap.font, cap.whole, cap.room.width());
    int x = left;
    if (centre) {
        // Centred under the control, moved aside only as far as its neighbours make it.
        const int w = ZeltDraw::Advance(cap.font, cap.shown);
        x = std::clamp(Centred(nullptr, cap.font, cap.shown, c.mWidth, s), left, std::max(left, right - w));
    }
    cap.at = QPointF(x, baseline);
    return cap;
}

void DrawCaptionBeside(QPainter& p, const QWidget* panel, const ParameterControl& c, float scale, int left, int top)
{
    DrawCaptionBeside(p, panel, c, Caption(c, scale), scale, left, top);
}

void DrawCaptionBeside(QPainter& p, const QWidget* panel, const ParameterControl& c, const CaptionPlace& cap, float scale,
                       int left, int top)
{
    if (cap.whole.isEmpty())
        return;
    const QRect room = cap.room.translated(left, top);
    const QRect picture(left, top, int(scale * c.mWidth), int(scale * c.mHeight));
    if (!picture.contains(room)) {
        // The panel's ground beside the picture, then the caption's ends on it.
        p.save();
        p.setClipRegion(QRegion(room).subtracted(QRegion(picture)));
        p.fillRect(room, ZeltDraw::Rgb(RunState::PanelColor));
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(ZeltDraw::Rgb(0xFFFFFF));
        // Shaped once: the panel draws the caption again with every new value of its control.
        ZeltDraw::DrawText(p, p.device(), cap.font, cap.at + QPointF(left, top), cap.shown);
        p.restore();
    }
    if (panel)
        DrawnText::Note(panel, room, cap.shown, cap.font, cap.Shortened() ? cap.whole : QString());
}

QString CaptionTip(const ParameterControl& c, float scale)
{
    const CaptionPlace cap = Caption(c, scale);
    return cap.Shortened() ? cap.whole : QString();
}

void PaintCnt(ParameterControl& c)
{
    if (!c.ImageX || c.ImageX->Pixels.empty())
        return;
    QImage img = Writable(c);
    QPainter g(&img);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.setRenderHint(QPainter::TextAntialiasing);
    const float s = c.ScaleWN;
    g.fillRect(QRect(0, 0, c.Width, c.Height), ZeltDraw::Rgb(RunState::PanelColor));
    switch (c.CntType) {
    case ParameterControl::TypeList: {
        DrawPicture(g, _x_LabelBoxL::LabelBoxL(), QRectF(0, 0, 200 * s, 18 * s), QRectF(0, 0, 200, 18));
        DrawPicture(g, _x_LabelBoxR::LabelBoxR(), QRectF((c.mWidth - 14) * s, 0, 14 * s, 18 * s),
                    QRectF(0, 0, 14, 18));
        DrawMenuValue(g, img, c, 0xB7E6FF);
        break;
    }
    case ParameterControl::TypeSwitch:
    case ParameterControl::TypeLed: {
        if (c.LedType != 1)
            break;
        BundlePicture led;
        if (c.xValue == 0)
            led = _x_LED_Rect0::LedRect0();
        else if (c.xValue == 1 || c.xValue == 2)
            led = _x_LED_Rect1::LedRect1();
        if (!led)
            break;
        if (c.CntType == ParameterControl::TypeSwitch)
            DrawPicture(g, led, QRectF(0, 3 * s, 19 * s, 12 * s), QRectF(0, 0, 20, 12));
        else
            DrawPicture(g, led, QRectF((c.mWidth - 20) / 2 * s, 3 * s, 20 * s, 11 * s), QRectF(0, 0, 20, 12));
        break;
    }
    case ParameterControl::TypeKnob: {
        const QImage& film = KnobFilmImage();
        if (!film.isNull())
            g.drawImage(QRectF((c.Width - 35 * s) / 2, 0, 48 * s, 48 * s), film,
                        QRectF(49 * c.KnobIndex, 0, 48, 48));
        DrawValueText(g, img, c, 10, 0xFFFFFF, 46);
        break;
    }
    default:
        break;
    }
}

namespace {
// The rows of a control's picture that its caption may touch, as they were before and after
// the caption was drawn on them last. A received value redraws the knob under an unchanged
// caption: where those rows are as they were, the caption's pixels are taken as they were.
struct CaptionBand {
    QString shown;
    QPointF at;
    QFont font;
    int top = 0, rows = 0, width = 0;
    std::vector<uint32_t> under, over;
};
// Kept by control; a control made at the address of a gone one finds rows that differ, or
// the same rows, which give the same pixels.
std::unordered_map<const ParameterControl*, CaptionBand>& CaptionBands()
{
    static std::unordered_map<const ParameterControl*, CaptionBand> bands;
    return bands;
}
}

void PaintCap(ParameterControl& c)
{
    if (!c.ImageX || c.ImageX->Pixels.empty() || c.Caption.empty())
        return;
    const CaptionPlace cap = Caption(c, c.ScaleWN);
    if (cap.shown.isEmpty())
        return;
    ZeltPicture& pic = *c.ImageX;
    // Whole rows from above the caption's line to below it (a glyph's edge may stand out).
    const int top = std::clamp(cap.room.top() - 2, 0, pic.Height);
    const int bottom = std::clamp(cap.room.bottom() + 3, top, pic.Height);
    const auto first = pic.Pixels.begin() + ptrdiff_t(top) * pic.Width;
    const auto last = pic.Pixels.begin() + ptrdiff_t(bottom) * pic.Width;
    auto& bands = CaptionBands();
    if (const auto it = bands.find(&c); it != bands.end()) {
        const CaptionBand& b = it->second;
        if (b.top == top && b.rows == bottom - top && b.width == pic.Width && b.at == cap.at && b.shown == cap.shown &&
            b.font == cap.font && std::equal(first, last, b.under.begin(), b.under.end())) {
            std::copy(b.over.begin(), b.over.end(), first);
            return;
        }
    }
    if (bands.size() > 4096)
        bands.clear();
    CaptionBand& b = bands[&c];
    b = {cap.shown, cap.at, cap.font, top, bottom - top, pic.Width, std::vector<uint32_t>(first, last), {}};
    {
        QImage img = Writable(c);
        QPainter g(&img);
        g.setRenderHint(QPainter::TextAntialiasing);
        g.setPen(ZeltDraw::Rgb(0xFFFFFF));
        ZeltDraw::DrawText(g, &img, cap.font, cap.at, cap.shown);
    }
    b.over.assign(pic.Pixels.begin() + ptrdiff_t(top) * pic.Width, pic.Pixels.begin() + ptrdiff_t(bottom) * pic.Width);
}
}
