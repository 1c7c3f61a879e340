#pragma once
#include <QtGui/QColor>

// A premultiplied pixel times an alpha (0 to 255), rounded as Qt's raster engine multiplies.
inline QRgb RasterTimes(QRgb c, int a)
{
    auto times = [a](int v) {
        const int t = v * a;
        return (t + (t >> 8) + 0x80) >> 8;
    };
    return qRgba(times(qRed(c)), times(qGreen(c)), times(qBlue(c)), times(qAlpha(c)));
}
