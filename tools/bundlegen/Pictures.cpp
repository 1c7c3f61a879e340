/*
 * Describes and paints the pictures of the instrument's interface with the Art helpers.
 * bundlePictures only collects names, logical sizes and drawing closures; nothing is painted until
 * a Drawing is called with a painter. KnobStrip and AppIcon render at once, while the two panel
 * backgrounds and the splash work in two passes: a plain gradient is rendered, Brushed roughens
 * its pixels, and a second painter adds the details on top. KnobFrame serves the strip, the splash
 * and the icon, so a change to it shows in all of them. Pieces that are joined or overlaid repeat
 * each other's geometry and must change together.
 */
#include "Pictures.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QRadialGradient>
#include <cmath>

using namespace Art;

namespace {

constexpr double Pi = 3.14159265358979323846;

// ---- buttons ---------------------------------------------------------------

// Left piece of a skin button: rounded left end, open to the right (the drawing
// cuts it at the button's width and puts the right piece over the last 10 px).
void ButtonLeft(QPainter& p, QSize s, const QColor& top, const QColor& bottom)
{
    // The box is 12 units wider than the picture, so its right rim and corners fall outside and
    // the piece can be cut at its flat part.
    const QRectF r(0, 0, s.width() + 12, s.height()); // runs past the right border
    BevelBox(p, r, 4, top, bottom, QColor(0x0b, 0x0b, 0x0c));
}

// Counterpart of ButtonLeft: the box starts 12 units left of the picture, so only its right end
// shows. Height, radius and gradient have to match the left piece, or the seam becomes visible.
void ButtonRight(QPainter& p, QSize s, const QColor& top, const QColor& bottom)
{
    const QRectF r(-12, 0, s.width() + 12, s.height());
    BevelBox(p, r, 4, top, bottom, QColor(0x0b, 0x0b, 0x0c));
}

const QColor SilverTop(0xf2, 0xf3, 0xf5), SilverBottom(0xa9, 0xae, 0xb5);
const QColor OrangeTop(0xff, 0xb0, 0x5a), OrangeBottom(0xe0, 0x6a, 0x10);

// ---- piano keys ------------------------------------------------------------

struct Notch {
    double from, to; // columns of the key covered by a neighbouring black key
};

// Fills the whole w x h first, so no corner is left unpainted in the opaque key pictures. The face
// ends 3 units above the bottom when up and 1.5 when down: for h 63 it is 60 or 61.5 tall, which
// makes the key look pushed in.
void BlackKey(QPainter& p, double w, double h, bool down)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 0, w, h), QColor(0x0c, 0x0c, 0x0d));
    const QColor top = down ? QColor(0xb8, 0x5a, 0x10) : QColor(0x3a, 0x3b, 0x40);
    const QColor bottom = down ? QColor(0x6a, 0x30, 0x08) : QColor(0x12, 0x12, 0x14);
    p.setBrush(Vgrad(0, h, top, bottom));
    p.drawRoundedRect(QRectF(1, 0, w - 2, h - (down ? 1.5 : 3)), 1.2, 1.2);
    p.setBrush(QColor(255, 255, 255, down ? 40 : 55));
    p.drawRect(QRectF(2, 1, 1, h * 0.7));
    p.restore();
}

// Small keyboard: left edges, width 8, rows 0..28.
constexpr double SmallBlack[5] = {6, 15, 33, 42, 51};

// An octave is 63 columns: seven white keys of 8 plus a separator of 1 each. A width of 676 holds
// ten octaves and 46 columns more, which is five whole white keys and the first column of a sixth;
// the picture's edge cuts whatever runs past it.
void SmallKeyboard(QPainter& p, QSize size)
{
    p.fillRect(QRectF(0, 0, size.width(), size.height()), QColor(0x30, 0x30, 0x33));
    const int whites[7] = {0, 9, 18, 27, 36, 45, 54};
    for (int octave = 0; octave * 63 < size.width(); ++octave) {
        for (int x0 : whites) {
            const double x = octave * 63 + x0;
            if (x >= size.width())
                break;
            p.setPen(Qt::NoPen);
            p.setBrush(Vgrad(0, size.height(), Colour::Ivory, QColor(0xd4, 0xd0, 0xc4)));
            p.drawRect(QRectF(x, 0, 8, size.height() - 2));
            p.fillRect(QRectF(x, size.height() - 3, 8, 3), QColor(0xb9, 0xb4, 0xa8));
            p.fillRect(QRectF(x + 8, 0, 1, size.height()), QColor(0x55, 0x55, 0x58));
        }
        // Black keys go on after the octave's white keys because they overlap them. The last one
        // ends at 51 + 8 = 59, short of the next octave at 63, so later white keys do not paint
        // over it.
        for (double b : SmallBlack) {
            const double x = octave * 63 + b;
            if (x >= size.width())
                break;
            p.save();
            p.translate(x, 0);
            BlackKey(p, 8, 29, false);
            p.restore();
        }
    }
    // octave C marks
    p.setPen(QPen(QColor(0xff, 0x8a, 0x1e, 150), 1));
    // Marks the first white key of each octave at 6.5 units above the bottom, row 41 of 48, well
    // below the black keys' 29 rows.
    for (int octave = 0; octave * 63 < size.width(); ++octave)
        p.drawLine(QPointF(octave * 63 + 1.5, size.height() - 6.5), QPointF(octave * 63 + 6.5, size.height() - 6.5));
}

