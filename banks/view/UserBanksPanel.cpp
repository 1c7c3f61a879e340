/*
 * Shows the user banks as up to four lists and passes what the user does in them on to the session
 * and to links. The constructor builds every list and binds its events to the PGrid methods; the
 * first show lays them out and later resizes only change their height. The lists hold empty rows:
 * what is seen in a row is painted from the session's slot at that moment, so a changed slot needs
 * a repaint and no refill. BankCount is used as the index of the last bank in use, which is why
 * the loops here run up to and including it.
 */
#include "banks/view/UserBanksPanel.h"
#include "model/ProgramNameText.h"
#include "model/view/DrawnText.h"
#include "model/EditSession.h"
#include "banks/BankPanelsLayout.h"
#include "controls/view/ProgramRows.h"
#include "model/LibrarySink.h"
#include "controls/view/ZeltDraw.h"
#include "model/RunState.h"
#include "midi/BankSelection.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>

namespace {
const Program* SlotAt(const EditSession& session, int bank, int program)
{
    // Both bounds are the last valid index, not a count, so an index equal to the bound still
    // passes.
    if (bank < 0 || bank > RunState::BankBound || program < 0 || program > RunState::ProgramBound)
        return nullptr;
    const auto& p = session.Slot(bank, program);
    // A slot with no program and a program with no data both come back as null, so callers need
    // one test. The pointer is borrowed from the session's slot: use it at once and don't keep it.
    return p && p->Data() ? p.get() : nullptr;
}
}

UserBanksPanel::UserBanksPanel(EditSession& session, BankListLinks& links, QWidget* parent)
    : QWidget(parent), session_(session), links_(links)
{
    resize(2502, 495);
    // The panel takes no focus itself; its lists do, by click and by Tab.
    setFocusPolicy(Qt::NoFocus);
    timerEX_ = new QTimer(this);
    timerEX_->setObjectName("TimerEX");
    timerEX_->setInterval(500);
    timerEX_->setSingleShot(true);
    QObject::connect(timerEX_, &QTimer::timeout, this, [this] { TimerExAction(); });
    // Provisional places only: Open moves all four lists to the boxes of BankPanelsLayout.
    static const int lefts[] = {23, 38, 57, 76}, tops[] = {28, 14, 28, 14};
    for (int i = 0; i < 4; ++i) {
        UserBankList::Events events;
        events.Action = [this](UserBankList& l, int b, int p) { PGridAction(l, b, p); };
        events.PopCategory = [this](UserBankList& l, int b, int p, int x, int y) { PGridPopCat(l, b, p, x, y); };
        events.PopMenu = [this](UserBankList& l, int b, int p, int x, int y) { PGridPopMenu(l, b, p, x, y); };
        events.OpenMe = [this](UserBankList& l) { PGridOpenMe(l); };
        events.CellBackgroundPaint = [this](UserBankList& l, QPainter& p, QSize c, int r, int col) {
            return PGridCellBackgroundPaint(l, p, c, r, col);
        };
        events.CellTextPaint = [this](UserBankList& l, QPainter& p, QSize c, int r, int col, int x, int y) {
            return PGridCellTextPaint(l, p, c, r, col, x, y);
        };
        events.DragOver = [this](UserBankList& l, int x, int y, const std::string& t) { return PGridDragOver(l, x, y, t); };
        events.DragRow = [this](UserBankList& l, int r) { return PGridDragRow(l, r); };
        events.DropObject = [this](UserBankList& l, const std::string& t) { PGridDropObject(l, t); };
        events.DragPicture = [this] { return links_.DragPicture(); };
        // The panel is the list's parent and deletes it, so grids_ holds plain pointers and the
        // handlers' captured this outlives the list.
        auto* g = new UserBankList(session_.Run(), i, std::move(events), this);
        g->setObjectName("pGrid");
        g->setGeometry(lefts[i], tops[i], 14, 100);
        g->setFocusPolicy(Qt::StrongFocus);
        grids_[size_t(i)] = g;
    }
}

