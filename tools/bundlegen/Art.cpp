/*
 * Supplies the painting primitives that the pictures are assembled from. Render creates the image
 * and hands a callback a painter already scaled to logical units; the shapes below paint through
 * such a painter and put its state back before they return, so one call does not disturb the next.
 * Brushed differs: it changes finished pixels in device coordinates and so belongs between two
 * painting passes. The textures build a local generator from their seed, which makes the order of
 * random draws part of the picture.
 */
#include "Art.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QLinearGradient>
#include <QtGui/QRadialGradient>
#include <algorithm>
#include <cmath>

namespace Art {

// Runs draw once on a new image of the scaled and rounded size: 17 x 18 at 1.5 gives 26 x 27. The
// callback keeps to logical coordinates, since the scale sits in the painter.
QImage Render(QSize logical, double scale, const Drawing& draw, bool opaque)
{
    const QSize px(qRound(logical.width() * scale), qRound(logical.height() * scale));
    QImage img(px, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // QImage does not clear its memory, so the fill must come before painting.
    img.fill(opaque ? QColor(Colour::Chassis) : QColor(Qt::transparent));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.scale(scale, scale);
    draw(p);
    p.end();
    return img;
}

// Adds delta to red, green and blue and keeps alpha. Channels are clamped one by one, so strong
// shifts also change the hue: (255, 138, 30) with -40 becomes (215, 98, 0).
QColor Shade(const QColor& c, int delta)
{
    auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    return QColor(clamp(c.red() + delta), clamp(c.green() + delta), clamp(c.blue() + delta), c.alpha());
}

// The ends are painter coordinates, not relative to the shape being filled, so callers pass the
// shape's own top and bottom.
QBrush Vgrad(double y0, double y1, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return QBrush(g);
}

// The outline is not stroked: r is filled with it, then a body one unit smaller on each side goes
// on top and leaves a rim.
void BevelBox(QPainter& p, const QRectF& r, double radius, const QColor& top, const QColor& bottom,
              const QColor& outline)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawRoundedRect(r, radius, radius);
    const QRectF body = r.adjusted(1, 1, -1, -1);
    p.setBrush(Vgrad(body.top(), body.bottom(), top, bottom));
    p.drawRoundedRect(body, std::max(0.0, radius - 1), std::max(0.0, radius - 1));
    // light catches the upper edge
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    p.setBrush(Qt::NoBrush);
    // Keeps the highlight clear of the rounded corners: radius 4 gives 2, radius 2 gives the
    // minimum of 1.5.
    const double inset = std::max(1.5, radius * 0.5);
    p.drawLine(QPointF(body.left() + inset, body.top() + 0.5), QPointF(body.right() - inset, body.top() + 0.5));
    p.restore();
}

// Stacks three fills, each leaving an edge of the one below: the dark layer ends one unit early
// and exposes the light lip, and the fill leaves a dark rim. The gradient is darker at the top,
// which reads as depth.
void InsetBox(QPainter& p, const QRectF& r, double radius, const QColor& fill)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28)); // lower lip catches light
    p.drawRoundedRect(r, radius, radius);
    p.setBrush(QColor(0, 0, 0, 200));
    p.drawRoundedRect(r.adjusted(0, 0, 0, -1), radius, radius);
    p.setBrush(Vgrad(r.top(), r.bottom(), Shade(fill, -12), Shade(fill, 6)));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1.5), std::max(0.0, radius - 1), std::max(0.0, radius - 1));
    p.restore();
}

// Paints back to front: glow, bezel, lens, reflection. The glow reaches 1.9 r, and the image edge
// cuts it if there is no room: with r 4.3 it extends 8.17 from the centre. Pressing dims a lit
// lens but brightens an unlit one.
void LedLens(QPainter& p, QPointF c, double r, const QColor& hue, bool lit, bool pressed)
{
    p.save();
    p.setPen(Qt::NoPen);
    if (lit) {
        QRadialGradient glow(c, r * 1.9);
        QColor g = hue;
        g.setAlpha(pressed ? 60 : 110);
        glow.setColorAt(0, g);
        glow.setColorAt(1, QColor(hue.red(), hue.green(), hue.blue(), 0));
        p.setBrush(glow);
        p.drawEllipse(c, r * 1.9, r * 1.9);
    }
    // bezel
    p.setBrush(Vgrad(c.y() - r - 1, c.y() + r + 1, QColor(0x0a, 0x0a, 0x0b), QColor(0x4a, 0x4d, 0x52)));
    p.drawEllipse(c, r + 1, r + 1);
    QRadialGradient lens(c + QPointF(-r * 0.3, -r * 0.35), r * 1.3);
    if (lit) {
        const QColor core = pressed ? Shade(hue, -40) : hue;
        lens.setColorAt(0, pressed ? Shade(core, 40) : QColor(255, 250, 235));
        lens.setColorAt(0.35, core);
        lens.setColorAt(1, Shade(core, -90));
    } else {
        // A quarter of the hue plus a small floor keeps the colour recognisable when off: (255,
        // 59, 47) becomes (71, 22, 19).
        const QColor dim = QColor(hue.red() / 4 + 8, hue.green() / 4 + 8, hue.blue() / 4 + 8);
        lens.setColorAt(0, Shade(dim, pressed ? 40 : 25));
        lens.setColorAt(1, Shade(dim, -20));
    }
    p.setBrush(lens);
    p.drawEllipse(c, r, r);
    // specular dot
    p.setBrush(QColor(255, 255, 255, lit ? 170 : 70));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.4), r * 0.28, r * 0.2);
    p.restore();
}