// Paints one white key of SmallKeyboard in its marked colour, with the same face, separator and
// lip. The notches follow from that layout: the second white key starts at 9 and black keys cover
// 6 to 14 and 15 to 23, so columns 0 to 5 and 6 to 9 of it are hidden.
void SmallMarkedWhite(QPainter& p, bool leftNotch, bool rightNotch)
{
    std::vector<Notch> n;
    if (leftNotch)
        n.push_back({0, 5});
    if (rightNotch)
        n.push_back({6, 9});
    p.fillRect(QRectF(0, 0, 9, 48), QColor(0x30, 0x30, 0x33));
    p.setPen(Qt::NoPen);
    p.setBrush(Vgrad(0, 48, QColor(0xff, 0xc2, 0x7c), QColor(0xf0, 0x84, 0x22)));
    p.drawRect(QRectF(0, 0, 8, 46));
    p.fillRect(QRectF(0, 45, 8, 3), QColor(0xc2, 0x62, 0x12));
    p.fillRect(QRectF(8, 0, 1, 48), QColor(0x55, 0x55, 0x58));
    // Painted last and 29 rows deep like the black keys, so the orange does not show where a black
    // key lies.
    for (const Notch& k : n)
        p.fillRect(QRectF(k.from, 0, k.to - k.from, 29), QColor(0x16, 0x16, 0x18));
}

// ---- scroll bar pieces -----------------------------------------------------

void ScrollEnd(QPainter& p, double angleDeg)
{
    BevelBox(p, QRectF(0, 0, 16, 16), 2, QColor(0x5a, 0x5d, 0x63), QColor(0x33, 0x35, 0x39), QColor(0x0e, 0x0e, 0x10));
    p.save();
    p.translate(8, 8);
    // The triangle points up at 0 degrees; turning about the cell's centre (8, 8) gives the other
    // directions: 90 is right, 180 down, -90 left.
    p.rotate(angleDeg);
    QPolygonF tri;
    tri << QPointF(0, -3.2) << QPointF(4, 2.2) << QPointF(-4, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe6, 0xe8, 0xeb));
    p.drawPolygon(tri);
    p.restore();
}

// The grey fill covers the whole picture first and stays visible outside the rounded body. Only
// the vertical thumb gets as far as the grip lines.
void ScrollThumb(QPainter& p, QSize s, bool vertical)
{
    p.fillRect(QRectF(0, 0, s.width(), s.height()), QColor(0x80, 0x80, 0x80));
    if (!vertical) {
        // The horizontal thumb carries its bar's caption in white across its middle: a plain
        // dark face, no grip lines under the text.
        BevelBox(p, QRectF(1, 1, s.width() - 2, s.height() - 2), 3, QColor(0x5c, 0x61, 0x69), QColor(0x38, 0x3b, 0x41),
                 QColor(0x1a, 0x1b, 0x1e));
        return;
    }
    BevelBox(p, QRectF(1, 1, s.width() - 2, s.height() - 2), 3, QColor(0xe4, 0xe6, 0xea), QColor(0x9c, 0xa1, 0xa8),
             QColor(0x2a, 0x2b, 0x2e));
    p.setPen(QPen(QColor(0x55, 0x58, 0x5e), 1));
    // Three lines, 3 units apart around the middle: at a height of 42 they lie at 18.5, 21.5 and
    // 24.5, on pixel centres at scale 1.
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(4.5, s.height() / 2.0 + i * 3 + 0.5), QPointF(s.width() - 4.5, s.height() / 2.0 + i * 3 + 0.5));
}

// ---- displays --------------------------------------------------------------

void Lcd(QPainter& p, QSize s)
{
    // bezel
    p.setPen(Qt::NoPen);
    p.setBrush(Vgrad(0, s.height(), QColor(0x05, 0x05, 0x06), QColor(0x3c, 0x3f, 0x44)));
    p.drawRoundedRect(QRectF(0, 0, s.width(), s.height()), 4, 4);
    const QRectF glass(2.5, 2.5, s.width() - 5, s.height() - 5);
    QLinearGradient g(0, glass.top(), 0, glass.bottom());
    g.setColorAt(0, QColor(0xd6, 0xe2, 0xa8));
    g.setColorAt(1, Colour::LcdDark);
    p.setBrush(g);
    p.drawRoundedRect(glass, 2.5, 2.5);
    // inner shadow along the top and left
    QLinearGradient sh(0, glass.top(), 0, glass.top() + 6);
    sh.setColorAt(0, QColor(0, 0, 0, 70));
    sh.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(sh);
    // The shadow gradient is clear from 6 units down, so filling the whole glass again darkens
    // only its upper part.
    p.drawRoundedRect(glass, 2.5, 2.5);
    // faint pixel matrix
    p.setPen(QPen(QColor(0x5a, 0x66, 0x3a, 20), 1));
    for (double y = glass.top() + 2.5; y < glass.bottom() - 1; y += 3)
        p.drawLine(QPointF(glass.left() + 2, y), QPointF(glass.right() - 2, y));
    // glare
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 30));
    QPainterPath glare;
    glare.moveTo(glass.left() + 2, glass.top() + 2);
    glare.lineTo(glass.right() * 0.55, glass.top() + 2);
    glare.lineTo(glass.right() * 0.35, glass.bottom() - 2);
    glare.lineTo(glass.left() + 2, glass.bottom() - 2);
    p.drawPath(glare);
}

