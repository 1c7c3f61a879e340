#include "banks/BankLists.h"
#include "model/EditSession.h"
#include "model/EditorViews.h"
#include "model/SessionConnection.h"
#include "midi/ProgramSend.h"
#include "model/RunState.h"
#include "model/Program_Hooks.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"

namespace BankLists {
State& Of(EditSession& session) { return session.Part<State>(); }

void Connect(EditSession& session, BankModuleServices& s) { SessionConnection<BankModuleServices>::Of(session) = &s; }
void Disconnect(EditSession& session) { SessionConnection<BankModuleServices>::Of(session) = nullptr; }
BankModuleServices* Services(EditSession& session) { return SessionConnection<BankModuleServices>::Of(session); }

namespace {

bool InMemory(int bank, int slot)
{
    return bank >= 0 && bank <= RunState::BankBound && slot >= 0 && slot <= RunState::ProgramBound;
}

Program& SlotProgram(EditSession& session, int bank, int slot)
{
    return *session.MakeSlot(bank, slot);
}

std::string TrimmedName(EditSession& session, int bank, int slot)
{
    const Program& p = SlotProgram(session, bank, slot);
    return p.Data ? p.TrimName() : std::string();
}

std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

ValueCaptions::MenuItem item(const std::string& text, int64_t tag)
{
    ValueCaptions::MenuItem m;
    m.Text = text;
    m.Tag = tag;
    return m;
}

std::string categoryName(int category)
{
    return Program_Hooks::Library().CategoryName(category);
}
}

void ExchangeSetSourceA(EditSession& session, int bank, int slot)
{
    Of(session).Exch_Bn_A = bank;
    Of(session).Exch_Pr_A = slot;
}

void ExchangeSetSourceB(EditSession& session, int bank, int slot)
{
    Of(session).Exch_Bn_B = bank;
    Of(session).Exch_Pr_B = slot;
}

bool IsExchangeReady(EditSession& session)
{
    State& state = Of(session);
    if (state.Exch_Bn_A < 0 || state.Exch_Bn_B < 0 || state.Exch_Pr_A < 0 || state.Exch_Pr_B < 0)
        return false;
    if (state.Exch_Bn_A == state.Exch_Bn_B && state.Exch_Pr_A == state.Exch_Pr_B) {
        state.EXCH_ENA = false;
        return false;
    }
    // A source past the bank memory cannot be exchanged.
    return InMemory(state.Exch_Bn_A, state.Exch_Pr_A) && InMemory(state.Exch_Bn_B, state.Exch_Pr_B);
}

std::string ExchangeTwoProgNames(EditSession& session)
{
    if (!IsExchangeReady(session))
        return {};
    return "Exchange " + TrimmedName(session, Of(session).Exch_Bn_A, Of(session).Exch_Pr_A) + " <-> "
           + TrimmedName(session, Of(session).Exch_Bn_B, Of(session).Exch_Pr_B);
}

void ExchangeExecute(EditSession& session)
{
    if (!IsExchangeReady(session))
        return;
    State& state = Of(session);
    const int bA = state.Exch_Bn_A, pA = state.Exch_Pr_A, bB = state.Exch_Bn_B, pB = state.Exch_Pr_B;
    // An empty slot has nothing to exchange.
    if (!SlotProgram(session, bA, pA).Data || !SlotProgram(session, bB, pB).Data)
        return;
    state.EXCH_PROG_A = std::make_shared<Program>();
    state.EXCH_PROG_A->CopyFrom(SlotProgram(session, bA, pA));
    state.EXCH_PROG_B = std::make_shared<Program>();
    state.EXCH_PROG_B->CopyFrom(SlotProgram(session, bB, pB));
    SlotProgram(session, bA, pA).CopyFrom(*state.EXCH_PROG_B);
    SlotProgram(session, bB, pB).CopyFrom(*state.EXCH_PROG_A);
    if (BankModuleServices* services = Services(session))
        services->TimerExStart();
    state.EXCH_ENA = true;
    ProgramSend::Send_Write_Program(session, *state.EXCH_PROG_A, bB, pB);
    ProgramSend::Send_Write_Program(session, *state.EXCH_PROG_B, bA, pA);
    state.Exch_Bn_A = state.Exch_Pr_A = state.Exch_Bn_B = state.Exch_Pr_B = -1;
}

void ChangeCurrentBank(EditSession& session, int bank)
{
    BankModuleServices* services = Services(session);
    if (bank == ProgramReceive::Of(session).Cur_SBn)
        return;
    ProgramReceive::Of(session).Cur_SBn = bank;
    if (services)
        services->UpdateCaptions();
}

void DisplayBanks(EditSession& session)
{
    BankModuleServices* services = Services(session);
    if (!services)
        return;
    services->RefreshAll();
    services->PrgGridRefreshMe();
}

ValueCaptions::MenuItem BuildProgBankMenu(EditSession& session, const std::string& nameIn, int bank, int slot)
{
    BankModuleServices* services = Services(session);
    const std::string name = Trim(nameIn);
    ValueCaptions::MenuItem root;
    root.Children.push_back(item("Copy " + name, TagCopy));
    if (services && !services->CopyRangeString(false).empty())
        root.Children.push_back(item("Paste " + services->CopyRangeString(true), TagPaste));
    ExchangeSetSourceB(session, bank, slot);
    if (IsExchangeReady(session))
        root.Children.push_back(item(ExchangeTwoProgNames(session), TagExchange));
    root.Children.push_back(item("Rename " + name, TagRename));
    root.Children.push_back(item("-", -1));
    root.Children.push_back(item("Save " + name, TagSave));
    root.Children.push_back(item("Load Program", TagLoad));
    root.Children.push_back(item("-", -1));
    root.Children.push_back(item("Initialize ", TagInitialize));
    return root;
}

void ProgBankMenu(EditSession& session, const std::string& name, int bank, int slot)
{
    BankModuleServices* services = Services(session);
    const ValueCaptions::MenuItem root = BuildProgBankMenu(session, name, bank, slot);
    const int64_t tag = EditorViews::Required().ValueMenu(root, 0);
    auto command = [&](int code) {
        if (services)
            services->ProgramListMenu(code, bank, slot);
    };
    switch (tag) {
    case TagCopy: command(1); break;
    case TagPaste: command(4); break;
    case TagExchange:
        if (IsExchangeReady(session))
            ExchangeExecute(session);
        break;
    case TagRename: command(9); break;
    case TagSave: command(5); break;
    case TagLoad: command(6); break;
    case TagInitialize: command(7); break;
    default: break;
    }
}

void PopCatMenu(EditSession& session, const std::string& tag, int bank, int slot)
{
    BankModuleServices* services = Services(session);
    ValueCaptions::MenuItem menu;
    for (int i = 0; i <= 25; ++i)
        menu.Children.push_back(item(categoryName(i), i));
    const int64_t chosen = EditorViews::Required().ValueMenu(menu, 0);
    if (chosen < 0 || chosen > 25)
        return;
    const int category = int(chosen);
    if (tag == "BN") {
        if (!InMemory(bank, slot))
            return;
        Program& p = SlotProgram(session, bank, slot);
        if (!p.Data)
            return;
        p.SetCat(category);
        ProgramSend::Send_Write_Program(session, p, bank, slot);
    } else if (tag == "WR") {
        if (services)
            services->WriteDialogSetCategory(category);
    }
}
}
