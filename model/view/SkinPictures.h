#pragma once
#include <QtGui/QImage>

// The large skin pictures of the x4, cut out of the two picture packs.
// Each call cuts and decodes anew; a null image when the slice doesn't decode.
namespace SkinPictures {
QImage get_Knob_Rerez_a4(); // knob film strip: 61 frames of 48 x 48 at a 49-pixel pitch
QImage get_m_x4_spl();      // splash and about picture
QImage get_MobackSndX4();   // editor panel background, 1150 x 700
QImage get_MobackSeqX4();   // sequencer panel background, 1150 x 700
}
