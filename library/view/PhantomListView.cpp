/*
 * Keeps a tree widget and a PhantomList in step, in one look for programs and another for banks.
 * Changes in the list reach the view through Schedule, which defers to a single Refresh;
 * selections and renames made in the view are written back to the list by the handlers set up in
 * the constructor. Both directions share the syncing_ flag, which stops one side's update from
 * coming back as a change from the other. Menus, drops, renames and drags are passed on through
 * the optional callbacks in events_, tested before each call.
 */
#include "library/view/PhantomListView.h"
#include "library/PhantomList.h"
#include "controls/ListBoxLook.h"
#include "controls/view/BankNameList.h"
#include "controls/view/ZeltDraw.h"
#include "model/view/BundlePictures.h"
#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QPainter>
#include <QTimer>

namespace {
constexpr int RowHeight = 22;
// The program list: row stripes, the selection in the number and name cells, and the
// text of the number, name and category columns.
constexpr uint32_t EvenRow = 0x353535, OddRow = 0x242424;
constexpr uint32_t ProgSelected = 0x0093D9;
// Indexed by column 0 to 2; the send column has no entry, so the text pass checks the range before
// reading.
constexpr uint32_t ProgText[3] = {0xEEC139, 0xFFFFFF, 0x6098D7};
// Rows that can hold a program; the send picture stands in these, also below the last row.
constexpr int SendRows = 128;
}

// ProgramDrag(this) runs before events_ and list_ exist, since the base class is built first. That
// works because it merely stores the pointer in lambdas; they read the members when a drag begins,
// so ProgramDrag itself must not touch them.
PhantomListView::PhantomListView(PhantomList& list, Look look, Events events, QWidget* parent)
    : Listbox(parent, look == Look::Programs ? ProgramDrag(this) : RowDrag{}), events_(std::move(events)), list_(list), look_(look)
{
    const bool programs = look_ == Look::Programs;
    SetColumnCount(programs ? 4 : 2);
    SetColumnWidths(programs ? "30,180,*,55" : "38,*");
    SetDefaultRowHeight(RowHeight);
    SetMultipleSelection(programs);
    SetNameColumn(programs ? 1 : -1);
    // With no edit triggers, the name editor opens through the editItem call in the double-click
    // handler and not from a key or a slow second click.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::black);
    setPalette(pal);
    connect(&list_, &PhantomList::Changed, this, &PhantomListView::Schedule);
    connect(this, &Listbox::Change, this, [this] {
        if (syncing_)
            return;
        std::vector<int> rows;
        for (int r = 0; r < ListCount(); ++r)
            if (Selected(r))
                rows.push_back(r);
        // The flag keeps the list's own Changed signal from scheduling a refresh during the write.
        // Schedule also returns early while it is set, so the call comes after it is cleared; the
        // refresh then shows the selection the list really holds.
        syncing_ = true;
        list_.SetSelectedRows(rows);
        syncing_ = false;
        Schedule();
    });
    // A double-click renames the row's name in place.
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it, int) {
        if (!events_.Renamed || !it)
            return;
        // Set before the editor opens, because the itemChanged handler accepts new text for this
        // row alone.
        lastRow_ = indexOfTopLevelItem(it);
        editItem(it, 1);
    });
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int column) {
        const int row = indexOfTopLevelItem(it);
        // Refresh sets texts and flags too, which also raises itemChanged; syncing_ filters those
        // out, leaving an edit of the name column in the row last double-clicked.
        if (syncing_ || column != 1 || row != lastRow_)
            return;
        syncing_ = true;
        list_.SetCell(row, 1, it->text(1).toStdString());
        syncing_ = false;
        // Called after SetCell, so the callback can already read the new name from the list.
        if (events_.Renamed)
            events_.Renamed(row);
    });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it, int column) {
        if (events_.CellClicked && it)
            events_.CellClicked(indexOfTopLevelItem(it), column);
    });
    // The first fill is done at once and not through Schedule, so the view has its rows when the
    // constructor ends.
    Refresh();
    if (look_ == Look::Programs) {
        AcceptTextDrop();
        connect(this, &Listbox::DropObject, this, [this](const QString& text) {
            if (events_.Drop)
                events_.Drop(text.toStdString());
        });
    }
}

// Merges bursts of changes: of three Changed signals in a row, the first starts the zero timer and
// the other two return at pending_, so one Refresh runs when control is back in the event loop.
// Passing this as context drops the call if the view is destroyed first.
void PhantomListView::Schedule()
{
    if (syncing_ || pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] { Refresh(); });
}

