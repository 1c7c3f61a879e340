// Writes the application bundle's resources: every picture (with a
// double-resolution twin), the two picture packs, the initial program and the
// factory banks. Everything is drawn or computed here from fixed seeds, so two
// runs give the same bytes.
//
//   zor_bundlegen <output folder> [--sheet <contact sheet.png>]

#include "Packs.h"
#include "Pictures.h"
#include "Programs.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QGuiApplication>
#include <cstdio>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        std::fprintf(stderr, "zor_bundlegen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QByteArray encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (qstrcmp(format, "BMP") == 0)
        image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    else
        image.save(&buffer, format);
    return bytes;
}

QString hiResName(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.completeBaseName() + QStringLiteral("@2x.png");
}

// All pictures on one sheet, at 1x and 2x, for looking at them.
QImage contactSheet(const std::vector<PictureSpec>& pictures)
{
    const int width = 1500;
    std::vector<std::pair<QString, QImage>> items;
    for (const PictureSpec& s : pictures) {
        items.push_back({s.fileName, Art::render(s.size, 1, s.draw, s.opaque)});
        items.push_back({s.fileName + " @2x", Art::render(s.size, 2, s.draw, s.opaque)});
    }
    QImage knob = knobStrip(1);
    items.push_back({"knob strip (frames 0-20)", knob.copy(0, 0, 49 * 21, 48)});
    items.push_back({"knob strip @2x (frames 40-60)", knobStrip(2).copy(2 * 49 * 40, 0, 2 * 49 * 21, 96)});
    items.push_back({"editor background", editorBackground(1)});
    items.push_back({"sequencer background", sequencerBackground(1)});
    items.push_back({"splash", splashPicture(1)});

    // flow layout
    int x = 10, y = 10, rowH = 0;
    std::vector<QPoint> at;
    for (auto& [name, img] : items) {
        const int w = std::max(img.width(), 90), h = img.height() + 16;
        if (x + w > width - 10) {
            x = 10;
            y += rowH + 12;
            rowH = 0;
        }
        at.push_back({x, y});
        x += w + 14;
        rowH = std::max(rowH, h);
    }
    QImage sheet(width, y + rowH + 10, QImage::Format_RGB32);
    sheet.fill(QColor(0x3a, 0x3d, 0x42));
    QPainter p(&sheet);
    p.setFont(Art::font(10));
    for (size_t i = 0; i < items.size(); ++i) {
        const QImage& img = items[i].second;
        const QPoint o = at[i];
        // checkerboard shows transparency
        for (int cy = 0; cy < img.height(); cy += 6)
            for (int cx = 0; cx < img.width(); cx += 6)
                p.fillRect(o.x() + cx, o.y() + 14 + cy, std::min(6, img.width() - cx), std::min(6, img.height() - cy),
                           ((cx + cy) / 6) % 2 ? QColor(0x9a, 0x9a, 0x9a) : QColor(0xc8, 0xc8, 0xc8));
        p.drawImage(o.x(), o.y() + 14, img);
        p.setPen(QColor(0xee, 0xee, 0xee));
        p.drawText(o.x(), o.y() + 10, items[i].first + QStringLiteral(" %1x%2").arg(img.width()).arg(img.height()));
    }
    return sheet;
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zor_bundlegen <output folder> [--sheet <file.png>]\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "zor_bundlegen: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    bool ok = true;
    const std::vector<PictureSpec> pictures = bundlePictures();
    for (const PictureSpec& s : pictures) {
        const bool bmp = s.fileName.endsWith(QStringLiteral(".bmp"));
        ok &= writeFile(out.filePath(s.fileName), encode(Art::render(s.size, 1, s.draw, s.opaque), bmp ? "BMP" : "PNG"));
        ok &= writeFile(out.filePath(hiResName(s.fileName)), encode(Art::render(s.size, 2, s.draw, s.opaque), "PNG"));
    }

    QString error;
    const QByteArray knap = Packs::build(607327,
                                         {{4096, 423414, knobStrip(1)}, {445236, 162091, splashPicture(1)}},
                                         0x6B4Au, &error);
    if (knap.isEmpty()) {
        std::fprintf(stderr, "zor_bundlegen: knapxslpak.dat: %s\n", qPrintable(error));
        return 1;
    }
    const QByteArray ebk = Packs::build(4837004,
                                        {{4096, 2416454, editorBackground(1)}, {2420550, 2416454, sequencerBackground(1)}},
                                        0xEB46u, &error);
    if (ebk.isEmpty()) {
        std::fprintf(stderr, "zor_bundlegen: ebkxgpak.dat: %s\n", qPrintable(error));
        return 1;
    }
    ok &= writeFile(out.filePath(QStringLiteral("knapxslpak.dat")), knap);
    ok &= writeFile(out.filePath(QStringLiteral("ebkxgpak.dat")), ebk);
    // The knob strip at double resolution, for high-density screens.
    ok &= writeFile(out.filePath(QStringLiteral("KnobStrip@2x.png")), encode(knobStrip(2), "PNG"));

    ok &= writeFile(out.filePath(QStringLiteral("InitialProgramKB.m_p")), Programs::initialProgramFile());
    ok &= writeFile(out.filePath(QStringLiteral("X4_AllBanks.zid")), Programs::factoryBanksFile());

    const qsizetype sheetAt = args.indexOf(QStringLiteral("--sheet"));
    if (sheetAt > 0 && sheetAt + 1 < args.size())
        ok &= writeFile(args.at(sheetAt + 1), encode(contactSheet(pictures), "PNG"));
    return ok ? 0 : 1;
}
