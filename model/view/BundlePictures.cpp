#include "model/view/BundlePictures.h"
#include "model/BundlePaths.h"

#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <cmath>
#include <map>

namespace {
// Double-resolution companions, found next to the picture when it is opened.
struct HiResEntry {
    std::weak_ptr<const QImage> picture; // guards against a reused address
    BundlePicture hiRes;
};
std::map<const QImage*, HiResEntry>& HiResOf()
{
    static std::map<const QImage*, HiResEntry> held;
    return held;
}

BundlePicture openFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return nullptr;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return std::make_shared<const QImage>(std::move(image));
}

// One picture accessor's held state: first-use flag and the picture.
struct HeldPicture {
    explicit HeldPicture(const char* name) : fileName(name) {}
    const char* fileName;
    int generation = -1;
    BundlePicture pic;

    BundlePicture get()
    {
        if (generation != BundlePaths::Generation()) {
            generation = BundlePaths::Generation();
            pic.reset();
        }
        if (!pic)
            pic = BundlePictures::OpenFromBundle(fileName);
        return pic;
    }
};
}

namespace BundlePictures {

BundlePicture OpenFromBundle(const char* fileName)
{
    const std::string folder = BundlePaths::ResourcesFolder();
    if (folder.empty())
        return nullptr;
    const QString path = QString::fromStdString(folder) + QString::fromLatin1(fileName);
    BundlePicture pic = openFile(path);
    if (pic) {
        const QFileInfo info(path);
        const QString hi = info.path() + '/' + info.completeBaseName() + "@2x.png";
        if (BundlePicture big = openFile(hi))
            HiResOf()[pic.get()] = HiResEntry{pic, big};
    }
    return pic;
}

void Draw(QPainter& painter, const QRectF& target, const BundlePicture& picture, const QRectF& source)
{
    if (!picture || source.width() <= 0 || source.height() <= 0)
        return;
    const QTransform t = painter.worldTransform();
    const double device = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const double magnify = device * std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()))
                           * std::max(target.width() / source.width(), target.height() / source.height());
    if (magnify > 1.0) {
        if (const BundlePicture hi = HiRes(picture)) {
            const QRectF big(source.x() * 2, source.y() * 2, source.width() * 2, source.height() * 2);
            painter.drawImage(target, *hi, big);
            return;
        }
    }
    painter.drawImage(target, *picture, source);
}

BundlePicture KnobStripHiRes()
{
    static HeldPicture held("KnobStrip@2x.png");
    return held.get();
}

BundlePicture SplashHiRes()
{
    static HeldPicture held("m_x4_spl@2x.png");
    return held.get();
}

BundlePicture EditorBackgroundHiRes()
{
    static HeldPicture held("MobackSndX4@2x.png");
    return held.get();
}

BundlePicture SequencerBackgroundHiRes()
{
    static HeldPicture held("MobackSeqX4@2x.png");
    return held.get();
}

BundlePicture HiRes(const BundlePicture& picture)
{
    if (!picture)
        return nullptr;
    const auto it = HiResOf().find(picture.get());
    if (it == HiResOf().end() || it->second.picture.lock() != picture)
        return nullptr;
    return it->second.hiRes;
}

}