// Dark display strip for list rows (the row texts are light).
void DarkRow(QPainter& p, QSize s, const QColor& top, const QColor& bottom, uint32_t seed)
{
    p.fillRect(QRectF(0, 0, s.width(), s.height()), Vgrad(0, s.height(), top, bottom));
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    // One speck per 30 units of area: 240 x 64 gives 512, 208 x 45 gives 312. Alpha stays between
    // 0 and 6, so the noise remains faint behind the row text.
    for (int i = 0; i < s.width() * s.height() / 30; ++i) {
        p.setBrush(QColor(255, 255, 255, rng.Below(7)));
        p.drawRect(QRectF(rng.Below(s.width()), rng.Below(s.height()), 1, 1));
    }
    p.fillRect(QRectF(0, 0, s.width(), 1), QColor(255, 255, 255, 22));
}

// ---- knob ------------------------------------------------------------------

// One frame of the knob strip: the knob sits left in the 48 x 48 cell, centred
// at (17.5, 20), as the parameter control centres a 35-pixel-wide knob.
void KnobFrame(QPainter& p, int frame)
{
    // AppIcon repeats these numbers to centre the knob, so both places have to change together.
    const QPointF c(17.5, 20);
    const double ring = 16.5;
    const double bodyR = 12.2;
    const double startDeg = -145.0;
    const double angle = startDeg + frame * 4.9; // 0 = up, clockwise
    // Turns a knob angle into a point. Subtracting 90 puts 0 degrees at the top, and because y
    // grows downward, larger angles go clockwise: at(0, r) is straight above c, at(90, r) to its
    // right.
    auto at = [&](double deg, double r) {
        const double a = (deg - 90) * Pi / 180.0;
        return QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    };
    p.save();
    // track of the value arc
    QRectF arcBox(c.x() - ring, c.y() - ring, 2 * ring, 2 * ring);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x0a, 0x0a, 0x0b), 3.2, Qt::SolidLine, Qt::FlatCap));
    // Qt arcs: 0 = 3 o'clock, counter-clockwise, in 1/16 degree
    auto qtAngle = [](double deg) { return int(std::lround((90 - deg) * 16)); };
    // A negative span runs clockwise in Qt. The start of -145 degrees becomes (90 + 145) * 16 =
    // 3760, and the span is 4640 sixteenths.
    p.drawArc(arcBox, qtAngle(startDeg), -int(std::lround(290 * 16)));
    // lit part of the arc
    if (frame > 0) {
        QPen lit(Colour::Accent, 2.2, Qt::SolidLine, Qt::FlatCap);
        p.setPen(lit);
        p.drawArc(arcBox, qtAngle(startDeg), -int(std::lround((angle - startDeg) * 16)));
    }
    // end ticks
    p.setPen(QPen(QColor(0x8a, 0x8e, 0x94), 1));
    p.drawLine(at(startDeg, ring + 1.3), at(startDeg, ring - 1.8));
    p.drawLine(at(startDeg + 290, ring + 1.3), at(startDeg + 290, ring - 1.8));
    // drop shadow
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(c + QPointF(1.2, 2.2), bodyR + 3);
    shadow.setColorAt(0.7, QColor(0, 0, 0, 150));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(1.2, 2.2), bodyR + 3, bodyR + 3);
    // skirt
    p.setBrush(Vgrad(c.y() - bodyR, c.y() + bodyR, QColor(0x4d, 0x50, 0x56), QColor(0x16, 0x17, 0x19)));
    p.drawEllipse(c, bodyR, bodyR);
    // cap: satin metal, light from the upper left
    const double capR = bodyR - 2.4;
    // First and last stops share a colour, so the conical sweep closes without a visible seam.
    QConicalGradient satin(c, 45);
    satin.setColorAt(0, QColor(0x5e, 0x62, 0x69));
    satin.setColorAt(0.25, QColor(0x32, 0x34, 0x38));
    satin.setColorAt(0.5, QColor(0x54, 0x58, 0x5e));
    satin.setColorAt(0.75, QColor(0x2c, 0x2e, 0x32));
    satin.setColorAt(1, QColor(0x5e, 0x62, 0x69));
    p.setBrush(satin);
    p.drawEllipse(c, capR, capR);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 45), 0.8));
    p.drawEllipse(c, capR - 0.4, capR - 0.4);
    // pointer
    p.setPen(QPen(QColor(0xf6, 0xf6, 0xf4), 2.0, Qt::SolidLine, Qt::RoundCap));
    // Runs from 2.7 to 11.4 units from the centre, past the cap's 9.8 and onto the skirt.
    p.drawLine(at(angle, capR * 0.28), at(angle, bodyR - 0.8));
    p.restore();
}

// ---- sequencer -------------------------------------------------------------

void SeqSlot(QPainter& p, QSize s)
{
    p.fillRect(QRectF(0, 0, s.width(), s.height()), QColor(0x17, 0x18, 0x1b));
    // groove
    InsetBox(p, QRectF(4, 13, 19, s.height() - 14), 3, QColor(0x0c, 0x0d, 0x0f));
    // scale ticks every 16 values
    p.setPen(QPen(QColor(0x5a, 0x5e, 0x64), 1));
    // Value v sits at row 146.5 - v, so the ticks run from 146.5 for 0 up to 34.5 for 112. The
    // half keeps the one-unit lines on pixel centres.
    for (int v = 0; v <= 125; v += 16) {
        const double y = 139 - v + 7.5;
        if (y < 15 || y > s.height() - 2)
            continue;
        p.drawLine(QPointF(0.5, y), QPointF(2.5, y));
        p.drawLine(QPointF(s.width() - 3.5, y), QPointF(s.width() - 1.5, y));
    }
    p.fillRect(QRectF(s.width() - 1, 0, 1, s.height()), QColor(0, 0, 0, 120));
}

