#include "controls/view/ZeltDraw.h"
#include "model/view/EditorFonts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPaintDevice>
#include <QtGui/QPalette>
#include <QtGui/QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZeltDraw {

namespace {
struct TextKey {
    QFont Font;
    int DpiX, DpiY;
    QString Text;
    bool operator==(const TextKey& o) const { return DpiX == o.DpiX && DpiY == o.DpiY && Text == o.Text && Font == o.Font; }
};
struct TextKeyHash {
    size_t operator()(const TextKey& k) const { return qHash(k.Text, qHash(k.Font)) ^ size_t(k.DpiX * 31 + k.DpiY); }
};
TextKey KeyOf(QPaintDevice* device, const QFont& font, const QString& text)
{
    return {font, device ? device->logicalDpiX() : 0, device ? device->logicalDpiY() : 0, text};
}

struct Shaped {
    std::unique_ptr<QTextLayout> Layout;
    double Ascent = 0, Descent = 0;
    double Advance = 0;
};

// A stamp is found by what draws it: the system font's size and weight, the text, the colour and
// where the baseline starts within a pixel (64ths).
struct StampKey {
    double Size;
    bool Bold;
    QRgb Colour;
    int SubpixelX, SubpixelY;
    QString Text;
    bool operator==(const StampKey& o) const
    {
        return Size == o.Size && Bold == o.Bold && Colour == o.Colour && SubpixelX == o.SubpixelX && SubpixelY == o.SubpixelY && Text == o.Text;
    }
};
struct StampKeyHash {
    size_t operator()(const StampKey& k) const
    {
        return qHash(k.Text, size_t(k.Colour) ^ (size_t(k.SubpixelX) << 8) ^ (size_t(k.SubpixelY) << 16) ^ (size_t(k.Bold) << 24)
                                 ^ size_t(k.Size * 64) << 25);
    }
};

// The fonts, text widths and shaped texts made so far. The parameter controls draw their
// caption and value text on every value they receive: a font made afresh looks up its glyphs
// again, and measuring or drawing a text shapes it each time. They hold the application's
// font data, so they go with the application.
struct Caches {
    std::map<std::pair<double, bool>, QFont> Fonts;
    std::unordered_map<TextKey, double, TextKeyHash> Widths;
    std::unordered_map<TextKey, Shaped, TextKeyHash> ShapedTexts;
    // Keyed with no device; the elided texts with the width in place of the device's dots.
    std::unordered_map<TextKey, int, TextKeyHash> Advances;
    std::unordered_map<TextKey, QString, TextKeyHash> Elided;
    std::unordered_map<StampKey, Stamp, StampKeyHash> Stamps;
    std::unordered_map<StampKey, double, StampKeyHash> SystemAdvances; // colour and place 0
    std::unordered_map<StampKey, double, StampKeyHash> SystemWidths;   // colour and place 0
    // Where new stamps are drawn (and the device texts are measured on): one picture kept with
    // its paint engine, so a new value's text does not make a picture and an engine each time.
    QImage Scratch;
};

// A cache that forgets everything once it holds too many texts (value texts change often).
template <class Map, class Key, class Make>
auto& Remembered(Map& map, Key&& key, Make make)
{
    if (const auto it = map.find(key); it != map.end())
        return it->second;
    if (map.size() > 4096)
        map.clear();
    auto value = make();
    return map.emplace(std::forward<Key>(key), std::move(value)).first->second;
}
Caches*& CachesPtr()
{
    static Caches* c = nullptr;
    return c;
}
Caches& SharedCaches()
{
    Caches*& c = CachesPtr();
    if (!c) {
        c = new Caches;
        qAddPostRoutine([] {
            delete CachesPtr();
            CachesPtr() = nullptr;
        });
    }
    return *c;
}

// The scratch picture, at least width x height, its top-left width x height cleared.
QImage& Scratch(int width, int height)
{
    QImage& s = SharedCaches().Scratch;
    if (s.width() < width || s.height() < height)
        s = QImage(std::max({width, s.width(), 256}), std::max({height, s.height(), 64}),
                   QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(s.scanLine(y));
        std::fill(line, line + width, 0u);
    }
    return s;
}
}

QFont SystemFont(QPaintDevice* device, double size, bool bold)
{
    Caches& c = SharedCaches();
    const auto key = std::make_pair(size, bold);
    if (const auto it = c.Fonts.find(key); it != c.Fonts.end())
        return it->second;
    QFont f = EditorFonts::System();
    if (size > 0)
        f.setPixelSize(std::max(1, int(std::lround(size))));
    f.setBold(bold);
    c.Fonts.emplace(key, f);
    return f;
}

