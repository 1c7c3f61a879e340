#pragma once
#include <QtGui/QImage>

class QPainter;
class ZeltVirCont;

// The drawing of the parameter controls: fills their pictures (ImageX) and lets a panel
// copy them. Install() connects the painters to the controls; panels call it once before
// they scale their controls (any later call does nothing).
namespace ZeltVirContPaint {
void Install();

// The control's picture as an image (shares the pixels; valid while ImageX is kept).
// Null when the control has no picture.
QImage Image(const ZeltVirCont& c);

// Copies the control's picture to (Left, Top) at its own size.
void DrawInto(QPainter& p, const ZeltVirCont& c);

// The two halves of Paint, drawing into the control's picture.
void PaintCnt(ZeltVirCont& c);
void PaintCap(ZeltVirCont& c);

// The knob film strip; loaded from the bundle on first use unless set before.
const QImage& KnobFilmImage();
void SetKnobFilmImage(const QImage& strip);
}
