/*
 * Shows one bank as a list and turns what the user does with it into calls of the owner's handlers
 * in events_. Selection changes and drops arrive as Listbox signals; painting, opening and mouse
 * presses come through overridden methods. Listbox judges a passing drag first and the owner may
 * then refuse it, while for a drop the owner is asked before Listbox handles it.
 */
#include "banks/view/UserBankList.h"
#include "model/RunStateState.h"
#include <QtCore/QMimeData>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>

// The Listbox base is built before events_ exists, so the row lambda may only be called after
// construction. DragPicture is taken from the parameter here, before the next initializer moves
// events away.
UserBankList::UserBankList(const RunState::State& run, int index, Events events, QWidget* parent)
    : Listbox(parent, {[this](int row) -> std::optional<std::string> {
                           if (!events_.DragRow)
                               return std::nullopt;
                           return events_.DragRow(*this, row);
                       },
                       events.DragPicture}),
      events_(std::move(events)), run_(run), index_(index)
{
    SetColumnCount(1);
    SetColumnWidths("");
    SetTextFont("System");
    SetTextSize(12);
    setHeaderHidden(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::Box);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    QObject::connect(this, &Listbox::Change, this, [this] {
        const int row = ListIndex();
        // Changes made by code are silenced through blocked_, and a cleared selection has no
        // program to report.
        if (blocked_ || row < 0 || ListCount() == 0)
            return;
        const int bank = BankNo(row), program = ProgNo(row);
        if (events_.Action)
            events_.Action(*this, bank, program);
    });
    QObject::connect(this, &Listbox::DropObject, this, [this](const QString& text) {
        if (events_.DropObject)
            events_.DropObject(*this, text.toStdString());
    });
}

// Row r of the list is program r of its bank.
int UserBankList::BankNo(int) { return index_; }
int UserBankList::ProgNo(int row) { return row; }

void UserBankList::EventOpen()
{
    // The height is set before OpenMe, so a handler that calls ChangeView has the last word.
    SetDefaultRowHeight(run_.BankRowsHeight);
    if (events_.OpenMe)
        events_.OpenMe(*this);
}

void UserBankList::SetListindex(int row)
{
    blocked_ = true;
    SetListIndex(row);
    blocked_ = false;
    RefreshMe();
}

void UserBankList::RefreshMe() { viewport()->update(); }

void UserBankList::ChangeView(int mode)
{
    SetDefaultRowHeight(mode == 0 ? 48 : mode == 1 ? 20 : 32);
    RefreshMe();
}

int UserBankList::RowAt(const QPoint& pos) const
{
    const QModelIndex i = indexAt(pos);
    return i.isValid() ? i.row() : -1;
}

bool UserBankList::EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column)
{
    return events_.CellBackgroundPaint ? events_.CellBackgroundPaint(*this, g, cell, row, column) : false;
}

bool UserBankList::EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y)
{
    return events_.CellTextPaint ? events_.CellTextPaint(*this, g, cell, row, column, x, y) : false;
}

void UserBankList::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const int row = RowAt(pos);
    if (row >= 0) {
        const QRect cell = visualRect(indexAt(pos));
        const int x = pos.x() - cell.left(), y = pos.y() - cell.top();
        // The handlers get the pressed row's program because the press has not yet reached
        // Listbox: the list's selection can still be another row.
        const int bank = BankNo(row), program = ProgNo(row);
        const bool contextual = e->button() == Qt::RightButton
                                || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier));
        if (contextual) {
            if (events_.PopMenu)
                events_.PopMenu(*this, bank, program, x, y);
        } else if (x > width() - 70 && y > 20) {
            // The category area needs x beyond width() - 70 and y beyond 20 within the cell. In a
            // list 300 wide, x 240 and y 30 reach it (240 > 230); x 240 and y 10 do not.
            if (events_.PopCategory)
                events_.PopCategory(*this, bank, program, x, y);
        }
    }
    // The list goes on with its own click handling: the clicked row is selected.
    Listbox::mousePressEvent(e);
}

bool UserBankList::Refused(const QPoint& pos, const QString& text)
{
    return events_.DragOver && events_.DragOver(*this, pos.x(), pos.y(), text.toStdString());
}

void UserBankList::dragEnterEvent(QDragEnterEvent* e)
{
    // The base decides first; the owner's answer can only turn an accepted drag into a refused
    // one, not the reverse.
    Listbox::dragEnterEvent(e);
    if (e->isAccepted() && Refused(e->position().toPoint(), e->mimeData()->text()))
        e->ignore();
}

void UserBankList::dragMoveEvent(QDragMoveEvent* e)
{
    Listbox::dragMoveEvent(e);
    if (e->isAccepted() && Refused(e->position().toPoint(), e->mimeData()->text()))
        e->ignore();
}

void UserBankList::dropEvent(QDropEvent* e)
{
    // The drop is judged again: a drop may come without a drag passing over the list first.
    if (!e->mimeData()->hasText() || Refused(e->position().toPoint(), e->mimeData()->text())) {
        e->ignore();
        return;
    }
    Listbox::dropEvent(e);
}