void UserBanksPanel::Open()
{
    if (opened_)
        return;
    opened_ = true;
    // An index: with 3 all four lists are in use, with 1 only the first two.
    const int last = ProgramReceive::BankCount(session_.Profile());
    for (int i = 0; i < 4; ++i) {
        const BankPanelsLayout::Box b = BankPanelsLayout::ListBox(i, last);
        UserBankList* g = PGrid(i);
        g->Open();
        // A list without a visible box is still opened and moved, but keeps its provisional size.
        if (!b.Visible) {
            g->move(b.Left, b.Top);
            g->setVisible(false);
            continue;
        }
        // Only place and width come from the box; the height follows from the panel in ResizeMe.
        g->setGeometry(b.Left, b.Top, b.Width, g->height());
    }
    // Qt sends no resize event at once when the size is unchanged or the panel is still hidden, so
    // the list heights are set by a direct call after this.
    resize(BankPanelsLayout::PanelWidth(last), height());
    ResizeMe();
}

void UserBanksPanel::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Open();
}

void UserBanksPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ResizeMe();
}

void UserBanksPanel::ResizeMe()
{
    const int h = BankPanelsLayout::ListHeight(height());
    for (int i = 0; i <= ProgramReceive::BankCount(session_.Profile()); ++i)
        PGrid(i)->resize(PGrid(i)->width(), h);
}

void UserBanksPanel::ShowListsWithin(int right)
{
    const int last = ProgramReceive::BankCount(session_.Profile());
    const BankPanelsLayout::ListRow row = BankPanelsLayout::ListsIn(right, last);
    for (int i = 0; i <= last; ++i) {
        // Lists beyond the last bank in use are not touched here; Open has settled them. A list
        // that doesn't fit is hidden where it stands.
        const BankPanelsLayout::Box b = row.Of(i);
        if (b.Visible)
            PGrid(i)->setGeometry(b.Left, b.Top, b.Width, PGrid(i)->height());
        PGrid(i)->setVisible(b.Visible);
    }
    // The headings are painted by the panel at the lists' positions, so they must be redrawn once
    // the lists have moved.
    update();
}

int UserBanksPanel::LayoutWidth() const { return BankPanelsLayout::PanelWidth(ProgramReceive::BankCount(session_.Profile())); }

void UserBanksPanel::RefreshAll()
{
    for (int i = 0; i <= ProgramReceive::BankCount(session_.Profile()); ++i)
        PGrid(i)->RefreshMe();
}

void UserBanksPanel::TimerExAction()
{
    links_.TimerExAction();
}

void UserBanksPanel::PGridOpenMe(UserBankList& list)
{
    // Makes 128 rows, one for each program number, with a blank cell, because DrawRow paints the
    // content. The list stays blocked from before the clearing until the last row is in.
    list.AcceptTextDrop();
    list.SetBlocked(true);
    list.DeleteAllRows();
    for (int r = 0; r < 128; ++r)
        list.AddRow({""});
    list.SetBlocked(false);
}


void UserBanksPanel::PGridAction(UserBankList&, int bank, int program) { BankSelection::SelectPrg(session_, bank, program); }

void UserBanksPanel::PGridPopMenu(UserBankList&, int bank, int program, int, int)
{
    // An empty slot opens the menu too, with an empty name; bank and program still tell which slot
    // was meant.
    const Program* p = SlotAt(session_, bank, program);
    links_.ProgBankMenu(p ? ProgramNameText::ShownUtf8(p->TrimName()) : std::string(), bank, program);
}

void UserBanksPanel::PGridPopCat(UserBankList&, int bank, int program, int, int)
{
    links_.PopCatMenu(bank, program);
}

