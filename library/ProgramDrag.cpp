/*
 * Carries programs between lists by drag and drop. A DragRow call starts a drag: it empties the
 * previous one, copies the selected programs into a held buffer and, where a swap is possible
 * later, notes the source row as A. The target row has to be recorded through SourceB before a
 * drop that needs it. The drop then either swaps A and B, when a single program lands on its own
 * list, or hands the held copies to the target, and a completed drop clears the drag state.
 */
#include "library/ProgramDrag.h"
#include "model/ProgramNameText.h"
#include "model/UserQuestions.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "midi/ProgramSend.h"
#include "library/ProgramLibrary.h"
#include "library/LibraryCommands.h"
#include <algorithm>

namespace {
std::string FormatPrg(int64_t bank, int64_t slot)
{
    // Banks 0 to 3 show as letters with a three-digit number: bank 1, slot 4 gives "B: 005", while
    // any other bank gives just "5".
    if (bank >= 0 && bank <= 3) {
        std::string n = std::to_string(slot + 1);
        if (n.size() < 3)
            n.insert(0, 3 - n.size(), '0');
        return std::string(1, char('A' + bank)) + ": " + n;
    }
    return std::to_string(slot + 1);
}
bool ValidSlot(int64_t bank, int64_t slot)
{
    // Both upper bounds are inclusive. DragRowPrg and DragEnd check here before they ask the
    // session for a slot.
    return bank >= 0 && bank <= RunState::BankBound && slot >= 0 && slot <= RunState::ProgramBound;
}
std::string SlotName(const EditSession& session, int64_t bank, int64_t slot)
{
    const auto& p = session.Slot(bank, slot);
    return p && p->Data() ? ProgramNameText::ShownUtf8(p->TrimName()) : std::string();
}
bool Ask(UserQuestions& questions, const std::string& q) { return questions.AskYesNo(q); }
}

void ProgramDrag::SourceA(int64_t bank, int64_t row)
{
    // A negative row leaves the recorded source as it is; Clear is what sets it back to -1.
    if (row >= 0) {
        bankA_ = bank;
        programA_ = row;
    }
}

void ProgramDrag::SourceB(int64_t bank, int64_t row)
{
    if (row >= 0) {
        bankB_ = bank;
        programB_ = row;
    }
}

void ProgramDrag::Clear()
{
    // Only the count drops to zero; the old copies stay in dragged_ until the next AddProgram cuts
    // them off.
    dragCount_ = 0;
    bankA_ = programA_ = bankB_ = programB_ = -1;
}

// Held programs are copies taken now; more than the controller holds are left out.
bool ProgramDrag::AddProgram(const Program& program, bool restart)
{
    if (restart)
        dragCount_ = 0;
    // Programs without data are refused too, so the DragRow methods need only look at dragCount_
    // to learn whether anything was picked up.
    if (dragCount_ >= Capacity || !program.Data())
        return false;
    // Removes what Clear or a restart left behind, so the new copy lands at index dragCount_.
    // After a drag of three, the first add shrinks the vector to 0 and then pushes one.
    dragged_.resize(size_t(dragCount_));
    Program held;
    held.CopyFrom(program);
    dragged_.push_back(std::move(held));
    ++dragCount_;
    return true;
}

bool ProgramDrag::DragRowPrg(const std::vector<int64_t>& selected, std::string& text, int64_t bank, int64_t row)
{
    if (row < 0)
        return false;
    Clear();
    for (int64_t i : selected)
        if (ValidSlot(bank, i))
            if (const auto& p = session_.Slot(bank, i))
                AddProgram(*p, false);
    if (dragCount_ == 0)
        return false;
    // Has to follow Clear, which would wipe it. DragEnd reads this position as one half of its
    // swap and takes the program from the session, not from the held copy.
    SourceA(bank, row);
    return true;
}

bool ProgramDrag::DragRowLiblist(ProgramLibrary& library, const std::vector<int64_t>& selected, std::string& text,
                                 int64_t category, int64_t row)
{
    if (row < 0)
        return false;
    Clear();
    for (int64_t i : selected) {
        Program p;
        const Bytes item = library.GetItem(i, category);
        // Only a full 256-byte record counts as a program; other results are skipped and the rest
        // of the selection still goes along.
        if (item.size() == 256) {
            p.SetData(item);
            AddProgram(p, false);
        }
    }
    if (dragCount_ == 0)
        return false;
    // For library drags the bank half of the position holds a category number.
    SourceA(category, row);
    text = DragText::Lib;
    return true;
}

