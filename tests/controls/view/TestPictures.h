#pragma once
#include "model/BundlePaths.h"
#include "model/RunFolders.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <map>
#include <string>

// A bundle folder of plain pictures, each one solid colour, so a test can tell from a
// pixel which picture was drawn where. Points the bundle accessors at it while alive.
class TestPictures {
public:
    TestPictures()
    {
        Add("LED_Rect0.png", 20, 12, 0x101010);
        Add("LED_Rect1.png", 20, 12, 0x20F020);
        Add("LabelBoxL.png", 200, 18, 0x303070);
        Add("LabelBoxR.png", 14, 18, 0x7070A0);
        Add("IledR0.png", 20, 11, 0x400000);
        Add("IledR1.png", 20, 11, 0xFF0000);
        Add("IledR2.png", 20, 11, 0x800000);
        Add("IledY0.png", 20, 11, 0x404000);
        Add("IledY1.png", 20, 11, 0xFFFF00);
        Add("IledY2.png", 20, 11, 0x808000);
        Add("LED_Ch0.bmp", 12, 12, 0x003000);
        Add("LED_Ch1.bmp", 12, 12, 0x00F000);
        Add("ButtSlvL.png", 300, 16, 0xC0C0C0);
        Add("ButtSlvR.png", 10, 16, 0xA0A0A0);
        Add("ButtSlvL18.png", 300, 18, 0xD0D0E0);
        Add("ButtSlvR18.png", 10, 18, 0xB0B0C0);
        Add("ButtOrgL.png", 300, 16, 0xE08020);
        Add("ButtOrgR.png", 10, 16, 0xC06010);
        Add("EnvBkNew.png", 200, 58, 0x102030);
        Add("bbbut.bmp", 60, 18, 0x505050);
        Add("bbbutdn.bmp", 60, 18, 0x303030);
        Add("Arrowleft.png", 28, 31, 0x00A0FF);
        Add("Arrowright.png", 28, 31, 0xFF00A0);
        Add("MoLCD_2.bmp", 240, 48, 0x224466);
        RunFolders::OfThisRun().Resources = dir_.path().toStdString();
        ++RunFolders::OfThisRun().Generation;
    }
    ~TestPictures()
    {
        RunFolders::OfThisRun().Resources = {};
        ++RunFolders::OfThisRun().Generation;
    }
    TestPictures(const TestPictures&) = delete;
    TestPictures& operator=(const TestPictures&) = delete;

    static QRgb rgb(uint32_t c) { return QRgb(0xFF000000u | c); }
    // Whether two pictures are the same but for the last bit of a channel here and there.
    static bool SameUpToLastBit(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return false;
        auto near = [](int x, int y) { return x - y <= 1 && y - x <= 1; };
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (!near(qRed(p), qRed(q)) || !near(qGreen(p), qGreen(q)) || !near(qBlue(p), qBlue(q))
                    || !near(qAlpha(p), qAlpha(q)))
                    return false;
            }
        return true;
    }

    // Puts picture in the bundle under name, in place of a plain one.
    void Put(const char* name, const QImage& picture)
    {
        picture.save(dir_.filePath(QString::fromLatin1(name)));
        ++RunFolders::OfThisRun().Generation;
    }

private:
    void Add(const char* name, int w, int h, uint32_t colour)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(QColor::fromRgb(rgb(colour)));
        img.save(dir_.filePath(QString::fromLatin1(name)));
    }
    QTemporaryDir dir_;
};