// Follows LedLens with vertical gradients but has no glow, so nothing is painted outside r.
void LedRect(QPainter& p, const QRectF& r, const QColor& hue, bool lit, bool pressed)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Vgrad(r.top(), r.bottom(), QColor(0x08, 0x08, 0x09), QColor(0x45, 0x48, 0x4d)));
    p.drawRoundedRect(r, 2.5, 2.5);
    const QRectF lensR = r.adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient g(0, lensR.top(), 0, lensR.bottom());
    if (lit) {
        const QColor core = pressed ? Shade(hue, -40) : hue;
        g.setColorAt(0, Shade(core, 90));
        g.setColorAt(0.45, core);
        g.setColorAt(1, Shade(core, -70));
    } else {
        const QColor dim = QColor(hue.red() / 4 + 10, hue.green() / 4 + 10, hue.blue() / 4 + 10);
        g.setColorAt(0, Shade(dim, pressed ? 35 : 22));
        g.setColorAt(1, Shade(dim, -18));
    }
    p.setBrush(g);
    p.drawRoundedRect(lensR, 1.5, 1.5);
    p.setBrush(QColor(255, 255, 255, lit ? 120 : 40));
    p.drawRoundedRect(QRectF(lensR.left() + 1.5, lensR.top() + 0.8, lensR.width() - 3, lensR.height() * 0.3), 1, 1);
    p.restore();
}

// Shifts the three colour channels of a pixel by one common offset and keeps alpha. Rows are read
// as QRgb, so the image needs a 32-bit format. Random draws go pixel by pixel, so a render at
// scale 2 has its own grain, not an enlarged one.
void Brushed(QImage& img, const QRect& r, uint32_t seed, int amplitude)
{
    Rng rng(seed);
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        double streak = rng.range(-1, 1);
        for (int x = area.left(); x <= area.right(); ++x) {
            // slow-varying streak along x plus a fine grain
            streak = streak * 0.985 + rng.range(-1, 1) * 0.12;
            // The streak remembers roughly 1 / 0.015 = 67 pixels, while the grain is new at each
            // one; with amplitude 3 the grain adds at most 0.9 either way before rounding.
            const int d = int(std::lround(streak * amplitude + rng.range(-0.5, 0.5) * amplitude * 0.6));
            const QRgb c = line[x];
            auto ch = [d](int v) { return std::clamp(v + d, 0, 255); };
            line[x] = qRgba(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)), qAlpha(c));
        }
    }
}

// Layers base colour, fibres, pores and shading from a single generator, so an extra random draw
// changes what follows it. mirror only swaps the dark side of the base gradient; the sheen stays
// where it is.
void Wood(QPainter& p, const QRectF& r, uint32_t seed, bool mirror)
{
    Rng rng(seed);
    p.save();
    // Fibres start up to 2 units outside r, swing sideways and run past the bottom, so they need
    // the clip.
    p.setClipRect(r);
    QLinearGradient base(r.left(), 0, r.right(), 0);
    const QColor mid(0x6b, 0x3e, 0x22), edge(0x3a, 0x1f, 0x10);
    base.setColorAt(0, mirror ? Shade(mid, -10) : edge);
    base.setColorAt(0.25, mid);
    base.setColorAt(0.7, Shade(mid, 8));
    base.setColorAt(1, mirror ? edge : Shade(mid, -10));
    p.fillRect(r, base);
    // grain: long wavy fibres
    const int fibres = int(r.width() * 2.2);
    for (int i = 0; i < fibres; ++i) {
        const double x0 = r.left() + rng.range(-2, r.width() + 2);
        const double amp = rng.range(0.4, 2.2);
        const double freq = rng.range(0.004, 0.02);
        const double phase = rng.range(0, 6.28);
        const bool dark = rng.Uniform() < 0.65;
        QColor c = dark ? QColor(0x2a, 0x14, 0x08, rng.Below(70) + 40) : QColor(0xb0, 0x74, 0x44, rng.Below(45) + 15);
        p.setPen(QPen(c, rng.range(0.35, 1.3)));
        QPainterPath path;
        for (double y = r.top(); y <= r.bottom() + 4; y += 4) {
            const double x = x0 + amp * std::sin(y * freq + phase) + 0.6 * std::sin(y * freq * 3.1 + phase * 2);
            if (y == r.top())
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // a few pores
    for (int i = 0; i < int(r.width() * r.height() / 60); ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1e, 0x0d, 0x05, 90));
        p.drawEllipse(QPointF(r.left() + rng.range(0, r.width()), r.top() + rng.range(0, r.height())), 0.35,
                      rng.range(0.8, 2.2));
    }
    // oiled sheen and rounded edges
    QLinearGradient sheen(r.left(), 0, r.right(), 0);
    sheen.setColorAt(0, QColor(0, 0, 0, 120));
    sheen.setColorAt(0.12, QColor(0, 0, 0, 0));
    sheen.setColorAt(0.35, QColor(255, 220, 180, 28));
    sheen.setColorAt(0.5, QColor(255, 220, 180, 0));
    sheen.setColorAt(0.88, QColor(0, 0, 0, 0));
    sheen.setColorAt(1, QColor(0, 0, 0, 140));
    p.fillRect(r, sheen);
    // Only the outer 2 percent at either end is darkened, about 14 rows of 687.
    QLinearGradient ends(0, r.top(), 0, r.bottom());
    ends.setColorAt(0, QColor(0, 0, 0, 110));
    ends.setColorAt(0.02, QColor(0, 0, 0, 0));
    ends.setColorAt(0.98, QColor(0, 0, 0, 0));
    ends.setColorAt(1, QColor(0, 0, 0, 130));
    p.fillRect(r, ends);
    p.restore();
}

