/*
 * Gives the bank window's tool bar and the bank write commands their way to the bank view, its
 * lists and the search window. The panels are looked up from the existing bank window on each
 * call, so nothing here holds a pointer to a closed window. The two link objects live for the
 * whole run and are shared: each request for one stores the session it was asked for, and later
 * calls act on that session.
 */
#include "app/view/Wire_BankViewPanels.h"
#include "model/EditSession.h"
#include "banks/view/BankWindowPanels.h"
#include "banks/BankLists.h"
#include "banks/BankWriteCommands.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/CategoryBankPanel.h"
#include "banks/view/BankSlotList.h"
#include "banks/view/BankViewPanel.h"
#include "banks/view/BankWindow.h"
#include "banks/view/ProgramSearchWindow.h"
#include "banks/view/ToolBar_Container.h"
#include "banks/view/WriteSpoolWindow.h"
#include "model/EditorViews.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/OnLineIndicator.h"
#include "model/Program_Hooks.h"
#include "midi/ProgramReceive.h"
#include <QPointer>

namespace Wire_BankViewPanelsLinks {
BankViewPanel* Prx()
{
    BankWindow* w = BankWindow::Existing();
    return w ? dynamic_cast<BankViewPanel*>(w->Banks()) : nullptr;
}

BankLista_pGrid* bankList(int bank)
{
    BankViewPanel* p = Prx();
    // A bank outside 0 to 3 gives null just as a missing panel does, so callers need one test for
    // both.
    if (!p || !p->BankHolder() || bank < 0 || bank > 3)
        return nullptr;
    return p->BankHolder()->PGrid(bank);
}
}
using Wire_BankViewPanelsLinks::bankList;
using Wire_BankViewPanelsLinks::Prx;

namespace {
CategoryBankPanel* CatView()
{
    BankViewPanel* p = Prx();
    return p ? dynamic_cast<CategoryBankPanel*>(p->CatBank()) : nullptr;
}

void ShowSearch(EditSession& session)
{
    ProgramSearchWindow* s = ProgramSearchWindow::ProgramSearchWindow_(session);
    // show alone would leave a search window that is already open behind the others, hence raise
    // and activate.
    s->show();
    s->raise();
    s->activateWindow();
}

// The tool bar's clicks: the bank and category views, the search window, back to the editor.
class ToolBarLinksImpl final : public ToolBarLinks {
public:
    // The session of the tool bar last made with these links.
    EditSession* session = nullptr;

    void ShowBank() override
    {
        if (BankWindow* w = BankWindow::Existing())
            w->ShowBank();
    }
    void BanksShowCatlist() override
    {
        if (BankViewPanel* c = Prx())
            c->ShowCatlist();
    }
    void ShowProgSearch() override { ShowSearch(*session); }
    void ShowEditX() override
    {
        if (auto* w = EditorViews::Required().Editor())
            w->ShowAndActivate();
    }
    QWidget* MakeOnLine(QWidget* parent) override { return new OnLineIndicator(*session, parent); }
};
}

namespace Wire_BankViewPanelsLinks {
ToolBarLinks& ToolBar(EditSession& session)
{
    static ToolBarLinksImpl links;
    // The same object is returned each time, so a tool bar made earlier also acts on this session
    // from now on.
    links.session = &session;
    return links;
}
}

namespace {

// The write spool's window and the row height of the bank window's lists.
class BankWriteLinks final : public BankWriteViews {
public:
    // The session of the commands last handed these links.
    EditSession* session = nullptr;
    void RunSpool(const std::function<void(WriteSpool&)>& fill) override { WriteSpoolWindow::Run(*session, fill); }
    void ApplyListViewMode(int mode) override
    {
        // Lists that do not exist at the moment are passed over, so the mode can be applied with
        // the bank window closed.
        for (int i = 0; i <= 3; ++i)
            if (BankLista_pGrid* g = bankList(i))
                g->ChangeView(mode);
        if (CategoryBankPanel* c = CatView(); c && c->PrCat())
            c->PrCat()->ChangeView(mode);
        if (BankWindowPanels* p = BankWindow::Panels(*session))
            p->LibrarianPrgGridChangeView(mode);
    }
};

}

namespace Wire_BankViewPanelsLinks {
BankWriteViews& WriteViews(EditSession& session)
{
    static BankWriteLinks links;
    links.session = &session;
    return links;
}
}