namespace _x_Arrowleft { BundlePicture Arrowleft() { static HeldPicture h{"Arrowleft.png"}; return h.get(); } }
namespace _x_Arrowright { BundlePicture Arrowright() { static HeldPicture h{"Arrowright.png"}; return h.get(); } }
namespace _x_RoundT { BundlePicture RoundT() { static HeldPicture h{"RoundT.bmp"}; return h.get(); } }
namespace _x_bbbut { BundlePicture Bbbut() { static HeldPicture h{"bbbut.bmp"}; return h.get(); } }
namespace _x_bbbutdn { BundlePicture Bbbutdn() { static HeldPicture h{"bbbutdn.bmp"}; return h.get(); } }
namespace _x_MoLCD { BundlePicture MoLCD() { static HeldPicture h{"MoLCD.png"}; return h.get(); } }
namespace _x_ZOR_Logo_White_p { BundlePicture ZorLogoWhiteP() { static HeldPicture h{"ZOR_Logo_White_p.png"}; return h.get(); } }
namespace _x_Rerez_a4_Wood_L { BundlePicture RerezA4WoodL() { static HeldPicture h{"Rerez_a4_Wood_L.png"}; return h.get(); } }
namespace _x_Rerez_a4_Wood_R { BundlePicture RerezA4WoodR() { static HeldPicture h{"Rerez_a4_Wood_R.png"}; return h.get(); } }
namespace _x_EnvBkNew { BundlePicture EnvBkNew() { static HeldPicture h{"EnvBkNew.png"}; return h.get(); } }
namespace _x_SeqSuvBack { BundlePicture SeqSuvBack() { static HeldPicture h{"SeqSuvBack.png"}; return h.get(); } }
namespace _x_SeqSuvBackCol { BundlePicture SeqSuvBackCol() { static HeldPicture h{"SeqSuvBackCol.png"}; return h.get(); } }
namespace _x_SeqLedNew { BundlePicture SeqLedNew() { static HeldPicture h{"SeqLedNew.png"}; return h.get(); } }
namespace _x_littlbut { BundlePicture Littlbut() { static HeldPicture h{"littlbut.png"}; return h.get(); } }
namespace _x_IledR01 { BundlePicture IledR01() { static HeldPicture h{"IledR0.png"}; return h.get(); } }
namespace _x_IledR11 { BundlePicture IledR11() { static HeldPicture h{"IledR1.png"}; return h.get(); } }
namespace _x_IledR21 { BundlePicture IledR21() { static HeldPicture h{"IledR2.png"}; return h.get(); } }
namespace _x_IledY01 { BundlePicture IledY01() { static HeldPicture h{"IledY0.png"}; return h.get(); } }
namespace _x_IledY11 { BundlePicture IledY11() { static HeldPicture h{"IledY1.png"}; return h.get(); } }
namespace _x_IledY21 { BundlePicture IledY21() { static HeldPicture h{"IledY2.png"}; return h.get(); } }
namespace _x_LED_Rect0 { BundlePicture LedRect0() { static HeldPicture h{"LED_Rect0.png"}; return h.get(); } }
namespace _x_LED_Rect1 { BundlePicture LedRect1() { static HeldPicture h{"LED_Rect1.png"}; return h.get(); } }
namespace _x_LabelBoxL { BundlePicture LabelBoxL() { static HeldPicture h{"LabelBoxL.png"}; return h.get(); } }
namespace _x_LabelBoxR { BundlePicture LabelBoxR() { static HeldPicture h{"LabelBoxR.png"}; return h.get(); } }
namespace _x_ButtSlvL { BundlePicture ButtSlvL() { static HeldPicture h{"ButtSlvL.png"}; return h.get(); } }
namespace _x_ButtSlvR { BundlePicture ButtSlvR() { static HeldPicture h{"ButtSlvR.png"}; return h.get(); } }
namespace _x_ButtOrgL { BundlePicture ButtOrgL() { static HeldPicture h{"ButtOrgL.png"}; return h.get(); } }
namespace _x_ButtOrgR { BundlePicture ButtOrgR() { static HeldPicture h{"ButtOrgR.png"}; return h.get(); } }
namespace _x_ButtSlvL18 { BundlePicture ButtSlvL18() { static HeldPicture h{"ButtSlvL18.png"}; return h.get(); } }
namespace _x_ButtSlvR18 { BundlePicture ButtSlvR18() { static HeldPicture h{"ButtSlvR18.png"}; return h.get(); } }
namespace _x_msButtSlvL { BundlePicture MsButtSlvL() { static HeldPicture h{"msButtSlvL.png"}; return h.get(); } }
namespace _x_msButtSlvR { BundlePicture MsButtSlvR() { static HeldPicture h{"msButtSlvR.png"}; return h.get(); } }
namespace _x_msButtSlvL18 { BundlePicture MsButtSlvL18() { static HeldPicture h{"msButtSlvL18.png"}; return h.get(); } }
namespace _x_msButtSlvR18 { BundlePicture MsButtSlvR18() { static HeldPicture h{"msButtSlvR18.png"}; return h.get(); } }
namespace _x_msLED_Ch0 { BundlePicture MsLedCh0() { static HeldPicture h{"msLED_Ch0.bmp"}; return h.get(); } }
namespace _x_msLED_Ch1 { BundlePicture MsLedCh1() { static HeldPicture h{"msLED_Ch1.bmp"}; return h.get(); } }
namespace _x_LED_Ch0 { BundlePicture LedCh0() { static HeldPicture h{"LED_Ch0.bmp"}; return h.get(); } }
namespace _x_LED_Ch1 { BundlePicture LedCh1() { static HeldPicture h{"LED_Ch1.bmp"}; return h.get(); } }
namespace _x_SliderVBlue { BundlePicture SliderVBlue() { static HeldPicture h{"SliderVBlue.bmp"}; return h.get(); } }
namespace _x_ThumbBlue { BundlePicture ThumbBlue() { static HeldPicture h{"ThumbBlue.bmp"}; return h.get(); } }
namespace _x_OctaveLG127 { BundlePicture OctaveLG127() { static HeldPicture h{"OctaveLG127.bmp"}; return h.get(); } }
namespace _x_keyGC { BundlePicture KeyGc() { static HeldPicture h{"keyGC.bmp"}; return h.get(); } }
namespace _x_keyGD { BundlePicture keyGD() { static HeldPicture h{"keyGD.bmp"}; return h.get(); } }
namespace _x_keyGB { BundlePicture KeyGb() { static HeldPicture h{"keyGB.bmp"}; return h.get(); } }
namespace _x_keyGS { BundlePicture KeyGs() { static HeldPicture h{"keyGS.bmp"}; return h.get(); } }
namespace _x_key_Cd { BundlePicture KeyCd() { static HeldPicture h{"key_Cd.png"}; return h.get(); } }
namespace _x_key_Dd { BundlePicture KeyDd() { static HeldPicture h{"key_Dd.png"}; return h.get(); } }
namespace _x_key_Ed { BundlePicture KeyEd() { static HeldPicture h{"key_Ed.png"}; return h.get(); } }
namespace _x_key_Fd { BundlePicture KeyFd() { static HeldPicture h{"key_Fd.png"}; return h.get(); } }
namespace _x_key_Gd { BundlePicture key_Gd() { static HeldPicture h{"key_Gd.png"}; return h.get(); } }
namespace _x_key_Ad { BundlePicture KeyAd() { static HeldPicture h{"key_Ad.png"}; return h.get(); } }
namespace _x_key_Bd { BundlePicture KeyBd() { static HeldPicture h{"key_Bd.png"}; return h.get(); } }
namespace _x_key_Sd { BundlePicture KeySd() { static HeldPicture h{"key_Sd.bmp"}; return h.get(); } }
namespace _x_key_Cu { BundlePicture KeyCu() { static HeldPicture h{"key_Cu.png"}; return h.get(); } }
namespace _x_key_Du { BundlePicture KeyDu() { static HeldPicture h{"key_Du.png"}; return h.get(); } }
namespace _x_key_Eu { BundlePicture KeyEu() { static HeldPicture h{"key_Eu.png"}; return h.get(); } }
namespace _x_key_Fu { BundlePicture KeyFu() { static HeldPicture h{"key_Fu.png"}; return h.get(); } }
namespace _x_key_Gu { BundlePicture KeyGu() { static HeldPicture h{"key_Gu.png"}; return h.get(); } }
namespace _x_key_Au { BundlePicture KeyAu() { static HeldPicture h{"key_Au.png"}; return h.get(); } }
namespace _x_key_Bu { BundlePicture KeyBu() { static HeldPicture h{"key_Bu.png"}; return h.get(); } }
namespace _x_key_Su { BundlePicture KeySu() { static HeldPicture h{"key_Su.bmp"}; return h.get(); } }
namespace _x_morphpic { BundlePicture Morphpic() { static HeldPicture h{"morphpic.png"}; return h.get(); } }
namespace _x_SendPh_up { BundlePicture SendPhUp() { static HeldPicture h{"SendPh_up.png"}; return h.get(); } }
namespace _x_MoLCD_sm { BundlePicture MoLcdSm() { static HeldPicture h{"MoLCD_sm.bmp"}; return h.get(); } }
namespace _x_MoLCD_2 { BundlePicture MoLcd2() { static HeldPicture h{"MoLCD_2.bmp"}; return h.get(); } }
namespace _x_Plistrow { BundlePicture Plistrow() { static HeldPicture h{"Plistrow.bmp"}; return h.get(); } }
namespace _x_Top_Ver { BundlePicture TopVer() { static HeldPicture h{"Top_Ver.png"}; return h.get(); } }
namespace _x_Bottom_Ver { BundlePicture BottomVer() { static HeldPicture h{"Bottom_Ver.png"}; return h.get(); } }
namespace _x_Thumb_Ver { BundlePicture ThumbVer() { static HeldPicture h{"Thumb_Ver.bmp"}; return h.get(); } }
namespace _x_Left_Hor { BundlePicture LeftHor() { static HeldPicture h{"Left_Hor.png"}; return h.get(); } }
namespace _x_right_Hor { BundlePicture RightHor() { static HeldPicture h{"right_Hor.png"}; return h.get(); } }
namespace _x_Thumb_Hor { BundlePicture ThumbHor() { static HeldPicture h{"Thumb_Hor.bmp"}; return h.get(); } }

namespace _x_MousePointer_Cross {
namespace {
bool loaded = false;
const QCursor* permaMouse = nullptr;
}
const QCursor* MousePointerCross()
{
    loaded = true;
    return permaMouse;
}
}
