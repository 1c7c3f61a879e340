/*
 * Paints controls that are not widgets but hold their own pixel buffers. Install puts PaintCnt and
 * PaintCap into the hooks of ZeltVirCont; both draw through an image laid directly over the
 * control's pixels, and DrawInto later copies the result to where the control stands. PaintCnt
 * fills the background first and would wipe a caption, so PaintCap has to follow it. The knob
 * pictures come from one strip shared by all knobs.
 */
#include "controls/view/ZeltVirContPaint.h"

#include "model/Declaration_Module.h"
#include "model/view/BundlePictures.h"
#include "model/view/appMode_Module.h"
#include "model/ZeltVirCont.h"
#include "controls/view/ZeltDraw.h"

#include <QtGui/QPainter>
#include <cmath>

namespace ZeltVirContPaint {
namespace {
QImage knobFilm;
// Remembers the attempt even when it gave no picture, so a failed load is not repeated at each
// paint.
bool knobFilmTried = false;

// A painter on the control's own pixels.
QImage writable(ZeltVirCont& c)
{
    // The image borrows the buffer without copying, so drawing lands in the control itself. Pixels
    // must neither be resized nor freed while the image is in use, and ImageX must not be null.
    ZeltPicture& pic = *c.ImageX;
    return QImage(reinterpret_cast<uchar*>(pic.Pixels.data()), pic.Width, pic.Height, pic.Width * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

// Left edge of a text centred in the unscaled width at scale s.
int centred(QPaintDevice* dev, const QFont& f, const QString& t, float mWidth, float s)
{
    const float w = float(ZeltDraw::TextWidth(dev, f, t));
    // Width 100 at scale 1.5 with a text 50 wide starts at (150 - 50) / 2 = 50. A text wider than
    // the control starts left of 0 and is cut at both ends.
    return int(std::trunc((mWidth * s - w) / 2.0f));
}

void drawPicture(QPainter& g, const BundlePicture& pic, const QRectF& dest, const QRectF& src)
{
    if (pic && !pic->isNull())
        g.drawImage(dest, *pic, src);
}

// The value text centred in the control; size and baseline y are unscaled.
void drawValueText(QPainter& g, QImage& img, const ZeltVirCont& c, float size, uint32_t rgb, float y)
{
    const float s = c.ScaleWN;
    const QFont f = ZeltDraw::SystemFont(&img, size * s);
    const QString t = ZeltDraw::Text(c.xCaption);
    g.setPen(ZeltDraw::Rgb(rgb));
    ZeltDraw::DrawText(g, &img, f, QPointF(centred(&img, f, t, c.mWidth, s), y * s), t);
}
}

// The hooks are static members, so one call serves all controls.
void Install()
{
    ZeltVirCont::PaintCntHook = &PaintCnt;
    ZeltVirCont::PaintCapHook = &PaintCap;
}

const QImage& KnobFilmImage()
{
    if (knobFilm.isNull() && !knobFilmTried) {
        knobFilmTried = true;
        knobFilm = appMode_Module::get_Knob_Rerez_a4();
    }
    return knobFilm;
}

void SetKnobFilmImage(const QImage& strip)
{
    knobFilm = strip;
    // Keeps KnobFilmImage from loading over the given strip, even when that strip is null.
    knobFilmTried = true;
}

// A view of the control's pixels, not a copy: take a copy to keep it beyond a change of the
// buffer. Made from const data, it detaches when written to, so the control stays unchanged.
QImage Image(const ZeltVirCont& c)
{
    if (!c.ImageX || c.ImageX->Width <= 0 || c.ImageX->Height <= 0)
        return QImage();
    const ZeltPicture& pic = *c.ImageX;
    return QImage(reinterpret_cast<const uchar*>(pic.Pixels.data()), pic.Width, pic.Height, pic.Width * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

void DrawInto(QPainter& p, const ZeltVirCont& c)
{
    const QImage img = Image(c);
    if (!img.isNull())
        p.drawImage(QPoint(c.Left, c.Top), img);
}

void PaintCnt(ZeltVirCont& c)
{
    if (!c.ImageX || c.ImageX->Pixels.empty())
        return;
    QImage img = writable(c);
    QPainter g(&img);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.setRenderHint(QPainter::TextAntialiasing);
    const float s = c.ScaleWN;
    g.fillRect(QRect(0, 0, c.Width, c.Height), ZeltDraw::Rgb(Declaration_Module::PanelColor));
    switch (c.CntType) {
    case ZeltVirCont::TypeList: {
        drawPicture(g, _x_LabelBoxL::LabelBoxL(), QRectF(0, 0, 200 * s, 18 * s), QRectF(0, 0, 200, 18));
        // Drawn second so that the right end covers the long left piece: at width 120 and scale 1
        // it lies over 106 to 120.
        drawPicture(g, _x_LabelBoxR::LabelBoxR(), QRectF((c.mWidth - 14) * s, 0, 14 * s, 18 * s),
                    QRectF(0, 0, 14, 18));
        drawValueText(g, img, c, 11, 0xB7E6FF, 13);
        break;
    }
    case ZeltVirCont::TypeSwitch:
    case ZeltVirCont::TypeLed: {
        // Other LED types get the plain background only.
        if (c.LedType != 1)
            break;
        BundlePicture led;
        if (c.xValue == 0)
            led = _x_LED_Rect0::LED_Rect0();
        else if (c.xValue == 1 || c.xValue == 2)
            led = _x_LED_Rect1::LED_Rect1();
        if (!led)
            break;
        if (c.CntType == ZeltVirCont::TypeSwitch)
            drawPicture(g, led, QRectF(0, 3 * s, 19 * s, 12 * s), QRectF(0, 0, 20, 12));
        else
            drawPicture(g, led, QRectF((c.mWidth - 20) / 2 * s, 3 * s, 20 * s, 11 * s), QRectF(0, 0, 20, 12));
        break;
    }
    case ZeltVirCont::TypeKnob: {
        const QImage& film = KnobFilmImage();
        // Frames are 48 wide and start 49 apart, so KnobIndex 3 reads from column 147.
        if (!film.isNull())
            g.drawImage(QRectF((c.Width - 35 * s) / 2, 0, 48 * s, 48 * s), film,
                        QRectF(49 * c.KnobIndex, 0, 48, 48));
        drawValueText(g, img, c, 10, 0xFFFFFF, 46);
        break;
    }
    default:
        break;
    }
}

// Clears nothing before drawing. Called twice without PaintCnt between, it would lay the text over
// itself and thicken its smoothed edges.
void PaintCap(ZeltVirCont& c)
{
    if (!c.ImageX || c.ImageX->Pixels.empty() || c.Caption.empty())
        return;
    QImage img = writable(c);
    QPainter g(&img);
    g.setRenderHint(QPainter::TextAntialiasing);
    const float s = c.ScaleWN;
    const QFont f = ZeltDraw::SystemFont(&img, 11 * s);
    const QString t = ZeltDraw::Text(c.Caption);
    g.setPen(ZeltDraw::Rgb(0xFFFFFF));
    switch (c.CntType) {
    case ZeltVirCont::TypeList:
        ZeltDraw::DrawText(g, &img, f, QPointF(centred(&img, f, t, c.mWidth, s), 30 * s), t);
        break;
    // The caption stands beside the LED here, not centred below as for the others: at scale 1.5 it
    // starts at 45 with its baseline at 18.
    case ZeltVirCont::TypeSwitch:
        ZeltDraw::DrawText(g, &img, f, QPointF(30 * s, 12 * s), t);
        break;
    case ZeltVirCont::TypeLed:
        ZeltDraw::DrawText(g, &img, f, QPointF(centred(&img, f, t, c.mWidth, s), 28 * s), t);
        break;
    case ZeltVirCont::TypeKnob:
        ZeltDraw::DrawText(g, &img, f, QPointF(centred(&img, f, t, c.mWidth, s), 58 * s), t);
        break;
    default:
        break;
    }
}
}
