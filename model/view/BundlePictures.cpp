/*
 * Loads the application's pictures on demand and keeps them, so that one already opened is not
 * read again until the bundle moves. An accessor passes its enumerator and file name to the shared
 * PictureCache, which first drops what came from an earlier bundle location, then returns the held
 * picture or opens it through OpenFromBundle. That function also looks for a double-resolution
 * file and stores it back in the same cache, under the address of the picture just opened. Draw
 * uses that address later to choose between the two. The editor background comes in another way:
 * SkinPictures decodes it from a pack.
 */
#include "model/view/BundlePictures.h"
#include "model/BundlePaths.h"
#include "model/view/SkinPictures.h"

#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <array>
#include <cmath>
#include <map>

namespace {
// The pictures held by the accessors, one place each.
enum Held : int {
    ArrowleftPic,
    ArrowrightPic,
    RoundTPic,
    BbbutPic,
    BbbutdnPic,
    MoLCDPic,
    ZorLogoWhitePPic,
    RerezA4WoodLPic,
    RerezA4WoodRPic,
    EnvBkNewPic,
    SeqSuvBackPic,
    SeqSuvBackColPic,
    SeqLedNewPic,
    LittlbutPic,
    IledR01Pic,
    IledR11Pic,
    IledR21Pic,
    IledY01Pic,
    IledY11Pic,
    IledY21Pic,
    LedRect0Pic,
    LedRect1Pic,
    LabelBoxLPic,
    LabelBoxRPic,
    ButtSlvLPic,
    ButtSlvRPic,
    ButtOrgLPic,
    ButtOrgRPic,
    ButtSlvL18Pic,
    ButtSlvR18Pic,
    MsButtSlvLPic,
    MsButtSlvRPic,
    MsButtSlvL18Pic,
    MsButtSlvR18Pic,
    MsLedCh0Pic,
    MsLedCh1Pic,
    LedCh0Pic,
    LedCh1Pic,
    SliderVBluePic,
    ThumbBluePic,
    OctaveLG127Pic,
    KeyGcPic,
    keyGDPic,
    KeyGbPic,
    KeyGsPic,
    MorphpicPic,
    SendPhUpPic,
    MoLcdSmPic,
    MoLcd2Pic,
    PlistrowPic,
    TopVerPic,
    BottomVerPic,
    ThumbVerPic,
    LeftHorPic,
    RightHorPic,
    ThumbHorPic,
    SequencerBackgroundHiResPic,
    EditorBackgroundPic,
    // Must stay last: its value is the size of held_, so a new picture goes above it and gets a
    // place of its own.
    HeldCount
};

// Everything read from the bundle's pictures, in one object for the run: the held pictures
// and the double-resolution drawings found beside them.
class PictureCache {
public:
    // The held picture; the first successful call opens the file, a failed one is tried again.
    BundlePicture Get(Held which, const char* fileName)
    {
        return Hold(held_[which], fileName);
    }

    // The place is made at the first request, even for a file that then fails to open; it stays
    // null and is tried again. These places are apart from the enumerated ones, so
    // Held("Arrowleft.png") and Arrowleft() hold two separate images.
    BundlePicture Get(const std::string& fileName)
    {
        return Hold(byName_[fileName], fileName.c_str());
    }

    // A picture cut out of a pack: decoded once and held like the others.
    BundlePicture Decoded(Held which, QImage (*decode)())
    {
        Forget();
        BundlePicture& pic = held_[which];
        if (!pic) {
            // A null image is not stored, so a failed decode leaves the place empty and the next
            // call decodes again.
            QImage image = decode();
            if (!image.isNull())
                pic = std::make_shared<const QImage>(std::move(image));
        }
        return pic;
    }

    void AddHiRes(const BundlePicture& picture, BundlePicture hiRes)
    {
        // Assignment rather than insertion: an entry left under the same address by an earlier
        // picture is replaced.
        hiRes_[picture.get()] = HiResEntry{picture, std::move(hiRes)};
    }

