/*
 * Chooses the background of each list row: a solid fill for empty and selected rows, the picture
 * strip for others.
 */
#include "controls/view/BankNameList.h"

#include "controls/ListBoxLook.h"
#include "controls/view/ZeltDraw.h"

#include <QtGui/QPainter>

bool BankNameList::PaintBackground(QPainter& g, QSize cell, int row, int rowCount, int listIndex)
{
    const QRect all(QPoint(0, 0), cell);
    // Tested before the selection, so a row without a picture is filled as empty even when its
    // index is selected.
    if (!ListBoxLook::HasPicture(row, rowCount)) {
        g.fillRect(all, ZeltDraw::Rgb(ListBoxLook::EmptyColour));
        return true;
    }
    if (row == listIndex) {
        g.fillRect(all, ZeltDraw::Rgb(SelectedRow));
        return true;
    }
    PaintStrip(g, cell);
    return false;
}

bool BankNameList::EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int)
{
    return PaintBackground(g, cell, row, ListCount(), ListIndex());
}
