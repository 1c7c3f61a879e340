/*
 * Lists the 128 programs of the session's current bank, the row being the program number, and runs
 * the copy, paste, rename and initialize commands on them. The rows hold no text: painting reads
 * the slots of the current bank, so a repaint is enough to show another bank. A selection made by
 * the user goes through Action, which makes the row the current program and sends it;
 * ignoreSelection_ holds that back while code changes the rows or the selection. Menu positions
 * double as the command numbers of ExecuteMe.
 */
#include "banks/view/LibrarianBankList.h"
#include "model/ProgramNameText.h"
#include "controls/view/ListHolder.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "banks/BankWriteCommands.h"
#include "midi/BankNaming.h"
#include "midi/BankSelection.h"
#include "model/GeneratorResults.h"
#include "controls/view/ProgramRows.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "midi/ProgramSend.h"
#include "model/Program.h"
#include <QMouseEvent>
#include <QPainter>

namespace {
// Callers dereference the result at once, so it must not be null even for an empty slot; emptiness
// is told by Data(), as in PaintRow.
std::shared_ptr<Program> SlotAt(EditSession& session, int bank, int program)
{
    return session.MakeSlot(bank, program);
}

// Names the session's current program, not the list's row. That is why PopUp and GetFunctionString
// bring the two together through Action before they ask for MenuItems.
std::string Current(EditSession& session)
{
    const int b = session.Reception().CurrentBank(), p = session.Reception().CurrentProgram();
    return GeneratorResults::FormatPrg(b, p) + "  " + ProgramNameText::ShownUtf8(SlotAt(session, b, p)->TrimName());
}
}

LibrarianBankList::LibrarianBankList(EditSession& session, Hooks& hooks, const ListHolder& holder, RowDrag drag, QWidget* parent)
    : Listbox(parent, std::move(drag)), session_(session), hooks_(hooks), holder_(holder)
{
    SetColumnCount(1);
    SetMultipleSelection(true);
    SetTextFont("System");
    SetTextSize(12);
    QObject::connect(this, &Listbox::Change, this, [this] {
        if (!ignoreSelection_ && ListIndex() >= 0)
            Action(ListIndex());
    });
    QObject::connect(this, &Listbox::DoubleClick, this, [this] { ExeRenameProgram(); });
}

void LibrarianBankList::EventOpen()
{
    SetDefaultRowHeight(session_.Run().BankRowsHeight);
    // Deleting and adding rows can move the selection; the flag keeps that from sending a program.
    ignoreSelection_ = true;
    DeleteAllRows();
    for (int r = 0; r < 128; ++r)
        AddRow({""});
    ignoreSelection_ = false;
}

void LibrarianBankList::PaintRow(QPainter& g, QSize cell, int row, bool selected) const
{
    const int bank = session_.Reception().CurrentBank();
    const auto p = SlotAt(session_, bank, row);
    if (!p->Data())
        return;
    switch (DefaultRowHeight()) {
    case 48: ProgramRows::RowDrawExp(session_.Profile(), session_.Library(), *p, selected, bank, row, g, cell, 24); break;
    case 20: ProgramRows::RowDrawNn(*p, selected, bank, row, g, cell); break;
    default: ProgramRows::RowDrawNcat(session_.Library(), *p, selected, bank, row, g, cell); break;
    }
}

bool LibrarianBankList::EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int)
{
    if (row >= ListCount()) {
        g.fillRect(QRect(QPoint(0, 0), cell), Qt::black);
        return true;
    }
    PaintRow(g, cell, row, Selected(row));
    return true;
}

bool LibrarianBankList::EventCellTextPaint(QPainter& g, QSize cell, int row, int, int, int)
{
    if (row < ListCount() && Selected(row))
        PaintRow(g, cell, row, true);
    return true;
}

bool LibrarianBankList::Assert() const { return ListIndex() >= 0; }

// The rows come in ascending order, so callers may take front() and back() as the ends of a range.
// Without a list index the result is empty.
std::vector<int> LibrarianBankList::GetSelected() const
{
    std::vector<int> rows;
    if (ListIndex() < 0)
        return rows;
    for (int r = 0; r < ListCount(); ++r)
        if (Selected(r))
            rows.push_back(r);
    return rows;
}

void LibrarianBankList::SetListIndexQuietly(int row)
{
    if (row == ListIndex())
        return;
    ignoreSelection_ = true;
    SetListIndex(row);
    ignoreSelection_ = false;
}

void LibrarianBankList::SelectRowsQuietly(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    SetListIndexQuietly(rows.front());
    // Raised again because SetListIndexQuietly lowers the flag when it is done. For rows 3 and 5
    // the index goes to 3, every mark is cleared, then 3 and 5 are marked.
    ignoreSelection_ = true;
    for (int r = 0; r < ListCount(); ++r)
        SetSelected(r, false);
    for (int r : rows)
        SetSelected(r, true);
    ignoreSelection_ = false;
}

void LibrarianBankList::RefreshMe() { viewport()->update(); }

void LibrarianBankList::Action(int row)
{
    if (row < 0 || ListCount() == 0 || ignoreSelection_)
        return;
    // Comes first, because SelectBankProgram below reads the program number back from the
    // reception. With IsAuto() the program's data goes to the edit buffer; otherwise the program
    // is selected by bank and number.
    ProgramReceive::SetCurrentProgram(session_.Reception(), row);
    if (holder_.IsAuto()) {
        ProgramSend::SendToEditBuffer(session_, *SlotAt(session_, session_.Reception().CurrentBank(), row), true);
        return;
    }
    BankSelection::SelectBankProgram(session_, session_.Reception().CurrentBank(), session_.Reception().CurrentProgram(), true);
}

