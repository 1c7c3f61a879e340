#pragma once
#include <QtGui/QImage>

class SeqTrack;
struct ZeltPicture;

// The drawing of the sequencer steps: fills a track's step pictures (SliderP).
// Install() connects the painter to the tracks; the panel calls it when it is made.
namespace SeqTrackPaint {
void Install();
// Renders one step of a track into its already sized picture.
void PaintME(SeqTrack& track, int step);
// A picture's pixels as an image (shared; valid while the picture is kept).
QImage Image(const ZeltPicture& picture);
}
