#include "library/ProgramDrag.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "midi/ProgramSend.h"
#include "library/ProgramLibrary.h"
#include "library/ProgLib_Commands.h"
#include "midi/RunLibrary.h"
#include "model/Program_Hooks.h"
#include <algorithm>

namespace Additions_Module {
State& Of(EditSession& session) { return session.Part<State>(); }
}

namespace {
std::string formatPrg(int64_t bank, int64_t slot)
{
    if (bank >= 0 && bank <= 3) {
        std::string n = std::to_string(slot + 1);
        while (n.size() < 3)
            n = "0" + n;
        return std::string(1, char('A' + bank)) + ": " + n;
    }
    return std::to_string(slot + 1);
}
bool validSlot(int64_t bank, int64_t slot)
{
    return bank >= 0 && bank <= RunState::BankBound && slot >= 0 && slot <= RunState::ProgramBound;
}
std::string slotName(const EditSession& session, int64_t bank, int64_t slot)
{
    const auto& p = session.Slot(bank, slot);
    return p && p->Data ? p->trimName() : std::string();
}
bool ask(const std::string& q) { return Program_Hooks::User().AskYesNo(q); }
}

ProgramLibrary* ProgramDrag::lib() const { return lib_ ? lib_ : RunLibrary::Of(session_).PLIB.get(); }

void ProgramDrag::Source_A(int64_t bank, int64_t row)
{
    if (row >= 0) {
        exBn_A = bank;
        exPr_A = row;
    }
}

void ProgramDrag::Source_B(int64_t bank, int64_t row)
{
    if (row >= 0) {
        exBn_B = bank;
        exPr_B = row;
    }
}

void ProgramDrag::reset()
{
    DRAG_COUNT = 0;
    exBn_A = exPr_A = exBn_B = exPr_B = -1;
}

// Held programs are copies taken now; more than the controller holds are left out.
bool ProgramDrag::add_Program(const TQ_Program& program, bool restart)
{
    if (restart)
        DRAG_COUNT = 0;
    if (DRAG_COUNT >= Capacity || !program.Data)
        return false;
    DRAG.resize(size_t(DRAG_COUNT));
    TQ_Program held;
    held.CopyFrom(program);
    DRAG.push_back(std::move(held));
    ++DRAG_COUNT;
    return true;
}

bool ProgramDrag::drag_row_PRG(const std::vector<int64_t>& selected, std::string& text, int64_t bank, int64_t row)
{
    if (row < 0)
        return false;
    reset();
    for (int64_t i : selected)
        if (validSlot(bank, i))
            if (const auto& p = session_.Slot(bank, i))
                add_Program(*p, false);
    if (DRAG_COUNT == 0)
        return false;
    Source_A(bank, row);
    return true;
}

bool ProgramDrag::drag_row_LIBLIST(const std::vector<int64_t>& selected, std::string& text, int64_t category, int64_t row)
{
    if (row < 0 || !lib())
        return false;
    reset();
    for (int64_t i : selected) {
        TQ_Program p;
        const Bytes item = lib()->getItem(i, category);
        if (item.size() == 256) {
            p.SetData(item);
            add_Program(p, false);
        }
    }
    if (DRAG_COUNT == 0)
        return false;
    Source_A(category, row);
    text = DragText::Lib;
    return true;
}

bool ProgramDrag::drag_row_TOPKIDS(const std::vector<int64_t>& selected, std::string& text)
{
    reset();
    for (int64_t i : selected)
        if (const TQ_Program* p = targets_.TopKid(i))
            add_Program(*p, false);
    if (DRAG_COUNT == 0)
        return false;
    text = DragText::Top;
    return true;
}

bool ProgramDrag::drag_row_KIDS(const std::vector<int64_t>& selected, std::string& text)
{
    reset();
    for (int64_t i : selected)
        if (const TQ_Program* p = targets_.Kid(i))
            add_Program(*p, false);
    if (DRAG_COUNT == 0)
        return false;
    text = DragText::Kid;
    return true;
}

bool ProgramDrag::drag_row_PHAN(const std::vector<int64_t>& selected, std::string& text, int64_t row)
{
    reset();
    for (int64_t i : selected)
        if (const TQ_Program* p = targets_.PhantomProgram(i))
            add_Program(*p, false);
    if (DRAG_COUNT == 0)
        return false;
    text = DragText::Phan;
    Source_A(0, row);
    return true;
}

std::vector<std::string> ProgramDrag::PictureLines() const
{
    if (DRAG_COUNT == 0)
        return {};
    std::vector<std::string> lines{DRAG[0].trimName()};
    if (DRAG_COUNT != 1)
        lines.push_back("... " + DRAG[size_t(DRAG_COUNT - 1)].trimName());
    return lines;
}

std::string ProgramDrag::ReplaceQuestion(int64_t bank, int64_t first) const
{
    if (DRAG_COUNT <= 1)
        return {};
    const int64_t last = std::min<int64_t>(first + DRAG_COUNT - 1, 127);
    return "Replace Presets: " + formatPrg(bank, first) + " " + slotName(session_, bank, first) + "... to  "
        + formatPrg(bank, last) + " " + slotName(session_, bank, last) + "?";
}

