/*
 * Lists program slots and turns selections and clicks into calls to the host's handlers with the
 * slot's bank and program. AddProgramRow appends an empty row and writes its slot to rowBanks_ and
 * rowPrograms_ at the row's index; BankOf and ProgOf read it back when the user acts. PopulateBank
 * and PopulateCat refill the list, and blocked_ keeps changes made by code from being reported as
 * choices.
 */
#include "banks/view/BankSlotList.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include <QtGui/QMouseEvent>

namespace {
constexpr size_t TagCapacity = 10001;
}

BankSlotList::BankSlotList(EditSession& session, Events events, QWidget* parent)
    : Listbox(parent), events_(std::move(events)), rowBanks_(TagCapacity, 0), rowPrograms_(TagCapacity, 0), session_(session)
{
    SetColumnCount(1);
    SetTextFont("System");
    SetTextSize(12);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &Listbox::Change, this, [this] { EventChange(); });
}

void BankSlotList::EventChange()
{
    if (blocked_)
        return;
    const int row = ListIndex();
    if (row < 0 || ListCount() == 0)
        return;
    const int64_t bank = BankOf(row);
    const int64_t program = ProgOf(row);
    if (events_.Action)
        events_.Action(bank, program);
}

void BankSlotList::EventOpen()
{
    // Set before OpenMe, so a ChangeView call made by that handler has the last word.
    SetDefaultRowHeight(session_.Run().BankRowsHeight);
    if (events_.OpenMe)
        events_.OpenMe();
}

bool BankSlotList::EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column)
{
    return events_.CellBackgroundPaint ? events_.CellBackgroundPaint(g, cell, row, column) : false;
}

bool BankSlotList::EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y)
{
    return events_.CellTextPaint ? events_.CellTextPaint(g, cell, row, column, x, y) : false;
}

bool BankSlotList::EventCellClick(int64_t row, int64_t, int64_t x, int64_t y, bool contextual)
{
    if (row < 0)
        return false;
    const int64_t bank = BankOf(row);
    const int64_t program = ProgOf(row);
    if (contextual) {
        if (events_.PopMenu)
            events_.PopMenu(bank, program, x, y);
    } else if (x > width() - 70 && y > 20) {
        // The strip at the right, below the row's top: at width 300, x from 231 and y from 21. In
        // a row 20 high y ends at 19, so no click gets here.
        if (events_.PopCategory)
            events_.PopCategory(bank, program, x, y);
    }
    return false;
}

void BankSlotList::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const QModelIndex index = indexAt(pos);
    // On macOS Qt reports the Control key as MetaModifier, so a Control-click counts as contextual
    // there.
    const bool contextual = e->button() == Qt::RightButton
        || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier));
    if (index.isValid()) {
        // Measured before the press is handled, since that can run Action and the host may change
        // the list.
        const QRect cell = visualRect(index);
        // Select first, as the platform list does before it reports the click.
        Listbox::mousePressEvent(e);
        EventCellClick(index.row(), index.column(), pos.x() - cell.left(), pos.y() - cell.top(), contextual);
        return;
    }
    Listbox::mousePressEvent(e);
}

void BankSlotList::SetListindex(int64_t index)
{
    blocked_ = true;
    SetListIndex(int(index));
    blocked_ = false;
    RefreshMe();
}

void BankSlotList::RefreshMe() { viewport()->update(); }

void BankSlotList::ChangeView(int64_t mode)
{
    SetDefaultRowHeight(mode == 0 ? 48 : mode == 1 ? 20 : 32);
    RefreshMe();
}

void BankSlotList::AddProgramRow(int64_t bank, int64_t program)
{
    AddRow({""});
    // The new row is the last: in an empty list n becomes 1 and the tag goes to entry 0. Deleting
    // rows leaves old tags behind, so entries from ListCount() on mean nothing.
    const size_t n = size_t(ListCount());
    // Rows past the tables keep no tag; the list's own filling never comes near.
    if (n - 1 < TagCapacity) {
        rowBanks_[n - 1] = bank;
        rowPrograms_[n - 1] = program;
    }
}

void BankSlotList::PopulateBank(int64_t bank)
{
    // Restored at the end rather than cleared, so a block already in force stays.
    const bool was = blocked_;
    blocked_ = true; // emptying the list is no choice of the user
    DeleteAllRows();
    for (int64_t p = 0; p <= 127; ++p)
        AddProgramRow(bank, p);
    blocked_ = was;
}

void BankSlotList::PopulateCat(int64_t category)
{
    const bool was = blocked_;
    blocked_ = true;
    DeleteAllRows();
    // BankCount is used as the last bank's index: a result of 3 searches banks 0 to 3.
    for (int b = 0; b <= ProgramReceive::BankCount(session_.Profile()); ++b) {
        for (int p = 0; p <= 127; ++p) {
            const auto& prog = session_.Slot(b, p);
            if (prog && prog->Data() && prog->Cat() == category)
                AddProgramRow(b, p);
        }
    }
    blocked_ = was;
}
