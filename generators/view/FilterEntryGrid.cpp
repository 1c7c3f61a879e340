/*
 * Paints the filter list's cells and decides who handles a press or the wheel. The owner is asked
 * first; if it declines, a left press in column 1 flips the row's check and emits CellAction, and
 * the list then does its own handling. The checks live in a vector beside the list, matched to
 * rows by number alone.
 */
#include "generators/view/FilterEntryGrid.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

FilterEntryGrid::FilterEntryGrid(Owner& owner, QWidget* parent) : Listbox(parent), owner_(owner)
{
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Fits the vector to the current row count on each access, so new rows start unchecked. Callers
// test the row against ListCount before they index the result.
std::vector<bool>& FilterEntryGrid::Checks() const
{
    checks_.resize(size_t(ListCount()), false);
    return checks_;
}

bool FilterEntryGrid::CellCheck(int row) const
{
    return row >= 0 && row < ListCount() && Checks()[size_t(row)];
}

void FilterEntryGrid::SetCellCheck(int row, bool on)
{
    if (row < 0 || row >= ListCount())
        return;
    Checks()[size_t(row)] = on;
    viewport()->update();
}

int FilterEntryGrid::ScrollPosition() const { return verticalScrollBar()->value(); }
int FilterEntryGrid::RowAt(int y) const
{
    // Only the row is wanted, so a fixed x near the left edge will do.
    const QModelIndex i = indexAt(QPoint(1, y));
    return i.isValid() ? i.row() : -1;
}

int FilterEntryGrid::ColumnAt(int x) const { return header()->logicalIndexAt(x); }

bool FilterEntryGrid::EventCellBackgroundPaint(QPainter& g, QSize cell, int, int)
{
    g.fillRect(QRect(QPoint(0, 0), cell), QColor(0x21, 0x33, 0x3D));
    return false;
}

bool FilterEntryGrid::EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int, int)
{
    g.setPen(row == ListIndex() ? QColor(0, 0, 0) : QColor(0xFF, 0xFF, 0xFF));
    if (column == 1) {
        // The E check box, drawn in the pen the owner chose.
        const int s = 10;
        // An 18 x 18 cell puts the box at 4, 4, and its tick runs from 6, 8 through 8, 11 to 11,
        // 6.
        const QRect box((cell.width() - s) / 2, (cell.height() - s) / 2, s, s);
        g.setBrush(Qt::NoBrush);
        g.drawRect(box);
        if (CellCheck(row)) {
            g.drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
            g.drawLine(box.center().x(), box.bottom() - 2, box.right() - 2, box.top() + 2);
        }
        return true;
    }
    return false;
}

void FilterEntryGrid::mousePressEvent(QMouseEvent* e)
{
    const int x = int(e->position().x()), y = int(e->position().y());
    const int row = RowAt(y);
    const int column = ColumnAt(x);
    if (e->button() == Qt::LeftButton) {
        if (owner_.EntryCellClick(row, column))
            return;
        if (row >= 0 && column == 1) {
            // Toggled before the signal, so a handler that calls CellCheck reads the new state.
            Checks()[size_t(row)] = !Checks()[size_t(row)];
            viewport()->update();
            emit CellAction(row, column);
        }
    }
    Listbox::mousePressEvent(e);
}

void FilterEntryGrid::wheelEvent(QWheelEvent* e)
{
    if (owner_.EntryWheel())
        return;
    Listbox::wheelEvent(e);
}