// Moves the origin to c once the head is drawn, so that the slot turns about the screw's centre.
void Screw(QPainter& p, QPointF c, double r, double slotAngleDeg)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawEllipse(c + QPointF(0.4, 0.6), r + 0.8, r + 0.8);
    QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.4), r * 1.6);
    g.setColorAt(0, QColor(0xc8, 0xcc, 0xd2));
    g.setColorAt(0.6, QColor(0x70, 0x74, 0x7a));
    g.setColorAt(1, QColor(0x35, 0x37, 0x3b));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.translate(c);
    p.rotate(slotAngleDeg);
    p.setBrush(QColor(0x1a, 0x1b, 0x1d));
    p.drawRoundedRect(QRectF(-r * 0.8, -r * 0.16, r * 1.6, r * 0.32), r * 0.1, r * 0.1);
    p.restore();
}

// Joins three letters at a pitch of w + gap = 1.06, leans them, then fits their bounding box into
// r. The result is about 3.09 units wide and 1 high, so 164 x 37 is limited by its height and 230
// x 78 by its width.
QPainterPath LogoPath(const QRectF& r)
{
    // Letters on a unit-height grid, then sheared a little forward.
    const double t = 0.22;  // stroke
    const double w = 0.86;  // letter width
    const double gap = 0.2;
    const double slant = 0.34; // run of the Z's diagonal at each bar
    QPolygonF zOutline;
    zOutline << QPointF(0, 0) << QPointF(w, 0) << QPointF(w, t) << QPointF(slant, 1 - t) << QPointF(w, 1 - t)
             << QPointF(w, 1) << QPointF(0, 1) << QPointF(0, 1 - t) << QPointF(w - slant, t) << QPointF(0, t);
    QPainterPath z;
    z.addPolygon(zOutline);
    z.closeSubpath();

    const double ox = w + gap;
    QPainterPath o;
    o.addRoundedRect(QRectF(ox, 0, w, 1), 0.3, 0.3);
    QPainterPath hole;
    hole.addRoundedRect(QRectF(ox + t, t, w - 2 * t, 1 - 2 * t), 0.1, 0.1);
    o = o.subtracted(hole);

    const double rx = 2 * (w + gap);
    const double bowl = 0.62;
    QPainterPath rr;
    rr.addRect(rx, 0, t, 1);
    QPainterPath outer; // square on the stem side, round on the right
    outer.addRoundedRect(QRectF(rx, 0, w, bowl), 0.26, 0.26);
    QPainterPath square;
    square.addRect(QRectF(rx, 0, w / 2, bowl));
    outer = outer.united(square);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(rx + t, t * 0.8, w - 2 * t, bowl - 1.6 * t), 0.06, 0.06);
    rr = rr.united(outer.subtracted(inner));
    QPolygonF leg;
    // Starts at 0.444, the upper edge of the bowl's lower bar, so leg and bowl overlap and unite
    // without a seam.
    leg << QPointF(rx + 0.34, bowl - 0.8 * t) << QPointF(rx + 0.34 + t * 1.15, bowl - 0.8 * t) << QPointF(rx + w, 1)
        << QPointF(rx + w - t * 1.25, 1);
    QPainterPath legPath;
    legPath.addPolygon(leg);
    legPath.closeSubpath();
    rr = rr.united(legPath);

    QPainterPath all = z.united(o).united(rr);
    QTransform shear;
    shear.shear(-0.14, 0); // lean forward
    all = shear.map(all);
    all.translate(0.14, 0);
    const QRectF b = all.boundingRect();
    const double s = std::min(r.width() / b.width(), r.height() / b.height());
    QTransform fit;
    // QTransform applies the later call first: points are scaled, then moved, which is why b's
    // offsets are multiplied by s.
    fit.translate(r.left() - b.left() * s, r.top() + (r.height() - b.height() * s) / 2 - b.top() * s);
    fit.scale(s, s);
    return fit.map(all);
}

QFont Font(double pixelSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Qt rejects pixel sizes below 1, so smaller results are raised to 1. The size is in logical
    // units and grows with the painter's scale.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}
