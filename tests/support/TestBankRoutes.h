#pragma once
#include "midi/BankSelection.h"
#include "model/SessionConnection.h"
#include "support/TestSession.h"
#include <functional>

// The routes into the bank window as a test gives them. Over() puts this object in place of
// the routes linked to the test's session now and returns it: a member the test sets runs, an
// unset one goes on to what it replaced, or, with nothing, shows nothing. QuietHosts links it
// afresh to every test's session.
struct TestBankRoutes final : BankSelection::Hooks {
    std::function<void()> ShowReceive_, ShowBanks_, ShowLibrary_, ShowPhantoms_;
    std::function<bool(EditSession&)> BankWindowExists_;

    void Reset() { *this = TestBankRoutes{}; }
    TestBankRoutes& Over()
    {
        BankSelection::Hooks*& linked = SessionConnection<BankSelection::Hooks>::Of(TestSession());
        if (linked != this)
            routes_ = linked;
        linked = this;
        return *this;
    }
    void ShowReceive() override { ShowReceive_ ? ShowReceive_() : routes_ ? routes_->ShowReceive() : void(); }
    void ShowBanks() override { ShowBanks_ ? ShowBanks_() : routes_ ? routes_->ShowBanks() : void(); }
    void ShowLibrary() override { ShowLibrary_ ? ShowLibrary_() : routes_ ? routes_->ShowLibrary() : void(); }
    void ShowPhantoms() override { ShowPhantoms_ ? ShowPhantoms_() : routes_ ? routes_->ShowPhantoms() : void(); }
    bool BankWindowExists(EditSession& s) override
    {
        return BankWindowExists_ ? BankWindowExists_(s) : routes_ && routes_->BankWindowExists(s);
    }

private:
    BankSelection::Hooks* routes_ = nullptr;
};

inline TestBankRoutes& TestRoutes()
{
    static TestBankRoutes routes;
    return routes;
}
