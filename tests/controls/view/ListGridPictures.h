#pragma once
#include "model/BundlePaths.h"
#include "model/RunFolders.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>

// The pictures of the list and grid controls, each one solid colour, so a pixel tells
// which picture was drawn where. Points the bundle accessors at them while alive.
class ListGridPictures {
public:
    static constexpr uint32_t RowBack = 0x305070;    // Plistrow.bmp
    static constexpr uint32_t TopEnd = 0x00C000;     // TopVer.png
    static constexpr uint32_t BottomEnd = 0xC000C0;  // BottomVer.png
    static constexpr uint32_t Thumb = 0xE0E000;      // ThumbVer.bmp
    static constexpr uint32_t SkinLeft = 0x909090;   // ButtSlvL18.png
    static constexpr uint32_t SkinRight = 0x606060;  // ButtSlvR18.png
    static constexpr uint32_t Lcd = 0x224466;        // MoLcd2.bmp

    ListGridPictures()
    {
        Add("Plistrow.bmp", 208, 45, RowBack);
        Add("Top_Ver.png", 16, 16, TopEnd);
        Add("Bottom_Ver.png", 16, 16, BottomEnd);
        Add("Thumb_Ver.bmp", 16, 42, Thumb);
        Add("ButtSlvL18.png", 300, 18, SkinLeft);
        Add("ButtSlvR18.png", 10, 18, SkinRight);
        Add("MoLCD_2.bmp", 240, 64, Lcd);
        RunFolders::OfThisRun().Resources = dir_.path().toStdString();
        ++RunFolders::OfThisRun().Generation;
    }
    ~ListGridPictures()
    {
        RunFolders::OfThisRun().Resources = {};
        ++RunFolders::OfThisRun().Generation;
    }
    ListGridPictures(const ListGridPictures&) = delete;
    ListGridPictures& operator=(const ListGridPictures&) = delete;

    // A pixel's colour as 0xRRGGBB.
    static uint32_t At(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

private:
    void Add(const char* name, int w, int h, uint32_t colour)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(QColor::fromRgb(QRgb(0xFF000000u | colour)));
        img.save(dir_.filePath(QString::fromLatin1(name)));
    }
    QTemporaryDir dir_;
};
