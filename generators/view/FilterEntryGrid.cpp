#include "generators/view/FilterEntryGrid.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

FilterEntryGrid::FilterEntryGrid(QWidget* parent) : Listbox(parent)
{
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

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
    const QModelIndex i = indexAt(QPoint(1, y));
    return i.isValid() ? i.row() : -1;
}

int FilterEntryGrid::ColumnAt(int x) const { return header()->logicalIndexAt(x); }

bool FilterEntryGrid::EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column)
{
    return CellBackgroundPaint ? CellBackgroundPaint(g, cell, row, column) : false;
}

bool FilterEntryGrid::EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y)
{
    const bool done = CellTextPaint ? CellTextPaint(g, cell, row, column, x, y) : false;
    if (column == 1) {
        // The E check box, drawn in the pen the owner chose.
        const int s = 10;
        const QRect box((cell.width() - s) / 2, (cell.height() - s) / 2, s, s);
        g.setBrush(Qt::NoBrush);
        g.drawRect(box);
        if (CellCheck(row)) {
            g.drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
            g.drawLine(box.center().x(), box.bottom() - 2, box.right() - 2, box.top() + 2);
        }
        return true;
    }
    return done;
}

void FilterEntryGrid::mousePressEvent(QMouseEvent* e)
{
    const int x = int(e->position().x()), y = int(e->position().y());
    const int row = RowAt(y);
    const int column = ColumnAt(x);
    if (e->button() == Qt::LeftButton) {
        if (CellClick && CellClick(row, column, x, y))
            return;
        if (row >= 0 && column == 1) {
            Checks()[size_t(row)] = !Checks()[size_t(row)];
            viewport()->update();
            if (CellAction)
                CellAction(row, column);
        }
    }
    Listbox::mousePressEvent(e);
}

void FilterEntryGrid::wheelEvent(QWheelEvent* e)
{
    const int dy = e->angleDelta().y() < 0 ? -1 : (e->angleDelta().y() > 0 ? 1 : 0);
    if (MouseWheel && MouseWheel(int(e->position().x()), int(e->position().y()), 0, dy))
        return;
    Listbox::wheelEvent(e);
}
