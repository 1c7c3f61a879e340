#include "app/view/Wire_BankViewPanels.h"
#include "banks/Bank_Module.h"
#include "banks/BankWindowCommands.h"
#include "banks/NewLibrary_Module1.h"
#include "banks/view/BankLista_cont.h"
#include "banks/view/CatBankCont.h"
#include "banks/view/List_Box_Class.h"
#include "banks/view/PRBK_cont.h"
#include "banks/view/P_BANK.h"
#include "banks/view/ProgSearch.h"
#include "banks/view/ToolBar_Container.h"
#include "banks/view/WinPrgSendWindow.h"
#include "model/Program_Hooks.h"
#include "midi/Program_Module.h"
#include <QPointer>

namespace {
template <class F, class... A>
void call(const F& f, A&&... a)
{
    if (f)
        f(std::forward<A>(a)...);
}

PRBK_cont* prx()
{
    P_BANK* w = P_BANK::Existing();
    return w ? dynamic_cast<PRBK_cont*>(w->PRX()) : nullptr;
}

ToolBar_Container* toolBar()
{
    P_BANK* w = P_BANK::Existing();
    return w ? dynamic_cast<ToolBar_Container*>(w->ToolBarC()) : nullptr;
}

BankLista_pGrid* bankList(int bank)
{
    PRBK_cont* p = prx();
    if (!p || !p->BankHolder() || bank < 0 || bank > 3)
        return nullptr;
    return p->BankHolder()->pGrid(bank);
}

CatBankCont* catView()
{
    PRBK_cont* p = prx();
    return p ? dynamic_cast<CatBankCont*>(p->CatBank()) : nullptr;
}

void showSearch()
{
    ProgSearch* s = ProgSearch::ProgSearch_();
    s->show();
    s->raise();
    s->activateWindow();
}

void fillWindowPanels()
{
    BankWindowPanels& p = P_BANK::Panels();
    p.ToolBarC = [](QWidget* parent) -> QWidget* { return new ToolBar_Container(parent); };
    p.PRX = [](QWidget* parent) -> QWidget* { return new PRBK_cont(parent); };
    p.PRX_ResizeMe = [] {
        if (PRBK_cont* c = prx())
            c->ResizeMe();
    };
    p.PRX_show_BANKLIST = [] {
        if (PRBK_cont* c = prx())
            c->show_BANKLIST();
    };
    p.PRX_show_CATLIST = [] {
        if (PRBK_cont* c = prx())
            c->show_CATLIST();
    };
    p.PRX_pGrid_RefreshMe = [](int bank) {
        if (BankLista_pGrid* g = bankList(bank))
            g->RefreshMe();
    };
    p.PRX_pGrid_setListindex = [](int bank, int row) {
        if (BankLista_pGrid* g = bankList(bank))
            g->setListindex(row);
    };
    p.ToolBarC_SetOnLine = [](bool) {
        if (ToolBar_Container* t = toolBar(); t && t->STAT_OnLine())
            t->STAT_OnLine()->update();
    };
}

void fillToolBar()
{
    ToolBar_Container::Hooks& t = ToolBar_Container::hooks();
    t.showBank = [] {
        if (P_BANK* w = P_BANK::Existing())
            w->showBank();
    };
    t.PRX_show_CATLIST = [] {
        if (PRBK_cont* c = prx())
            c->show_CATLIST();
    };
    t.ShowProgSearch = showSearch;
    BankWindowCommands::hooks().ShowSearch = showSearch;
}

void fillBankLists()
{
    BankLista_cont::Hooks& b = BankLista_cont::hooks();
    b.ProgBankMenu = [](const std::string& name, int bank, int program) {
        Bank_Module::ProgBankMenu(name, bank, program);
    };
    b.PopCatMenu = [](const std::string& kind, int bank, int program) { Bank_Module::PopCatMenu(kind, bank, program); };
    b.TimerEX_Action = [] { Bank_Module::EXCH_ENA = false; };

    PRBK_cont::CatBankFactory() = [](QWidget* parent) -> QWidget* { return new CatBankCont(parent); };
    PRBK_cont::catLink().PrCat_Change_View = [](QWidget* view, int mode) {
        if (auto* c = dynamic_cast<CatBankCont*>(view); c && c->PrCat())
            c->PrCat()->Change_View(mode);
    };
}

// The write spool's window and the row height of the bank window's lists.
class BankWriteLinks final : public BankWriteViews {
public:
    void RunSpool(const std::function<void(WinPrgSend&)>& fill) override { WinPrgSendWindow::Run(fill); }
    void ApplyListViewMode(int mode) override
    {
        for (int i = 0; i <= 3; ++i)
            if (BankLista_pGrid* g = bankList(i))
                g->Change_View(mode);
        if (CatBankCont* c = catView(); c && c->PrCat())
            c->PrCat()->Change_View(mode);
        call(P_BANK::Panels().LIBW_PrgGrid_Change_View, mode);
    }
};

void fillRefresh()
{
    // The selected program's row in every list of the bank window; the others lose theirs.
    Program_Hooks::SelectInBankWindow = [](int bank, int program) {
        for (int i = 0; i <= Program_Module::BankCount(); ++i)
            if (BankLista_pGrid* g = bankList(i))
                g->setListindex(i == bank ? program : -1);
        if (bank == Program_Module::Cur_SBn)
            call(P_BANK::Panels().LIBW_PrgGrid_set_ListIndex, program);
    };

    static BankWriteLinks links;
    NewLibrary_Module1::Connect(links);
}
}

void Wire_BankViewPanels()
{
    fillWindowPanels();
    fillToolBar();
    fillBankLists();
    fillRefresh();
}
