#include "controls/view/ZeltDraw.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontDatabase>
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
    QFont font;
    int dpiX, dpiY;
    QString text;
    bool operator==(const TextKey& o) const { return dpiX == o.dpiX && dpiY == o.dpiY && text == o.text && font == o.font; }
};
struct TextKeyHash {
    size_t operator()(const TextKey& k) const { return qHash(k.text, qHash(k.font)) ^ size_t(k.dpiX * 31 + k.dpiY); }
};
TextKey textKey(QPaintDevice* device, const QFont& font, const QString& text)
{
    return {font, device ? device->logicalDpiX() : 0, device ? device->logicalDpiY() : 0, text};
}

struct Shaped {
    std::unique_ptr<QTextLayout> layout;
    double ascent = 0;
    double advance = 0;
};

// The fonts, text widths and shaped texts made so far. The parameter controls draw their
// caption and value text on every value they receive: a font made afresh looks up its glyphs
// again, and measuring or drawing a text shapes it each time. They hold the application's
// font data, so they go with the application.
struct Caches {
    QFont base;
    std::map<std::pair<double, bool>, QFont> fonts;
    std::unordered_map<TextKey, double, TextKeyHash> widths;
    std::unordered_map<TextKey, Shaped, TextKeyHash> shaped;
    // Keyed with no device; the elided texts with the width in place of the device's dots.
    std::unordered_map<TextKey, int, TextKeyHash> advances;
    std::unordered_map<TextKey, QString, TextKeyHash> elided;
};

// A cache that forgets everything once it holds too many texts (value texts change often).
template <class Map, class Make>
auto& Remembered(Map& map, TextKey&& key, Make make)
{
    if (const auto it = map.find(key); it != map.end())
        return it->second;
    if (map.size() > 4096)
        map.clear();
    auto value = make();
    return map.emplace(std::move(key), std::move(value)).first->second;
}
Caches*& CachesPtr()
{
    static Caches* c = nullptr;
    return c;
}
Caches& caches()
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
}

QFont SystemFont(QPaintDevice* device, double size, bool bold)
{
    Caches& c = caches();
    const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (!(system == c.base)) {
        c.base = system;
        c.fonts.clear();
    }
    const auto key = std::make_pair(size, bold);
    if (const auto it = c.fonts.find(key); it != c.fonts.end())
        return it->second;
    QFont f = system;
    if (size > 0)
        f.setPixelSize(std::max(1, int(std::lround(size))));
    f.setBold(bold);
    c.fonts.emplace(key, f);
    return f;
}

double TextWidth(QPaintDevice* device, const QFont& font, const QString& text)
{
    auto& widths = caches().widths;
    TextKey key = textKey(device, font, text);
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
    return Remembered(caches().advances, textKey(nullptr, font, text), [&] { return QFontMetrics(font).horizontalAdvance(text); });
}

QString ElidedRight(const QFont& font, const QString& text, int width)
{
    return Remembered(caches().elided, TextKey{font, width, -1, text},
                      [&] { return QFontMetrics(font).elidedText(text, Qt::ElideRight, width); });
}

namespace {
// The text shaped once for its font and device.
const Shaped& ShapedText(QPaintDevice* device, const QFont& font, const QString& text)
{
    auto& shaped = caches().shaped;
    TextKey key = textKey(device, font, text);
    auto it = shaped.find(key);
    if (it == shaped.end()) {
        if (shaped.size() > 2048)
            shaped.clear();
        Shaped s;
        s.layout = std::make_unique<QTextLayout>(text, font, device);
        s.layout->setCacheEnabled(true);
        s.layout->beginLayout();
        const QTextLine line = s.layout->createLine();
        s.layout->endLayout();
        s.ascent = line.isValid() ? line.ascent() : 0;
        s.advance = line.isValid() ? line.horizontalAdvance() : 0;
        it = shaped.emplace(std::move(key), std::move(s)).first;
    }
    return it->second;
}
}

void DrawText(QPainter& painter, QPaintDevice* device, const QFont& font, const QPointF& baseline, const QString& text)
{
    const Shaped& s = ShapedText(device, font, text);
    s.layout->draw(&painter, QPointF(baseline.x(), baseline.y() - s.ascent));
}

std::vector<TextRun> Runs(QPaintDevice* device, const QFont& font, double x, const QString& text)
{
    std::vector<TextRun> runs;
    qsizetype from = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        if (i < text.size() && text[i].isDigit() == text[i - 1].isDigit())
            continue;
        TextRun run{text.mid(from, i - from), x, 0};
        run.advance = ShapedText(device, font, run.text).advance;
        x += run.advance;
        runs.push_back(std::move(run));
        from = i;
    }
    return runs;
}

void DrawRun(QPainter& painter, QPaintDevice* device, const QFont& font, const TextRun& run, double baseline)
{
    DrawText(painter, device, font, QPointF(run.x, baseline), run.text);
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