void UserBanksPanel::DrawRow(UserBankList& list, QPainter& g, QSize cell, int row, bool selected) const
{
    const int bank = list.Index();
    const Program* p = SlotAt(session_, bank, row);
    // An empty slot draws nothing here; the row itself remains in the list.
    if (!p)
        return;
    // The row height is the only switch between the three row styles: 48 and 20 have their own,
    // and any other height gets the one with the category.
    switch (list.DefaultRowHeight()) {
    case 48: ProgramRows::RowDrawExp(session_.Profile(), session_.Library(), *p, selected, bank, row, g, cell, 24); break;
    case 20: ProgramRows::RowDrawNn(*p, selected, bank, row, g, cell); break;
    default: ProgramRows::RowDrawNcat(session_.Library(), *p, selected, bank, row, g, cell); break;
    }
}

bool UserBanksPanel::PGridCellBackgroundPaint(UserBankList& list, QPainter& g, QSize cell, int row, int)
{
    // Space below the last row is painted black, as no slot belongs to it.
    if (row >= list.ListCount()) {
        g.fillRect(QRect(QPoint(0, 0), cell), Qt::black);
        return true;
    }
    DrawRow(list, g, cell, row, list.Selected(row));
    return true;
}

bool UserBanksPanel::PGridCellTextPaint(UserBankList& list, QPainter& g, QSize cell, int row, int, int, int)
{
    // The background pass has already drawn every row; only a selected one is drawn again in the
    // text pass.
    if (row < list.ListCount() && list.Selected(row))
        DrawRow(list, g, cell, row, true);
    return true;
}

bool UserBanksPanel::PGridDragOver(UserBankList& list, int x, int y, const std::string& text)
{
    // Text that is none of the system's drag texts carries no programs: refused.
    if (!links_.IsDragText(text))
        return true;
    // True refuses the drag and false accepts it. Before accepting, links learns the bank and the
    // row under the pointer.
    links_.SourceB(list.Index(), list.RowAt(QPoint(x, y)));
    return false;
}

std::optional<std::string> UserBanksPanel::PGridDragRow(UserBankList& list, int row)
{
    // Collects the selected rows in ascending order, so rows 7 and 3 give {3, 7}. The row under
    // the drag is handed over separately, and no text is returned when links declines.
    std::vector<int> selected;
    for (int r = 0; r < list.ListCount(); ++r)
        if (list.Selected(r))
            selected.push_back(r);
    std::string text;
    if (!links_.DragRowPrg(selected, text, list.Index(), row))
        return std::nullopt;
    return text;
}

void UserBanksPanel::PGridDropObject(UserBankList& list, const std::string& text)
{
    if (!links_.IsDragText(text))
        return;
    // The answer is the row to select or KeepSelection. That is -2, apart from the -1 that stands
    // for no row, so a -1 would still be passed to SetListIndex.
    const int row = links_.DropToBanks(text, list.Index());
    if (row != KeepSelection)
        list.SetListIndex(row); // a user's drop: a new selection acts as a click does
}

void UserBanksPanel::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x28, 0x28, 0x28));
    g.setFont(ZeltDraw::SystemFont(this, 14, true));
    g.setPen(QColor(0xD7, 0xD7, 0xD7));
    for (int i = 0; i <= ProgramReceive::BankCount(session_.Profile()); ++i) {
        if (PGrid(i)->isHidden())
            continue; // its heading goes with it
        // Over its list, wherever the room has put it.
        const BankPanelsLayout::Heading h = BankPanelsLayout::ListHeading(i);
        // The heading keeps its layout offset from its list: with a heading at 110, a list at 100
        // in the layout and the list now at 60, it is drawn at 70.
        DrawnText::DrawLine(g, this, PGrid(i)->x() + h.X - BankPanelsLayout::ListLeft(i), h.Y, width(),
                            QString::fromStdString(h.Text));
    }
}

// Keys that reach the panel itself do nothing (it plays no notes).
void UserBanksPanel::keyPressEvent(QKeyEvent* e) { e->accept(); }
