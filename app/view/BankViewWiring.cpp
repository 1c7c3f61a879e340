#include "app/view/BankViewWiring.h"
#include "app/view/BankPanelViews.h"
#include "model/EditSession.h"
#include "banks/BankLists.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/BankViewLinks.h"
#include "banks/view/CategoryBankPanel.h"
#include "edit/EditorCommands.h"
#include "library/ProgramLibrary.h"
#include "library/ProgramDrag.h"

namespace {
bool IsProgramDragText(const std::string& t)
{
    return t == DragText::Prx || t == DragText::Bank || t == DragText::Lib || t == DragText::Phan
           || t == DragText::Top || t == DragText::Kid;
}

// A drop on a bank list. A drag from the bank lists themselves exchanges two slots and
// leaves the list without a selection; onto its own slot nothing is written and the slot
// under the pointer is selected as a click would. Other drags write into the bank.
int DropOnBankList(ProgramDrag& d, const std::string& text, int bank)
{
    int select = UserBanksPanel::KeepSelection;
    if (text == DragText::Prx) {
        const bool exchanges = d.DragCount() == 1 && d.ProgramA() >= 0 && d.ProgramB() >= 0
                               && !(d.BankA() == d.BankB() && d.ProgramA() == d.ProgramB());
        select = exchanges || d.BankB() != bank ? -1 : int(d.ProgramB());
    }
    d.DropToBanks(text, bank, DragText::Prx);
    return select;
}

// The bank view's links: the program drag controller behind the bank lists, the lists' menus,
// the end of an exchange and the category view; the row menu's commands go to the editor and
// its paste text comes from the library.
class BankViewLinksImpl final : public BankViewLinks, public BankModuleServices {
public:
    BankViewLinksImpl(EditSession& session, ProgramDrag& drag, ProgramLibrary& library, EditorLinks& links, BankPanelViews& panels)
        : session_(session), drag_(drag), library_(library), links_(links), panels_(panels)
    {
    }

    bool DragRowPrg(const std::vector<int>& selected, std::string& text, int bank, int row) override
    {
        if (!drag_.DragRowPrg(std::vector<int64_t>(selected.begin(), selected.end()), text, bank, row))
            return false;
        text = DragText::Prx;
        return true;
    }
    void SourceB(int bank, int row) override { drag_.SourceB(bank, row); }
    int DropToBanks(const std::string& text, int bank) override { return DropOnBankList(drag_, text, bank); }
    bool IsDragText(const std::string& text) override { return IsProgramDragText(text); }
    std::vector<std::string> DragPicture() override { return drag_.PictureLines(); }
    void ProgBankMenu(const std::string& name, int bank, int program) override
    {
        BankLists::ProgBankMenu(session_, *this, name, bank, program);
    }
    void PopCatMenu(int bank, int program) override
    {
        BankLists::PopCatMenu(session_, CategoryTarget::BankProgram, bank, program);
    }
    void TimerExAction() override { session_.Exchange().ExchangeJustDone = false; }
    void ProgramListMenu(int code, int bank, int slot) override { EditorCommands::ProgramListMenu(session_, links_, code, bank, slot); }
    std::string CopyRangeString(bool all) override { return library_.CopyRangeString(all); }
    QWidget* MakeCatBank(QWidget* parent) override
    {
        return panels_.Make<CategoryBankPanel>(session_, parent);
    }

private:
    EditSession& session_;
    ProgramDrag& drag_;
    ProgramLibrary& library_;
    EditorLinks& links_;
    BankPanelViews& panels_;
};
}

namespace BankViewWiring {
std::unique_ptr<BankViewLinks> MakeBankView(EditSession& session, ProgramDrag& drag, ProgramLibrary& library, EditorLinks& links,
                                            BankPanelViews& panels)
{
    return std::make_unique<BankViewLinksImpl>(session, drag, library, links, panels);
}
}