// Holds the full-height bar in the same 28 x 157 cell as SeqSlot. Columns 6 to 21 lie inside the
// groove's 4 to 23, and the rest stays transparent. The gradient is tied to the cell's rows, not
// to a bar's length, so a given height has the same colour at whatever value the bar is cut.
void SeqBar(QPainter& p, QSize s)
{
    // the bar: only the inner column is painted; rows are taken from a value's top down
    QLinearGradient g(0, 14, 0, 157);
    g.setColorAt(0, QColor(0xff, 0x5a, 0x2a));
    g.setColorAt(0.5, QColor(0xff, 0x8a, 0x1e));
    g.setColorAt(1, QColor(0xe0, 0xb0, 0x20));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(6, 0, 15, s.height()));
    QLinearGradient gloss(6, 0, 21, 0);
    gloss.setColorAt(0, QColor(255, 255, 255, 0));
    gloss.setColorAt(0.3, QColor(255, 255, 255, 70));
    gloss.setColorAt(0.55, QColor(255, 255, 255, 0));
    gloss.setColorAt(1, QColor(0, 0, 0, 60));
    p.setBrush(gloss);
    p.drawRect(QRectF(6, 0, 15, s.height()));
}

}

// The returned recipes outlive this call, so each drawing captures what it needs by value; a
// reference to a loop variable or local would dangle by the time the picture is painted. Sizes
// repeated inside a drawing must equal the size registered with it.
std::vector<PictureRecipe> bundlePictures()
{
    std::vector<PictureRecipe> out;
    // Used only while this function runs, so it may refer to out directly. opaque is off unless
    // asked for, which leaves unpainted areas transparent.
    auto add = [&](const char* name, QSize size, Drawing d, bool opaque = false) {
        out.push_back({QString::fromLatin1(name), size, std::move(d), opaque});
    };

    // arrows of the arrow button, centred as 28 x 31 on a dark framed face
    for (int facing = 0; facing < 2; ++facing) {
        add(facing ? "Arrowright.png" : "Arrowleft.png", {28, 31}, [facing](QPainter& p) {
            p.translate(14, 15.5);
            // One shape serves both arrows: the horizontal flip turns the right arrow into the
            // left one. The shadow offset below is flipped with it.
            if (!facing)
                p.scale(-1, 1);
            QPolygonF a;
            a << QPointF(-7, -10) << QPointF(7, 0) << QPointF(-7, 10) << QPointF(-7, 4.5) << QPointF(-1.5, 0)
              << QPointF(-7, -4.5);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 120));
            p.translate(0.8, 1.2);
            p.drawPolygon(a);
            p.translate(-0.8, -1.2);
            p.setBrush(Vgrad(-10, 10, QColor(0xff, 0xb0, 0x5a), Colour::AccentDark));
            p.drawPolygon(a);
        });
    }

    add("RoundT.bmp", {17, 18}, [](QPainter& p) {
        // An opaque picture has no transparent corners, so the chassis colour is painted around
        // the disc.
        p.fillRect(QRectF(0, 0, 17, 18), Colour::Chassis);
        QRadialGradient g(QPointF(6.5, 6.5), 10);
        g.setColorAt(0, QColor(0xe8, 0xea, 0xee));
        g.setColorAt(1, QColor(0x70, 0x74, 0x7b));
        p.setPen(QPen(QColor(0x08, 0x08, 0x09), 1));
        p.setBrush(g);
        p.drawEllipse(QPointF(8.5, 9), 6.8, 6.8);
        // half-filled disc: transparency
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1a, 0x1c, 0x20, 200));
        // Starts at 12 o'clock and spans 180 degrees counter-clockwise, which covers the left half
        // of the disc.
        p.drawPie(QRectF(3.2, 3.7, 10.6, 10.6), 90 * 16, 180 * 16);
    }, true);

    add("bbbut.bmp", {60, 18}, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 60, 18), Colour::Chassis);
        BevelBox(p, QRectF(0, 0, 60, 18), 3, QColor(0x5c, 0x60, 0x67), QColor(0x2e, 0x30, 0x34), QColor(0x05, 0x05, 0x06));
    }, true);
    add("bbbutdn.bmp", {60, 18}, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 60, 18), Colour::Chassis);
        // The pressed state turns the gradient round, dark above light, so the face looks sunken.
        BevelBox(p, QRectF(0, 0, 60, 18), 3, QColor(0x22, 0x24, 0x27), QColor(0x3a, 0x3d, 0x42), QColor(0x05, 0x05, 0x06));
    }, true);

    add("MoLCD.png", {164, 43}, [](QPainter& p) { Lcd(p, {164, 43}); });

    add("ZOR_Logo_White_p.png", {180, 51}, [](QPainter& p) {
        QPainterPath logo = LogoPath(QRectF(8, 7, 164, 37));
        const QRectF b = logo.boundingRect();
        // LogoPath aligns to the left, and the height of 37 limits the letters to about 114 of the
        // 164 units offered, so the spare width has to be shared out here.
        logo.translate(90 - b.center().x(), 0); // centred in the picture
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawPath(logo.translated(1, 1.5));
        p.setBrush(QColor(0xfb, 0xfb, 0xfa));
        p.drawPath(logo);
    });

    add("Rerez_a4_Wood_L.png", {33, 687}, [](QPainter& p) { Wood(p, QRectF(0, 0, 33, 687), 0x51A7u, false); });
    // Its own seed gives the right cheek a different grain; mirror puts the dark edge on the outer
    // side.
    add("Rerez_a4_Wood_R.png", {33, 687}, [](QPainter& p) { Wood(p, QRectF(0, 0, 33, 687), 0x7E11u, true); });

    add("EnvBkNew.png", {200, 58}, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 200, 58), Vgrad(0, 58, QColor(0x0b, 0x0e, 0x11), QColor(0x15, 0x1a, 0x20)));
        p.setPen(QPen(QColor(0x3a, 0x8f, 0xa0, 22), 1));
        for (double y = 1.5; y < 58; y += 2)
            p.drawLine(QPointF(0, y), QPointF(200, y));
        p.setPen(QPen(QColor(0, 0, 0, 160), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, 199, 57));
    });

    add("SeqSuvBack.png", {28, 157}, [](QPainter& p) { SeqSlot(p, {28, 157}); });
    add("SeqSuvBackCol.png", {28, 157}, [](QPainter& p) { SeqBar(p, {28, 157}); });
    add("SeqLedNew.png", {27, 14}, [](QPainter& p) {
        BevelBox(p, QRectF(2, 0.5, 23, 13), 3, QColor(0x3d, 0x42, 0x4a), QColor(0x17, 0x19, 0x1c), QColor(0x05, 0x05, 0x06));
        p.fillRect(QRectF(4, 11, 19, 1.2), QColor(0xff, 0x8a, 0x1e, 200));
    });
    add("littlbut.png", {27, 13}, [](QPainter& p) {
        BevelBox(p, QRectF(1, 0.5, 25, 12), 2.5, QColor(0x30, 0x33, 0x38), QColor(0x14, 0x15, 0x17), QColor(0x03, 0x03, 0x04));
    });

    // LED toggles: red and yellow, off / on / pressed
    const char* ledNames[2][3] = {{"IledR0.png", "IledR1.png", "IledR2.png"}, {"IledY0.png", "IledY1.png", "IledY2.png"}};
    for (int hue = 0; hue < 2; ++hue) {
        // State 0 is off, 1 is lit, and 2 is both lit and pressed.
        for (int state = 0; state < 3; ++state) {
            const QColor c = hue ? Colour::Yellow : Colour::Red;
            add(ledNames[hue][state], {20, 11}, [c, state](QPainter& p) {
                LedLens(p, QPointF(10, 5.5), 4.3, c, state >= 1, state == 2);
            });
        }
    }
    add("LED_Rect0.png", {20, 12}, [](QPainter& p) { LedRect(p, QRectF(1, 1, 18, 10), Colour::Red, false); });
    add("LED_Rect1.png", {20, 12}, [](QPainter& p) { LedRect(p, QRectF(1, 1, 18, 10), Colour::Red, true); });

    add("LabelBoxL.png", {200, 18}, [](QPainter& p) {
        // The full box is 200 + 14 = 214 wide, so its right end falls outside here and LabelBoxR
        // supplies it.
        InsetBox(p, QRectF(0, 0, 214, 18), 4, QColor(0x0e, 0x0f, 0x11));
    });
    add("LabelBoxR.png", {14, 18}, [](QPainter& p) {
        p.setClipRect(QRectF(0, 0, 14, 18));
        // Starts 20 units to the left, so only the right end with its corners shows; height,
        // radius and fill must match LabelBoxL.
        InsetBox(p, QRectF(-20, 0, 34, 18), 4, QColor(0x0e, 0x0f, 0x11));
        QPolygonF tri;
        tri << QPointF(3.5, 7) << QPointF(9.5, 7) << QPointF(6.5, 11);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::Accent);
        p.drawPolygon(tri);
    });

    auto skin = [&](const char* left, const char* right, int h, QColor top, QColor bottom) {
        add(left, {400, h}, [h, top, bottom](QPainter& p) { ButtonLeft(p, {400, h}, top, bottom); });
        add(right, {10, h}, [h, top, bottom](QPainter& p) { ButtonRight(p, {10, h}, top, bottom); });
    };
    skin("ButtSlvL.png", "ButtSlvR.png", 16, SilverTop, SilverBottom);
    skin("ButtOrgL.png", "ButtOrgR.png", 16, OrangeTop, OrangeBottom);
    skin("ButtSlvL18.png", "ButtSlvR18.png", 18, SilverTop, SilverBottom);
    skin("msButtSlvL.png", "msButtSlvR.png", 16, QColor(0xe6, 0xe8, 0xeb), QColor(0x9a, 0x9f, 0xa6));
    skin("msButtSlvL18.png", "msButtSlvR18.png", 18, QColor(0xe6, 0xe8, 0xeb), QColor(0x9a, 0x9f, 0xa6));

    add("msLED_Ch0.bmp", {14, 14}, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 14, 14), Colour::Chassis);
        LedLens(p, QPointF(7, 7), 5, Colour::Green, false);
    }, true);
    add("msLED_Ch1.bmp", {14, 14}, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 14, 14), Colour::Chassis);
        // The glow reaches 9.5 from a centre that is 7 from the edges, so the picture's border
        // cuts it.
        LedLens(p, QPointF(7, 7), 5, Colour::Green, true);
    }, true);
    add("LED_Ch0.bmp", {16, 12}, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 16, 12), QColor(0x28, 0x28, 0x28));
        LedRect(p, QRectF(1, 1.5, 14, 9), Colour::Red, false);
    }, true);
    add("LED_Ch1.bmp", {16, 12}, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 16, 12), QColor(0x28, 0x28, 0x28));
        LedRect(p, QRectF(1, 1.5, 14, 9), Colour::Red, true);
    }, true);

    // wheels of the piano window
    add("SliderVBlue.bmp", {19, 90}, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 19, 90), Colour::Chassis);
        InsetBox(p, QRectF(1, 0, 17, 90), 4, QColor(0x0a, 0x0b, 0x0d));
        p.setPen(QPen(QColor(0x4a, 0x9d, 0xd8, 110), 1));
        p.drawLine(QPointF(9.5, 6), QPointF(9.5, 84));
        p.setPen(QPen(QColor(0x6a, 0x6e, 0x74), 1));
        for (int i = 0; i <= 8; ++i)
            p.drawLine(QPointF(3, 8 + i * 9.25), QPointF(5, 8 + i * 9.25));
    }, true);
    add("ThumbBlue.bmp", {11, 16}, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 11, 16), QColor(0x0a, 0x0b, 0x0d));
        BevelBox(p, QRectF(0, 0, 11, 16), 2.5, QColor(0x8c, 0xc8, 0xf0), QColor(0x2a, 0x6c, 0xa8), QColor(0x05, 0x0a, 0x12));
        p.fillRect(QRectF(2, 7.5, 7, 1), QColor(255, 255, 255, 200));
    }, true);

    // compact keyboard of the note picker: 128 keys in 676 columns
    add("OctaveLG127.bmp", {676, 48}, [](QPainter& p) { SmallKeyboard(p, {676, 48}); }, true);
    // Three shapes cover the white keys of the small keyboard, since its black keys overlap their
    // neighbours by the same columns everywhere: right notch only, both, left only.
    add("keyGC.bmp", {9, 48}, [](QPainter& p) { SmallMarkedWhite(p, false, true); }, true);
    add("keyGD.bmp", {9, 48}, [](QPainter& p) { SmallMarkedWhite(p, true, true); }, true);
    add("keyGB.bmp", {9, 48}, [](QPainter& p) { SmallMarkedWhite(p, true, false); }, true);
    add("keyGS.bmp", {8, 29}, [](QPainter& p) { BlackKey(p, 8, 29, true); }, true);

    // large keyboard: white keys 18 wide, black keys 11 x 63, 94 rows
    struct White {
        const char* up;
        const char* down;
        std::initializer_list<Notch> notches;
    };
    const double kh = 94, bh = 63;
    // The two notches under one black key add up to its width of 11: 7 on C and 4 on D, or 6 on G
    // and 5 on A. Changing one means changing its neighbour.
    const White whites[] = {
        {"key_Cu.png", "key_Cd.png", {{11, 18}}},
        {"key_Du.png", "key_Dd.png", {{0, 4}, {14, 18}}},
        {"key_Eu.png", "key_Ed.png", {{0, 7}}},
        {"key_Fu.png", "key_Fd.png", {{11, 18}}},
        {"key_Gu.png", "key_Gd.png", {{0, 4}, {12, 18}}},
        {"key_Au.png", "key_Ad.png", {{0, 5}, {14, 18}}},
        {"key_Bu.png", "key_Bd.png", {{0, 7}}},
    };
    for (const White& w : whites) {
        // The initializer list only refers to storage that ends with this function; the vector is
        // a real copy that the drawing can keep.
        const std::vector<Notch> n(w.notches);
        for (int down = 0; down < 2; ++down) {
            add(down ? w.down : w.up, {18, int(kh)}, [n, down, kh, bh](QPainter& p) {
                QPainterPath key;
                // Starts 4 units above the picture, so the upper corners are cut square and only
                // the lower ones look rounded.
                key.addRoundedRect(QRectF(0, -4, 17, kh + 4 - 0.5), 2.5, 2.5);
                QPainterPath cut;
                for (const Notch& k : n)
                    cut.addRect(QRectF(k.from, -5, k.to - k.from, bh + 5));
                // Subtracting leaves the covered columns transparent down to row 63, the height of
                // the black keys.
                key = key.subtracted(cut);
                p.setPen(Qt::NoPen);
                const QColor top = down ? QColor(0xff, 0xc4, 0x82) : Colour::Ivory;
                const QColor bottom = down ? QColor(0xf0, 0x8a, 0x2a) : QColor(0xd9, 0xd5, 0xca);
                p.setBrush(Vgrad(0, kh, top, bottom));
                p.drawPath(key);
                QPainterPath lip;
                // The lip shrinks from 4.5 to 2 units when the key is down. Intersecting it with
                // key keeps it inside the rounded lower corners.
                lip.addRect(QRectF(0, kh - (down ? 2.0 : 4.5), 17, down ? 2.0 : 4.5));
                p.setBrush(down ? QColor(0xc2, 0x62, 0x12) : QColor(0xb5, 0xb0, 0xa4));
                p.drawPath(lip.intersected(key));
                // separator column (the last column belongs to this key)
                QPainterPath sep;
                sep.addRect(QRectF(17, 0, 1, kh));
                // The separator is cut as well, since the notches that reach 18 include its
                // column.
                sep = sep.subtracted(cut);
                p.setBrush(QColor(0x3c, 0x3c, 0x40));
                p.drawPath(sep);
            });
        }
    }
    add("key_Su.bmp", {11, 63}, [](QPainter& p) { BlackKey(p, 11, 63, false); }, true);
    add("key_Sd.bmp", {11, 63}, [](QPainter& p) { BlackKey(p, 11, 63, true); }, true);

    add("morphpic.png", {608, 170}, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 608, 170), Vgrad(0, 170, QColor(0x10, 0x13, 0x17), QColor(0x1a, 0x1e, 0x24)));
        p.setPen(QPen(QColor(0x40, 0x48, 0x52, 90), 1));
        for (double x = 10.5; x < 608; x += 20)
            p.drawLine(QPointF(x, 0), QPointF(x, 170));
        for (double y = 10.5; y < 170; y += 20)
            p.drawLine(QPointF(0, y), QPointF(608, y));
        p.setPen(QPen(QColor(0x58, 0x64, 0x70, 130), 1));
        p.drawLine(QPointF(0, 84.5), QPointF(608, 84.5));
        // The stronger lines cross at (84.5, 84.5), the middle of the left 170 x 170 square rather
        // than of the whole picture.
        p.drawLine(QPointF(84.5, 0), QPointF(84.5, 170));
    });

    add("SendPh_up.png", {32, 12}, [](QPainter& p) {
        BevelBox(p, QRectF(0, 0, 32, 12), 3, QColor(0x4a, 0x4e, 0x55), QColor(0x22, 0x24, 0x28), QColor(0x05, 0x05, 0x06));
        QPolygonF tri;
        tri << QPointF(19, 3) << QPointF(25, 6) << QPointF(19, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::Accent);
        p.drawPolygon(tri);
        p.setBrush(QColor(0xe0, 0xe2, 0xe6));
        p.drawRect(QRectF(7, 5, 10, 2));
    });

    add("MoLCD_sm.bmp", {240, 64}, [](QPainter& p) {
        DarkRow(p, {240, 64}, QColor(0x1c, 0x22, 0x2a), QColor(0x10, 0x14, 0x19), 0x5A11u);
    }, true);
    add("MoLCD_2.bmp", {240, 64}, [](QPainter& p) {
        DarkRow(p, {240, 64}, QColor(0x22, 0x25, 0x2b), QColor(0x15, 0x17, 0x1b), 0x5A22u);
    }, true);
    add("Plistrow.bmp", {208, 45}, [](QPainter& p) {
        DarkRow(p, {208, 45}, QColor(0x2a, 0x2d, 0x33), QColor(0x1c, 0x1e, 0x22), 0x5A33u);
    }, true);

    add("Top_Ver.png", {16, 16}, [](QPainter& p) { ScrollEnd(p, 0); });
    add("Bottom_Ver.png", {16, 16}, [](QPainter& p) { ScrollEnd(p, 180); });
    add("Left_Hor.png", {16, 16}, [](QPainter& p) { ScrollEnd(p, -90); });
    add("right_Hor.png", {16, 16}, [](QPainter& p) { ScrollEnd(p, 90); });
    add("Thumb_Ver.bmp", {16, 42}, [](QPainter& p) { ScrollThumb(p, {16, 42}, true); }, true);
    add("Thumb_Hor.bmp", {42, 16}, [](QPainter& p) { ScrollThumb(p, {42, 16}, false); }, true);

    return out;
}

