#pragma once
#include "model/SessionConnection.h"
#include "midi/SetupAnswers.h"
#include <functional>
#include <string>

// The instrument's answers to the setup window as a test takes them, while it lives: set on the
// session in place of the answers there (the start-up's window, or none), a member the test
// sets answers and an unset one passes the call on to what it replaced.
class TestSetupAnswers final : public SetupAnswers {
public:
    explicit TestSetupAnswers(EditSession& session) : session_(session), replaced_(SessionConnection<SetupAnswers>::Of(session))
    {
        SessionConnection<SetupAnswers>::Of(session_) = this;
    }
    ~TestSetupAnswers()
    {
        if (SessionConnection<SetupAnswers>::Of(session_) == this)
            SessionConnection<SetupAnswers>::Of(session_) = replaced_;
    }
    TestSetupAnswers(const TestSetupAnswers&) = delete;
    TestSetupAnswers& operator=(const TestSetupAnswers&) = delete;

    std::function<void(const std::string&)> Status_;
    std::function<void()> OnLine_;

    void Status(EditSession& session, const std::string& text) override
    {
        if (Status_)
            Status_(text);
        else if (replaced_)
            replaced_->Status(session, text);
    }
    void OnLine(EditSession& session) override
    {
        if (OnLine_)
            OnLine_();
        else if (replaced_)
            replaced_->OnLine(session);
    }

private:
    EditSession& session_;
    SetupAnswers* replaced_;
};
