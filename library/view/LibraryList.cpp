/*
 * Shows one library category as a tree view without any tree: a small model knows how many rows
 * there are and how high they are, and painting asks the library for the record behind a row. Row
 * numbers mean something only together with the library's current category, so FunDisplayCat sets
 * both in one go. The selection lives in Qt's selection model, and the row functions translate to
 * and from it. Presses and drag moves turn a point into a row and hand it, with the current
 * category, to the library or the drag controller.
 */
#include "library/view/LibraryList.h"
#include "library/ProgramLibrary.h"
#include "library/ProgramDrag.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/view/BundlePictures.h"
#include "controls/view/ProgramRows.h"
#include <QtCore/QAbstractListModel>
#include <QtCore/QMimeData>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <algorithm>

namespace {
// The rows of the shown category: only their number and height; every row draws itself
// from its record when it is painted.
class Rows final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int Count = 0;
    int Height = 48;
    // A row has no children, which keeps the tree view a flat list.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count; }
    // Only the height matters here; the width of 10 is nominal because the single column stretches
    // over the header.
    QVariant data(const QModelIndex&, int role) const override
    {
        return role == Qt::SizeHintRole ? QVariant(QSize(10, Height)) : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // There is no drop flag: drops are taken by the list's own drag handlers, not by the
        // model.
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled : Qt::NoItemFlags;
    }
    void Show(int rows)
    {
        // The reset makes Qt forget the selection and the current index without sending
        // selectionChanged, so FunDisplayCat has to report the loss itself.
        beginResetModel();
        Count = rows;
        endResetModel();
    }
};

// The cast holds because the constructor puts a Rows into rows_, which the header knows only by
// its base class.
Rows& RowsOf(QAbstractListModel* m) { return *static_cast<Rows*>(m); }
}

LibraryList::LibraryList(EditSession& session, ProgramLibrary& library, ProgramDrag& drag, const ListHolder& holder,
                         QWidget* parent)
    : QTreeView(parent), session_(session), library_(library), drag_(drag), holder_(holder), rows_(new Rows(this))
{
    // setModel creates the selection model, so the connection to selectionChanged further down has
    // to come after it.
    setModel(rows_);
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    setRootIsDecorated(false);
    setIndentation(0);
    // Qt measures one row and uses its height for the others, so a long category needs no row by
    // row measuring.
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetDefaultRowHeight(session_.Run().BankRowsHeight);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &LibraryList::Change);
    connect(this, &QAbstractItemView::doubleClicked, this, &LibraryList::DoubleClick);
}

LibraryList::~LibraryList() = default;

void LibraryList::FunDisplayCat(int64_t category)
{
    library_.SetCurrentCategory(category);
    // Asked before Show, because afterwards the selection is already gone.
    const bool hadSelection = selectionModel()->hasSelection();
    RowsOf(rows_).Show(int(library_.GetCatSize(category)));
    if (hadSelection)
        emit Change();
}

int LibraryList::ListCount() const { return RowsOf(rows_).Count; }

int LibraryList::ListIndex() const
{
    // Selection ranges come in no fixed order, so all are looked at: ranges 5..7 and 2..3 give 2.
    int lowest = -1;
    for (const QItemSelectionRange& r : selectionModel()->selection())
        if (lowest < 0 || r.top() < lowest)
            lowest = r.top();
    return lowest;
}

void LibraryList::SetListIndex(int row)
{
    if (row < 0 || row >= ListCount()) {
        clearSelection();
        return;
    }
    const QModelIndex i = rows_->index(row, 0);
    // The current index moves along with the selection, since startDrag looks at the current index
    // first.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i);
}

bool LibraryList::Selected(int row) const
{
    return row >= 0 && row < ListCount() && selectionModel()->isRowSelected(row, QModelIndex());
}

