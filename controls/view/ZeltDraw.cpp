#include "controls/view/ZeltDraw.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPaintDevice>
#include <QtGui/QPalette>
#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

namespace ZeltDraw {

QFont SystemFont(QPaintDevice* device, double size, bool bold)
{
    // Each font is made once: a font made afresh looks up its glyphs again wherever it draws,
    // and the parameter controls draw their texts on every value they receive.
    static QFont base;
    static std::map<std::tuple<int, double, bool>, QFont> made;
    const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (!(system == base)) {
        base = system;
        made.clear();
    }
    const int dpi = device ? device->logicalDpiY() : 72;
    const auto key = std::make_tuple(dpi, size, bold);
    if (const auto it = made.find(key); it != made.end())
        return it->second;
    QFont f = system;
    if (size > 0)
        f.setPointSizeF(size * 72.0 / double(dpi > 0 ? dpi : 72));
    f.setBold(bold);
    made.emplace(key, f);
    return f;
}

double TextWidth(QPaintDevice* device, const QFont& font, const QString& text)
{
    // Kept per font, resolution and text: the value texts repeat, and measuring shapes the text.
    struct Key {
        QFont font;
        int dpiX, dpiY;
        QString text;
        bool operator==(const Key& o) const { return dpiX == o.dpiX && dpiY == o.dpiY && text == o.text && font == o.font; }
    };
    struct Hash {
        size_t operator()(const Key& k) const { return qHash(k.text, qHash(k.font)) ^ size_t(k.dpiX * 31 + k.dpiY); }
    };
    static std::unordered_map<Key, double, Hash> widths;
    Key key{font, device ? device->logicalDpiX() : 0, device ? device->logicalDpiY() : 0, text};
    if (const auto it = widths.find(key); it != widths.end())
        return it->second;
    if (widths.size() > 4096)
        widths.clear();
    const double w = QFontMetricsF(font, device).horizontalAdvance(text);
    widths.emplace(std::move(key), w);
    return w;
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
