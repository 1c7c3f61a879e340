// Writes the application bundle's resources: every picture (with a
// double-resolution twin), the two picture packs, the initial program and the
// factory banks. Everything is drawn or computed here from fixed seeds, so two
// runs give the same bytes.
//
//   zor_bundlegen <output folder> [--sheet <contact sheet.png>]

#include "Packs.h"
#include "Pictures.h"
#include "Programs.h"

#include "model/ParameterTable.h"
#include "models/DesktopModel.h"
#include "models/KeyboardModel.h"
#include "models/RerezA4Model.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextDocument>
#include <QtCore/QFile>
#include <cstdio>

namespace {

// QSaveFile writes to a temporary file and puts it in place only on commit(). The conditions run
// in order, so a failed open or a short write skips the commit, and a file already at the path
// keeps its old content.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        std::fprintf(stderr, "zor_bundlegen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The image is saved through a QBuffer into memory, so the same bytes can go to WriteFile. The
// format is compared by its text, and a BMP first becomes RGB32, which drops the alpha channel.
// Other formats get the image as it is.
QByteArray Encode(const QImage& image, const char* format)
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

QString HiResName(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.completeBaseName() + QStringLiteral("@2x.png");
}

// The editor panel put together roughly as the editor paints it: background,
// panel-coloured boxes, titles, logo, display, one picture per control.
QImage PanelPreview(const std::vector<PictureRecipe>& pictures)
{
    // Looks a recipe up by file name and renders it anew on each call, so pictures used repeatedly
    // are fetched once before the loops. An unknown name gives a null image, which QPainter draws
    // as nothing: the preview then merely lacks that picture.
    auto pic = [&](const char* name) {
        for (const PictureRecipe& s : pictures)
            if (s.fileName == QLatin1String(name))
                return Art::Render(s.size, 1, s.draw, s.opaque);
        return QImage();
    };
    // The panel is 1150 wide, with 33 pixels of wood on either side.
    QImage out(1150 + 66, 700, QImage::Format_RGB32);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, pic("Rerez_a4_Wood_L.png"));
    p.drawImage(33 + 1150, 0, pic("Rerez_a4_Wood_R.png"));
    // From here on x counts from the panel's left edge instead of the image's, so both wood
    // pictures must be drawn before this shift.
    p.translate(33, 0);
    p.drawImage(0, 0, EditorBackground(1));
    const QColor panel(0x24, 0x24, 0x24);
    // Left, top, width and height of each box, in panel coordinates.
    const int boxes[][4] = {{15, 3, 648, 152}, {15, 166, 333, 152}, {345, 166, 230, 7}, {345, 244, 230, 74},
                            {564, 166, 11, 152}, {15, 329, 333, 152}, {345, 329, 230, 7}, {345, 407, 230, 74},
                            {564, 329, 11, 152}, {15, 492, 333, 152}, {345, 492, 230, 7}, {345, 570, 230, 74},
                            {564, 492, 11, 152}, {589, 166, 198, 315}, {801, 166, 195, 315}, {589, 492, 546, 152},
                            {887, 3, 248, 152}, {1010, 166, 125, 138}, {1010, 315, 125, 166}, {676, 88, 198, 67}};
    for (auto& b : boxes)
        p.fillRect(b[0], b[1], b[2], b[3], panel);
    p.drawImage(QRect(365, 582, 180, 51), pic("ZOR_Logo_White_p.png"));
    p.drawImage(QRect(695, 93, 164, 43), pic("MoLCD.png"));
    p.setPen(Qt::white);
    p.setFont(Art::Font(12, true));
    // Each point is the left end of the text's baseline, not a top corner: "AMP" at y 344 belongs
    // to the box whose top is 329.
    const std::pair<const char*, QPoint> titles[] = {{"LOW PASS FILTER", {21, 181}}, {"AMP", {21, 344}},
        {"ENVELOPE 3", {21, 507}}, {"MODULATORS", {595, 181}}, {"CONTROLS", {806, 181}}, {"LFO", {595, 507}},
        {"OSCILLATORS", {21, 18}}, {" PUSH IT!", {1016, 181}}, {" UNISON", {1016, 334}}};
    for (auto& [t, at] : titles)
        p.drawText(at, QString::fromLatin1(t));
    const QImage knobs = KnobStrip(1);
    const QImage env = pic("EnvBkNew.png"), ledOff = pic("LED_Rect0.png"), ledOn = pic("LED_Rect1.png");
    const QImage boxL = pic("LabelBoxL.png"), boxR = pic("LabelBoxR.png"), iled = pic("IledR1.png");
    // The three envelope sections repeat every 163 pixels, in step with the boxes at 166, 329 and
    // 492.
    for (int y : {171, 334, 497})
        p.drawImage(348 + 9, y + 11, env);
    p.setFont(Art::Font(11));
    // Sample knob position. It moves on by 17 modulo 60 before each knob is drawn, giving 24, 41,
    // 58, 15 and so on. As 17 and 60 share no factor, all 60 frames come up before one repeats.
    int frame = 7;
    const RerezA4Model a4;
    for (int i = 0; i <= 110; ++i) {
        const ParameterTable::ParamRow& r = a4.PanelRows()[i];
        if (r.Kind != ParameterTable::RowKind::Full || r.Top < 0)
            continue;
        // The picture and caption offsets below count from 16 pixels above the row's Top. Rows
        // with a negative Top were skipped just before.
        const int x = r.Left, y = r.Top - 16;
        const QString cap = QString::fromStdString(r.Caption);
        const int w = p.fontMetrics().horizontalAdvance(cap);
        // A knob: its frame is cut from the strip, where frames start every 49 pixels and are 48
        // wide. Frame 24 therefore starts at x 1176.
        if (r.CntType == 3) {
            frame = (frame + 17) % 60;
            p.drawImage(QPointF(x + (r.Width - 35) / 2.0, y), knobs, QRectF(49 * frame, 0, 48, 48));
            p.drawText(QPointF(x + (r.Width - w) / 2, y + 58), cap);
        } else if (r.CntType == 0) {
            // The label box is made of two pieces: the left picture cut to the row's width, at
            // most 200 pixels, then the right end drawn over its last 14. A row 120 wide gets 120
            // pixels of the left piece and the end piece at x + 106.
            p.drawImage(QRectF(x, y, std::min(200, r.Width), 18), boxL, QRectF(0, 0, std::min(200, r.Width), 18));
            p.drawImage(QPointF(x + r.Width - 14, y), boxR);
            p.drawText(QPointF(x + (r.Width - w) / 2, y + 30), cap);
        } else if (r.CntType == 1) {
            // There is no real value to show, so odd rows are drawn lit and even rows unlit, which
            // puts both pictures in the preview.
            p.drawImage(QRectF(x, y + 3, 19, 12), (i % 2) ? ledOn : ledOff);
            p.drawText(QPointF(x + 30, y + 12), cap);
        } else if (r.CntType == 101) {
            p.drawImage(QPointF(x + (r.Width - 20) / 2.0, y + 3), iled);
            p.drawText(QPointF(x + (r.Width - w) / 2, y + 28), cap);
        }
    }
    return out;
}