void LibraryList::SetSelected(int row, bool selected)
{
    if (row >= 0 && row < ListCount())
        selectionModel()->select(rows_->index(row, 0),
                                 (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
}

std::vector<int64_t> LibraryList::SelectedRows() const
{
    std::vector<int64_t> rows;
    for (const QItemSelectionRange& r : selectionModel()->selection())
        for (int row = r.top(); row <= r.bottom(); ++row)
            rows.push_back(row);
    // Ranges come in the order they were selected: 5..6 and then 1..2 arrive as 5, 6, 1, 2 and
    // leave as 1, 2, 5, 6.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int LibraryList::RowAt(const QPoint& pos) const
{
    const QModelIndex i = indexAt(pos);
    return i.isValid() ? i.row() : -1;
}

void LibraryList::SetDefaultRowHeight(int height)
{
    // At least 1, because paintEvent steps down by this height and would never reach the bottom
    // with 0.
    rowHeight_ = std::max(height, 1);
    if (RowsOf(rows_).Height == rowHeight_)
        return;
    // The model's height spaces the rows and rowHeight_ draws them, so the two must stay equal.
    RowsOf(rows_).Height = rowHeight_;
    scheduleDelayedItemsLayout();
    viewport()->update();
}

QImage LibraryList::Grab()
{
    // Carries out a layout that is still pending, so the picture has the current rows and heights.
    doItemsLayout();
    return grab().toImage();
}

QPointF LibraryList::SendSpot(QSize cell) const
{
    // mousePressEvent tests the same place, so change both together. Outside the expanded view, a
    // list 326 wide with a cell 48 high puts the picture at x 246, y 16.5.
    if (RowView() == LibraryRows::View::Expanded)
        return {240, 8};
    return {double(width() - 80), (cell.height() - 15) / 2.0};
}

// ---- Painting ----

void LibraryList::PaintRow(QPainter& g, const QRect& rect, int row) const
{
    g.save();
    // From here on the row's own top left corner is 0,0, which is what SendSpot counts from.
    g.translate(rect.topLeft());
    g.setClipRect(QRect(QPoint(0, 0), rect.size()));
    if (row >= ListCount()) {
        g.fillRect(QRect(QPoint(0, 0), rect.size()), Qt::black);
    } else {
        LibraryRows::Draw(session_.Profile(), RowView(), library_, g, Selected(row), int(library_.CurrentCategory()), row, rect.size());
        if (!AutoAudition())
            if (const BundlePicture pic = BundlePictures::SendPhUp(); pic && !pic->isNull())
                g.drawImage(SendSpot(rect.size()), *pic);
    }
    g.restore();
}

void LibraryList::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Takes the full viewport width and rowHeight_ instead of the option's size, and leaves Qt's
    // own row drawing out.
    PaintRow(*painter, QRect(0, option.rect.top(), viewport()->width(), rowHeight_), index.row());
}

void LibraryList::paintEvent(QPaintEvent* e)
{
    QTreeView::paintEvent(e);
    // The space below the last row is drawn as empty rows.
    int top = 0;
    if (ListCount() > 0) {
        // Three rows of 48 in an unscrolled viewport 200 high end at 143, so empty rows follow at
        // 144 and 192. If the last row ends below the viewport, the loop draws nothing.
        const QRect last = visualRect(rows_->index(ListCount() - 1, 0));
        top = last.isValid() ? last.bottom() + 1 : 0;
    }
    // Opened only after the base class has finished, as a widget takes one painter at a time.
    QPainter g(viewport());
    for (int row = ListCount(); top < viewport()->height(); ++row, top += rowHeight_)
        PaintRow(g, QRect(0, top, viewport()->width(), rowHeight_), row);
}

// ---- Mouse ----

void LibraryList::mousePressEvent(QMouseEvent* e)
{
    if (!isEnabled())
        return;
    const QPoint pos = e->position().toPoint();
    // The menu acts on the rows already selected: a contextual click leaves them alone.
    if (e->button() == Qt::RightButton || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier))) {
        e->accept();
        emit ContextClick(pos);
        return;
    }
    const int row = RowAt(pos);
    if (e->button() == Qt::LeftButton && row >= 0) {
        const QRect cell = visualRect(rows_->index(row, 0));
        const double x = pos.x() - cell.left(), y = pos.y() - cell.top();
        const int w = width(), h = DefaultRowHeight();
        const double top = (h - 15) / 2.0;
        const bool inSpot = RowView() == LibraryRows::View::Expanded ? x > 240 && x < 283 && y > 7 && y < 23
                                                                   : x > w - 80 && x < w - 37 && y > top && y < top + 15;
        if (inSpot) {
            // With rows 2..4 selected, a click on row 2 keeps all three selected, while a click on
            // row 3 leaves only row 3.
            if (ListIndex() != row)
                SetListIndex(row); // with auto audition the change handler sends it
            if (!AutoAudition() && ListIndex() >= 0)
                library_.SendItem(session_, ListIndex(), library_.CurrentCategory());
            e->accept();
            return;
        }
    }
    QTreeView::mousePressEvent(e);
}

void LibraryList::contextMenuEvent(QContextMenuEvent* e)
{
    // The mouse's menu came with its press; the keyboard's comes here.
    if (e->reason() != QContextMenuEvent::Mouse)
        emit ContextClick(e->pos());
    e->accept();
}

// ---- Drag and drop ----

void LibraryList::startDrag(Qt::DropActions actions)
{
    // The current row leads the drag, and the lowest selected row stands in when there is none.
    // The selected rows go along in either case.
    const int row = currentIndex().isValid() ? currentIndex().row() : ListIndex();
    std::string text;
    if (row < 0 || !drag_.DragRowLiblist(library_, SelectedRows(), text, library_.CurrentCategory(), row))
        return;
    ProgramRows::StartDrag(this, text, drag_.PictureLines(), actions);
}

void LibraryList::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
    else
        e->ignore();
}

void LibraryList::dragMoveEvent(QDragMoveEvent* e)
{
    if (!e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    // Reported at every move, with -1 over the empty ground. dropEvent passes no row, so this is
    // where the drag controller learns the position.
    drag_.SourceB(library_.CurrentCategory(), RowAt(e->position().toPoint()));
}

void LibraryList::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    drag_.DropToLibList(library_, e->mimeData()->text().toStdString(), library_.CurrentCategory(), DragText::Lib);
}
