#pragma once
#include <QtGui/QImage>

class SeqTrack;
struct ZeltPicture;

// The drawing of the sequencer steps: fills a track's step pictures (SliderP); the panel's
// widget paints its tracks' steps with it.
namespace SeqTrackPaint {
// Renders one step of a track into its already sized picture.
void PaintME(SeqTrack& track, int step);
// A picture's pixels as an image (shared; valid while the picture is kept).
QImage Image(const ZeltPicture& picture);
}
