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
namespace _x_Arrowleft { BundlePicture Arrowleft(); } // "Arrowleft.png"
namespace _x_Arrowright { BundlePicture Arrowright(); } // "Arrowright.png"
namespace _x_RoundT { BundlePicture RoundT(); } // "RoundT.bmp"
namespace _x_bbbut { BundlePicture Bbbut(); } // "bbbut.bmp"
namespace _x_bbbutdn { BundlePicture Bbbutdn(); } // "bbbutdn.bmp"
namespace _x_MoLCD { BundlePicture MoLCD(); } // "MoLCD.png"
namespace _x_ZOR_Logo_White_p { BundlePicture ZorLogoWhiteP(); } // "ZorLogoWhiteP.png"
namespace _x_Rerez_a4_Wood_L { BundlePicture RerezA4WoodL(); } // "RerezA4WoodL.png"
namespace _x_Rerez_a4_Wood_R { BundlePicture RerezA4WoodR(); } // "RerezA4WoodR.png"
namespace _x_EnvBkNew { BundlePicture EnvBkNew(); } // "EnvBkNew.png"
namespace _x_SeqSuvBack { BundlePicture SeqSuvBack(); } // "SeqSuvBack.png"
namespace _x_SeqSuvBackCol { BundlePicture SeqSuvBackCol(); } // "SeqSuvBackCol.png"
namespace _x_SeqLedNew { BundlePicture SeqLedNew(); } // "SeqLedNew.png"
namespace _x_littlbut { BundlePicture Littlbut(); } // "littlbut.png"
namespace _x_IledR01 { BundlePicture IledR01(); } // "IledR0.png"
namespace _x_IledR11 { BundlePicture IledR11(); } // "IledR1.png"
namespace _x_IledR21 { BundlePicture IledR21(); } // "IledR2.png"
namespace _x_IledY01 { BundlePicture IledY01(); } // "IledY0.png"
namespace _x_IledY11 { BundlePicture IledY11(); } // "IledY1.png"
namespace _x_IledY21 { BundlePicture IledY21(); } // "IledY2.png"
namespace _x_LED_Rect0 { BundlePicture LedRect0(); } // "LedRect0.png"
namespace _x_LED_Rect1 { BundlePicture LedRect1(); } // "LedRect1.png"
namespace _x_LabelBoxL { BundlePicture LabelBoxL(); } // "LabelBoxL.png"
namespace _x_LabelBoxR { BundlePicture LabelBoxR(); } // "LabelBoxR.png"
namespace _x_ButtSlvL { BundlePicture ButtSlvL(); } // "ButtSlvL.png"
namespace _x_ButtSlvR { BundlePicture ButtSlvR(); } // "ButtSlvR.png"
namespace _x_ButtOrgL { BundlePicture ButtOrgL(); } // "ButtOrgL.png"
namespace _x_ButtOrgR { BundlePicture ButtOrgR(); } // "ButtOrgR.png"
namespace _x_ButtSlvL18 { BundlePicture ButtSlvL18(); } // "ButtSlvL18.png"
namespace _x_ButtSlvR18 { BundlePicture ButtSlvR18(); } // "ButtSlvR18.png"
namespace _x_msButtSlvL { BundlePicture MsButtSlvL(); } // "MsButtSlvL.png"
namespace _x_msButtSlvR { BundlePicture MsButtSlvR(); } // "MsButtSlvR.png"
namespace _x_msButtSlvL18 { BundlePicture MsButtSlvL18(); } // "MsButtSlvL18.png"
namespace _x_msButtSlvR18 { BundlePicture MsButtSlvR18(); } // "MsButtSlvR18.png"
namespace _x_msLED_Ch0 { BundlePicture MsLedCh0(); } // "MsLedCh0.bmp"
namespace _x_msLED_Ch1 { BundlePicture MsLedCh1(); } // "MsLedCh1.bmp"
namespace _x_LED_Ch0 { BundlePicture LedCh0(); } // "LedCh0.bmp"
namespace _x_LED_Ch1 { BundlePicture LedCh1(); } // "LedCh1.bmp"
namespace _x_SliderVBlue { BundlePicture SliderVBlue(); } // "SliderVBlue.bmp"
namespace _x_ThumbBlue { BundlePicture ThumbBlue(); } // "ThumbBlue.bmp"
namespace _x_OctaveLG127 { BundlePicture OctaveLG127(); } // "OctaveLG127.bmp"
namespace _x_keyGC { BundlePicture KeyGc(); } // "KeyGc.bmp"
namespace _x_keyGD { BundlePicture KeyGd(); } // "keyGD.bmp"
namespace _x_keyGB { BundlePicture KeyGb(); } // "KeyGb.bmp"
namespace _x_keyGS { BundlePicture KeyGs(); } // "KeyGs.bmp"
namespace _x_morphpic { BundlePicture Morphpic(); } // "morphpic.png"
namespace _x_SendPh_up { BundlePicture SendPhUp(); } // "SendPhUp.png"
namespace _x_MoLCD_sm { BundlePicture MoLcdSm(); } // "MoLcdSm.bmp"
namespace _x_MoLCD_2 { BundlePicture MoLcd2(); } // "MoLcd2.bmp"
namespace _x_Plistrow { BundlePicture Plistrow(); } // "Plistrow.bmp"
namespace _x_Top_Ver { BundlePicture TopVer(); } // "TopVer.png"
namespace _x_Bottom_Ver { BundlePicture BottomVer(); } // "BottomVer.png"
namespace _x_Thumb_Ver { BundlePicture ThumbVer(); } // "ThumbVer.bmp"
namespace _x_Left_Hor { BundlePicture LeftHor(); } // "LeftHor.png"
namespace _x_right_Hor { BundlePicture RightHor(); } // "RightHor.png"
namespace _x_Thumb_Hor { BundlePicture ThumbHor(); } // "ThumbHor.bmp"

// Named for a cross-hair cursor; holds none and always returns null, so the
// controls that ask for it keep the standard pointer.
namespace _x_MousePointer_Cross { const QCursor* MousePointerCross(); }
