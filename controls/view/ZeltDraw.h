#pragma once
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cstdint>
#include <string>
#include <vector>

// Small drawing helpers shared by the drawn controls.
namespace ZeltDraw {
// 0xRRGGBB to a colour.
inline QColor Rgb(uint32_t rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

// Byte strings are shown one character per byte.
inline QString Text(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// The font "System" at a text size in pixels of the device (the controls' layouts give their
// sizes so, rounded to whole pixels), bold or not. The device is not read.
QFont SystemFont(QPaintDevice* device, double size, bool bold = false);

// Width of a text in a font on a device.
double TextWidth(QPaintDevice* device, const QFont& font, const QString& text);
// What QFontMetrics(font) gives for the text's advance and for the text elided at its right
// end to width, measured once for each text and font (and width).
int Advance(const QFont& font, const QString& text);
QString ElidedRight(const QFont& font, const QString& text, int width);

// Draws one line of text with its baseline starting at the point, in the painter's pen, as
// QPainter::drawText does (the same pixels), shaping each text only once.
void DrawText(QPainter& painter, QPaintDevice* device, const QFont& font, const QPointF& baseline, const QString& text);
// A text that changes often but is made of parts that repeat ("Index: ", a number) is drawn as
// its runs of digits and of other characters, each shaped once. Drawn end to end they give
// the pixels of the whole text drawn at once (the runs' advances are the whole text's).
struct TextRun {
    QString Text;
    double X = 0; // where the run starts
    double Advance = 0;
};

// A text in the font SystemFont(size, bold) drawn once in a colour into a picture of its own,
// transparent around the glyphs, to be laid over pictures as often as the text shows there:
// laying it costs a pass over its pixels instead of laying out and drawing the text. It gives
// what DrawText gives with a pen of that colour (up to rounding of the last bit).
struct Stamp {
    // The pixels the glyphs touch (premultiplied), each with its place from the baseline's
    // start rounded down; none when the text leaves no pixel.
    struct Dot {
        int X, Y;
        QRgb Pixel;
    };
    std::vector<Dot> Dots;
    QRect Bounds; // of the dots
    double Advance = 0; // the text's advance, as SystemRuns lays it out
};
const Stamp& SystemStamp(double size, bool bold, const QString& text, QRgb colour, const QPointF& baseline);
// The stamps kept; past StampLimit they are all forgotten.
constexpr size_t StampLimit = 4096;
size_t StampCount();
// Lays the stamp of text over picture (32-bit, premultiplied or opaque), its baseline starting at
// baseline, as QPainter lays one picture over another (source over); only within clip when given.
void StampText(QImage& picture, double size, bool bold, const QString& text, QRgb colour, const QPointF& baseline,
               const QRect& clip = QRect());
// The same on the pixels of a 32-bit picture of width x height whose rows lie stride pixels apart
// (a part of a larger picture, without making an image of it).
void StampText(QRgb* bits, qsizetype stride, int width, int height, double size, bool bold, const QString& text,
               QRgb colour, const QPointF& baseline, const QRect& clip = QRect());
// Where a stamp laid with its baseline starting at baseline puts its dots' (0, 0).
QPoint StampOrigin(const QPointF& baseline);
// Lays a stamp as StampText does, its dots' (0, 0) at origin.
void LayStamp(const Stamp& stamp, QPoint origin, QRgb* bits, qsizetype stride, int width, int height,
              const QRect& clip = QRect());
// TextWidth of a text in SystemFont(size, bold).
double SystemWidth(double size, bool bold, const QString& text);
// The runs of text in SystemFont(size, bold), laid end to end from x.
std::vector<TextRun> SystemRuns(double size, bool bold, double x, const QString& text);

// A 32-bit picture of the given size, transparent.
QImage NewPicture(int width, int height);

// The picture with every colour channel moved by amount (clamped to 0..255).
QImage ChangeBrightnessAbsolute(const QImage& picture, int amount);

// True while the application is drawn in a dark appearance.
bool IsDarkMode();
}
