/*
 * Checks how bundled data files, pictures and skin packs are looked up, held and cut, with an
 * empty temporary folder in place of the resources folder. The fixture points the shared run
 * folders there before a test and clears them afterwards. A test writes just the files it needs
 * and then calls an accessor, and the order counts, because the first lookup can settle what later
 * ones return.
 */
#include "model/BundleFiles.h"
#include "model/RunFolders.h"
#include "model/BundlePaths.h"
#include "model/view/BundlePictures.h"
#include "model/view/SkinPictures.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {
// Points the accessors at an empty temporary folder for one test.
class BundleAccessors : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        RunFolders::OfThisRun().Resources = dir.path().toStdString();
        ++RunFolders::OfThisRun().Generation;
    }
    void TearDown() override
    {
        // The fixture, and with it the temporary folder, is destroyed after this call, so the
        // shared path is emptied while the folder still exists.
        RunFolders::OfThisRun().Resources = {};
        ++RunFolders::OfThisRun().Generation;
    }
    // Replaces a file of the same name, since WriteOnly truncates. The file is closed when f goes
    // out of scope, so the bytes are on disk when the call returns.
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void WritePicture(const QString& name, QSize size, const char* format = "PNG")
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(dir.filePath(name), format));
    }
    QTemporaryDir dir;
};

// Encodes in memory, so that the bytes can be laid into a pack at a chosen offset instead of going
// to a file of their own.
QByteArray Png(QSize size)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::blue);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}
}

TEST_F(BundleAccessors, DataFileIsReadOnceAndKeptByteForByte)
{
    // The explicit length keeps the zero byte at index 4, where a plain C string would end. The
    // line-end bytes would show a read in text mode.
    const QByteArray content("\x0d\x0a\x80\xff\x00\x7f\x0d", 7);
    Write("X4_AllBanks.zid", content);
    const Bytes& first = BundleFiles::Named("X4_AllBanks.zid");
    EXPECT_EQ(Bytes(content.begin(), content.end()), first);

    Write("X4_AllBanks.zid", "changed");
    const Bytes& second = BundleFiles::Named("X4_AllBanks.zid");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Bytes(content.begin(), content.end()), second);
}

TEST_F(BundleAccessors, MissingDataFileStaysEmptyForTheRun)
{
    EXPECT_TRUE(BundleFiles::Named("InitialProgramKB.m_p").empty());
    // Unlike a picture, a data file that was missing at the first lookup is not looked for again.
    Write("InitialProgramKB.m_p", QByteArray(298, 1));
    EXPECT_TRUE(BundleFiles::Named("InitialProgramKB.m_p").empty());
}

TEST_F(BundleAccessors, PictureIsHeldAndSharedOnceOpened)
{
    EXPECT_EQ(nullptr, BundlePictures::Arrowleft()); // missing: tried again next time
    WritePicture("Arrowleft.png", QSize(28, 31));
    const BundlePicture first = BundlePictures::Arrowleft();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(QSize(28, 31), first->size());
    WritePicture("Arrowleft.png", QSize(5, 5));
    EXPECT_EQ(first.get(), BundlePictures::Arrowleft().get());
}

TEST_F(BundleAccessors, LedAccessorsOpenFilesWithoutTheLastDigit)
{
    WritePicture("IledY2.png", QSize(20, 11));
    WritePicture("IledR0.png", QSize(20, 11));
    EXPECT_NE(nullptr, BundlePictures::YellowLedDim());
    EXPECT_NE(nullptr, BundlePictures::RedLedOff());
    EXPECT_EQ(nullptr, BundlePictures::RedLedOn());
}

TEST_F(BundleAccessors, BmpNamedPictureOpensAndHasHiResCompanion)
{
    WritePicture("bbbut.bmp", QSize(30, 20), "BMP");
    WritePicture("bbbut@2x.png", QSize(60, 40));
    const BundlePicture pic = BundlePictures::Bbbut();
    ASSERT_NE(nullptr, pic);
    const BundlePicture hi = BundlePictures::HiRes(pic);
    ASSERT_NE(nullptr, hi);
    EXPECT_EQ(QSize(60, 40), hi->size());
    EXPECT_EQ(nullptr, BundlePictures::HiRes(nullptr));
}

