#pragma once
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cstdint>
#include <string>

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

// A 32-bit picture of the given size, transparent.
QImage NewPicture(int width, int height);

// The picture with every colour channel moved by amount (clamped to 0..255).
QImage ChangeBrightnessAbsolute(const QImage& picture, int amount);

// True while the application is drawn in a dark appearance.
bool IsDarkMode();
}