void PhantomListView::Refresh()
{
    // Cleared at the start so that a change arriving after this refresh can schedule the next one.
    pending_ = false;
    syncing_ = true;
    const int rows = list_.RowCount();
    // Rows are rebuilt when their number differs; otherwise the items stay and just the flags and
    // texts that changed are written.
    if (ListCount() != rows) {
        DeleteAllRows();
        for (int r = 0; r < rows; ++r)
            AddRow({});
    }
    const Qt::ItemFlags editable = events_.Renamed ? Qt::ItemIsEditable : Qt::ItemFlags();
    for (int r = 0; r < rows; ++r) {
        QTreeWidgetItem* it = topLevelItem(r);
        const Qt::ItemFlags flags = (it->flags() & ~Qt::ItemIsEditable) | editable;
        if (it->flags() != flags)
            it->setFlags(flags);
        for (int c = 0; c < ColumnCount(); ++c) {
            const QString text = QString::fromStdString(list_.Cell(r, c));
            if (it->text(c) != text)
                it->setText(c, text);
        }
    }
    QItemSelection sel;
    for (int r = 0; r < rows; ++r)
        if (list_.Selected(r))
            sel.select(model()->index(r, 0), model()->index(r, ColumnCount() - 1));
    // Replaces the selection in one step. The current row is moved afterwards with NoUpdate, since
    // an ordinary move would disturb the selection just set.
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    // A drag starts from the current row: the selected one.
    if (const int current = list_.ListIndex(); current >= 0 && currentIndex().row() != current)
        selectionModel()->setCurrentIndex(model()->index(current, 0), QItemSelectionModel::NoUpdate);
    syncing_ = false;
    viewport()->update();
}

// A row or column outside the model gives an invalid index and so an empty rectangle.
QRect PhantomListView::CellRect(int row, int column) const { return visualRect(model()->index(row, column)); }

bool PhantomListView::EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column)
{
    const QRect all(QPoint(0, 0), cell);
    if (look_ == Look::Banks)
        return BankNameList::PaintBackground(g, cell, row, ListCount(), ListIndex());
    // Stripes down to the bottom, also below the last row; only the current row's number and
    // name cells are blue here (the text pass marks every selected row).
    const bool current = row < ListCount() && row == ListIndex() && column <= 1;
    g.fillRect(all, ZeltDraw::Rgb(current ? ProgSelected : row % 2 == 0 ? EvenRow : OddRow));
    // Tests against SendRows and not ListCount(), so a list of 10 programs still shows the picture
    // in rows 10 to 127 if they are painted.
    if (column == 3 && row >= 0 && row < SendRows)
        if (const BundlePicture send = BundlePictures::SendPhUp(); send && !send->isNull())
            BundlePictures::Draw(g, QRectF(QPointF(4, 4), send->size()), send, QRectF(QPointF(0, 0), send->size()));
    return true;
}

bool PhantomListView::EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int, int)
{
    if (look_ == Look::Banks) {
        if (const auto colour = ListBoxLook::CellTextColour(row, ListIndex(), column))
            g.setPen(ZeltDraw::Rgb(*colour));
        return false;
    }
    // The background pass turns just the current row blue, so the number and name cells of each
    // selected row are filled here, before their text is drawn in black.
    if (Selected(row) && column <= 1) {
        g.fillRect(QRect(QPoint(0, 0), cell), ZeltDraw::Rgb(ProgSelected));
        g.setPen(Qt::black);
    } else if (column >= 0 && column < 3) {
        g.setPen(ZeltDraw::Rgb(ProgText[column]));
    }
    // Only the pen, and for selected cells the fill, is set here; returning false leaves drawing
    // the text to the caller.
    return false;
}

void PhantomListView::contextMenuEvent(QContextMenuEvent* e)
{
    // Opens nothing while the list has no current row, as the menu would have no row to act on;
    // the position passed on is in screen coordinates.
    if (events_.ContextClick && list_.ListIndex() >= 0)
        events_.ContextClick(e->globalPos());
}

Listbox::RowDrag PhantomListView::ProgramDrag(PhantomListView* view)
{
    auto dragRow = [view](int row) -> std::optional<std::string> {
        if (!view->events_.DragRow)
            return std::nullopt;
        // The selection is read from the list and not from the tree, which may still be waiting
        // for a scheduled refresh. The dragged row is passed separately, so the callback can tell
        // whether it belongs to the selection.
        std::vector<int> selected;
        for (int r = 0; r < view->list_.RowCount(); ++r)
            if (view->list_.Selected(r))
                selected.push_back(r);
        return view->events_.DragRow(selected, row);
    };
    auto picture = [view] { return view->events_.DragPicture ? view->events_.DragPicture() : std::vector<std::string>{}; };
    return {dragRow, picture};
}

void PhantomListView::dragMoveEvent(QDragMoveEvent* e)
{
    Listbox::dragMoveEvent(e);
    // The base class decides first whether the drag is acceptable, and a refused one is not
    // reported. Over the empty area below the rows the callback gets -1.
    if (e->isAccepted() && events_.DragOver) {
        const QModelIndex at = indexAt(e->position().toPoint());
        events_.DragOver(at.isValid() ? at.row() : -1);
    }
}