TEST_F(BundleAccessors, DrawTakesTheDoubleResolutionPictureWhenMagnified)
{
    QImage one(10, 10, QImage::Format_RGB32), two(20, 20, QImage::Format_RGB32);
    one.fill(Qt::red);
    two.fill(Qt::blue);
    ASSERT_TRUE(one.save(dir.filePath("littlbut.png")));
    ASSERT_TRUE(two.save(dir.filePath("littlbut@2x.png")));
    const BundlePicture pic = BundlePictures::Littlbut();
    ASSERT_NE(nullptr, pic);

    // Draws the same 10 by 10 area each time and returns one pixel. Device pixel (2, 2) lies
    // inside it at either magnification, and the black ground would show if nothing were drawn.
    auto drawn = [&](double dpr, double scale) {
        QImage target(40, 40, QImage::Format_RGB32);
        target.setDevicePixelRatio(dpr);
        target.fill(Qt::black);
        QPainter p(&target);
        p.scale(scale, scale);
        BundlePictures::Draw(p, QRectF(0, 0, 10, 10), pic, QRectF(0, 0, 10, 10));
        p.end();
        return QColor(target.pixel(2, 2));
    };
    EXPECT_EQ(QColor(Qt::red), drawn(1, 1));
    // A device pixel ratio of 2 and a painter scale of 2 each make 10 units cover 20 device
    // pixels, so either must choose the 20 by 20 picture.
    EXPECT_EQ(QColor(Qt::blue), drawn(2, 1));
    EXPECT_EQ(QColor(Qt::blue), drawn(1, 2));
}

TEST_F(BundleAccessors, CursorAccessorAlwaysReturnsNone)
{
    EXPECT_EQ(nullptr, BundlePictures::MousePointerCross());
    EXPECT_EQ(nullptr, BundlePictures::MousePointerCross());
}

TEST_F(BundleAccessors, SkinGettersCutTheirExactRanges)
{
    // A pack with a picture at each range and junk everywhere else.
    QByteArray knap(607327, '\xAA');
    const QByteArray knob = Png(QSize(2988, 48));
    const QByteArray splash = Png(QSize(400, 300));
    // Overwrites as many bytes as it inserts, so the pack keeps its length and the later offsets
    // still hold.
    knap.replace(BundleFiles::KnobStrip.Offset, knob.size(), knob);
    knap.replace(BundleFiles::Splash.Offset, splash.size(), splash);
    Write("knapxslpak.dat", knap);

    QByteArray ebk(4837004, '\x55');
    const QByteArray back = Png(QSize(1150, 700));
    ebk.replace(BundleFiles::EditorBackground.Offset, back.size(), back);
    ebk.replace(BundleFiles::SequencerBackground.Offset, back.size(), back);
    Write("ebkxgpak.dat", ebk);

    EXPECT_EQ(QSize(2988, 48), SkinPictures::KnobStrip().size());
    EXPECT_EQ(QSize(400, 300), SkinPictures::SplashPicture().size());
    EXPECT_EQ(QSize(1150, 700), SkinPictures::EditorBackground().size());
    EXPECT_EQ(QSize(1150, 700), SkinPictures::SequencerBackground().size());
}

TEST_F(BundleAccessors, MissingPackGivesNullPictures)
{
    EXPECT_TRUE(SkinPictures::KnobStrip().isNull());
    EXPECT_TRUE(SkinPictures::SequencerBackground().isNull());
}

TEST(BundlePackSlices, BackgroundsLieBackToBackAndCutStopsAtTheEnd)
{
    EXPECT_EQ(BundleFiles::EditorBackground.Offset + BundleFiles::EditorBackground.Length,
              BundleFiles::SequencerBackground.Offset);
    const Bytes data{1, 2, 3, 4, 5};
    // Only three bytes are left from offset 2, so a length of 10 is cut to 3; an offset equal to
    // the size leaves nothing.
    EXPECT_EQ((Bytes{3, 4, 5}), BundleFiles::Cut(data, {2, 10}));
    EXPECT_TRUE(BundleFiles::Cut(data, {5, 1}).empty());
    EXPECT_TRUE(BundleFiles::Cut({}, {0, 1}).empty());
}