// The sequencer panel put together roughly as it is painted: background,
// patches, titles, knobs and the 64 step pictures at sample values.
QImage SequencerPreview(const std::vector<PictureRecipe>& pictures)
{
    auto pic = [&](const char* name) {
        for (const PictureRecipe& s : pictures)
            if (s.fileName == QLatin1String(name))
                return Art::Render(s.size, 1, s.draw, s.opaque);
        return QImage();
    };
    QImage out(1150, 670, QImage::Format_RGB32);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, SequencerBackground(1));
    const QColor panel(0x24, 0x24, 0x24);
    const int patches[][4] = {{9, 3, 128, 153}, {9, 167, 128, 154}, {9, 332, 128, 154}, {9, 497, 128, 154},
                              {596, 3, 211, 153}, {596, 167, 21, 154}, {596, 332, 21, 154}, {596, 497, 21, 154}};
    for (auto& b : patches)
        p.fillRect(b[0], b[1], b[2], b[3], panel);
    p.setPen(Qt::white);
    p.setFont(Art::Font(12, true));
    for (int t = 0; t < 4; ++t)
        p.drawText(21, 18 + 165 * t, QStringLiteral("SEQUENCER  %1").arg(t + 1));
    // Rendered once here, because pic() draws from the recipe on each call and the loops below use
    // these for 64 steps.
    const QImage back = pic("SeqSuvBack.png"), bar = pic("SeqSuvBackCol.png"), led = pic("SeqLedNew.png"),
                 button = pic("littlbut.png");
    const QImage knobs = KnobStrip(1);
    for (int t = 0; t < 4; ++t)
        p.drawImage(QPointF(45, 40 + 165 * t), knobs, QRectF(49 * (10 + 12 * t), 0, 48, 48));
    p.setFont(Art::Font(9));
    for (int t = 0; t < 4; ++t) {
        for (int s = 0; s < 16; ++s) {
            // A made-up value from 0 to 125 that varies by track and step, with 60 added on each
            // fourth step before the modulo. For t = 1, s = 4: 37 + 92 + 60 = 189, and 189 % 126 =
            // 63.
            const int v = (t * 37 + s * 23 + (s % 4 == 0 ? 60 : 0)) % 126;
            QImage step(27, 153, QImage::Format_ARGB32_Premultiplied);
            step.fill(Qt::transparent);
            QPainter q(&step);
            // Top row of the bar: higher values start higher up. The value 63 gives 76, and the
            // full range 0 to 125 gives 139 down to 14.
            const int y0 = 139 - v;
            // Four rows taller than the step picture, so its lowest rows are cut off when it is
            // drawn there.
            QImage art(27, 157, QImage::Format_ARGB32_Premultiplied);
            art.fill(Qt::transparent);
            QPainter a(&art);
            a.drawImage(0, 0, back);
            // Source and target start at the same row, so a lower value uncovers less of the bar
            // picture without shifting or stretching it. With y0 = 76 the rows 76 to 156 are
            // copied.
            a.drawImage(QPointF(0, y0), bar, QRectF(0, y0, 27, 157 - y0));
            // Painting on art has to be finished before art is itself used as a source; the same
            // goes for q and step further down.
            a.end();
            q.drawImage(0, 0, art);
            q.drawImage(0, 0, button);
            q.setPen(QColor(0x00, 0x9f, 0x9f));
            q.setFont(Art::Font(10));
            q.drawText(4, 10, QStringLiteral("RST"));
            // Drawn after the bar and the button so that it lies on top at the bar's upper edge;
            // the number then goes over it.
            q.drawImage(0, y0, led);
            q.setPen(Qt::white);
            q.setFont(Art::Font(9));
            const QString text = QString::number(v);
            q.drawText((27 - q.fontMetrics().horizontalAdvance(text)) / 2, y0 + 11, text);
            q.end();
            // Steps are 27 wide and placed every 28 pixels, which leaves a one-pixel gap. The last
            // one starts at 562 and ends before the patch at 596.
            p.drawImage(142 + 28 * s, 5 + 165 * t, step);
        }
    }
    return out;
}