bool ProgramDrag::DragRowTopkids(const std::vector<int64_t>& selected, std::string& text)
{
    // No source row is noted, since dropping these on their own list only cancels the drag in
    // DragCancel.
    Clear();
    for (int64_t i : selected)
        if (const Program* p = targets_.TopKid(i))
            AddProgram(*p, false);
    if (dragCount_ == 0)
        return false;
    text = DragText::Top;
    return true;
}

bool ProgramDrag::DragRowKids(const std::vector<int64_t>& selected, std::string& text)
{
    Clear();
    for (int64_t i : selected)
        if (const Program* p = targets_.Kid(i))
            AddProgram(*p, false);
    if (dragCount_ == 0)
        return false;
    text = DragText::Kid;
    return true;
}

bool ProgramDrag::DragRowPhan(const std::vector<int64_t>& selected, std::string& text, int64_t row)
{
    Clear();
    for (int64_t i : selected)
        if (const Program* p = targets_.PhantomProgram(i))
            AddProgram(*p, false);
    if (dragCount_ == 0)
        return false;
    text = DragText::Phan;
    // A fixed 0 serves as the bank, because DragEndPhan looks its programs up by row alone.
    SourceA(0, row);
    return true;
}

std::vector<std::string> ProgramDrag::PictureLines() const
{
    if (dragCount_ == 0)
        return {};
    std::vector<std::string> lines{ProgramNameText::ShownUtf8(dragged_[0].TrimName())};
    if (dragCount_ != 1)
        lines.push_back("... " + ProgramNameText::ShownUtf8(dragged_[size_t(dragCount_ - 1)].TrimName()));
    return lines;
}

std::string ProgramDrag::ReplaceQuestion(int64_t bank, int64_t first) const
{
    if (dragCount_ <= 1)
        return {};
    // Five programs from slot 125 would end at 129; held at 127, the question names the same range
    // that DropToBanks writes.
    const int64_t last = std::min<int64_t>(first + dragCount_ - 1, 127);
    return "Replace Presets: " + FormatPrg(bank, first) + " " + SlotName(session_, bank, first) + "... to  "
        + FormatPrg(bank, last) + " " + SlotName(session_, bank, last) + "?";
}

void ProgramDrag::DropToBanks(const std::string& dragText, int64_t bank, const std::string& ownText)
{
    // A drop back on its own list never copies: one held program swaps with the target row through
    // DragEnd, several are let go with no change.
    if (dragText == ownText && (ownText == DragText::Prx || ownText == DragText::Bank)) {
        if (dragCount_ == 1)
            DragEnd();
        Clear();
        return;
    }
    if (dragCount_ == 0 || bank < 0 || bank > RunState::BankBound)
        return;
    // Without a recorded target row the programs go in from slot 0.
    const int64_t first = programB_ < 0 ? 0 : programB_;
    if (first > 127)
        return;
    // Asked before the first write, so a no leaves the whole range untouched. A single program is
    // written without a question.
    if (dragCount_ > 1 && !Ask(session_.Questions(), ReplaceQuestion(bank, first)))
        return;
    const int64_t last = std::min<int64_t>(first + dragCount_ - 1, 127);
    for (int64_t s = first; s <= last; ++s)
        ProgramSend::WriteToSlot(session_, dragged_[size_t(s - first)], int(bank), int(s));
    Clear();
}

void ProgramDrag::DragEnd()
{
    if ((bankA_ == bankB_ && programA_ == programB_) || programA_ < 0 || programB_ < 0)
        return;
    if (!ValidSlot(bankA_, programA_) || !ValidSlot(bankB_, programB_))
        return;
    const auto& pa = session_.Slot(bankA_, programA_);
    const auto& pb = session_.Slot(bankB_, programB_);
    if (!pa || !pb || !pa->Data() || !pb->Data())
        return;
    // Both programs are copied before either write, because the first write goes to the very slot
    // that pb was read from.
    Program a, b;
    a.CopyFrom(*pa);
    b.CopyFrom(*pb);
    const int64_t bnA = bankA_, prA = programA_, bnB = bankB_, prB = programB_;
    ProgramSend::WriteToSlot(session_, a, int(bnB), int(prB));
    ProgramSend::WriteToSlot(session_, b, int(bnA), int(prA));
    Clear();
}