// Lays frames 0 to 60 side by side, each 48 wide with a gap of 1. The last frame needs no gap, so
// the width is 61 * 49 - 1 = 2988, and frame k starts at 49 * k.
QImage KnobStrip(double scale)
{
    return Render(QSize(61 * 49 - 1, 48), scale, [](QPainter& p) {
        for (int k = 0; k <= 60; ++k) {
            // Each turn starts from the unmoved painter; otherwise offsets would add up and clips
            // would intersect.
            p.save();
            p.translate(49 * k, 0);
            // The track's outer edge lies 18.1 from a centre at 17.5, so without the clip 0.6 of
            // it would spill into the gap on the left.
            p.setClipRect(QRectF(0, 0, 48, 48));
            KnobFrame(p, k);
            p.restore();
        }
    });
}

namespace {

// The chassis behind the panel boxes: dark brushed metal with screws.
QImage chassis(double scale, uint32_t seed, const std::function<void(QPainter&)>& details)
{
    const QSize logical(1150, 700);
    QImage img = Render(logical, scale, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 1150, 700), Vgrad(0, 700, QColor(0x16, 0x17, 0x1a), QColor(0x0e, 0x0f, 0x11)));
    }, true);
    // Must run before the second painter starts: it writes to the pixels directly, and edges,
    // boxes and text are to stay free of the grain.
    Brushed(img, img.rect(), seed, 3);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // This painter is new and starts in device pixels, so the scale is set again for details to
    // work in logical units.
    p.scale(scale, scale);
    // machined edge at the top and the bottom of the face
    p.fillRect(QRectF(0, 0, 1150, 1), QColor(255, 255, 255, 40));
    p.fillRect(QRectF(0, 669, 1150, 1), QColor(0, 0, 0, 160));
    p.fillRect(QRectF(0, 670, 1150, 30), QColor(0x0c, 0x0d, 0x0f));
    details(p);
    return img;
}