    BundlePicture HiRes(const BundlePicture& picture) const
    {
        const auto it = hiRes_.find(picture.get());
        // Once the picture an entry was made for has been released, lock() gives null, which
        // differs from the caller's live pointer, so an outdated drawing is not returned.
        if (it == hiRes_.end() || it->second.Picture.lock() != picture)
            return nullptr;
        return it->second.HiRes;
    }

private:
    BundlePicture Hold(BundlePicture& pic, const char* fileName)
    {
        // Has to come before the test below, or a picture from the previous bundle location would
        // still count as held.
        Forget();
        // OpenFromBundle calls back into this cache through AddHiRes. That touches hiRes_ alone,
        // so the reference pic stays valid meanwhile.
        if (!pic)
            pic = BundlePictures::OpenFromBundle(fileName);
        return pic;
    }

    // What was read before the bundle moved is read again.
    void Forget()
    {
        if (generation_ != BundlePaths::Generation()) {
            generation_ = BundlePaths::Generation();
            for (BundlePicture& held : held_)
                held.reset();
            // The pointers are reset but the map entries stay: Get has already taken a reference
            // to one of them when Hold calls this, and clearing the map would leave that reference
            // dangling.
            for (auto& [name, held] : byName_)
                held.reset();
        }
    }

    struct HiResEntry {
        // Weak, so that an entry does not itself keep the picture's pixels in memory.
        std::weak_ptr<const QImage> Picture; // guards against a reused address
        BundlePicture HiRes;
    };
    int generation_ = -1;
    std::array<BundlePicture, HeldCount> held_;
    std::map<std::string, BundlePicture> byName_;
    std::map<const QImage*, HiResEntry> hiRes_;
};

PictureCache& Cache()
{
    // Built on the first call, so it does not depend on the order in which other static objects
    // are set up.
    static PictureCache cache;
    return cache;
}

BundlePicture OpenFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return nullptr;
    QImageReader reader(path);
    // The format is taken from the file's bytes, not its extension, so a PNG image stored under a
    // .bmp name still opens.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return std::make_shared<const QImage>(std::move(image));
}
}

namespace BundlePictures {

BundlePicture OpenFromBundle(const char* fileName)
{
    const std::string folder = BundlePaths::ResourcesFolder();
    if (folder.empty())
        return nullptr;
    // Joined without a separator, so the folder has to end with one.
    const QString path = QString::fromStdString(folder) + QString::fromLatin1(fileName);
    BundlePicture pic = OpenFile(path);
    if (pic) {
        const QFileInfo info(path);
        const QString hi = info.path() + '/' + info.completeBaseName() + "@2x.png";
        if (BundlePicture big = OpenFile(hi))
            Cache().AddHiRes(pic, big);
    }
    return pic;
}

void Draw(QPainter& painter, const QRectF& target, const BundlePicture& picture, const QRectF& source)
{
    // Besides skipping a missing picture, this keeps the divisions by the source size below from
    // dividing by zero.
    if (!picture || source.width() <= 0 || source.height() <= 0)
        return;
    const QTransform t = painter.worldTransform();
    const double device = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Device pixels per picture pixel, along the more enlarged direction. hypot gives the length
    // of each transformed axis, so a plain rotation counts as 1. A 48 x 48 source drawn into 48 x
    // 48 on a device of ratio 2 gives 2; drawn into 24 x 24 at ratio 1 it gives 0.5, and the
    // ordinary picture is used.
    const double magnify = device * std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()))
                           * std::max(target.width() / source.width(), target.height() / source.height());
    if (magnify > 1.0) {
        if (const BundlePicture hi = HiRes(picture)) {
            // The same area in the larger drawing's pixels: (10, 0, 48, 48) becomes (20, 0, 96,
            // 96). The target is unchanged, so the result has the same size, only finer.
            const QRectF big(source.x() * 2, source.y() * 2, source.width() * 2, source.height() * 2);
            painter.drawImage(target, *hi, big);
            return;
        }
    }
    painter.drawImage(target, *picture, source);
}