void ProgramDrag::drop_toBanks(const std::string& dragText, int64_t bank, const std::string& ownText)
{
    if (dragText == ownText && (ownText == DragText::Prx || ownText == DragText::Bank)) {
        if (DRAG_COUNT == 1)
            Drag_End();
        reset();
        return;
    }
    if (DRAG_COUNT == 0 || bank < 0 || bank > RunState::BankBound)
        return;
    const int64_t first = exPr_B < 0 ? 0 : exPr_B;
    if (first > 127)
        return;
    if (DRAG_COUNT > 1 && !ask(ReplaceQuestion(bank, first)))
        return;
    const int64_t last = std::min<int64_t>(first + DRAG_COUNT - 1, 127);
    for (int64_t s = first; s <= last; ++s)
        ProgramSend::Send_Write_Program(session_, DRAG[size_t(s - first)], int(bank), int(s));
    reset();
}

void ProgramDrag::Drag_End()
{
    if ((exBn_A == exBn_B && exPr_A == exPr_B) || exPr_A < 0 || exPr_B < 0)
        return;
    if (!validSlot(exBn_A, exPr_A) || !validSlot(exBn_B, exPr_B))
        return;
    const auto& pa = session_.Slot(exBn_A, exPr_A);
    const auto& pb = session_.Slot(exBn_B, exPr_B);
    if (!pa || !pb || !pa->Data || !pb->Data)
        return;
    TQ_Program a, b;
    a.CopyFrom(*pa);
    b.CopyFrom(*pb);
    const int64_t bnA = exBn_A, prA = exPr_A, bnB = exBn_B, prB = exPr_B;
    ProgramSend::Send_Write_Program(session_, a, int(bnB), int(prB));
    ProgramSend::Send_Write_Program(session_, b, int(bnA), int(prA));
    reset();
}

void ProgramDrag::drop_toLibList(const std::string& dragText, int64_t category, const std::string& ownText)
{
    if (!lib())
        return;
    if (dragText == DragText::Lib && ownText == DragText::Lib) {
        if (DRAG_COUNT == 1)
            Drag_End_Lib(category);
        reset();
        return;
    }
    if (category < 0 || category >= ProgramLibrary::CatCount)
        return;
    for (int64_t i = 0; i < DRAG_COUNT; ++i) {
        Bytes record = DRAG[size_t(i)].GetData();
        lib()->AddItem(record, category);
    }
    ProgLib_Commands::Hooks().DisplayCats();
    reset();
}

void ProgramDrag::Drag_End_Lib(int64_t category)
{
    if ((exBn_A == exBn_B && exPr_A == exPr_B) || exPr_A < 0 || exPr_B < 0)
        return;
    const Bytes a = lib()->getItem(exPr_A, category);
    const Bytes b = lib()->getItem(exPr_B, category);
    if (a.size() != 256 || b.size() != 256)
        return;
    lib()->ReplaceItem(category, exPr_A, b);
    lib()->ReplaceItem(category, exPr_B, a);
    reset();
    targets_.LibListRefresh();
}

bool ProgramDrag::DRAG_CANCEL(const std::string& dragText, const std::string& ownText)
{
    if (DRAG_COUNT == 0)
        return true;
    if (dragText == ownText) {
        reset();
        return true;
    }
    if (dragText == DragText::Kid || dragText == DragText::Top || dragText == DragText::Lib || dragText == DragText::Bank
        || dragText == DragText::Phan)
        return false;
    reset();
    return true;
}

void ProgramDrag::drop_toTopKids(const std::string& dragText)
{
    if (DRAG_CANCEL(dragText, DragText::Top))
        return;
    for (int64_t i = 0; i < DRAG_COUNT; ++i)
        targets_.AddToTopOf(DRAG[size_t(i)]);
    reset();
}

void ProgramDrag::drop_toPhantom(const std::string& dragText)
{
    if (dragText != DragText::Phan)
        add_ToPhantom();
    else if (DRAG_COUNT <= 1)
        Drag_End_Phan();
    reset();
}

void ProgramDrag::add_ToPhantom()
{
    ProgramDragTargets& t = targets_;
    if (!t.PhantomActive())
        return;
    int64_t bank = -1, first = -1;
    if (!t.assert_BP(bank, first)) {
        Program_Hooks::User().ShowMessage("Select destination.");
        return;
    }
    if (DRAG_COUNT == 0 || first > 127)
        return;
    auto nameOf = [&t](int64_t row) {
        const TQ_Program* p = t.PhantomProgram(row);
        return p && p->Data ? p->trimName() : std::string();
    };
    std::string q = "Replace: " + std::to_string(first + 1) + " " + nameOf(first);
    if (DRAG_COUNT > 1) {
        const int64_t last = std::min<int64_t>(first + DRAG_COUNT - 1, 127);
        q += "...  ..." + std::to_string(last + 1) + " " + nameOf(last);
    }
    if (!ask(q + "?"))
        return;
    for (int64_t i = 0; i < DRAG_COUNT; ++i) {
        const int64_t slot = first + i;
        if (slot > 127)
            break;
        if (TQ_Program* p = t.PhantomProgram(slot)) {
            p->CopyFrom(DRAG[size_t(i)]);
            t.Update_Row(slot);
        }
    }
}

void ProgramDrag::Drag_End_Phan()
{
    ProgramDragTargets& t = targets_;
    if ((exBn_A == exBn_B && exPr_A == exPr_B) || exPr_A < 0 || exPr_B < 0)
        return;
    if (!t.PhantomActive())
        return;
    TQ_Program* a = t.PhantomProgram(exPr_A);
    TQ_Program* b = t.PhantomProgram(exPr_B);
    if (!a || !b || !a->Data || !b->Data)
        return;
    TQ_Program keep;
    keep.CopyFrom(*a);
    a->CopyFrom(*b);
    b->CopyFrom(keep);
    t.Update_Row(exPr_A);
    t.Update_Row(exPr_B);
}
