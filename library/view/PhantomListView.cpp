#include "library/view/PhantomListView.h"
#include "library/PhantomList.h"
#include "controls/view/ProgramRows.h"
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QHeaderView>
#include <QTimer>

PhantomListView::PhantomListView(PhantomList& list_, int columns_, bool multi, QWidget* parent)
    : QTableWidget(parent), list(list_), columns(columns_)
{
    setColumnCount(columns);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setStretchLastSection(true);
    setShowGrid(false);
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    list.Changed = [this] { schedule(); };
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (syncing)
            return;
        std::vector<int> rows;
        for (int r = 0; r < rowCount(); ++r)
            if (item(r, 0) && item(r, 0)->isSelected())
                rows.push_back(r);
        syncing = true;
        list.SetSelectedRows(rows);
        syncing = false;
        schedule();
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column != 1 || !Renamed)
            return;
        lastrow = row;
        editItem(item(row, 1));
    });
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (syncing || it->column() != 1 || it->row() != lastrow)
            return;
        syncing = true;
        list.SetCell(it->row(), 1, it->text().toStdString());
        syncing = false;
        if (Renamed)
            Renamed(it->row());
    });
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (CellClicked)
            CellClicked(row, column);
    });
    Refresh();
}

void PhantomListView::schedule()
{
    if (syncing || pending)
        return;
    pending = true;
    QTimer::singleShot(0, this, [this] { Refresh(); });
}

void PhantomListView::Refresh()
{
    pending = false;
    syncing = true;
    setRowCount(list.RowCount());
    for (int r = 0; r < list.RowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            QString text = QString::fromStdString(list.Cell(r, c));
            if (text.isEmpty() && c == columns - 1 && !SendSymbol.isEmpty())
                text = SendSymbol;
            QTableWidgetItem* it = item(r, c);
            if (!it) {
                it = new QTableWidgetItem(text);
                it->setFlags(c == 1 && Renamed ? it->flags() | Qt::ItemIsEditable : it->flags() & ~Qt::ItemIsEditable);
                setItem(r, c, it);
            } else if (it->text() != text) {
                it->setText(text);
            }
        }
    }
    QItemSelection sel;
    for (int r = 0; r < list.RowCount(); ++r)
        if (list.Selected(r))
            sel.select(model()->index(r, 0), model()->index(r, columns - 1));
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    syncing = false;
}

void PhantomListView::contextMenuEvent(QContextMenuEvent* e)
{
    if (ContextClick && list.ListIndex() >= 0)
        ContextClick(e->globalPos());
}

void PhantomListView::EnableProgramDrag()
{
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
}

void PhantomListView::startDrag(Qt::DropActions actions)
{
    const int row = currentIndex().isValid() ? currentIndex().row() : list.ListIndex();
    if (!DragRow || row < 0)
        return;
    std::vector<int> selected;
    for (int r = 0; r < list.RowCount(); ++r)
        if (list.Selected(r))
            selected.push_back(r);
    const std::optional<std::string> text = DragRow(selected, row);
    if (!text)
        return;
    ProgramRows::StartDrag(this, *text, DragPicture ? DragPicture() : std::vector<std::string>{}, actions);
}

void PhantomListView::dragEnterEvent(QDragEnterEvent* e)
{
    if (Drop && e->mimeData()->hasText())
        e->acceptProposedAction();
    else
        e->ignore();
}

void PhantomListView::dragMoveEvent(QDragMoveEvent* e)
{
    if (!Drop || !e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    if (DragOver)
        DragOver(rowAt(e->position().toPoint().y()));
}

void PhantomListView::dropEvent(QDropEvent* e)
{
    if (!Drop || !e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    Drop(e->mimeData()->text().toStdString());
}