void FrameWindow(QPainter& p, const QRectF& r)
{
    // a recessed window: the graph control lies over its middle
    InsetBox(p, r, 3, QColor(0x0a, 0x0c, 0x0e));
}

}

QImage EditorBackground(double scale)
{
    return chassis(scale, 0xED170Bu, [](QPainter& p) {
        // recessed windows behind the three envelope graphs
        for (int y : {166, 329, 492})
            FrameWindow(p, QRectF(345, y + 5, 222, 76));
        // gap between the boxes: a fine groove
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        // Spaced 163 apart, like the window rows at 166, 329 and 492.
        for (double y : {160.5, 323.5, 486.5, 649.5})
            p.drawLine(QPointF(15, y), QPointF(1135, y));
        // model name on the chassis between the oscillators and the clock box
        p.setPen(QColor(0xd9, 0xdb, 0xde));
        p.setFont(Font(30, true));
        p.drawText(QPointF(694, 52), QStringLiteral("Rerez a4"));
        p.fillRect(QRectF(696, 62, 168, 2), Colour::Accent);
        p.setPen(QColor(0x8a, 0x8e, 0x94));
        p.setFont(Font(9, true));
        p.drawText(QPointF(696, 78), QStringLiteral("Z O R   A N A L O G"));
        Rng rng(0x5C2E);
        for (QPointF c : {QPointF(7.5, 8), QPointF(1142.5, 8), QPointF(7.5, 660), QPointF(1142.5, 660), QPointF(582, 8),
                          QPointF(582, 660), QPointF(7.5, 323.5), QPointF(1142.5, 323.5)})
            Screw(p, c, 3.6, rng.range(0, 180));
    });
}