void ProgramDrag::DropToLibList(ProgramLibrary& library, const std::string& dragText, int64_t category,
                                const std::string& ownText)
{
    // One program dragged within the library trades places with the target row, and several are
    // let go. Programs from other lists are added to the category instead.
    if (dragText == DragText::Lib && ownText == DragText::Lib) {
        if (dragCount_ == 1)
            DragEndLib(library, category);
        Clear();
        return;
    }
    if (category < 0 || category >= ProgramLibrary::CatCount)
        return;
    for (int64_t i = 0; i < dragCount_; ++i) {
        Bytes record = dragged_[size_t(i)].GetData();
        library.AddItem(record, category);
    }
    library.ListView().DisplayCats();
    Clear();
}

void ProgramDrag::DragEndLib(ProgramLibrary& library, int64_t category)
{
    if ((bankA_ == bankB_ && programA_ == programB_) || programA_ < 0 || programB_ < 0)
        return;
    // Both records are read before either is replaced, so the second replacement still has A's old
    // bytes. If one is not 256 bytes long, neither is touched.
    const Bytes a = library.GetItem(programA_, category);
    const Bytes b = library.GetItem(programB_, category);
    if (a.size() != 256 || b.size() != 256)
        return;
    library.ReplaceItem(category, programA_, b);
    library.ReplaceItem(category, programB_, a);
    Clear();
    targets_.LibListRefresh();
}

// True means there is nothing left to drop: no programs held, a list dropped on itself, or a
// source other than the five accepted ones. False keeps the held programs for the caller to use.
bool ProgramDrag::DragCancel(const std::string& dragText, const std::string& ownText)
{
    if (dragCount_ == 0)
        return true;
    if (dragText == ownText) {
        Clear();
        return true;
    }
    if (dragText == DragText::Kid || dragText == DragText::Top || dragText == DragText::Lib || dragText == DragText::Bank
        || dragText == DragText::Phan)
        return false;
    Clear();
    return true;
}

void ProgramDrag::DropToTopKids(const std::string& dragText)
{
    if (DragCancel(dragText, DragText::Top))
        return;
    for (int64_t i = 0; i < dragCount_; ++i)
        targets_.AddToTopOf(dragged_[size_t(i)]);
    Clear();
}

void ProgramDrag::DropToPhantom(const std::string& dragText)
{
    // A single program from the phantom list itself swaps with the target row, several change
    // nothing, and programs from elsewhere overwrite slots after a question.
    if (dragText != DragText::Phan)
        AddToPhantom();
    else if (dragCount_ <= 1)
        DragEndPhan();
    Clear();
}

void ProgramDrag::AddToPhantom()
{
    ProgramDragTargets& t = targets_;
    if (!t.PhantomActive())
        return;
    int64_t bank = -1, first = -1;
    // The destination is the slot AssertBp reports; the row recorded by SourceB plays no part
    // here.
    if (!t.AssertBp(bank, first)) {
        session_.ShowMessage("Select destination.");
        return;
    }
    if (dragCount_ == 0 || first > 127)
        return;
    auto nameOf = [&t](int64_t row) {
        const Program* p = t.PhantomProgram(row);
        return p && p->Data() ? ProgramNameText::ShownUtf8(p->TrimName()) : std::string();
    };
    std::string q = "Replace: " + std::to_string(first + 1) + " " + nameOf(first);
    if (dragCount_ > 1) {
        // Three programs from slot 126 ask about 127 and 128, counted from 1, since last is held
        // at slot 127.
        const int64_t last = std::min<int64_t>(first + dragCount_ - 1, 127);
        q += "...  ..." + std::to_string(last + 1) + " " + nameOf(last);
    }
    if (!Ask(session_.Questions(), q + "?"))
        return;
    for (int64_t i = 0; i < dragCount_; ++i) {
        const int64_t slot = first + i;
        if (slot > 127)
            break;
        // A slot that yields no program is passed over, and its held copy is not moved on to the
        // next slot.
        if (Program* p = t.PhantomProgram(slot)) {
            p->CopyFrom(dragged_[size_t(i)]);
            t.UpdateRow(slot);
        }
    }
}

void ProgramDrag::DragEndPhan()
{
    ProgramDragTargets& t = targets_;
    if ((bankA_ == bankB_ && programA_ == programB_) || programA_ < 0 || programB_ < 0)
        return;
    if (!t.PhantomActive())
        return;
    Program* a = t.PhantomProgram(programA_);
    Program* b = t.PhantomProgram(programB_);
    if (!a || !b || !a->Data() || !b->Data())
        return;
    // The swap works directly on the two programs, so A's old content must be kept aside before B
    // overwrites it. DropToPhantom clears the drag afterwards.
    Program keep;
    keep.CopyFrom(*a);
    a->CopyFrom(*b);
    b->CopyFrom(keep);
    t.UpdateRow(programA_);
    t.UpdateRow(programB_);
}
