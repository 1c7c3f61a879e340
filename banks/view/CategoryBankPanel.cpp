/*
 * Shows one list of programs, filled by a category button across the banks or by a bank button
 * with one whole bank. A button's OpenMe handler gives it its caption; for categories and banks
 * the Changed handler then fills the list and writes the status line. A chosen row goes to
 * BankSelection. The list calls back here to draw its cells, and the drawing reads the program
 * from the session each time, so the list itself supplies only bank and program numbers.
 */
#include "banks/view/CategoryBankPanel.h"
#include "model/view/EditorFonts.h"
#include "model/view/DrawnText.h"
#include "model/EditSession.h"
#include "midi/BankNaming.h"
#include "banks/view/BankSlotList.h"
#include "controls/ToolBarButton.h"
#include "controls/view/ProgramRows.h"
#include "controls/view/ToolBarButtonView.h"
#include "model/RunState.h"
#include "model/LibrarySink.h"
#include "midi/BankSelection.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace {
// The view's width and its category buttons: wide enough for "- Not Assigned -", and the view
// narrow enough for three bank lists beside it in the bank window's first width.
constexpr int ViewWidth = 560;
// The pitch leaves 2 pixels between buttons: the three columns start at 258, 354 and 450, and the
// last ends at 544, inside ViewWidth.
constexpr int CatButtonWidth = 94, CatButtonPitch = 96;
}

CategoryBankPanel::CategoryBankPanel(EditSession& session, QWidget* parent) : QWidget(parent), session_(session)
{
    resize(ViewWidth, 534);
    // Three buttons to a row, starting at 258, 110. Index 31, for example, is column 1 of row 10
    // and lands at 354, 370.
    auto catButton = [this](int i) {
        butC_[size_t(i)] = MakeButton(258 + CatButtonPitch * (i % 3), 110 + 26 * (i / 3), CatButtonWidth);
        ToolBarButton& b = *butC_[size_t(i)]->Model();
        connect(&b, &ToolBarButton::OpenMe, this, [this, i] { ButCOpenMe(i); });
        connect(&b, &ToolBarButton::Changed, this, [this, i] { ButCChanged(i); });
    };
    // Creation order: categories 0..25, the mode buttons, the status line, the bank buttons,
    // categories 26..31, the list.
    for (int i = 0; i <= 25; ++i)
        catButton(i);
    for (int i = 0; i < 3; ++i) {
        butS_[size_t(i)] = MakeButton(288 + 88 * i, -30, 86);
        ToolBarButton& b = *butS_[size_t(i)]->Model();
        connect(&b, &ToolBarButton::OpenMe, this, [this, i] { ButSOpenMe(i); });
        connect(&b, &ToolBarButton::Changed, this, [this, i] { ButSChanged(i); });
        // Hidden as well as placed above the top edge. The buttons still have to exist, because
        // EventOpen opens them and ButS() hands them out.
        butS_[size_t(i)]->setVisible(false);
    }
    // Blank until a category or bank is chosen: a lone "-" over an empty list reads as a fault.
    stat_ = new QLabel(this);
    stat_->setObjectName("Stat");
    stat_->setGeometry(25, 0, 245, 20);
    QFont f = EditorFonts::Named("Arial");
    f.setPixelSize(12);
    f.setBold(true);
    stat_->setFont(f);
    stat_->setStyleSheet("color: #E1E1E1; background: transparent;");
    stat_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    stat_->setTextInteractionFlags(Qt::NoTextInteraction);
    for (int i = 0; i < 4; ++i) {
        butB_[size_t(i)] = MakeButton(258 + 66 * i, 22, 64);
        ToolBarButton& b = *butB_[size_t(i)]->Model();
        connect(&b, &ToolBarButton::OpenMe, this, [this, i] { ButBOpenMe(i); });
        connect(&b, &ToolBarButton::Changed, this, [this, i] { ButBChanged(i); });
    }
    for (int i = 26; i <= 31; ++i)
        catButton(i);

    // The callbacks are moved into the list when it is made, so they are all set before that.
    BankSlotList::Events events;
    events.Action = [this](int64_t b, int64_t p) { PrCatAction(b, p); };
    events.CellBackgroundPaint = [this](QPainter& g, QSize c, int r, int col) { return PrCatCellBackgroundPaint(g, c, r, col); };
    events.CellTextPaint = [this](QPainter& g, QSize c, int r, int col, int x, int y) {
        return PrCatCellTextPaint(g, c, r, col, x, y);
    };
    prCat_ = new BankSlotList(session_, std::move(events), this);
    prCat_->setGeometry(10, 20, 238, 409);
    // The bank lists' frame.
    prCat_->setFrameShape(QFrame::Box);
}

ToolBarButtonView* CategoryBankPanel::MakeButton(int left, int top, int width)
{
    auto* v = new ToolBarButtonView(this);
    v->setGeometry(left, top, width, 18);
    return v;
}

// The name is taken from the library when OpenMe fires; ButCChanged shows this caption again
// rather than asking the library.
void CategoryBankPanel::ButCOpenMe(int index)
{
    ToolBarButton& b = *ButC(index)->Model();
    b.SetMe("", -1, 0);
    b.SetCaption(session_.Library().CategoryName(index));
}

