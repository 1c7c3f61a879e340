/*
 * Turns a tree widget into a flat list of rows and columns that paints its own cells and shares
 * out its own column widths. Qt's paint event reaches drawRow for the visible rows, and paintEvent
 * then continues with imaginary rows down to the bottom edge; both go through PaintCell, which
 * asks the subclass hooks first and draws only what they decline. Width texts, column counts and
 * resizes all end in ApplyWidths. Row height and name column are fields that the item delegate
 * reads through pointers, and Open runs the subclass's open step once, at the latest on first
 * show.
 */
#include "controls/view/Listbox.h"
#include "model/view/EditorFonts.h"
#include "controls/view/ProgramRows.h"
#include "model/view/DrawnText.h"
#include "model/view/ProgramNameValidator.h"

#include <QtCore/QMimeData>
#include <cmath>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyledItemDelegate>
#include <algorithm>

namespace {
// Every row is DefaultRowHeight high; a cell of the name column is edited as a program name.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    // Holds pointers into the list instead of copies, so SetDefaultRowHeight and SetNameColumn
    // take effect without a new delegate. The list must therefore outlive any use of it.
    RowHeightDelegate(const int* height, const int* nameColumn, QObject* parent)
        : QStyledItemDelegate(parent), height_(height), nameColumn_(nameColumn)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {10, *height_}; }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != *nameColumn_)
            return QStyledItemDelegate::createEditor(parent, option, index);
        // The line edit the delegate would make for text, holding a name.
        auto* field = new QLineEdit(parent);
        field->setFrame(false);
        ProgramNameValidator::Hold(field);
        return field;
    }

private:
    const int* height_;
    const int* nameColumn_;
};
}

Listbox::Listbox(QWidget* parent, RowDrag drag) : QTreeWidget(parent), drag_(std::move(drag))
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(0);
    // Lets the view measure one row and use its height for the rest, which holds because the
    // delegate answers the same height for any index.
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new RowHeightDelegate(&rowHeight_, &nameColumn_, this));
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(1);
    setColumnCount(1);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &Listbox::Change);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { emit DoubleClick(); });
    // Without a Row function no drag starts at all, so a press and move only selects.
    setDragEnabled(bool(drag_.Row));
}

// ---- Rows and cells ----

void Listbox::AddRow(const std::vector<std::string>& cells)
{
    auto* item = new QTreeWidgetItem(this);
    for (size_t c = 0; c < cells.size(); ++c)
        item->setText(int(c), QString::fromStdString(cells[c]));
}

void Listbox::DeleteAllRows()
{
    // Must be read before clear(), which takes the selection away with the rows. Signals are held
    // back meanwhile, so listeners get a single Change, and only once the list is already empty.
    const bool hadSelection = !selectedItems().isEmpty();
    blockSignals(true);
    clear();
    blockSignals(false);
    if (hadSelection)
        emit Change();
}

int Listbox::ListCount() const { return topLevelItemCount(); }

std::string Listbox::Cell(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    // A row outside the list reads as empty text, and SetCell ignores such a row.
    return item ? item->text(column).toStdString() : std::string();
}

void Listbox::SetCell(int row, int column, const std::string& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, QString::fromStdString(text));
}

// ---- Selection ----

int Listbox::ListIndex() const
{
    for (int r = 0; r < ListCount(); ++r)
        if (topLevelItem(r)->isSelected())
            return r;
    return -1;
}

void Listbox::SetListIndex(int row)
{
    if (row < 0 || row >= ListCount()) {
        clearSelection();
        return;
    }
    QTreeWidgetItem* item = topLevelItem(row);
    // ClearAndSelect drops other selected rows even under multiple selection, so afterwards
    // ListIndex answers this row.
    setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToItem(item);
}

bool Listbox::Selected(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && item->isSelected();
}

void Listbox::SetSelected(int row, bool selected)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setSelected(selected);
}

