/*
 * Exchanges two programs of the bank memory and runs the row and category menus of the bank lists.
 * An exchange is prepared in the session's BankExchange: source A is set first, building the row
 * menu sets source B, and ExchangeExecute swaps the slots, writes both and clears the sources. A
 * negative index means a source is not set. Most row menu choices leave as command codes through
 * BankModuleServices, while the exchange and the category change work directly on the bank memory.
 */
#include "banks/BankLists.h"
#include "model/ProgramNameText.h"
#include "model/EditSession.h"
#include "model/ValueMenuHost.h"
#include "midi/ProgramSend.h"
#include "model/RunState.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"

namespace BankLists {


namespace {

// Both bounds are the highest valid index, not counts, hence the <= comparisons.
bool InMemory(int bank, int slot)
{
    return bank >= 0 && bank <= RunState::BankBound && slot >= 0 && slot <= RunState::ProgramBound;
}

// The slot's program may hold no data, so callers test Data() before they use its contents.
Program& SlotProgram(EditSession& session, int bank, int slot)
{
    return *session.MakeSlot(bank, slot);
}

std::string TrimmedName(EditSession& session, int bank, int slot)
{
    const Program& p = SlotProgram(session, bank, slot);
    return p.Data() ? ProgramNameText::ShownUtf8(p.TrimName()) : std::string();
}

// Removes spaces only, no tabs. For "  Ab " the first other character is at 2 and the last at 3,
// so 3 - 2 + 1 = 2 characters are kept.
std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

ValueCaptions::MenuItem MakeItem(const std::string& text, int64_t tag)
{
    ValueCaptions::MenuItem m;
    m.Text = text;
    m.Tag = tag;
    return m;
}

std::string CategoryName(LibrarySink& library, int category)
{
    return library.CategoryName(category);
}
}

void ExchangeSetSourceA(BankExchange& exchange, int bank, int slot)
{
    exchange.ExchangeBankA = bank;
    exchange.ExchangeProgramA = slot;
}

void ExchangeSetSourceB(BankExchange& exchange, int bank, int slot)
{
    exchange.ExchangeBankB = bank;
    exchange.ExchangeProgramB = slot;
}

// Asking can change state: when both sources name the same slot, ExchangeJustDone is cleared as
// well as false returned. Sources that are not set return earlier and leave that flag alone.
bool IsExchangeReady(BankExchange& exchange)
{
    BankExchange& state = exchange;
    if (state.ExchangeBankA < 0 || state.ExchangeBankB < 0 || state.ExchangeProgramA < 0 || state.ExchangeProgramB < 0)
        return false;
    if (state.ExchangeBankA == state.ExchangeBankB && state.ExchangeProgramA == state.ExchangeProgramB) {
        state.ExchangeJustDone = false;
        return false;
    }
    // A source past the bank memory cannot be exchanged.
    return InMemory(state.ExchangeBankA, state.ExchangeProgramA) && InMemory(state.ExchangeBankB, state.ExchangeProgramB);
}

std::string ExchangeTwoProgNames(EditSession& session)
{
    if (!IsExchangeReady(session.Exchange()))
        return {};
    return "Exchange " + TrimmedName(session, session.Exchange().ExchangeBankA, session.Exchange().ExchangeProgramA) + " <-> "
           + TrimmedName(session, session.Exchange().ExchangeBankB, session.Exchange().ExchangeProgramB);
}

void ExchangeExecute(EditSession& session)
{
    if (!IsExchangeReady(session.Exchange()))
        return;
    BankExchange& state = session.Exchange();
    const int bA = state.ExchangeBankA, pA = state.ExchangeProgramA, bB = state.ExchangeBankB, pB = state.ExchangeProgramB;
    // An empty slot has nothing to exchange.
    if (!SlotProgram(session, bA, pA).Data() || !SlotProgram(session, bB, pB).Data())
        return;
    // Both programs are copied before either slot is overwritten; copying slot to slot directly
    // would leave the same program in both. The copies stay in the session after the swap.
    state.ExchangedProgramA = std::make_shared<Program>();
    state.ExchangedProgramA->CopyFrom(SlotProgram(session, bA, pA));
    state.ExchangedProgramB = std::make_shared<Program>();
    state.ExchangedProgramB->CopyFrom(SlotProgram(session, bB, pB));
    SlotProgram(session, bA, pA).CopyFrom(*state.ExchangedProgramB);
    SlotProgram(session, bB, pB).CopyFrom(*state.ExchangedProgramA);
    emit session.BankViews().ExchangeTimerStart();
    state.ExchangeJustDone = true;
    // The sources cross over here: the program that came from slot A is written to slot B, and the
    // other way round.
    ProgramSend::WriteToSlot(session, *state.ExchangedProgramA, bB, pB);
    ProgramSend::WriteToSlot(session, *state.ExchangedProgramB, bA, pA);
    // With the sources back at -1 IsExchangeReady fails, so a second call does not swap the
    // programs back.
    state.ExchangeBankA = state.ExchangeProgramA = state.ExchangeBankB = state.ExchangeProgramB = -1;
}

void DisplayBanks(BankWindows& views)
{
    emit views.RefreshAll();
    emit views.PrgGridRefreshMe();
}

ValueCaptions::MenuItem BuildProgBankMenu(EditSession& session, BankModuleServices& services, const std::string& nameIn, int bank,
                                          int slot)
{
    const std::string name = Trim(nameIn);
    ValueCaptions::MenuItem root;
    root.Children.push_back(MakeItem("Copy " + name, TagCopy));
    // An empty text leaves out the Paste item. The test and the caption ask with different
    // arguments, so they may not get the same text.
    if (!services.CopyRangeString(false).empty())
        root.Children.push_back(MakeItem("Paste " + services.CopyRangeString(true), TagPaste));
    // Must come before the check below: the Exchange item appears only if source A was set earlier
    // and names another slot. The row stays source B even when the menu is dismissed.
    ExchangeSetSourceB(session.Exchange(), bank, slot);
    if (IsExchangeReady(session.Exchange()))
        root.Children.push_back(MakeItem(ExchangeTwoProgNames(session), TagExchange));
    root.Children.push_back(MakeItem("Rename " + name, TagRename));
    root.Children.push_back(MakeItem("-", -1));
    root.Children.push_back(MakeItem("Save " + name, TagSave));
    root.Children.push_back(MakeItem("Load Program", TagLoad));
    root.Children.push_back(MakeItem("-", -1));
    root.Children.push_back(MakeItem("Initialize ", TagInitialize));
    return root;
}

void ProgBankMenu(EditSession& session, BankModuleServices& services, const std::string& name, int bank, int slot)
{
    const ValueCaptions::MenuItem root = BuildProgBankMenu(session, services, name, bank, slot);
    const int64_t tag = session.ValueMenus().ValueMenu(root, 0);
    auto command = [&](int code) { services.ProgramListMenu(code, bank, slot); };
    // Item tags are not command codes and must be translated: TagPaste is 2 but runs code 4, and
    // TagRename is 4 but runs code 9. A tag without a case, such as the separators' -1, does
    // nothing.
    switch (tag) {
    case TagCopy: command(1); break;
    case TagPaste: command(4); break;
    case TagExchange:
        if (IsExchangeReady(session.Exchange()))
            ExchangeExecute(session);
        break;
    case TagRename: command(9); break;
    case TagSave: command(5); break;
    case TagLoad: command(6); break;
    case TagInitialize: command(7); break;
    default: break;
    }
}

void PopCatMenu(EditSession& session, CategoryTarget target, int bank, int slot)
{
    ValueCaptions::MenuItem menu;
    // The tag of each item is the category number itself, so the choice needs no table. A result
    // outside 0 to 25 changes nothing.
    for (int i = 0; i <= 25; ++i)
        menu.Children.push_back(MakeItem(CategoryName(session.Library(), i), i));
    const int64_t chosen = session.ValueMenus().ValueMenu(menu, 0);
    if (chosen < 0 || chosen > 25)
        return;
    const int category = int(chosen);
    if (target == CategoryTarget::BankProgram) {
        if (!InMemory(bank, slot))
            return;
        Program& p = SlotProgram(session, bank, slot);
        if (!p.Data())
            return;
        // Set in memory first, because the same program object is then passed on to be written.
        p.SetCat(category);
        ProgramSend::WriteToSlot(session, p, bank, slot);
    } else if (target == CategoryTarget::WriteDialog) {
        emit session.BankViews().WriteDialogSetCategory(category);
    }
}
}
