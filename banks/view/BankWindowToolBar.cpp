/*
 * Builds the bank window's strip of buttons and turns the two signals of a button into calls:
 * OpenMe sets the button up, Changed carries out the click. PHANTOM, BANKS and LIBRARIAN go
 * through BankSelection, while CATEGORY, SEARCH and EDIT go to the links. Names and places come
 * from the BankPanelsLayout table, handlers from a local array in the same order.
 */
#include "banks/view/BankWindowToolBar.h"
#include "banks/BankPanelsLayout.h"
#include "midi/BankSelection.h"
#include "controls/view/ToolBarButtonView.h"

BankWindowToolBar::BankWindowToolBar(BankWindows& windows, ToolBarLinks& links, QWidget* parent)
    : QWidget(parent), windows_(windows), links_(links)
{
    using Box = BankPanelsLayout::Box;
    resize(BankPanelsLayout::ToolBarSize.Width, BankPanelsLayout::ToolBarSize.Height);
    setAttribute(Qt::WA_TranslucentBackground);
    // Neither the strip nor its buttons take the keyboard focus on a click, so it stays with the
    // control that had it.
    setFocusPolicy(Qt::NoFocus);
    using Handler = void (BankWindowToolBar::*)(ToolBarButton&);
    struct Wiring {
        ToolBarButtonView** View;
        Handler Open, Changed;
    };
    // Same order as BankPanelsLayout::ToolButtons(): PHANTOM, BANKS, LIBRARIAN, CATEGORY,
    // SEARCH, EDIT; the indicator goes between CATEGORY and SEARCH in the tab order.
    const Wiring wiring[] = {
        {&phan_, &BankWindowToolBar::ButPhanOpenMe, &BankWindowToolBar::ButPhanChanged},
        {&bank_, &BankWindowToolBar::ButBankOpenMe, &BankWindowToolBar::ButBankChanged},
        {&lib_, &BankWindowToolBar::ButLibOpenMe, &BankWindowToolBar::ButLibChanged},
        {&cat_, &BankWindowToolBar::ButCatOpenMe, &BankWindowToolBar::ButCatChanged},
        {&search_, &BankWindowToolBar::ButSearchOpenMe, &BankWindowToolBar::ButSearchChanged},
        {&edit_, &BankWindowToolBar::ButEditOpenMe, &BankWindowToolBar::ButEditChanged},
    };
    // The index runs through both table and wiring, so a button added to one needs its entry at
    // the same position in the other.
    const auto& table = BankPanelsLayout::ToolButtons();
    for (size_t i = 0; i < table.size(); ++i) {
        if (i == 4) {
            const Box p = BankPanelsLayout::OnLinePlace;
            onLine_ = links_.MakeOnLine(this);
            if (!onLine_)
                onLine_ = new QWidget(this);
            // Makes the tool bar the parent, and so the owner, whatever parent the factory used.
            // It comes before setGeometry because the place is relative to the parent.
            onLine_->setParent(this);
            onLine_->setObjectName("STAT_OnLine");
            onLine_->setGeometry(p.Left, p.Top, p.Width, p.Height);
        }
        auto* v = new ToolBarButtonView(this);
        v->setObjectName(table[i].Name);
        v->setFocusPolicy(Qt::NoFocus);
        const Box p = table[i].Place;
        v->setGeometry(p.Left, p.Top, p.Width, p.Height);
        ToolBarButton& b = *v->Model();
        // A copy, since wiring is gone when the constructor returns while the lambdas run at later
        // clicks.
        const Wiring w = wiring[i];
        connect(&b, &ToolBarButton::OpenMe, this, [this, w, &b] { (this->*w.Open)(b); });
        connect(&b, &ToolBarButton::Changed, this, [this, w, &b] { (this->*w.Changed)(b); });
        *w.View = v;
    }
}

void BankWindowToolBar::ButPhanOpenMe(ToolBarButton& b) { b.SetMe("PHANTOM", -1, 0); }
void BankWindowToolBar::ButBankOpenMe(ToolBarButton& b) { b.SetMe("BANKS", -1, 0); }
void BankWindowToolBar::ButLibOpenMe(ToolBarButton& b) { b.SetMe("LIBRARIAN", -1, 0); }
void BankWindowToolBar::ButCatOpenMe(ToolBarButton& b) { b.SetMe("CATEGORY", -1, 0); }
void BankWindowToolBar::ButSearchOpenMe(ToolBarButton& b) { b.SetMe("SEARCH", -1, 0); }
void BankWindowToolBar::ButEditOpenMe(ToolBarButton& b) { b.SetMe("EDIT", -1, 0); }

void BankWindowToolBar::ButPhanChanged(ToolBarButton&) { BankSelection::ShowPhantoms(windows_); }
void BankWindowToolBar::ButBankChanged(ToolBarButton&) { BankSelection::ShowBanks(windows_); }
void BankWindowToolBar::ButLibChanged(ToolBarButton&) { BankSelection::ShowLibrary(windows_); }

void BankWindowToolBar::ButCatChanged(ToolBarButton&)
{
    // The category list is a face of the bank view, so that view is asked for before its face is
    // switched.
    links_.ShowBank();
    links_.BanksShowCatlist();
}

void BankWindowToolBar::ButSearchChanged(ToolBarButton&) { links_.ShowProgSearch(); }

// window() returns the tool bar itself while it stands in no other window; the second test keeps
// it from hiding itself then.
void BankWindowToolBar::ButEditChanged(ToolBarButton&)
{
    // The bank window is hidden, not closed: it keeps its lists and state.
    if (QWidget* w = window(); w && w != this)
        w->hide();
    links_.ShowEditX();
}
