#include "controls/view/ZeltDraw.h"

#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

// The text as a painter lays it on a clear picture of its own: what a stamp must reproduce.
QImage Painted(const QSize& size, double fontSize, bool bold, const QString& text, QRgb colour, const QPoint& baseline)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor::fromRgba(colour));
    ZeltDraw::DrawText(p, &img, ZeltDraw::SystemFont(nullptr, fontSize, bold), QPointF(baseline), text);
    return img;
}

// Stamps are drawn one after another on the same scratch picture: a short text after a long
// one, a small font after a large one, must show nothing of what came before.
TEST(ZeltDrawTest, StampsMadeOneAfterAnotherShowOnlyTheirOwnText)
{
    struct Case {
        double Size;
        bool Bold;
        const char* Text;
    };
    const Case cases[] = {
        {40, true, "WWWWWWWWWWWWWWWW 888"}, {11, false, "1"}, {11, false, "Resonance"}, {30, true, "Mg"},
        {9, false, "-64"}, {11, false, ""}, {18, false, "127"},
        // Accents above the capitals' height, descenders, glyphs leaning past their advance.
        {11, false, "\xC5\xC9\xD1 jgy\xFF"}, {24, true, "\xC7" "f/j\xC2"}, {10, false, "Wf"},
    };
    const QSize size(1000, 80);
    const QPoint baseline(10, 55);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const QString text = QString::fromLatin1(c.Text);
        QImage stamped(size, QImage::Format_ARGB32_Premultiplied);
        stamped.fill(Qt::transparent);
        ZeltDraw::StampText(stamped, c.Size, c.Bold, text, 0xFF204060u, QPointF(baseline));
        const QImage painted = Painted(size, c.Size, c.Bold, text, 0xFF204060u, baseline);
        EXPECT_EQ(stamped, painted);
        const ZeltDraw::Stamp& stamp = ZeltDraw::SystemStamp(c.Size, c.Bold, text, 0xFF204060u, QPointF(baseline));
        QRect ink;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (qAlpha(painted.pixel(x, y)) != 0)
                    ink |= QRect(x, y, 1, 1);
        EXPECT_EQ(ink.isNull() ? QRect() : stamp.Bounds.translated(baseline), ink);
        EXPECT_EQ(stamp.Bounds.isNull(), ink.isNull());
    }
}

// A value's text is centred by its width in the system font, as a painter measures it.
TEST(ZeltDrawTest, SystemWidthIsTheWidthAPainterMeasures)
{
    QImage img(10, 10, QImage::Format_ARGB32_Premultiplied);
    for (const double size : {9.0, 10.0, 11.0, 13.0, 24.0})
        for (const bool bold : {false, true})
            for (const char* text : {"0", "64", "-127", "1/4", "Saw Up", "12 ", " 5", "  ", "", "\xC5nv. T\xFCne", "WAVE AVA"}) {
                const QString t = QString::fromLatin1(text);
                EXPECT_EQ(ZeltDraw::SystemWidth(size, bold, t), ZeltDraw::TextWidth(&img, ZeltDraw::SystemFont(nullptr, size, bold), t))
                    << text << " size " << size << (bold ? " bold" : "");
            }
}

}
