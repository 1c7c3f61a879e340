#include "app/view/BankPanelsWiring.h"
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
#include "banks/view/BankWindowToolBar.h"
#include "banks/view/WriteSpoolWindow.h"
#include "library/view/LibraryList.h"
#include "library/view/LibraryPanel.h"
#include "model/EditorViews.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/OnLineIndicator.h"
#include "midi/ProgramReceive.h"
#include <QPointer>

namespace BankPanelsWiring {
BankViewPanel* ShownBankView()
{
    BankWindow* w = BankWindow::Existing();
    return w ? dynamic_cast<BankViewPanel*>(w->Banks()) : nullptr;
}

LibraryPanel* Librarian()
{
    BankWindow* w = BankWindow::Existing();
    return w ? qobject_cast<LibraryPanel*>(w->Librarian()) : nullptr;
}

UserBankList* ShownBankList(int bank)
{
    BankViewPanel* p = ShownBankView();
    if (!p || !p->BankHolder() || bank < 0 || bank > 3)
        return nullptr;
    return p->BankHolder()->PGrid(bank);
}

// The row height the list view mode has just set, on the librarian panel's two lists.
void LibrarianChangeView(EditSession& session)
{
    if (LibraryPanel* w = Librarian()) {
        w->PrgGrid()->SetDefaultRowHeight(BankWriteCommands::Of(session).RowsHeight);
        w->LibGrid()->SetDefaultRowHeight(BankWriteCommands::Of(session).RowsHeight);
        w->ShowCurrentCategory();
    }
}
}
using BankPanelsWiring::ShownBankList;
using BankPanelsWiring::ShownBankView;

namespace {
CategoryBankPanel* CatView()
{
    BankViewPanel* p = ShownBankView();
    return p ? dynamic_cast<CategoryBankPanel*>(p->CatBank()) : nullptr;
}

void ShowSearch(EditSession& session)
{
    ProgramSearchWindow* s = ProgramSearchWindow::OpenFor(session);
    s->show();
    s->raise();
    s->activateWindow();
}

// The tool bar's clicks: the bank and category views, the search window, back to the editor.
class ToolBarLinksImpl final : public ToolBarLinks {
public:
    explicit ToolBarLinksImpl(EditSession& session) : session_(session) {}

    void ShowBank() override
    {
        if (BankWindow* w = BankWindow::Existing())
            w->ShowBank();
    }
    void BanksShowCatlist() override
    {
        if (BankViewPanel* c = ShownBankView())
            c->ShowCatlist();
    }
    void ShowProgSearch() override { ShowSearch(session_); }
    void ShowEditX() override
    {
        if (auto* w = EditorViews::Of(session_).Editor())
            w->ShowAndActivate();
    }
    QWidget* MakeOnLine(QWidget* parent) override { return new OnLineIndicator(session_, parent); }

private:
    EditSession& session_;
};
}

namespace BankPanelsWiring {
std::unique_ptr<ToolBarLinks> MakeToolBar(EditSession& session) { return std::make_unique<ToolBarLinksImpl>(session); }
}

namespace {

// The write spool's window and the row height of the bank window's lists.
class BankWriteLinks final : public BankWriteViews {
public:
    explicit BankWriteLinks(EditSession& session) : session_(session) {}
    void RunSpool(const std::function<void(WriteSpool&)>& fill) override { WriteSpoolWindow::Run(session_, fill); }
    void ApplyListViewMode(int mode) override
    {
        for (int i = 0; i <= 3; ++i)
            if (UserBankList* g = ShownBankList(i))
                g->ChangeView(mode);
        if (CategoryBankPanel* c = CatView(); c && c->PrCat())
            c->PrCat()->ChangeView(mode);
        BankPanelsWiring::LibrarianChangeView(session_);
    }

private:
    EditSession& session_;
};

}

namespace BankPanelsWiring {
std::unique_ptr<BankWriteViews> MakeWriteViews(EditSession& session) { return std::make_unique<BankWriteLinks>(session); }
}