// The position of an entry is its command: 0 copy, 1 paste, 2 rename, 3 initialize. Commands that
// do not apply stay empty: paste and rename need exactly one selected row, and paste also a filled
// copy buffer.
std::vector<std::string> LibrarianBankList::MenuItems()
{
    std::vector<std::string> items(9);
    const auto rows = GetSelected();
    if (rows.empty())
        return items;
    const int bank = session_.Reception().CurrentBank();
    // Built from the first and last selected rows alone, so rows 2, 5 and 9 are given as 2 to 9.
    const std::string range = BankNaming::StringProgramRange(session_, bank, rows.front(), bank, rows.back());
    if (rows.size() == 1) {
        items[0] = "Copy: " + Current(session_);
        Hooks& h = hooks_;
        if (h.CopyCount() > 0)
            items[1] = "Paste: " + h.CopyRangeString();
        items[2] = "Rename: " + Current(session_);
        items[3] = "Initialize: " + Current(session_);
    } else {
        items[0] = "Copy: " + range;
        items[3] = "Initialize: " + range;
    }
    return items;
}

bool LibrarianBankList::PopUp(int x, int y)
{
    if (!Assert())
        return false;
    if (ListIndex() != session_.Reception().CurrentProgram())
        Action(ListIndex());
    const auto items = MenuItems();
    // The click is relative to the list, so the list's and the holder's offsets are added: 15 in a
    // list at 10 under a holder at 100 gives 125.
    const int X = holder_.ParentLeft() + this->x() + x;
    const int Y = holder_.ParentTop() + this->y() + y;
    // An answer outside 0 to 3 runs no command.
    ExecuteMe(hooks_.PopMenu(items, X, Y));
    return true;
}

std::string LibrarianBankList::GetFunctionString(int k)
{
    // No selection: no command to name.
    if (!Assert())
        return {};
    // Asking for the name can therefore change the current program and send it.
    if (ListIndex() != session_.Reception().CurrentProgram())
        Action(ListIndex());
    const auto items = MenuItems();
    if (k < 0 || k > 3)
        return {};
    return items[size_t(k)] + "?";
}

void LibrarianBankList::ExecuteMe(int k)
{
    switch (k) {
    case 0: ExeCopyFromBank(); break;
    case 1: ExePasteToBank(); break;
    case 2: ExeRenameProgram(); break;
    case 3: ExeInitializeInBank(); break;
    default: break;
    }
}

void LibrarianBankList::ExeCopyFromBank()
{
    const auto rows = GetSelected();
    // Without a selection the copy buffer keeps what it holds.
    if (rows.empty())
        return;
    hooks_.CopyClear();
    for (int r : rows)
        hooks_.CopyAdd(*SlotAt(session_, session_.Reception().CurrentBank(), r));
}

void LibrarianBankList::ExePasteToBank()
{
    if (!Assert())
        return;
    hooks_.CopyPasteToBank(session_.Reception().CurrentBank(), ListIndex());
}

// Reached from the menu and from a double click. The hook gets the current program, so the list's
// row is made current first.
void LibrarianBankList::ExeRenameProgram()
{
    if (ListCount() == 0 || !Assert())
        return;
    if (ListIndex() != session_.Reception().CurrentProgram())
        Action(ListIndex());
    hooks_.Rename(SlotAt(session_, session_.Reception().CurrentBank(), session_.Reception().CurrentProgram()), session_.Reception().CurrentBank(),
                   session_.Reception().CurrentProgram());
}

void LibrarianBankList::ExeInitializeInBank()
{
    const auto rows = GetSelected();
    if (rows.empty())
        return;
    const int bank = session_.Reception().CurrentBank();
    std::string title, question;
    if (rows.size() == 1) {
        title = "Write/Replace Program: ";
        question = GeneratorResults::FormatPrg(bank, rows[0]) + " " + ProgramNameText::ShownUtf8(SlotAt(session_, bank, rows[0])->TrimName())
                   + " in the Bank?";
    } else {
        title = "Write/Replace Programs: ";
        question = GeneratorResults::FormatPrg(bank, rows.front()) + "  . . . " + GeneratorResults::FormatPrg(bank, rows.back())
            + " in the Bank?";
    }
    // The question names only the ends of a selection, but rows carries the exact one: with 2, 5
    // and 9 selected, 3 is not handed over.
    BankWriteCommands::ExeInitializeProgramsInBank(session_, hooks_.WriteViews(), bank, title, question, rows);
}

// A disabled list accepts the press so that it does not pass on to the parent. The menu works on
// the existing selection, not on the row under the pointer; with nothing selected PopUp returns
// false and the press is handled as an ordinary one.
void LibrarianBankList::mousePressEvent(QMouseEvent* e)
{
    if (!isEnabled()) {
        e->accept();
        return;
    }
    // On macOS Qt reports the Control key as MetaModifier, so a Control-click opens the menu
    // there.
    const bool contextual = e->button() == Qt::RightButton
        || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier));
    if (contextual && PopUp(int(e->position().x()), int(e->position().y()))) {
        e->accept();
        return;
    }
    Listbox::mousePressEvent(e);
}
