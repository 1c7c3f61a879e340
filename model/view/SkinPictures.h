#pragma once
#include <QtGui/QImage>

// The large skin pictures of the x4, cut out of the two picture packs.
// Each call cuts and decodes anew; a null image when the slice doesn't decode.
namespace SkinPictures {
QImage GetKnobRerezA4(); // knob film strip: 61 frames of 48 x 48 at a 49-pixel pitch
QImage GetMX4Spl();      // splash and about picture
QImage GetMobackSndX4();   // editor panel background, 1150 x 700
QImage GetMobackSeqX4();   // sequencer panel background, 1150 x 700
}