// All pictures on one sheet, at 1x and 2x, for looking at them.
QImage ContactSheet(const std::vector<PictureRecipe>& pictures)
{
    const int width = 1500;
    std::vector<std::pair<QString, QImage>> items;
    for (const PictureRecipe& s : pictures) {
        items.push_back({s.fileName, Art::Render(s.size, 1, s.draw, s.opaque)});
        items.push_back({s.fileName + " @2x", Art::Render(s.size, 2, s.draw, s.opaque)});
    }
    QImage knob = KnobStrip(1);
    items.push_back({"knob strip (frames 0-20)", knob.copy(0, 0, 49 * 21, 48)});
    items.push_back({"knob strip @2x (frames 40-60)", KnobStrip(2).copy(2 * 49 * 40, 0, 2 * 49 * 21, 96)});
    items.push_back({"editor background", EditorBackground(1)});
    items.push_back({"sequencer background", SequencerBackground(1)});
    items.push_back({"splash", SplashPicture(1)});
    items.push_back({"editor panel preview", PanelPreview(pictures)});
    items.push_back({"sequencer panel preview", SequencerPreview(pictures)});

    // flow layout
    int x = 10, y = 10, rowH = 0;
    // Positions are worked out in a first pass, since the sheet's height is known only once all
    // items are placed. Entry i here belongs to items[i], so the two lists must keep the same
    // order.
    std::vector<QPoint> at;
    for (auto& [name, img] : items) {
        // The minimum of 90 leaves room for a label under which the picture is narrow; the extra
        // 16 rows hold the label line.
        const int w = std::max(img.width(), 90), h = img.height() + 16;
        // Starts a new row when the item would pass x 1490. After an item 600 wide the next x is
        // 624, so one 900 wide would reach 1524 and moves down, below the tallest item of the
        // finished row.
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
    p.setFont(Art::Font(10));
    for (size_t i = 0; i < items.size(); ++i) {
        const QImage& img = items[i].second;
        const QPoint o = at[i];
        // checkerboard shows transparency
        for (int cy = 0; cy < img.height(); cy += 6)
            for (int cx = 0; cx < img.width(); cx += 6)
                p.fillRect(o.x() + cx, o.y() + 14 + cy, std::min(6, img.width() - cx), std::min(6, img.height() - cy),
                           ((cx + cy) / 6) % 2 ? QColor(0x9a, 0x9a, 0x9a) : QColor(0xc8, 0xc8, 0xc8));
        // Drawn over the checkerboard, which therefore shows only through transparent pixels. The
        // offset of 14 keeps the picture clear of its label, whose baseline is at 10.
        p.drawImage(o.x(), o.y() + 14, img);
        p.setPen(QColor(0xee, 0xee, 0xee));
        p.drawText(o.x(), o.y() + 10, items[i].first + QStringLiteral(" %1x%2").arg(img.width()).arg(img.height()));
    }
    return sheet;
}

}

