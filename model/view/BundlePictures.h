#pragma once
#include <QtGui/QImage>
#include <memory>
#include <string>

class QCursor;
class QPainter;

// A picture of the application bundle. Every caller of an accessor gets the
// same object, held for the whole run; null when the file can't be opened
// (the next call then tries again).
using BundlePicture = std::shared_ptr<const QImage>;

namespace BundlePictures {
// Opens a picture of the resources folder by bare file name (no caching).
BundlePicture OpenFromBundle(const char* fileName);
// A picture of the resources folder by bare file name, held like the accessors' pictures.
BundlePicture Held(const std::string& fileName);
// The double-resolution drawing of a bundle picture ("Name@2x.png" beside it),
// for painting on high-density screens; null when there is none. Same logical
// size as the picture, twice the pixels.
BundlePicture HiRes(const BundlePicture& picture);
// Draws the source rectangle (in the picture's own pixels) into the target
// rectangle, taking the double-resolution drawing when the painter magnifies
// (a high-density device, a scaling transform or a larger target).
void Draw(QPainter& painter, const QRectF& target, const BundlePicture& picture, const QRectF& source);
// The sequencer panel's background at double resolution ("MobackSeqX4@2x.png"
// 2300 x 1400), held once opened; null when missing.
BundlePicture SequencerBackgroundHiRes();
// The editor panel's background (1150 x 700), cut out of its pack; null when it does not decode.
BundlePicture EditorBackground();
}

// One accessor per picture: the first successful call opens the file, later
// calls return the held picture.
namespace BundlePictures {
BundlePicture Arrowleft(); // "Arrowleft.png"
BundlePicture Arrowright(); // "Arrowright.png"
BundlePicture RoundT(); // "RoundT.bmp"
BundlePicture Bbbut(); // "bbbut.bmp"
BundlePicture Bbbutdn(); // "bbbutdn.bmp"
BundlePicture MoLCD(); // "MoLCD.png"
BundlePicture ZorLogoWhiteP(); // "ZOR_Logo_White_p.png"
BundlePicture RerezA4WoodL(); // "Rerez_a4_Wood_L.png"
BundlePicture RerezA4WoodR(); // "Rerez_a4_Wood_R.png"
BundlePicture EnvBkNew(); // "EnvBkNew.png"
BundlePicture SeqSuvBack(); // "SeqSuvBack.png"
BundlePicture SeqSuvBackCol(); // "SeqSuvBackCol.png"
BundlePicture SeqLedNew(); // "SeqLedNew.png"
BundlePicture Littlbut(); // "littlbut.png"
BundlePicture RedLedOff(); // "IledR0.png"
BundlePicture RedLedOn(); // "IledR1.png"
BundlePicture RedLedDim(); // "IledR2.png"
BundlePicture YellowLedOff(); // "IledY0.png"
BundlePicture YellowLedOn(); // "IledY1.png"
BundlePicture YellowLedDim(); // "IledY2.png"
BundlePicture LedRect0(); // "LED_Rect0.png"
BundlePicture LedRect1(); // "LED_Rect1.png"
BundlePicture LabelBoxL(); // "LabelBoxL.png"
BundlePicture LabelBoxR(); // "LabelBoxR.png"
BundlePicture ButtSlvL(); // "ButtSlvL.png"
BundlePicture ButtSlvR(); // "ButtSlvR.png"
BundlePicture ButtOrgL(); // "ButtOrgL.png"
BundlePicture ButtOrgR(); // "ButtOrgR.png"
BundlePicture ButtSlvL18(); // "ButtSlvL18.png"
BundlePicture ButtSlvR18(); // "ButtSlvR18.png"
BundlePicture MsButtSlvL(); // "msButtSlvL.png"
BundlePicture MsButtSlvR(); // "msButtSlvR.png"
BundlePicture MsButtSlvL18(); // "msButtSlvL18.png"
BundlePicture MsButtSlvR18(); // "msButtSlvR18.png"
BundlePicture MsLedCh0(); // "msLED_Ch0.bmp"
BundlePicture MsLedCh1(); // "msLED_Ch1.bmp"
BundlePicture LedCh0(); // "LED_Ch0.bmp"
BundlePicture LedCh1(); // "LED_Ch1.bmp"
BundlePicture SliderVBlue(); // "SliderVBlue.bmp"
BundlePicture ThumbBlue(); // "ThumbBlue.bmp"
BundlePicture OctaveLG127(); // "OctaveLG127.bmp"
BundlePicture KeyGc(); // "keyGC.bmp"
BundlePicture KeyGd(); // "keyGD.bmp"
BundlePicture KeyGb(); // "keyGB.bmp"
BundlePicture KeyGs(); // "keyGS.bmp"
BundlePicture Morphpic(); // "morphpic.png"
BundlePicture SendPhUp(); // "SendPh_up.png"
BundlePicture MoLcdSm(); // "MoLCD_sm.bmp"
BundlePicture MoLcd2(); // "MoLCD_2.bmp"
BundlePicture Plistrow(); // "Plistrow.bmp"
BundlePicture TopVer(); // "Top_Ver.png"
BundlePicture BottomVer(); // "Bottom_Ver.png"
BundlePicture ThumbVer(); // "Thumb_Ver.bmp"
BundlePicture LeftHor(); // "Left_Hor.png"
BundlePicture RightHor(); // "right_Hor.png"
BundlePicture ThumbHor(); // "Thumb_Hor.bmp"

// Named for a cross-hair cursor; holds none and always returns null, so the
// controls that ask for it keep the standard pointer.
const QCursor* MousePointerCross();
}
