/*
 * Builds the bank window's tool bar from a layout table and passes its clicks on. The constructor
 * pairs each table entry with two handlers of this class: the button's OpenMe callback runs the
 * one that calls SetMe with its name, its Changed callback the one that acts. PHANTOM, BANKS and
 * LIBRARIAN go to BankSelection, the other buttons through links_.
 */
#include "banks/view/ToolBar_Container.h"
#include "banks/BankPanelsLayout.h"
#include "midi/BankSelection.h"
#include "controls/view/Zelt_ButView.h"

ToolBar_Container::ToolBar_Container(ToolBarLinks& links, QWidget* parent) : QWidget(parent), links_(links)
{
    using Box = BankPanelsLayout::Box;
    resize(BankPanelsLayout::ToolBarSize.Width, BankPanelsLayout::ToolBarSize.Height);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    using Handler = void (ToolBar_Container::*)(Zelt_But&);
    struct Wiring {
        Zelt_ButView** view;
        Handler open, changed;
    };
    // Same order as BankPanelsLayout::ToolButtons(): PHANTOM, BANKS, LIBRARIAN, CATEGORY,
    // SEARCH, EDIT; the indicator goes between CATEGORY and SEARCH in the tab order.
    const Wiring wiring[] = {
        {&phan_, &ToolBar_Container::ButPhanOpenMe, &ToolBar_Container::ButPhanChanged},
        {&bank_, &ToolBar_Container::ButBankOpenMe, &ToolBar_Container::ButBankChanged},
        {&lib_, &ToolBar_Container::ButLibOpenMe, &ToolBar_Container::ButLibChanged},
        {&cat_, &ToolBar_Container::ButCatOpenMe, &ToolBar_Container::ButCatChanged},
        {&search_, &ToolBar_Container::ButSearchOpenMe, &ToolBar_Container::ButSearchChanged},
        {&edit_, &ToolBar_Container::ButEditOpenMe, &ToolBar_Container::ButEditChanged},
    };
    const auto& table = BankPanelsLayout::ToolButtons();
    // wiring is read with the table's index, so the two must agree in order and wiring may not be
    // the shorter one; a new button needs an entry in both.
    for (size_t i = 0; i < table.size(); ++i) {
        // Qt's default tab order follows creation order, so the indicator is made just before
        // entry 4, SEARCH.
        if (i == 4) {
            const Box p = BankPanelsLayout::OnLinePlace;
            onLine_ = links_.MakeOnLine(this);
            if (!onLine_)
                onLine_ = new QWidget(this);
            // Makes the tool bar the parent even if MakeOnLine ignored its argument; the geometry
            // set below is relative to that parent.
            onLine_->setParent(this);
            onLine_->setObjectName("STAT_OnLine");
            onLine_->setGeometry(p.Left, p.Top, p.Width, p.Height);
        }
        auto* v = new Zelt_ButView(nullptr, this);
        v->setObjectName(table[i].Name);
        v->setFocusPolicy(Qt::NoFocus);
        const Box p = table[i].Place;
        v->setGeometry(p.Left, p.Top, p.Width, p.Height);
        Zelt_But& b = *v->Model();
        const Wiring w = wiring[i];
        // w is captured by value because the wiring array ends with the constructor; b refers to
        // the button's model, not to a loop variable.
        b.OpenMe = [this, w, &b] { (this->*w.open)(b); };
        b.Changed = [this, w, &b] { (this->*w.changed)(b); };
        *w.view = v;
    }
}

void ToolBar_Container::ButPhanOpenMe(Zelt_But& b) { b.SetMe("PHANTOM", -1, 0); }
void ToolBar_Container::ButBankOpenMe(Zelt_But& b) { b.SetMe("BANKS", -1, 0); }
void ToolBar_Container::ButLibOpenMe(Zelt_But& b) { b.SetMe("LIBRARIAN", -1, 0); }
void ToolBar_Container::ButCatOpenMe(Zelt_But& b) { b.SetMe("CATEGORY", -1, 0); }
void ToolBar_Container::ButSearchOpenMe(Zelt_But& b) { b.SetMe("SEARCH", -1, 0); }
void ToolBar_Container::ButEditOpenMe(Zelt_But& b) { b.SetMe("EDIT", -1, 0); }

void ToolBar_Container::ButPhanChanged(Zelt_But&) { BankSelection::P08ShowPhan(); }
void ToolBar_Container::ButBankChanged(Zelt_But&) { BankSelection::P08ShowBanks(); }
void ToolBar_Container::ButLibChanged(Zelt_But&) { BankSelection::P08ShowLib(); }

void ToolBar_Container::ButCatChanged(Zelt_But&)
{
    // The bank view comes first, since the category view sits at its left edge.
    links_.ShowBank();
    links_.BanksShowCatlist();
}

void ToolBar_Container::ButSearchChanged(Zelt_But&) { links_.ShowProgSearch(); }

// window() returns the tool bar itself when it has no parent; the test against this keeps it from
// hiding itself then.
void ToolBar_Container::ButEditChanged(Zelt_But&)
{
    // The bank window is hidden, not closed: it keeps its lists and state.
    if (QWidget* w = window(); w && w != this)
        w->hide();
    links_.ShowEditX();
}
