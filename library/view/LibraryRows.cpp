/*
 * Paints one library row into a cell straight from the stored record and keeps nothing between
 * calls. Draw lays down the background first, then the number and name, and adds the category,
 * arpeggiator mark and tempo where the view has room for them. Text positions are baselines fixed
 * for the row heights that ViewFor maps to views, so changing a height means moving them too.
 */
#include "library/view/LibraryRows.h"
#include "model/ProgramNameText.h"
#include "model/view/EditorFonts.h"
#include "model/ModelProfile.h"
#include "model/view/BundlePictures.h"
#include "model/ParameterPathsState.h"
#include "library/ProgramLibrary.h"
#include <QtGui/QPainter>

namespace LibraryRows {

View ViewFor(int rowHeight) { return rowHeight == 48 ? View::Expanded : rowHeight == 20 ? View::Names : View::NamesCategory; }

namespace {
void Text(QPainter& g, int size, uint32_t rgb, int x, int y, const QString& s)
{
    QFont f = EditorFonts::Named("System");
    f.setBold(false);
    f.setPixelSize(size);
    g.setFont(f);
    g.setPen(QColor::fromRgb(rgb));
    g.drawText(x, y, s);
}
void Text(QPainter& g, int size, uint32_t rgb, int x, int y, const std::string& s)
{
    Text(g, size, rgb, x, y, QString::fromLatin1(s.data(), int(s.size())));
}
// Gives -1 when the record is too short for the offset; a negative offset turns into a huge size_t
// and ends the same way.
int RecordByte(const ProgramLibrary& lib, int category, int index, int offset)
{
    const Bytes item = lib.GetItem(index, category);
    return size_t(offset) < item.size() ? item[size_t(offset)] : -1;
}
}

void Draw(const ModelProfile& profile, View view, ProgramLibrary& lib, QPainter& g, bool selected, int category, int index,
          QSize cell)
{
    const int w = cell.width(), h = cell.height();
    const bool oneLine = view == View::Names;
    if (selected) {
        g.fillRect(0, 0, w, h, QColor::fromRgb(oneLine ? 0x000000 : 0x0078D7));
    } else {
        // The source area is 240 wide and h high, so a wider cell stretches the picture sideways
        // but not in height.
        const BundlePicture back = oneLine ? BundlePictures::MoLcdSm() : BundlePictures::MoLcd2();
        if (back)
            BundlePictures::Draw(g, QRectF(0, 0, w, h), back, QRectF(0, 0, 240, h));
        else
            g.fillRect(0, 0, w, h, Qt::black);
    }
    const int base = oneLine ? 13 : 15;
    Text(g, 12, selected ? 0xF0C646 : 0xECB613, 6, base, std::to_string(index + 1));
    Text(g, 12, selected ? 0xFFFFFE : 0xF4F4F4, 66, base, ProgramNameText::Shown(lib.GetName(category, index)));
    if (!oneLine) {
        const std::string cat = lib.CategoryLabel(lib.GetCat(category, index));
        Text(g, 11, 0x8BB5E2, view == View::Expanded ? 16 : 100, view == View::Expanded ? 42 : 28, cat);
    }
    if (view == View::Expanded) {
        // A missing byte (-1) and a zero mode both leave "ARP" out, while a tempo of 0 is still
        // drawn as "BPM 0".
        const int arp = RecordByte(lib, category, index, profile.ArpModeByte);
        const int bpm = RecordByte(lib, category, index, profile.TempoByte);
        if (arp > 0)
            Text(g, 10, 0xE18324, w - 100, 42, QStringLiteral("ARP"));
        if (bpm >= 0)
            Text(g, 10, selected ? 0xC4ECFF : 0x51C7FF, w - 54, 42, "BPM " + std::to_string(bpm));
    }
    g.setPen(QColor::fromRgb(0x8F8F8F));
    g.drawLine(0, h - 1, w, h - 1);
}
}