double TextWidth(QPaintDevice* device, const QFont& font, const QString& text)
{
    auto& widths = SharedCaches().Widths;
    TextKey key = KeyOf(device, font, text);
    if (const auto it = widths.find(key); it != widths.end())
        return it->second;
    if (widths.size() > 4096)
        widths.clear();
    const double w = QFontMetricsF(font, device).horizontalAdvance(text);
    widths.emplace(std::move(key), w);
    return w;
}

int Advance(const QFont& font, const QString& text)
{
    return Remembered(SharedCaches().Advances, KeyOf(nullptr, font, text), [&] { return QFontMetrics(font).horizontalAdvance(text); });
}

QString ElidedRight(const QFont& font, const QString& text, int width)
{
    return Remembered(SharedCaches().Elided, TextKey{font, width, -1, text},
                      [&] { return QFontMetrics(font).elidedText(text, Qt::ElideRight, width); });
}

namespace {
// The text shaped once for its font and device.
const Shaped& ShapedText(QPaintDevice* device, const QFont& font, const QString& text)
{
    auto& shaped = SharedCaches().ShapedTexts;
    TextKey key = KeyOf(device, font, text);
    auto it = shaped.find(key);
    if (it == shaped.end()) {
        if (shaped.size() > 2048)
            shaped.clear();
        Shaped s;
        s.Layout = std::make_unique<QTextLayout>(text, font, device);
        s.Layout->setCacheEnabled(true);
        s.Layout->beginLayout();
        const QTextLine line = s.Layout->createLine();
        s.Layout->endLayout();
        s.Ascent = line.isValid() ? line.ascent() : 0;
        s.Descent = line.isValid() ? line.descent() : 0;
        s.Advance = line.isValid() ? line.horizontalAdvance() : 0;
        it = shaped.emplace(std::move(key), std::move(s)).first;
    }
    return it->second;
}
}

void DrawText(QPainter& painter, QPaintDevice* device, const QFont& font, const QPointF& baseline, const QString& text)
{
    const Shaped& s = ShapedText(device, font, text);
    s.Layout->draw(&painter, QPointF(baseline.x(), baseline.y() - s.Ascent));
}

namespace {
// The part of a pixel a coordinate lies in, in 64ths, and the whole pixels before it.
int Fraction(double v) { return int(std::lround((v - std::floor(v)) * 64)) % 64; }
int Whole(double v) { return int(std::floor(v)) + (std::lround((v - std::floor(v)) * 64) == 64 ? 1 : 0); }
}

const Stamp& SystemStamp(double size, bool bold, const QString& text, QRgb colour, const QPointF& baseline)
{
    const QFont font = SystemFont(nullptr, size, bold);
    auto& stamps = SharedCaches().Stamps;
    StampKey key{size, bold, colour, Fraction(baseline.x()), Fraction(baseline.y()), text};
    if (const auto it = stamps.find(key); it != stamps.end())
        return it->second;
    if (stamps.size() > StampLimit)
        stamps.clear();
    Stamp stamp;
    QImage& probe = Scratch(0, 0);
    const Shaped& shaped = ShapedText(&probe, font, text);
    stamp.Advance = shaped.Advance;
    // The line's box with half the font's size around it holds every glyph's edge (accents,
    // descenders, glyphs leaning past their advance); the pixels the glyphs touch are found
    // below. (Measuring the glyphs' boxes would shape the text again.)
    const double pad = std::ceil(size / 2);
    const QRectF bounds(-pad, -shaped.Ascent - pad, shaped.Advance + 2 * pad, shaped.Ascent + shaped.Descent + 2 * pad);
    // Room for every glyph's edge around the text's box.
    const int left = int(std::floor(bounds.left())) - 3, top = int(std::floor(bounds.top())) - 3;
    const int right = int(std::ceil(bounds.right())) + 4, bottom = int(std::ceil(bounds.bottom())) + 4;
    if (!text.isEmpty() && right > left && bottom > top) {
        const int width = right - left, height = bottom - top;
        QImage& image = Scratch(width, height);
        {
            QPainter p(&image);
            p.setClipRect(0, 0, width, height);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setPen(QColor::fromRgba(colour));
            DrawText(p, &image, font, QPointF(key.SubpixelX / 64.0 - left, key.SubpixelY / 64.0 - top), text);
        }
        // Only the pixels the glyphs touched are laid over pictures.
        int x0 = width, y0 = height, x1 = -1, y1 = -1;
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x)
                if (qAlpha(line[x]) != 0) {
                    stamp.Dots.push_back({left + x, top + y, line[x]});
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = y;
                }
        }
        if (x1 >= 0)
            stamp.Bounds = QRect(QPoint(left + x0, top + y0), QPoint(left + x1, top + y1));
    }
    return stamps.emplace(std::move(key), std::move(stamp)).first->second;
}

