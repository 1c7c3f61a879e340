#pragma once
#include <QtGui/QImage>

// The skin's large pictures, cut out of the two picture packs.
// Each call cuts and decodes anew; a null image when the slice doesn't decode.
namespace SkinPictures {
QImage KnobStrip();           // knob film strip: 61 frames of 48 x 48 at a 49-pixel pitch
QImage SplashPicture();       // splash and about picture
QImage EditorBackground();    // editor panel background, 1150 x 700
QImage SequencerBackground(); // sequencer panel background, 1150 x 700
}
