#include "controls/PolygonCoverage.h"
#include "RasterRounding.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <tuple>
#include <vector>

// The coverage is judged against the painter's own antialiased fill, so this test runs with the
// widgets' libraries.
namespace {

const QColor fillColour(0x5F, 0x44, 0x05);

// The pixels the painter gives the polygon over a clear picture.
QImage Painted(const std::vector<QPoint>& corners, int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fillColour);
    p.drawPolygon(corners.data(), int(corners.size()));
    return picture;
}

// The outline through corners, worked out (the coverage begun before).
void Trace(PolygonCoverage& coverage, const std::vector<QPoint>& corners)
{
    coverage.MoveTo(corners[0].x(), corners[0].y());
    for (size_t i = 1; i < corners.size(); ++i)
        coverage.LineTo(corners[i].x(), corners[i].y());
    coverage.End();
}

// The same pixels from the worked-out coverage, the colour laid as the painter lays it.
QImage Worked(PolygonCoverage& coverage, const std::vector<QPoint>& corners, int width, int height)
{
    coverage.Begin(width, 0, height);
    Trace(coverage, corners);
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QRgb colour = fillColour.rgba();
    for (int y = 0; y < height; ++y)
        for (const PolygonCoverage::Span& s : coverage.Row(y)) {
            const QRgb pixel = s.Coverage == 255 ? colour : RasterTimes(colour, s.Coverage);
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            std::fill(row + s.X, row + s.X + s.Length, pixel);
        }
    return picture;
}

std::string Described(const std::vector<QPoint>& corners)
{
    std::ostringstream out;
    for (const QPoint& c : corners)
        out << "(" << c.x() << "," << c.y() << ")";
    return out.str();
}

} // namespace

// The envelope's filled segments: a sloped top from one corner to the other, upright sides and a
// level base, every height at a range of widths (the picture one row taller than the base).
TEST(PolygonCoverage, SegmentsUnderASlopeAsThePainterFillsThem)
{
    PolygonCoverage coverage;
    constexpr int base = 55;
    for (const int width : {1, 2, 3, 7, 31, 52, 200})
        for (int leftY = 0; leftY <= base; ++leftY)
            for (int rightY = 0; rightY <= base; ++rightY) {
                const std::vector<QPoint> corners{{0, leftY}, {width, rightY}, {width, base}, {0, base}};
                ASSERT_TRUE(Worked(coverage, corners, width, base + 1) == Painted(corners, width, base + 1)) << Described(corners);
            }
}

// Other outlines: slopes every way, crossing edges (even-odd), corners on the picture's edges and
// outside it.
TEST(PolygonCoverage, AnyOutlineAsThePainterFillsIt)
{
    PolygonCoverage coverage;
    constexpr int width = 60, height = 40;
    const std::vector<std::vector<QPoint>> outlines{
        {{5, 5}, {50, 12}, {20, 35}},                 // a triangle
        {{50, 3}, {3, 30}, {58, 39}},                 // slopes the other way
        {{0, 0}, {60, 40}, {60, 0}, {0, 40}},         // crossing: a bow tie
        {{-10, 5}, {70, 20}, {30, 50}},               // beyond the picture
        {{10, 10}, {10, 30}, {40, 30}, {40, 10}},     // a rectangle
        {{0, 20}, {15, 2}, {30, 20}, {45, 2}, {59, 39}, {0, 39}}, // not convex
    };
    for (const auto& corners : outlines)
        EXPECT_TRUE(Worked(coverage, corners, width, height) == Painted(corners, width, height)) << Described(corners);
    // Random outlines of five corners.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(-5, width + 5), y(-5, height + 5);
    for (int i = 0; i < 300; ++i) {
        std::vector<QPoint> corners;
        for (int k = 0; k < 5; ++k)
            corners.emplace_back(x(random), y(random));
        ASSERT_TRUE(Worked(coverage, corners, width, height) == Painted(corners, width, height)) << Described(corners);
    }
}

// Only some rows worked out (the envelope's slope rows): each is the row the whole picture's
// working out gives, with upright sides that pass the rows left out and lie right of the picture.
TEST(PolygonCoverage, RowsWorkedOutAloneAreThoseOfTheWhole)
{
    PolygonCoverage whole, window;
    constexpr int width = 50, height = 40;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> x(-5, width + 8), y(-5, height + 5), row(0, height);
    auto spans = [](const PolygonCoverage& c, int y) {
        std::vector<std::tuple<int, int, int>> out;
        for (const PolygonCoverage::Span& s : c.Row(y))
            out.emplace_back(s.X, s.Length, s.Coverage);
        return out;
    };
    for (int i = 0; i < 400; ++i) {
        // Every other side upright, as the envelope's are.
        std::vector<QPoint> corners;
        for (int k = 0; k < 3; ++k) {
            const int at = x(random);
            corners.emplace_back(at, y(random));
            corners.emplace_back(at, y(random));
        }
        whole.Begin(width, 0, height);
        Trace(whole, corners);
        const int top = row(random), bottom = std::max(top, row(random));
        window.Begin(width, top, bottom);
        Trace(window, corners);
        for (int r = top; r < bottom; ++r)
            ASSERT_EQ(spans(window, r), spans(whole, r)) << Described(corners) << " row " << r << " of " << top << " to " << bottom;
    }
}