size_t StampCount() { return SharedCaches().Stamps.size(); }

void StampText(QImage& picture, double size, bool bold, const QString& text, QRgb colour, const QPointF& baseline,
               const QRect& clip)
{
    if (picture.depth() != 32 || picture.isNull())
        return;
    StampText(reinterpret_cast<QRgb*>(picture.bits()), picture.bytesPerLine() / 4, picture.width(), picture.height(), size,
              bold, text, colour, baseline, clip);
}

void StampText(QRgb* bits, qsizetype stride, int width, int height, double size, bool bold, const QString& text,
               QRgb colour, const QPointF& baseline, const QRect& clip)
{
    LayStamp(SystemStamp(size, bold, text, colour, baseline), StampOrigin(baseline), bits, stride, width, height, clip);
}

QPoint StampOrigin(const QPointF& baseline) { return QPoint(Whole(baseline.x()), Whole(baseline.y())); }

void LayStamp(const Stamp& stamp, QPoint origin, QRgb* bits, qsizetype stride, int width, int height, const QRect& clip)
{
    if (stamp.Dots.empty())
        return;
    QRect area(0, 0, width, height);
    if (!clip.isNull())
        area &= clip;
    const QRect placed = stamp.Bounds.translated(origin);
    if (!area.intersects(placed))
        return;
    const bool inside = area.contains(placed);
    // The area's edges as plain numbers: a dot is checked against them without a call.
    const int left = area.left(), right = area.right(), top = area.top(), bottom = area.bottom();
    for (const Stamp::Dot& dot : stamp.Dots) {
        const int x = origin.x() + dot.X, y = origin.y() + dot.Y;
        if (!inside && (x < left || x > right || y < top || y > bottom))
            continue;
        QRgb& d = bits[y * stride + x];
        const uint a = qAlpha(dot.Pixel);
        if (a == 255) {
            d = dot.Pixel;
            continue;
        }
        // Source over, as the raster engine rounds it.
        const uint ia = 255 - a;
        uint t = (d & 0xff00ff) * ia;
        t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
        uint u = ((d >> 8) & 0xff00ff) * ia;
        u = (u + ((u >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
        d = dot.Pixel + (u | t);
    }
}

double SystemWidth(double size, bool bold, const QString& text)
{
    return Remembered(SharedCaches().SystemWidths, StampKey{size, bold, 0, 0, 0, text}, [&] {
        const QFont font = SystemFont(nullptr, size, bold);
        // The shaped line's advance is the text's width but for blanks that end it; shaped so,
        // the text is shaped once for its stamp too.
        if (text.isEmpty() || !text.back().isSpace())
            return ShapedText(&Scratch(0, 0), font, text).Advance;
        return QFontMetricsF(font, &Scratch(0, 0)).horizontalAdvance(text);
    });
}

std::vector<TextRun> SystemRuns(double size, bool bold, double x, const QString& text)
{
    std::vector<TextRun> runs;
    qsizetype from = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        if (i < text.size() && text[i].isDigit() == text[i - 1].isDigit())
            continue;
        TextRun run{text.mid(from, i - from), x, 0};
        run.Advance = Remembered(SharedCaches().SystemAdvances, StampKey{size, bold, 0, 0, 0, run.Text}, [&] {
            return ShapedText(&Scratch(0, 0), SystemFont(nullptr, size, bold), run.Text).Advance;
        });
        x += run.Advance;
        runs.push_back(std::move(run));
        from = i;
    }
    return runs;
}

QImage NewPicture(int width, int height)
{
    QImage img(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage ChangeBrightnessAbsolute(const QImage& picture, int amount)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            auto ch = [amount](int c) { return std::clamp(c + amount, 0, 255); };
            line[x] = qRgba(ch(qRed(p)), ch(qGreen(p)), ch(qBlue(p)), qAlpha(p));
        }
    }
    return out;
}

bool IsDarkMode()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}
}
