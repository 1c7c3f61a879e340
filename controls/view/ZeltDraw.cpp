#include "controls/view/ZeltDraw.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPaintDevice>
#include <QtGui/QPalette>
#include <algorithm>
#include <cmath>

namespace ZeltDraw {

QFont SystemFont(QPaintDevice* device, double size, bool bold)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (size > 0)
        f.setPixelSize(std::max(1, int(std::lround(size))));
    f.setBold(bold);
    return f;
}

double TextWidth(QPaintDevice* device, const QFont& font, const QString& text)
{
    return QFontMetricsF(font, device).horizontalAdvance(text);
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
