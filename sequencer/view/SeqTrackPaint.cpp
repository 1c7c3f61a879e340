/*
 * Renders one sequencer step, laid out on artwork of 27 x 157 and scaled by the track's ScaleWN,
 * into the pixels the track keeps for it. PaintME first builds a face in a temporary image and
 * brightens it if the step is selected. It then copies the face into the track's picture and draws
 * the value's LED or the lit button on top. That order keeps the top layer at normal brightness.
 */
#include "sequencer/view/SeqTrackPaint.h"

#include "model/view/BundlePictures.h"
#include "controls/view/ZeltDraw.h"
#include "model/ValueCaptions.h"
#include "sequencer/SeqTrack.h"

#include <QtGui/QPainter>
#include <cmath>

namespace SeqTrackPaint {
namespace {
int T(double v) { return static_cast<int>(std::trunc(v)); }

// Artwork that is missing or null is skipped, so the rest of the step is still drawn.
void DrawPart(QPainter& g, const BundlePicture& pic, const QRectF& target, const QRectF& source)
{
    if (pic && !pic->isNull())
        BundlePictures::Draw(g, target, pic, source);
}

// "RST" or "OFF" on the step button: dim while the step holds an ordinary value.
void ButtonLabel(QPainter& g, QPaintDevice* dev, int v, double s)
{
    const char* text = v == SeqTrack::StepOff ? "OFF" : "RST";
    const uint32_t colour = v >= SeqTrack::StepReset ? 0x00FFFF : 0x009F9F;
    g.setFont(ZeltDraw::SystemFont(dev, 10 * s));
    g.setPen(ZeltDraw::Rgb(colour));
    // Takes each of the three letters as 6 wide: (27 - 18) / 2 = 4.5, cut to 4 at scale 1 and
    // exactly 9 at scale 2.
    g.drawText(QPointF(T((27 - 6 * 3) / 2.0 * s), 10 * s), QString::fromLatin1(text));
}
}

QImage Image(const ZeltPicture& picture)
{
    // QImage copies its data on the first write when built from a const pointer. The cast selects
    // the writable constructor, so painting lands in the picture's own pixels; they must not be
    // reallocated while the image is in use.
    auto& px = const_cast<ZeltPicture&>(picture).Pixels;
    return QImage(reinterpret_cast<uchar*>(px.data()), picture.Width, picture.Height, picture.Width * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

void PaintME(SeqTrack& track, int step)
{
    if (step < 0 || step > 15 || !track.SliderP()[size_t(step)])
        return;
    ZeltPicture& pic = *track.SliderP()[size_t(step)];
    const double s = track.ScaleWN();
    const int v = track.StepValue(step);
    const bool selected = track.Selected()[size_t(step)];
    QImage out = Image(pic);
    // Clears the previous drawing, which would otherwise show through transparent parts of the new
    // one.
    out.fill(Qt::transparent);
    const QRectF artwork(0, 0, 27, 157);
    const QRectF slider(0, 0, 27 * s, 157 * s);
    const QRectF button(0, 0, 27 * s, 13 * s);

    QImage face = ZeltDraw::NewPicture(pic.Width, pic.Height);
    {
        // The inner block ends this painter before face is replaced or drawn below.
        QPainter g(&face);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.setRenderHint(QPainter::TextAntialiasing);
        if (v < SeqTrack::StepReset) {
            // The bar: the coloured artwork's rows from the value's row down.
            const int y0 = 139 - v;
            // Composed at artwork size so that the cut falls on a whole row, then scaled in one
            // go. A value of 100 gives y0 = 39 and colours rows 39 to 156; 0 gives 139 and leaves
            // the lowest 18 rows coloured.
            QImage composed = ZeltDraw::NewPicture(27, 157);
            {
                QPainter c(&composed);
                DrawPart(c, BundlePictures::SeqSuvBack(), artwork, artwork);
                DrawPart(c, BundlePictures::SeqSuvBackCol(), QRectF(0, y0, 27, 157 - y0), QRectF(0, y0, 27, 157 - y0));
            }
            g.drawImage(slider, composed, artwork);
            DrawPart(g, BundlePictures::Littlbut(), button, QRectF(0, 0, 27, 13));
            ButtonLabel(g, &face, v, s);
        } else {
            DrawPart(g, BundlePictures::SeqSuvBack(), slider, artwork);
        }
    }
    if (selected)
        face = ZeltDraw::ChangeBrightnessAbsolute(face, 30).convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QPainter g(&out);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.drawImage(0, 0, face);
    if (v < SeqTrack::StepReset) {
        // The LED on top of the bar with the value, at normal brightness.
        const int ledY = T(s * (139 - v));
        // The LED's top follows the bar's top edge, cut to a whole pixel: value 100 at scale 1.5
        // gives 1.5 * 39 = 58.5, so 58.
        DrawPart(g, BundlePictures::SeqLedNew(), QRectF(0, ledY, 27 * s, 14 * s), QRectF(0, 0, 27, 14));
        const std::string text = track.KeyMode() ? ValueCaptions::KeyListCap(v) : std::to_string(v);
        const QFont f = ZeltDraw::SystemFont(&out, 9 * s);
        const QString t = ZeltDraw::Text(text);
        g.setFont(f);
        g.setPen(ZeltDraw::Rgb(0xFFFFFF));
        const double w = ZeltDraw::TextWidth(&out, f, t);
        // Centred by the measured width: at scale 1 a text 15 wide starts at (27 - 15) / 2 = 6.
        g.drawText(QPointF(T((27 * s - w) / 2), ledY + 11 * s), t);
    } else {
        // A switched step: the button over the plain background, its label lit.
        DrawPart(g, BundlePictures::Littlbut(), button, QRectF(0, 0, 27, 13));
        ButtonLabel(g, &out, v, s);
    }
}
}
