#include "banks/BankLists.h"
#include "model/EditSession.h"
#include "model/SessionConnection.h"
#include "midi/ProgramSend.h"
#include "model/RunState.h"
#include "model/Program_Hooks.h"
#include "midi/Program_Module.h"
#include "model/TQ_Program.h"

namespace BankLists {
State& Of(EditSession& session) { return session.Part<State>(); }

void Connect(EditSession& session, BankModuleServices& s) { SessionConnection<BankModuleServices>::Of(session) = &s; }
void Disconnect(EditSession& session) { SessionConnection<BankModuleServices>::Of(session) = nullptr; }
BankModuleServices* Services(EditSession& session) { return SessionConnection<BankModuleServices>::Of(session); }

namespace {

bool inMemory(int bank, int slot)
{
    return bank >= 0 && bank <= RunState::BankBound && slot >= 0 && slot <= RunState::ProgramBound;
}

TQ_Program& slotProgram(EditSession& session, int bank, int slot)
{
    return *session.MakeSlot(bank, slot);
}

std::string trimmedName(EditSession& session, int bank, int slot)
{
    const TQ_Program& p = slotProgram(session, bank, slot);
    return p.Data ? p.trimName() : std::string();
}

std::string trim(const std::string& s)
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

void Exchange_SetSource_A(EditSession& session, int bank, int slot)
{
    Of(session).Exch_Bn_A = bank;
    Of(session).Exch_Pr_A = slot;
}

void Exchange_SetSource_B(EditSession& session, int bank, int slot)
{
    Of(session).Exch_Bn_B = bank;
    Of(session).Exch_Pr_B = slot;
}

bool is_Exchange_Ready(EditSession& session)
{
    State& state = Of(session);
    if (state.Exch_Bn_A < 0 || state.Exch_Bn_B < 0 || state.Exch_Pr_A < 0 || state.Exch_Pr_B < 0)
        return false;
    if (state.Exch_Bn_A == state.Exch_Bn_B && state.Exch_Pr_A == state.Exch_Pr_B) {
        state.EXCH_ENA = false;
        return false;
    }
    // A source past the bank memory cannot be exchanged.
    return inMemory(state.Exch_Bn_A, state.Exch_Pr_A) && inMemory(state.Exch_Bn_B, state.Exch_Pr_B);
}

std::string ExchangeTwoProgNames(EditSession& session)
{
    if (!is_Exchange_Ready(session))
        return {};
    return "Exchange " + trimmedName(session, Of(session).Exch_Bn_A, Of(session).Exch_Pr_A) + " <-> "
           + trimmedName(session, Of(session).Exch_Bn_B, Of(session).Exch_Pr_B);
}

void Exchange_Execute(EditSession& session)
{
    if (!is_Exchange_Ready(session))
        return;
    State& state = Of(session);
    const int bA = state.Exch_Bn_A, pA = state.Exch_Pr_A, bB = state.Exch_Bn_B, pB = state.Exch_Pr_B;
    // An empty slot has nothing to exchange.
    if (!slotProgram(session, bA, pA).Data || !slotProgram(session, bB, pB).Data)
        return;
    state.EXCH_PROG_A = std::make_shared<TQ_Program>();
    state.EXCH_PROG_A->CopyFrom(slotProgram(session, bA, pA));
    state.EXCH_PROG_B = std::make_shared<TQ_Program>();
    state.EXCH_PROG_B->CopyFrom(slotProgram(session, bB, pB));
    slotProgram(session, bA, pA).CopyFrom(*state.EXCH_PROG_B);
    slotProgram(session, bB, pB).CopyFrom(*state.EXCH_PROG_A);
    if (BankModuleServices* services = Services(session))
        services->TimerEX_Start();
    state.EXCH_ENA = true;
    ProgramSend::Send_Write_Program(session, *state.EXCH_PROG_A, bB, pB);
    ProgramSend::Send_Write_Program(session, *state.EXCH_PROG_B, bA, pA);
    state.Exch_Bn_A = state.Exch_Pr_A = state.Exch_Bn_B = state.Exch_Pr_B = -1;
}

void Change_Current_Bank(EditSession& session, int bank)
{
    BankModuleServices* services = Services(session);
    if (bank == Program_Module::Of(session).Cur_SBn)
        return;
    Program_Module::Of(session).Cur_SBn = bank;
    if (services)
        services->Update_Captions();
}

void Display_Banks(EditSession& session)
{
    BankModuleServices* services = Services(session);
    if (!services)
        return;
    services->Refresh_ALL();
    services->PrgGrid_RefreshMe();
}

ValueCaptions::MenuItem BuildProgBankMenu(EditSession& session, const std::string& nameIn, int bank, int slot)
{
    BankModuleServices* services = Services(session);
    const std::string name = trim(nameIn);
    ValueCaptions::MenuItem root;
    root.Children.push_back(item("Copy " + name, TagCopy));
    if (services && !services->Copy_RangeString(false).empty())
        root.Children.push_back(item("Paste " + services->Copy_RangeString(true), TagPaste));
    Exchange_SetSource_B(session, bank, slot);
    if (is_Exchange_Ready(session))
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
    const int64_t tag = ValueCaptions::PopupHook ? ValueCaptions::PopupHook(root, 0) : -1;
    auto command = [&](int code) {
        if (services)
            services->ProgramListMenu(code, bank, slot);
    };
    switch (tag) {
    case TagCopy: command(1); break;
    case TagPaste: command(4); break;
    case TagExchange:
        if (is_Exchange_Ready(session))
            Exchange_Execute(session);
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
    const int64_t chosen = ValueCaptions::PopupHook ? ValueCaptions::PopupHook(menu, 0) : -1;
    if (chosen < 0 || chosen > 25)
        return;
    const int category = int(chosen);
    if (tag == "BN") {
        if (!inMemory(bank, slot))
            return;
        TQ_Program& p = slotProgram(session, bank, slot);
        if (!p.Data)
            return;
        p.SetCat(category);
        ProgramSend::Send_Write_Program(session, p, bank, slot);
    } else if (tag == "WR") {
        if (services)
            services->WriteDialog_SetCategory(category);
    }
}
}
