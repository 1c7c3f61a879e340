#pragma once
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cstdint>
#include <functional>

// Drawing helpers shared by every picture of the bundle. All randomness comes
// from Rng with fixed seeds, so the pictures are the same on every run.
namespace Art {

// Small deterministic generator (xorshift); never seeded from the clock.
class Rng {
public:
    explicit Rng(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    double Uniform() { return (Next() & 0xFFFFFF) / double(0x1000000); } // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    int Below(int n) { return int(Next() % uint32_t(n)); }

private:
    uint32_t state;
};

// Palette of the front panel.
namespace Colour {
inline const QColor Chassis{0x1a, 0x1c, 0x20};
inline const QColor ChassisDark{0x0f, 0x10, 0x13};
inline const QColor Panel{0x24, 0x24, 0x24};
inline const QColor Accent{0xff, 0x8a, 0x1e};
inline const QColor AccentDark{0xb8, 0x52, 0x0c};
inline const QColor Silver{0xd8, 0xdb, 0xdf};
inline const QColor Ivory{0xf4, 0xf1, 0xe8};
inline const QColor LcdLight{0xc9, 0xd6, 0x9c};
inline const QColor LcdDark{0xa4, 0xb4, 0x74};
inline const QColor Red{0xff, 0x3b, 0x2f};
inline const QColor Yellow{0xff, 0xd4, 0x3a};
inline const QColor Green{0x52, 0xe0, 0x6a};
}

// A drawing at logical size, rendered at any scale (1 and 2).
using Drawing = std::function<void(QPainter&)>;
QImage Render(QSize logical, double scale, const Drawing& draw, bool opaque = false);

// Colour c with its lightness shifted by delta (-255..255).
QColor Shade(const QColor& c, int delta);

// Vertical linear gradient brush over [y0, y1].
QBrush Vgrad(double y0, double y1, const QColor& top, const QColor& bottom);

// A raised rounded body: gradient fill, light top edge, dark outline.
void BevelBox(QPainter& p, const QRectF& r, double radius, const QColor& top, const QColor& bottom,
              const QColor& outline);

// An inset (sunken) rounded well.
void InsetBox(QPainter& p, const QRectF& r, double radius, const QColor& fill);

// A round LED lens at centre c, radius r; lit adds a glow.
void LedLens(QPainter& p, QPointF c, double r, const QColor& hue, bool lit, bool pressed = false);

// A rectangular LED lens.
void LedRect(QPainter& p, const QRectF& r, const QColor& hue, bool lit, bool pressed = false);

// Fine brushed-metal texture over r (pixels of the target image, scale applied).
void Brushed(QImage& img, const QRect& r, uint32_t seed, int amplitude);

// Walnut end cheek of size w x h, grain running vertically.
void Wood(QPainter& p, const QRectF& r, uint32_t seed, bool mirror);

// A countersunk panel screw.
void Screw(QPainter& p, QPointF c, double r, double slotAngleDeg);

// The "ZOR" logo letters filled into r (keeps its proportions, left aligned).
QPainterPath LogoPath(const QRectF& r);

// A font that exists on the build machines (falls back to Qt's default).
QFont Font(double pixelSize, bool bold = false, bool italic = false);

}