void Listbox::SetMultipleSelection(bool multiple)
{
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// ---- Columns and look ----

void Listbox::SetColumnCount(int count)
{
    setColumnCount(std::max(count, 1));
    ApplyWidths();
}

void Listbox::SetColumnWidths(const std::string& widths)
{
    widths_ = widths;
    ApplyWidths();
}

// Works out the widths in three steps: read the fixed ones from the text, divide the remainder
// among the other columns, then trim from the right. With "38,*", two columns and a 200 pixel
// viewport, the first gets 38 and the second 162.
void Listbox::ApplyWidths()
{
    const int n = columnCount();
    // -1 marks a column without a width of its own; columns beyond the end of the text keep it and
    // share too.
    std::vector<int> fixed(size_t(n), -1);
    size_t start = 0;
    // start may equal the text's length: after the comma in "45," the last entry is empty and
    // shares, where substr still accepts the position.
    for (int c = 0; c < n && start <= widths_.size() && !widths_.empty(); ++c) {
        const size_t comma = widths_.find(',', start);
        const std::string part = widths_.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        try {
            size_t used = 0;
            // stoi throws on "*" and on an empty entry, which leaves the -1 in place; a negative
            // number is refused by the test below with the same result.
            const int w = std::stoi(part, &used);
            if (used > 0 && w >= 0)
                fixed[size_t(c)] = w;
        } catch (...) {
            // "*" and empty entries share what is left
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    int taken = 0, shared = 0;
    for (int w : fixed) {
        if (w >= 0)
            taken += w;
        else
            ++shared;
    }
    const int total = viewport()->width();
    // Whole pixels only: 100 left for three columns gives 33 each and leaves one pixel unused.
    const int share = shared > 0 ? std::max(total - taken, 0) / shared : 0;
    std::vector<int> widths(static_cast<size_t>(n), 0);
    int sum = 0;
    for (int c = 0; c < n; ++c)
        sum += widths[size_t(c)] = fixed[size_t(c)] >= 0 ? fixed[size_t(c)] : std::max(share, 1);
    // The list has no horizontal scroll bar and never scrolls sideways: the rightmost columns
    // give up what would reach past its right edge.
    for (int c = n - 1; c >= 0 && sum > total && total > 0; --c) {
        // A column gives way down to one pixel before its left neighbour is touched. Widths 45 and
        // 170 in 200 pixels are 15 too wide, so the second becomes 155.
        const int cut = std::min(sum - total, widths[size_t(c)] - 1);
        widths[size_t(c)] -= cut;
        sum -= cut;
    }
    for (int c = 0; c < n; ++c)
        header()->resizeSection(c, widths[size_t(c)]);
}

bool Listbox::viewportEvent(QEvent* e)
{
    // A vertical scroll bar coming or going changes the room the columns share.
    if (e->type() == QEvent::Resize)
        ApplyWidths();
    return QTreeWidget::viewportEvent(e);
}

void Listbox::SetDefaultRowHeight(int height)
{
    rowHeight_ = std::max(height, 1);
    // The view keeps the positions of its last layout, so a new height needs a fresh layout as
    // well as a repaint.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void Listbox::SetTextFont(const std::string& name)
{
    // Attributes the named font leaves unset are taken from the current font, so a size set
    // earlier carries over unless the named font brings its own.
    setFont(EditorFonts::Named(name.c_str()).resolve(font()));
}

void Listbox::SetTextSize(double pixels)
{
    QFont f = font();
    // Zero or less keeps the present size, and a fraction such as 0.3, which rounds to 0, is
    // raised to 1 because Qt refuses a pixel size of zero.
    if (pixels > 0)
        f.setPixelSize(std::max(1, int(std::lround(pixels))));
    setFont(f);
}

void Listbox::resizeEvent(QResizeEvent* e)
{
    QTreeWidget::resizeEvent(e);
    ApplyWidths();
}

// ---- Drag and drop ----

void Listbox::AcceptTextDrop()
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
}

void Listbox::startDrag(Qt::DropActions actions)
{
    // The current row comes first, since under multiple selection the lowest selected row may be a
    // different one.
    const int row = currentIndex().isValid() ? currentIndex().row() : ListIndex();
    if (!drag_.Row || row < 0)
        return;
    const std::optional<std::string> text = drag_.Row(row);
    if (!text)
        return;
    ProgramRows::StartDrag(this, *text, drag_.Picture ? drag_.Picture() : std::vector<std::string>{}, actions);
}

void Listbox::dragEnterEvent(QDragEnterEvent* e)
{
    // Decided by the mime data alone, without the tree's own handling, which would ask the model
    // whether it takes the drop.
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
    else
        e->ignore();
}

void Listbox::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
    else
        e->ignore();
}

void Listbox::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    // The rows stay untouched by a drop; whoever listens decides what the text does.
    emit DropObject(e->mimeData()->text());
}

// ---- Opening ----

void Listbox::Open()
{
    if (opened_)
        return;
    // Set before the step runs, so an EventOpen that shows the list or calls Open again does not
    // start it twice.
    opened_ = true;
    EventOpen();
}

void Listbox::showEvent(QShowEvent* e)
{
    QTreeWidget::showEvent(e);
    Open();
}

// ---- Painting ----

bool Listbox::EventCellBackgroundPaint(QPainter&, QSize, int, int) { return false; }
bool Listbox::EventCellTextPaint(QPainter&, QSize, int, int, int, int) { return false; }

QRect Listbox::ColumnRect(int column, int top) const
{
    const int x = header()->sectionViewportPosition(column);
    return QRect(x, top, header()->sectionSize(column), rowHeight_);
}

namespace {
// A paint hook that raises (a program whose category has no name) ends the drawing of its own
// cell: what it drew stays and counts as drawn. The error goes no further: out of the view's
// paint it would leave every later row of the list unpainted and the painter open.
template <class Hook>
bool DrawnBy(Hook&& hook)
{
    try {
        return hook();
    } catch (...) {
        return true;
    }
}
}

void Listbox::PaintCell(QPainter& g, const QRect& rect, int row, int column, const QString& text) const
{
    auto* self = const_cast<Listbox*>(this); // the paint hooks are events of the list
    g.save();
    g.translate(rect.topLeft());
    g.setClipRect(QRect(QPoint(0, 0), rect.size()));
    // The hook runs for filler rows too, but the highlight needs a real row. It is translucent, so
    // whatever was painted beneath stays visible.
    if (!DrawnBy([&] { return self->EventCellBackgroundPaint(g, rect.size(), row, column); }) && row < ListCount()
        && Selected(row)) {
        QColor h = palette().color(QPalette::Highlight);
        h.setAlpha(90);
        g.fillRect(QRect(QPoint(0, 0), rect.size()), h);
    }
    if (row < ListCount()) {
        const QFontMetrics fm(font());
        const int x = 4;
        // Baseline that centres the text: height 20, ascent 11 and descent 3 give 14, so the text
        // spans 3 to 17.
        const int y = (rect.height() + fm.ascent() - fm.descent()) / 2;
        // Font and pen are set before the hook, so a hook can draw with them, or change the pen
        // and return false to have the list draw in its colour.
        g.setFont(font());
        g.setPen(palette().color(QPalette::Text));
        if (!DrawnBy([&] { return self->EventCellTextPaint(g, rect.size(), row, column, x, y); })) {
            g.drawText(QPoint(x, y), text);
            // Uses rect, not the painter's shifted origin, because the note is made in viewport
            // coordinates.
            DrawnText::Note(viewport(), rect.adjusted(x, 0, 0, 0), text, font());
        }
    }
    // Grid lines come last, over background and text, and lie on the cell's last pixels because
    // the clip would cut off anything beyond.
    if (gridLinesHorizontal_ != 0) {
        g.setPen(palette().color(QPalette::Mid));
        g.drawLine(0, rect.height() - 1, rect.width(), rect.height() - 1);
    }
    if (gridLinesVertical_ != 0) {
        g.setPen(palette().color(QPalette::Mid));
        g.drawLine(rect.width() - 1, 0, rect.width() - 1, rect.height());
    }
    g.restore();
}

void Listbox::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    const QTreeWidgetItem* item = topLevelItem(row);
    for (int c = 0; c < columnCount(); ++c)
        PaintCell(*painter, ColumnRect(c, option.rect.top()), row, c, item ? item->text(c) : QString());
}

void Listbox::paintEvent(QPaintEvent* e)
{
    // The base class draws the real rows first and finishes with its painter before a second one
    // opens on the viewport.
    QTreeWidget::paintEvent(e);
    // The space below the last row gets the background pass as rows of its own.
    int top = 0;
    if (ListCount() > 0) {
        const QRect last = visualItemRect(topLevelItem(ListCount() - 1));
        // QRect's bottom is the last pixel inside: five rows of 20 end at 99, so filler row 5
        // starts at 100.
        top = last.isValid() ? last.bottom() + 1 : 0;
    }
    QPainter g(viewport());
    const int bottom = viewport()->height();
    for (int row = ListCount(); top < bottom; ++row, top += rowHeight_)
        for (int c = 0; c < columnCount(); ++c)
            PaintCell(g, ColumnRect(c, top), row, c, QString());
}

QImage Listbox::Grab()
{
    // Carries out a layout still waiting for the event loop, so rows just added or a new row
    // height show in the picture.
    doItemsLayout();
    return grab().toImage();
}
