/*
 * Connects the bank window's tool bar and the write commands to windows and panels that may or may
 * not exist at the moment of the call. Two small adapters hold the session, the window owners and
 * the panel registry, look their target up anew at each call and pass over a panel that is not
 * there. They borrow all three by reference, so these must outlive the objects the factories
 * return.
 */
#include "app/view/BankPanelsWiring.h"
#include "app/view/BankPanelViews.h"
#include "app/view/ToolWindows.h"
#include "app/App.h"
#include "app/AppParts.h"
#include "banks/view/BankWindowOwners.h"
#include "model/EditSession.h"
#include "banks/view/BankWindowPanels.h"
#include "banks/BankLists.h"
#include "model/RunStateState.h"
#include "banks/BankWriteViews.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/CategoryBankPanel.h"
#include "banks/view/BankSlotList.h"
#include "banks/view/BankViewPanel.h"
#include "banks/view/BankWindow.h"
#include "banks/view/ProgramSearchWindow.h"
#include "banks/view/BankWindowToolBar.h"
#include "banks/view/WriteSpoolWindow.h"
#include "library/view/LibraryList.h"
#include "library/view/LibraryPanel.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/OnLineIndicator.h"
#include "midi/ProgramReceive.h"
#include <QPointer>

namespace BankPanelsWiring {
UserBankList* ShownBankList(const BankPanelViews& panels, int list)
{
    BankViewPanel* p = panels.Banks();
    // The holder is tested as well as the panel, and an index outside 0..3, such as -1 or 4, gives
    // null before PGrid is reached. Callers therefore need just the one null test.
    if (!p || !p->BankHolder() || list < 0 || list > 3)
        return nullptr;
    return p->BankHolder()->PGrid(list);
}

// The row height the list view mode has just set, on the librarian panel's two lists.
void LibrarianChangeView(int rowsHeight, const BankPanelViews& panels)
{
    if (LibraryPanel* w = panels.Librarian()) {
        w->PrgGrid()->SetDefaultRowHeight(rowsHeight);
        w->LibGrid()->SetDefaultRowHeight(rowsHeight);
        // Comes after both heights are set, so the category is shown again with the new rows.
        w->ShowCurrentCategory();
    }
}
}
using BankPanelsWiring::ShownBankList;

namespace {
void ShowSearch(WindowOwner<ProgramSearchWindow>& owner, EditSession& session)
{
    ProgramSearchWindow* s = ProgramSearchWindow::OpenFor(owner, session);
    s->show();
    s->raise();
    s->activateWindow();
}

// The tool bar's clicks: the bank and category views, the search window, back to the editor.
class ToolBarLinksImpl final : public ToolBarLinks {
public:
    ToolBarLinksImpl(EditSession& session, BankWindowOwners& owners, const BankPanelViews& panels)
        : session_(session), owners_(owners), panels_(panels)
    {
    }

    void ShowBank() override
    {
        // A click while the bank window is gone does nothing; it does not open one.
        if (BankWindow* w = owners_.Bank.Window())
            w->ShowBank();
    }
    void BanksShowCatlist() override
    {
        if (BankViewPanel* c = panels_.Banks())
            c->ShowCatlist();
    }
    void ShowProgSearch() override { ShowSearch(owners_.Search, session_); }
    void ShowEditX() override
    {
        // Sent as a signal of the session, so the tool bar needs no reference to the editor
        // window.
        emit session_.EditorEvents().ShowEditor();
    }
    QWidget* MakeOnLine(QWidget* parent) override { return new OnLineIndicator(session_.Reception(), session_.Requests(), parent); }

private:
    EditSession& session_;
    BankWindowOwners& owners_;
    const BankPanelViews& panels_;
};
}

namespace BankPanelsWiring {
std::unique_ptr<ToolBarLinks> MakeToolBar(EditSession& session, BankWindowOwners& owners, const BankPanelViews& panels)
{
    return std::make_unique<ToolBarLinksImpl>(session, owners, panels);
}
}

namespace {

// The write spool's window and the row height of the bank window's lists.
class BankWriteLinks final : public BankWriteViews {
public:
    BankWriteLinks(EditSession& session, BankWindowOwners& owners, const BankPanelViews& panels)
        : session_(session), owners_(owners), panels_(panels)
    {
    }
    void RunSpool(const std::function<void(WriteSpool&)>& fill) override { WriteSpoolWindow::Run(owners_.WriteSpool, session_, fill); }
    void ApplyListViewMode(int mode) override
    {
        // The lists are looked up one by one, so a missing one is skipped and the others still
        // change.
        for (int i = 0; i <= 3; ++i)
            if (UserBankList* g = ShownBankList(panels_, i))
                g->ChangeView(mode);
        // The category panel and its list are tested separately, as with the bank lists' holder.
        if (CategoryBankPanel* c = panels_.CategoryView(); c && c->PrCat())
            c->PrCat()->ChangeView(mode);
        // The librarian takes a height, not a mode. It is read from the run state here, after the
        // other lists have changed view, so the value current at this point is the one used.
        BankPanelsWiring::LibrarianChangeView(session_.Run().BankRowsHeight, panels_);
    }

private:
    EditSession& session_;
    BankWindowOwners& owners_;
    const BankPanelViews& panels_;
};

}

namespace BankPanelsWiring {
std::unique_ptr<BankWriteViews> MakeWriteViews(EditSession& session, BankWindowOwners& owners, const BankPanelViews& panels)
{
    return std::make_unique<BankWriteLinks>(session, owners, panels);
}
}