void CategoryBankPanel::ButCChanged(int index)
{
    // The list is filled first because the status line reads its new count: a category with twelve
    // programs ends in "(12)". ButBChanged keeps the same order.
    prCat_->PopulateCat(index);
    stat_->setText(QString::fromStdString("Caregory: " + ButC(index)->Model()->Caption() + "   ("
                                          + std::to_string(prCat_->ListCount()) + ")"));
}

void CategoryBankPanel::ButSOpenMe(int index)
{
    static const char* const captions[] = {"Normal", "Split A | B", "Stack A + B"};
    ToolBarButton& b = *ButS(index)->Model();
    b.SetMe("", -1, 0);
    b.SetCaption(captions[index]);
}

void CategoryBankPanel::ButSChanged(int) {}

void CategoryBankPanel::ButBOpenMe(int index)
{
    ToolBarButton& b = *ButB(index)->Model();
    b.SetMe("", -1, 0);
    b.SetCaption("Bank " + BankNaming::FormatBank(index));
}

void CategoryBankPanel::ButBChanged(int index)
{
    prCat_->PopulateBank(index);
    stat_->setText(QString::fromStdString("Bank: " + ButB(index)->Model()->Caption() + "   ("
                                          + std::to_string(prCat_->ListCount()) + ")"));
}

void CategoryBankPanel::PrCatAction(int64_t bank, int64_t program) { BankSelection::SelectPrg(session_, int(bank), int(program)); }

// The row is an index into the list's parallel bank and program arrays, so callers must first
// check that it is below ListCount(). A slot with no program or no data leaves the cell as it is.
void CategoryBankPanel::DrawRow(QPainter& g, QSize cell, int row, bool selected) const
{
    const int bank = int(prCat_->RowBanks()[size_t(row)]), program = int(prCat_->RowPrograms()[size_t(row)]);
    const auto& p = session_.Slot(bank, program);
    if (!p || !p->Data())
        return;
    // The row height also chooses the row style: 48 and 20 have their own, and any other height
    // falls to RowDrawNcat.
    switch (prCat_->DefaultRowHeight()) {
    case 48: ProgramRows::RowDrawExp(session_.Profile(), session_.Library(), *p, selected, bank, program, g, cell, 24); break;
    case 20: ProgramRows::RowDrawNn(*p, selected, bank, program, g, cell); break;
    default: ProgramRows::RowDrawNcat(session_.Library(), *p, selected, bank, program, g, cell); break;
    }
}

bool CategoryBankPanel::PrCatCellBackgroundPaint(QPainter& g, QSize cell, int row, int)
{
    // Rows from ListCount() on have no entry in the bank and program arrays, so they are painted
    // here and must not reach DrawRow.
    if (row >= prCat_->ListCount()) {
        // An empty list (never filled, or a category no program carries) looks like an empty
        // bank list, not like one that failed to draw; below the rows of a filled one it is black.
        if (prCat_->ListCount() > 0)
            g.fillRect(QRect(QPoint(0, 0), cell), Qt::black);
        else
            ProgramRows::RowGround(g, cell);
        return true;
    }
    DrawRow(g, cell, row, prCat_->Selected(row));
    return true;
}

// The background handler already draws the whole row, text included; the text pass repeats that
// for a selected row and adds nothing to the others.
bool CategoryBankPanel::PrCatCellTextPaint(QPainter& g, QSize cell, int row, int, int, int)
{
    if (row < prCat_->ListCount() && prCat_->Selected(row))
        DrawRow(g, cell, row, true);
    return true;
}

void CategoryBankPanel::EventOpen()
{
    // The hidden mode buttons open with the others.
    for (ToolBarButtonView* b : butS_)
        b->Open();
    prCat_->move(prCat_->x(), 20);
    resize(ViewWidth, height());
    // Three-bank models have no fourth bank.
    ButB(3)->setVisible(ProgramReceive::BankCount(session_.Profile()) >= 3);
    prCat_->resize(prCat_->width(), height() - prCat_->y() - 10);
}

void CategoryBankPanel::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!opened_) {
        // Set before the call, so that another show event arriving while EventOpen runs does not
        // open the panel twice.
        opened_ = true;
        EventOpen();
    }
}

// The list keeps its width and fills the height down to a 10 pixel margin: with its top at 20, a
// panel height of 534 gives 504, and a height under 30 gives 0 rather than a negative size. The
// pointer is tested because the list is the last child the constructor makes.
void CategoryBankPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (prCat_)
        prCat_->resize(prCat_->width(), std::max(0, height() - prCat_->y() - 10));
}

void CategoryBankPanel::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x28, 0x28, 0x28));
    g.setPen(QColor(0xE1, 0xE1, 0xE1));
    QFont f = EditorFonts::Named("System");
    f.setPixelSize(12);
    g.setFont(f);
    // Both headings take their place from the first button of their block, here 260, 14 and 260,
    // 102, so they follow if the buttons are moved.
    DrawnText::DrawLine(g, this, ButB(0)->x() + 2, ButB(0)->y() - 8, width(), "User Banks:");
    DrawnText::DrawLine(g, this, ButC(0)->x() + 2, ButC(0)->y() - 8, width(), "Category:");
}