QImage SequencerBackground(double scale)
{
    return chassis(scale, 0x5E9B0Bu, [](QPainter& p) {
        const int tops[4] = {3, 167, 332, 497};
        for (int t = 0; t < 4; ++t) {
            const double y = tops[t];
            // bay behind the 16 step sliders (x 142 + 28 step, width 27)
            InsetBox(p, QRectF(139, y, 455, 154), 4, QColor(0x0d, 0x0e, 0x10));
            // step numbers under every fourth step, beat marks
            for (int s = 0; s < 16; ++s) {
                // The pitch matches the 28-wide step cells; the last slider starts at 562 and ends
                // at 589, inside the bay that runs to 594.
                const double x = 142 + 28 * s;
                const QColor mark = (s % 4 == 0) ? Colour::Accent : QColor(0x5a, 0x5e, 0x64);
                p.fillRect(QRectF(x + 9, y + 153 - 0.5, 9, 1.5), mark);
            }
            // panel to the right of the track: a lane with a faint grid
            const double right = t == 0 ? 810 : 620;
            InsetBox(p, QRectF(right, y, 1135 - right, 154), 4, QColor(0x15, 0x17, 0x1a));
            p.setPen(QPen(QColor(255, 255, 255, 10), 1));
            for (double x = right + 14.5; x < 1130; x += 14)
                p.drawLine(QPointF(x, y + 4), QPointF(x, y + 150));
        }
        Rng rng(0x5C2F);
        for (QPointF c : {QPointF(4.5, 8), QPointF(1142.5, 8), QPointF(4.5, 660), QPointF(1142.5, 660)})
            Screw(p, c, 3.2, rng.range(0, 180));
        const QPainterPath logo = LogoPath(QRectF(1040, 616, 84, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawPath(logo);
    });
}

QImage SplashPicture(double scale)
{
    const QSize s(550, 260);
    QImage img = Render(s, scale, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 550, 260), Vgrad(0, 260, QColor(0x26, 0x28, 0x2d), QColor(0x12, 0x13, 0x16)));
    }, true);
    // Same order as in chassis: the grain goes on before the cheeks, logo and text, so it touches
    // only the plain gradient.
    Brushed(img, img.rect(), 0x5B1A5u, 3);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(scale, scale);
    // wooden cheeks
    Wood(p, QRectF(0, 0, 18, 260), 0x51A8u, false);
    Wood(p, QRectF(532, 0, 18, 260), 0x7E12u, true);
    // logo
    const QPainterPath logo = LogoPath(QRectF(48, 52, 230, 78));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(logo.translated(2, 3));
    p.setBrush(QColor(0xfa, 0xfa, 0xf8));
    p.drawPath(logo);
    // accent rule and the model name
    p.fillRect(QRectF(48, 148, 230, 3), Colour::Accent);
    p.setPen(QColor(0xf2, 0xf2, 0xf0));
    p.setFont(Font(34, true));
    p.drawText(QPointF(330, 84), QStringLiteral("Rerez a4"));
    p.setPen(QColor(0x9a, 0x9e, 0xa4));
    p.setFont(Font(11));
    p.drawText(QPointF(50, 172), QStringLiteral("FOUR-VOICE ANALOG SYNTHESIZER"));
    // strip for the notice line
    p.fillRect(QRectF(18, 230, 514, 30), QColor(0, 0, 0, 90));
    p.fillRect(QRectF(18, 230, 514, 1), QColor(255, 255, 255, 25));
    // a row of small knobs as decoration
    for (int i = 0; i < 5; ++i) {
        p.save();
        // Moves before scaling, so the pitch stays 38 units, while a ring of about 36 shrinks to
        // 29 and leaves a gap between knobs.
        p.translate(330 + i * 38, 150);
        p.scale(0.8, 0.8);
        KnobFrame(p, 12 + i * 9);
        p.restore();
    }
    p.end();
    return img;
}

// Scales a 48-unit design to the requested size, so 256 pixels gives a factor of 5.33. The area
// around the rounded box stays transparent.
QImage AppIcon(int pixels)
{
    // A knob on a piece of the front panel, with the lit value arc.
    return Art::Render(QSize(48, 48), pixels / 48.0, [](QPainter& p) {
        Art::BevelBox(p, QRectF(1.5, 1.5, 45, 45), 9, QColor(0x3a, 0x3d, 0x43), Art::Colour::ChassisDark, QColor(0x05, 0x05, 0x06));
        p.save();
        // Scaling by 1.25 alone would put the knob's centre at (21.875, 25); the offset brings it
        // to (24, 25).
        p.translate(24 - 17.5 * 1.25, 25 - 20 * 1.25);
        p.scale(1.25, 1.25);
        KnobFrame(p, 42);
        p.restore();
    });
}
