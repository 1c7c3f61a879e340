#include "app/view/Wire_BankPanels.h"
#include "banks/view/BankLista_cont.h"
#include "banks/view/ToolBar_Container.h"
#include "edit/EditorHooks.h"
#include "edit/view/EditX.h"
#include "edit/view/OnLineClass.h"
#include "library/drag_Class_Prg.h"

namespace {
bool isDragText(const std::string& t)
{
    return t == DragText::Prx || t == DragText::Bank || t == DragText::Lib || t == DragText::Phan
           || t == DragText::Top || t == DragText::Kid;
}

// A drop on a bank list. A drag from the bank lists themselves exchanges two slots and
// leaves the list without a selection; onto its own slot nothing is written and the slot
// under the pointer is selected as a click would. Other drags write into the bank.
int dropToBanks(const std::string& text, int bank)
{
    drag_Class_Prg* d = Additions_Module::DRAG_P.get();
    if (!d)
        return BankLista_cont::KeepSelection;
    int select = BankLista_cont::KeepSelection;
    if (text == DragText::Prx) {
        const bool exchanges = d->DRAG_COUNT == 1 && d->exPr_A >= 0 && d->exPr_B >= 0
                               && !(d->exBn_A == d->exBn_B && d->exPr_A == d->exPr_B);
        select = exchanges || d->exBn_B != bank ? -1 : int(d->exPr_B);
    }
    d->drop_toBanks(text, bank, DragText::Prx);
    return select;
}
}

void Wire_BankPanels()
{
    auto& b = BankLista_cont::hooks();
    b.IsDragText = isDragText;
    b.drag_row_PRG = [](const std::vector<int>& selected, std::string& text, int bank, int row) {
        drag_Class_Prg* d = Additions_Module::DRAG_P.get();
        if (!d || !d->drag_row_PRG(std::vector<int64_t>(selected.begin(), selected.end()), text, bank, row))
            return false;
        text = DragText::Prx;
        return true;
    };
    b.Source_B = [](int bank, int row) {
        if (drag_Class_Prg* d = Additions_Module::DRAG_P.get())
            d->Source_B(bank, row);
    };
    b.drop_toBanks = dropToBanks;
    b.DragPicture = [] {
        drag_Class_Prg* d = Additions_Module::DRAG_P.get();
        return d ? d->PictureLines() : std::vector<std::string>{};
    };

    auto& t = ToolBar_Container::hooks();
    t.MakeOnLine = [](QWidget* parent) -> QWidget* { return new OnLineClass(parent); };
    t.ShowEditX = [] {
        if (EditorHooks::EditX)
            if (auto* w = EditorHooks::EditX())
                w->ShowAndActivate();
    };
}