BundlePicture SequencerBackgroundHiRes()
{
    // Opened as a picture in its own right, so source rectangles for it count its own, already
    // doubled pixels.
    return Cache().Get(SequencerBackgroundHiResPic, "MobackSeqX4@2x.png");
}

BundlePicture EditorBackground()
{
    return Cache().Decoded(EditorBackgroundPic, &SkinPictures::EditorBackground);
}

BundlePicture Held(const std::string& fileName)
{
    return Cache().Get(fileName);
}

// Only pictures opened through OpenFromBundle can have an entry; for the editor background,
// decoded from a pack, this gives null.
BundlePicture HiRes(const BundlePicture& picture)
{
    if (!picture)
        return nullptr;
    return Cache().HiRes(picture);
}

}


namespace BundlePictures {
// In the accessors below the enumerator is the key, and the file name matters only while its place
// is empty. Two accessors sharing an enumerator would both return whichever file was opened first.
BundlePicture Arrowleft() { return Cache().Get(ArrowleftPic, "Arrowleft.png"); }
BundlePicture Arrowright() { return Cache().Get(ArrowrightPic, "Arrowright.png"); }
BundlePicture RoundT() { return Cache().Get(RoundTPic, "RoundT.bmp"); }
BundlePicture Bbbut() { return Cache().Get(BbbutPic, "bbbut.bmp"); }
BundlePicture Bbbutdn() { return Cache().Get(BbbutdnPic, "bbbutdn.bmp"); }
BundlePicture MoLCD() { return Cache().Get(MoLCDPic, "MoLCD.png"); }
BundlePicture ZorLogoWhiteP() { return Cache().Get(ZorLogoWhitePPic, "ZOR_Logo_White_p.png"); }
BundlePicture RerezA4WoodL() { return Cache().Get(RerezA4WoodLPic, "Rerez_a4_Wood_L.png"); }
BundlePicture RerezA4WoodR() { return Cache().Get(RerezA4WoodRPic, "Rerez_a4_Wood_R.png"); }
BundlePicture EnvBkNew() { return Cache().Get(EnvBkNewPic, "EnvBkNew.png"); }
BundlePicture SeqSuvBack() { return Cache().Get(SeqSuvBackPic, "SeqSuvBack.png"); }
BundlePicture SeqSuvBackCol() { return Cache().Get(SeqSuvBackColPic, "SeqSuvBackCol.png"); }
BundlePicture SeqLedNew() { return Cache().Get(SeqLedNewPic, "SeqLedNew.png"); }
BundlePicture Littlbut() { return Cache().Get(LittlbutPic, "littlbut.png"); }
BundlePicture IledR01() { return Cache().Get(IledR01Pic, "IledR0.png"); }
BundlePicture IledR11() { return Cache().Get(IledR11Pic, "IledR1.png"); }
BundlePicture IledR21() { return Cache().Get(IledR21Pic, "IledR2.png"); }
BundlePicture IledY01() { return Cache().Get(IledY01Pic, "IledY0.png"); }
BundlePicture IledY11() { return Cache().Get(IledY11Pic, "IledY1.png"); }
BundlePicture IledY21() { return Cache().Get(IledY21Pic, "IledY2.png"); }
BundlePicture LedRect0() { return Cache().Get(LedRect0Pic, "LED_Rect0.png"); }
BundlePicture LedRect1() { return Cache().Get(LedRect1Pic, "LED_Rect1.png"); }
BundlePicture LabelBoxL() { return Cache().Get(LabelBoxLPic, "LabelBoxL.png"); }
BundlePicture LabelBoxR() { return Cache().Get(LabelBoxRPic, "LabelBoxR.png"); }
BundlePicture ButtSlvL() { return Cache().Get(ButtSlvLPic, "ButtSlvL.png"); }
BundlePicture ButtSlvR() { return Cache().Get(ButtSlvRPic, "ButtSlvR.png"); }
BundlePicture ButtOrgL() { return Cache().Get(ButtOrgLPic, "ButtOrgL.png"); }
BundlePicture ButtOrgR() { return Cache().Get(ButtOrgRPic, "ButtOrgR.png"); }
BundlePicture ButtSlvL18() { return Cache().Get(ButtSlvL18Pic, "ButtSlvL18.png"); }
BundlePicture ButtSlvR18() { return Cache().Get(ButtSlvR18Pic, "ButtSlvR18.png"); }
BundlePicture MsButtSlvL() { return Cache().Get(MsButtSlvLPic, "msButtSlvL.png"); }
BundlePicture MsButtSlvR() { return Cache().Get(MsButtSlvRPic, "msButtSlvR.png"); }
BundlePicture MsButtSlvL18() { return Cache().Get(MsButtSlvL18Pic, "msButtSlvL18.png"); }
BundlePicture MsButtSlvR18() { return Cache().Get(MsButtSlvR18Pic, "msButtSlvR18.png"); }
BundlePicture MsLedCh0() { return Cache().Get(MsLedCh0Pic, "msLED_Ch0.bmp"); }
BundlePicture MsLedCh1() { return Cache().Get(MsLedCh1Pic, "msLED_Ch1.bmp"); }
BundlePicture LedCh0() { return Cache().Get(LedCh0Pic, "LED_Ch0.bmp"); }
BundlePicture LedCh1() { return Cache().Get(LedCh1Pic, "LED_Ch1.bmp"); }
BundlePicture SliderVBlue() { return Cache().Get(SliderVBluePic, "SliderVBlue.bmp"); }
BundlePicture ThumbBlue() { return Cache().Get(ThumbBluePic, "ThumbBlue.bmp"); }
BundlePicture OctaveLG127() { return Cache().Get(OctaveLG127Pic, "OctaveLG127.bmp"); }
BundlePicture KeyGc() { return Cache().Get(KeyGcPic, "keyGC.bmp"); }
BundlePicture KeyGd() { return Cache().Get(keyGDPic, "keyGD.bmp"); }
BundlePicture KeyGb() { return Cache().Get(KeyGbPic, "keyGB.bmp"); }
BundlePicture KeyGs() { return Cache().Get(KeyGsPic, "keyGS.bmp"); }
BundlePicture Morphpic() { return Cache().Get(MorphpicPic, "morphpic.png"); }
BundlePicture SendPhUp() { return Cache().Get(SendPhUpPic, "SendPh_up.png"); }
BundlePicture MoLcdSm() { return Cache().Get(MoLcdSmPic, "MoLCD_sm.bmp"); }
BundlePicture MoLcd2() { return Cache().Get(MoLcd2Pic, "MoLCD_2.bmp"); }
BundlePicture Plistrow() { return Cache().Get(PlistrowPic, "Plistrow.bmp"); }
BundlePicture TopVer() { return Cache().Get(TopVerPic, "Top_Ver.png"); }
BundlePicture BottomVer() { return Cache().Get(BottomVerPic, "Bottom_Ver.png"); }
BundlePicture ThumbVer() { return Cache().Get(ThumbVerPic, "Thumb_Ver.bmp"); }
BundlePicture LeftHor() { return Cache().Get(LeftHorPic, "Left_Hor.png"); }
BundlePicture RightHor() { return Cache().Get(RightHorPic, "right_Hor.png"); }
BundlePicture ThumbHor() { return Cache().Get(ThumbHorPic, "Thumb_Hor.bmp"); }

const QCursor* MousePointerCross()
{
    return nullptr;
}
}