namespace {
// The user guide as one HTML page, made from its Markdown text.
QByteArray GuidePage(const QString& markdownFile)
{
    QFile in(markdownFile);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "zor_bundlegen: cannot read %s\n", qPrintable(markdownFile));
        // An empty result means the file could not be opened. An empty guide still yields HTML
        // markup, so main() can tell the two apart with isEmpty().
        return {};
    }
    QTextDocument doc;
    doc.setMarkdown(QString::fromUtf8(in.readAll()));
    doc.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Virir Editor User Guide"));
    return doc.toHtml().toUtf8();
}
}

int main(int argc, char** argv)
{
    // Must come before QGuiApplication, which picks its platform plugin when constructed.
    // Offscreen lets the tool draw without a display; a value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Taken from the application rather than argv, because Qt removes the options it handles
    // itself, and the positions below count on that.
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zor_bundlegen <output folder> [--guide <guide.md>] [--sheet <file.png>]\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "zor_bundlegen: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    // Collects the results of the writes. With &= the right side is still evaluated after a
    // failure, so one unwritable file does not stop the rest, but the exit code becomes 1.
    bool ok = true;
    const std::vector<PictureRecipe> pictures = bundlePictures();
    for (const PictureRecipe& s : pictures) {
        const bool bmp = s.fileName.endsWith(QStringLiteral(".bmp"));
        ok &= WriteFile(out.filePath(s.fileName), Encode(Art::Render(s.size, 1, s.draw, s.opaque), bmp ? "BMP" : "PNG"));
        // Rendered again from the recipe at scale 2 rather than enlarged from the first picture.
        ok &= WriteFile(out.filePath(HiResName(s.fileName)), Encode(Art::Render(s.size, 2, s.draw, s.opaque), "PNG"));
    }

    QString error;
    // The numbers depend on each other: the last entry's pair adds up to the first argument,
    // 445236 + 162091 = 607327. The same holds for the second pack, 2420550 + 2416454 = 4837004.
    // An empty result means failure, with the reason in error.
    const QByteArray knap = Packs::Build(607327,
                                         {{4096, 423414, KnobStrip(1)}, {445236, 162091, SplashPicture(1)}},
                                         0x6B4Au, &error);
    if (knap.isEmpty()) {
        std::fprintf(stderr, "zor_bundlegen: knapxslpak.dat: %s\n", qPrintable(error));
        return 1;
    }
    const QByteArray ebk = Packs::Build(4837004,
                                        {{4096, 2416454, EditorBackground(1)}, {2420550, 2416454, SequencerBackground(1)}},
                                        0xEB46u, &error);
    if (ebk.isEmpty()) {
        std::fprintf(stderr, "zor_bundlegen: ebkxgpak.dat: %s\n", qPrintable(error));
        return 1;
    }
    // Both packs are built before either is written, so a failed build leaves both files
    // untouched. They hold the scale 1 pictures only, hence the separate double-size files that
    // follow.
    ok &= WriteFile(out.filePath(QStringLiteral("knapxslpak.dat")), knap);
    ok &= WriteFile(out.filePath(QStringLiteral("ebkxgpak.dat")), ebk);
    // The skin pictures at double resolution, for high-density screens.
    ok &= WriteFile(out.filePath(QStringLiteral("KnobStrip@2x.png")), Encode(KnobStrip(2), "PNG"));
    ok &= WriteFile(out.filePath(QStringLiteral("m_x4_spl@2x.png")), Encode(SplashPicture(2), "PNG"));
    ok &= WriteFile(out.filePath(QStringLiteral("MobackSndX4@2x.png")), Encode(EditorBackground(2), "PNG"));
    ok &= WriteFile(out.filePath(QStringLiteral("MobackSeqX4@2x.png")), Encode(SequencerBackground(2), "PNG"));

    ok &= WriteFile(out.filePath(QStringLiteral("InitialProgramKB.m_p")), Programs::InitialProgramFile());
    ok &= WriteFile(out.filePath(QStringLiteral("X4_AllBanks.zid")), Programs::FactoryBanksFile());
    ok &= WriteFile(out.filePath(QStringLiteral("InitialProgramDK.m_p")), Programs::InitialProgramFile(DesktopModel()));
    ok &= WriteFile(out.filePath(QStringLiteral("virirbanksKB.zid")), Programs::ThreeBankFile(KeyboardModel()));
    ok &= WriteFile(out.filePath(QStringLiteral("dudidedaziVU.dat")), Programs::ThreeBankFile(DesktopModel()));

    // The desktop icon, at the sizes a desktop looks for.
    for (int pixels : {48, 128, 256})
        ok &= WriteFile(out.filePath(QStringLiteral("AppIcon%1.png").arg(pixels)), Encode(AppIcon(pixels), "PNG"));

    // indexOf() gives -1 when the option is absent. An option standing last, with no file name
    // after it, is ignored without an error.
    const qsizetype guideAt = args.indexOf(QStringLiteral("--guide"));
    if (guideAt > 0 && guideAt + 1 < args.size()) {
        const QByteArray page = GuidePage(args.at(guideAt + 1));
        // If the guide could not be read, && skips the write, so no empty page is produced, and ok
        // turns false.
        ok &= !page.isEmpty() && WriteFile(out.filePath(QStringLiteral("UserGuide.html")), page);
    }

    const qsizetype sheetAt = args.indexOf(QStringLiteral("--sheet"));
    // Unlike the other outputs, this path is used as given, relative to the current folder and not
    // to the output folder.
    if (sheetAt > 0 && sheetAt + 1 < args.size())
        ok &= WriteFile(args.at(sheetAt + 1), Encode(ContactSheet(pictures), "PNG"));
    return ok ? 0 : 1;
}
