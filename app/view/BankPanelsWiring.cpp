#include "app/view/BankPanelsWiring.h"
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
BankViewPanel* ShownBankView(const WindowOwner<BankWindow>& bank)
{
    BankWindow* w = bank.Window();
    return w ? dynamic_cast<BankViewPanel*>(w->Banks()) : nullptr;
}

LibraryPanel* Librarian(const WindowOwner<BankWindow>& bank)
{
    BankWindow* w = bank.Window();
    return w ? qobject_cast<LibraryPanel*>(w->Librarian()) : nullptr;
}

UserBankList* ShownBankList(const WindowOwner<BankWindow>& bank, int list)
{
    BankViewPanel* p = ShownBankView(bank);
    if (!p || !p->BankHolder() || list < 0 || list > 3)
        return nullptr;
    return p->BankHolder()->PGrid(list);
}

// The row height the list view mode has just set, on the librarian panel's two lists.
void LibrarianChangeView(EditSession& session, const WindowOwner<BankWindow>& bank)
{
    if (LibraryPanel* w = Librarian(bank)) {
        w->PrgGrid()->SetDefaultRowHeight(session.Run().BankRowsHeight);
        w->LibGrid()->SetDefaultRowHeight(session.Run().BankRowsHeight);
        w->ShowCurrentCategory();
    }
}
}
using BankPanelsWiring::ShownBankList;
using BankPanelsWiring::ShownBankView;

namespace {
CategoryBankPanel* CatView(const WindowOwner<BankWindow>& bank)
{
    BankViewPanel* p = ShownBankView(bank);
    return p ? dynamic_cast<CategoryBankPanel*>(p->CatBank()) : nullptr;
}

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
    ToolBarLinksImpl(EditSession& session, BankWindowOwners& owners) : session_(session), owners_(owners) {}

    void ShowBank() override
    {
        if (BankWindow* w = owners_.Bank.Window())
            w->ShowBank();
    }
    void BanksShowCatlist() override
    {
        if (BankViewPanel* c = ShownBankView(owners_.Bank))
            c->ShowCatlist();
    }
    void ShowProgSearch() override { ShowSearch(owners_.Search, session_); }
    void ShowEditX() override
    {
        emit session_.EditorEvents().ShowEditor();
    }
    QWidget* MakeOnLine(QWidget* parent) override { return new OnLineIndicator(session_, parent); }

private:
    EditSession& session_;
    BankWindowOwners& owners_;
};
}

namespace BankPanelsWiring {
std::unique_ptr<ToolBarLinks> MakeToolBar(EditSession& session, BankWindowOwners& owners)
{
    return std::make_unique<ToolBarLinksImpl>(session, owners);
}
}

namespace {

// The write spool's window and the row height of the bank window's lists.
class BankWriteLinks final : public BankWriteViews {
public:
    BankWriteLinks(EditSession& session, BankWindowOwners& owners) : session_(session), owners_(owners) {}
    void RunSpool(const std::function<void(WriteSpool&)>& fill) override { WriteSpoolWindow::Run(owners_.WriteSpool, session_, fill); }
    void ApplyListViewMode(int mode) override
    {
        for (int i = 0; i <= 3; ++i)
            if (UserBankList* g = ShownBankList(owners_.Bank, i))
                g->ChangeView(mode);
        if (CategoryBankPanel* c = CatView(owners_.Bank); c && c->PrCat())
            c->PrCat()->ChangeView(mode);
        BankPanelsWiring::LibrarianChangeView(session_, owners_.Bank);
    }

private:
    EditSession& session_;
    BankWindowOwners& owners_;
};

}

namespace BankPanelsWiring {
std::unique_ptr<BankWriteViews> MakeWriteViews(EditSession& session, BankWindowOwners& owners)
{
    return std::make_unique<BankWriteLinks>(session, owners);
}
}
