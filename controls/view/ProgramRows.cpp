/*
 * Paints a program as one list row and runs the drag of program names. The three RowDraw functions
 * each pick a layout and hand over to one shared routine, which paints the ground, then number and
 * name, then what the layout adds, and last a line along the bottom. A layout that needs no model
 * or library passes null for it, so the shared routine may touch those pointers only in the
 * branches of layouts that supply them.
 */
#include "controls/view/ProgramRows.h"
#include "model/ProgramNameText.h"
#include "model/EditSession.h"

#include "model/view/BundlePictures.h"
#include "model/GeneratorResults.h"
#include "controls/view/ZeltDraw.h"
#include "model/LibrarySink.h"
#include "model/ModelProfile.h"
#include "model/Program.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

namespace ProgramRows {
namespace {
enum class Layout { Exp, Ncat, Nn };

// y is the baseline, not the top of the letters, and size is in pixels.
void DrawTextAt(QPainter& g, double size, uint32_t colour, double x, double y, const QString& t)
{
    g.setFont(ZeltDraw::SystemFont(g.device(), size, false));
    g.setPen(ZeltDraw::Rgb(colour));
    g.drawText(QPointF(x, y), t);
}

// library names the category; the short row shows none and is given none. Only the expanded
// row shows the tempo and the arpeggiator, as model keeps them.
void DrawProgramRow(const ModelProfile* model, LibrarySink* library, const Program& p, Layout layout, bool selected, int bank, int program, QPainter& g, QSize size,
         int margin)
{
    const int w = size.width(), h = size.height();
    // The caller's painter is left as it was, also when a program accessor raises.
    struct Restore {
        QPainter& Painter;
        explicit Restore(QPainter& p) : Painter(p) { Painter.save(); }
        ~Restore() { Painter.restore(); }
    } restore(g);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    // The ground covers the whole row, so it must come before any text. A selected row gets a flat
    // colour in place of the picture.
    if (selected)
        g.fillRect(QRect(0, 0, w, h), ZeltDraw::Rgb(layout == Layout::Nn ? 0x000000 : 0x0078D7));
    else
        RowGround(g, size);
    const double y1 = layout == Layout::Nn ? 13 : 15;
    DrawTextAt(g, 12, selected ? 0xF0C646 : 0xECB613, 6, y1, ZeltDraw::Text(GeneratorResults::FormatPrg(bank, program)));
    DrawTextAt(g, 12, selected ? 0xFFFFFE : 0xF4F4F4, 66, y1, ProgramNameText::Shown(p.Name()));
    // The marks sit at fixed distances from the right edge, so a missing one leaves its gap and
    // the others stay put. With a width of 240 and a margin of 10, ARP starts at 156, UNI at 178
    // and the tempo at 200.
    if (layout == Layout::Exp) {
        DrawTextAt(g, 11, 0x8BB5E2, 8, 42, ZeltDraw::Text(library->CategoryOf(p)));
        if (p.ArpOn(*model))
            DrawTextAt(g, 10, 0xE18324, w - margin - 74, 42, QStringLiteral("ARP"));
        if (p.IsUnison())
            DrawTextAt(g, 10, selected ? 0xDDBFF9 : 0xCA9AF5, w - margin - 52, 42, QStringLiteral("UNI"));
        DrawTextAt(g, 10, selected ? 0xC4ECFF : 0x51C7FF, w - margin - 30, 42, QString::number(p.BPM(*model)));
    } else if (layout == Layout::Ncat) {
        DrawTextAt(g, 11, 0x8BB5E2, 100, 28, ZeltDraw::Text(library->CategoryOf(p)));
    }
    g.setPen(ZeltDraw::Rgb(0x8F8F8F));
    // The last pixel line inside the row, 47 for a height of 48, so the next row's ground does not
    // paint over it.
    g.drawLine(0, h - 1, w, h - 1);
}
}

void RowGround(QPainter& g, QSize size)
{
    const BundlePicture lcd = BundlePictures::MoLcd2();
    // Only the width is stretched: the source is 240 wide but as high as the row, so a lower row
    // shows just the top of the picture. Without the picture, what was painted before stays.
    if (lcd && !lcd->isNull())
        g.drawImage(QRectF(0, 0, size.width(), size.height()), *lcd, QRectF(0, 0, 240, size.height()));
}

void RowDrawExp(const ModelProfile& model, LibrarySink& library, const Program& p, bool selected, int bank, int program, QPainter& g, QSize size, int margin)
{
    DrawProgramRow(&model, &library, p, Layout::Exp, selected, bank, program, g, size, margin);
}

void RowDrawNcat(LibrarySink& library, const Program& p, bool selected, int bank, int program, QPainter& g, QSize size)
{
    DrawProgramRow(nullptr, &library, p, Layout::Ncat, selected, bank, program, g, size, 0);
}

void RowDrawNn(const Program& p, bool selected, int bank, int program, QPainter& g, QSize size)
{
    DrawProgramRow(nullptr, nullptr, p, Layout::Nn, selected, bank, program, g, size, 0);
}

QImage DragNames(const std::vector<std::string>& lines)
{
    QImage pic(160, 48, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    pic.fill(Qt::black);
    QPainter g(&pic);
    // The first name, and at most one more ("... " and the last).
    for (size_t i = 0; i < lines.size() && i < 2; ++i)
        DrawTextAt(g, 12, 0xECB613, 6, i == 0 ? 15 : 31, QString::fromStdString(lines[i]));
    return pic;
}

void StartDrag(QWidget* source, const std::string& dragText, const std::vector<std::string>& names, Qt::DropActions actions)
{
    // Qt deletes the drag object itself once the drag is over, so it must live on the heap and is
    // not deleted here.
    auto* drag = new QDrag(source);
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(dragText));
    // The drag owns the data from here on.
    drag->setMimeData(data);
    if (!names.empty())
        drag->setPixmap(QPixmap::fromImage(DragNames(names)));
    drag->exec(actions);
}

}
