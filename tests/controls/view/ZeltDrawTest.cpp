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
        double size;
        bool bold;
        const char* text;
    };
    const Case cases[] = {
        {40, true, "WWWWWWWWWWWWWWWW 888"}, {11, false, "1"}, {11, false, "Resonance"}, {30, true, "Mg"},
        {9, false, "-64"}, {11, false, ""}, {18, false, "127"},
    };
    const QSize size(1000, 80);
    const QPoint baseline(10, 55);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        QImage stamped(size, QImage::Format_ARGB32_Premultiplied);
        stamped.fill(Qt::transparent);
        ZeltDraw::StampText(stamped, c.size, c.bold, text, 0xFF204060u, QPointF(baseline));
        const QImage painted = Painted(size, c.size, c.bold, text, 0xFF204060u, baseline);
        EXPECT_EQ(stamped, painted);
        const ZeltDraw::Stamp& stamp = ZeltDraw::SystemStamp(c.size, c.bold, text, 0xFF204060u, QPointF(baseline));
        QRect ink;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (qAlpha(painted.pixel(x, y)) != 0)
                    ink |= QRect(x, y, 1, 1);
        EXPECT_EQ(ink.isNull() ? QRect() : stamp.bounds.translated(baseline), ink);
        EXPECT_EQ(stamp.bounds.isNull(), ink.isNull());
    }
}

}
