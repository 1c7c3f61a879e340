#include "controls/ThinLineCoverage.h"
#include "RasterRounding.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

// The coverage is judged against the painter's own antialiased line, so this test runs with the
// widgets' libraries.
namespace {

const QColor lineColour(0xC9, 0x91, 0x0E);

} // namespace

// Lines every way from a point, short and long, steep and flat, and a line of no length: each
// pixel the painter's, on a picture with room around the line.
TEST(ThinLineCoverage, LinesAsThePainterDrawsThem)
{
    constexpr int room = 3;
    std::vector<ThinLineCoverage::Pixel> pixels;
    for (int dx = -30; dx <= 90; ++dx)
        for (int dy = -30; dy <= 30; ++dy) {
            if (std::abs(dx) > 12 && std::abs(dy) > 12 && (dx + dy) % 5 != 0)
                continue; // long lines sampled
            const QPoint from(room + std::max(-dx, 0), room + std::max(-dy, 0));
            const QPoint to = from + QPoint(dx, dy);
            QImage painted(std::abs(dx) + 2 * room + 1, std::abs(dy) + 2 * room + 1, QImage::Format_ARGB32_Premultiplied);
            painted.fill(Qt::transparent);
            {
                QPainter p(&painted);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(lineColour);
                p.drawLine(from, to);
            }
            QImage worked(painted.size(), QImage::Format_ARGB32_Premultiplied);
            worked.fill(Qt::transparent);
            pixels.clear();
            ThinLineCoverage::Cover(from.x(), from.y(), to.x(), to.y(), pixels);
            for (const ThinLineCoverage::Pixel& px : pixels) {
                ASSERT_TRUE(worked.rect().contains(px.X, px.Y)) << dx << " " << dy;
                const QRgb c = px.Coverage >= 255 ? lineColour.rgba() : RasterTimes(lineColour.rgba(), px.Coverage);
                const QRgb under = worked.pixel(px.X, px.Y);
                worked.setPixel(px.X, px.Y, c + RasterTimes(under, 255 - qAlpha(c)));
            }
            ASSERT_TRUE(worked == painted) << "line " << dx << ", " << dy;
        }
}
