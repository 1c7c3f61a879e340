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
    std::function<void()> ShowReceive_, P08_SHOW_BANKS_, P08_SHOW_LIB_, P08_SHOW_PHAN_;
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
    void P08ShowBanks() override { P08_SHOW_BANKS_ ? P08_SHOW_BANKS_() : routes_ ? routes_->P08ShowBanks() : void(); }
    void P08ShowLib() override { P08_SHOW_LIB_ ? P08_SHOW_LIB_() : routes_ ? routes_->P08ShowLib() : void(); }
    void P08ShowPhan() override { P08_SHOW_PHAN_ ? P08_SHOW_PHAN_() : routes_ ? routes_->P08ShowPhan() : void(); }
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
