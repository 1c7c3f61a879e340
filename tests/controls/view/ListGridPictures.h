#pragma once
#include "model/BundlePaths.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>

// The pictures of the list and grid controls, each one solid colour, so a pixel tells
// which picture was drawn where. Points the bundle accessors at them while alive.
class ListGridPictures {
public:
    static constexpr uint32_t RowBack = 0x305070;    // Plistrow.bmp
    static constexpr uint32_t TopEnd = 0x00C000;     // Top_Ver.png
    static constexpr uint32_t BottomEnd = 0xC000C0;  // Bottom_Ver.png
    static constexpr uint32_t Thumb = 0xE0E000;      // Thumb_Ver.bmp
    static constexpr uint32_t SkinLeft = 0x909090;   // ButtSlvL18.png
    static constexpr uint32_t SkinRight = 0x606060;  // ButtSlvR18.png
    static constexpr uint32_t Lcd = 0x224466;        // MoLCD_2.bmp

    ListGridPictures()
    {
        add("Plistrow.bmp", 208, 45, RowBack);
        add("Top_Ver.png", 16, 16, TopEnd);
        add("Bottom_Ver.png", 16, 16, BottomEnd);
        add("Thumb_Ver.bmp", 16, 42, Thumb);
        add("ButtSlvL18.png", 300, 18, SkinLeft);
        add("ButtSlvR18.png", 10, 18, SkinRight);
        add("MoLCD_2.bmp", 240, 64, Lcd);
        BundlePaths::SetResourcesFolder(dir_.path().toStdString());
        BundlePaths::ForgetAllForTests();
    }
    ~ListGridPictures()
    {
        BundlePaths::SetResourcesFolder("");
        BundlePaths::ForgetAllForTests();
    }
    ListGridPictures(const ListGridPictures&) = delete;
    ListGridPictures& operator=(const ListGridPictures&) = delete;

    // A pixel's colour as 0xRRGGBB.
    static uint32_t At(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

private:
    void add(const char* name, int w, int h, uint32_t colour)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(QColor::fromRgb(QRgb(0xFF000000u | colour)));
        img.save(dir_.filePath(QString::fromLatin1(name)));
    }
    QTemporaryDir dir_;
};
