/*
 * Supplies the look of a list through overrides of the list box's opening and cell painting
 * events, with colours and measures taken from ListBoxLook. The constructor makes the palette's
 * base the same colour that cells without an item are filled with, so both match.
 */
#include "controls/view/OffspringList.h"

#include "model/view/BundlePictures.h"
#include "controls/ListBoxLook.h"
#include "controls/view/ZeltDraw.h"

#include <QtGui/QPainter>

OffspringList::OffspringList(QWidget* parent, RowDrag drag) : Listbox(parent, std::move(drag))
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ZeltDraw::Rgb(ListBoxLook::EmptyColour));
    setPalette(pal);
}

void OffspringList::EventOpen()
{
    emit OpenMe();
    SetGridLinesHorizontal(ListBoxLook::GridLines);
    SetGridLinesVertical(ListBoxLook::GridLines);
    SetDefaultRowHeight(ListBoxLook::RowHeight);
    SetTextFont(ListBoxLook::TextFont);
    SetTextSize(ListBoxLook::TextSize);
}

void OffspringList::RefreshMe()
{
    // Going through two columns makes the second call a real change even when the list already has
    // one.
    SetColumnCount(2);
    SetColumnCount(1);
}

void OffspringList::ListCellBack(QPainter& g, QSize cell) { PaintStrip(g, cell); }

void OffspringList::PaintStrip(QPainter& g, QSize cell)
{
    const BundlePicture strip = BundlePictures::MoLcd2();
    if (!strip || strip->isNull())
        return;
    // Source and target are equally high, so the strip stretches sideways only: a 22-pixel cell
    // takes the picture's top 22 rows.
    BundlePictures::Draw(g, QRectF(0, 0, cell.width(), cell.height()), strip,
                         QRectF(0, 0, ListBoxLook::PictureWidth, cell.height()));
}

void OffspringList::ListCellText(QPainter& g, int row, int listIndex, int column)
{
    // Without a colour for the cell, the pen stays as the caller set it.
    if (const auto colour = ListBoxLook::CellTextColour(row, listIndex, column))
        g.setPen(ZeltDraw::Rgb(*colour));
}

bool OffspringList::EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int)
{
    if (ListBoxLook::HasPicture(row, ListCount())) {
        ListCellBack(g, cell);
        return false;
    }
    g.fillRect(QRect(QPoint(0, 0), cell), ZeltDraw::Rgb(ListBoxLook::EmptyColour));
    return true;
}

bool OffspringList::EventCellTextPaint(QPainter& g, QSize, int row, int column, int, int)
{
    ListCellText(g, row, ListIndex(), column);
    return false;
}
