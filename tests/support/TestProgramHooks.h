#pragma once
#include "model/PhantomBankSink.h"
#include "model/LibrarySink.h"
#include "model/SessionConnection.h"
#include "model/UserQuestions.h"
#include "support/TestSession.h"
#include <functional>
#include <string>

// The program model's calls up as a test gives them. Over() puts this object in place of
// every kind linked to the test's session (the quiet ones every test starts with, or the shipped start-up's)
// and returns it: a member the test sets answers, an unset one passes the call on to the group
// it replaced, or, with none, answers as a test without that part (nothing shown, No, no
// library or Phantom bank).
struct TestProgramHooks final : UserQuestions,
                                LibrarySink,
                                PhantomBankSink {
    std::function<void(const std::string&)> ShowMessage_;
    std::function<bool(const std::string&)> AskYesNo_;
    std::function<bool(const std::string&)> AskStayAfterFailedSaves_;
    std::function<void(const std::string&)> SetStatusLine_;
    std::function<void()> ShowOSUpdate_;
    std::function<std::string(int)> CategoryName_;
    std::function<void(const Bytes&, int)> AddToLibrary_;
    std::function<void(const Program&, bool)> CopyToLibraryBuffer_;
    std::function<bool(const std::string&, int, bool)> AddToPhantom_;
    std::function<const Program*(int)> PhantomProgram_;

    // Forgets what a test set and what it replaced.
    void Reset();
    // Installs this object for every group; the groups it replaces take the unset calls.
    TestProgramHooks& Over();

    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    bool AskStayAfterFailedSaves(const std::string& text) override;
    void SetStatusLine(const std::string& text) override;
    void ShowOSUpdate() override;
    std::string CategoryName(int category) override;
    void AddToLibrary(const Bytes& data, int category) override;
    void CopyToLibraryBuffer(const Program& program, bool reset) override;
    bool AddToPhantom(const std::string& name, int category, bool ask) override;
    const Program* PhantomProgram(int program) override;

private:
    UserQuestions* questions_ = nullptr;
    LibrarySink* library_ = nullptr;
    PhantomBankSink* phantoms_ = nullptr;
};

// The one every test starts with, installed over nothing (QuietHosts).
TestProgramHooks& TestHooks();

// Whether the one linked to the test's session is the start-up's own, not the test object.
template <class Kind>
bool ShippedLink()
{
    Kind* now = SessionConnection<Kind>::Of(TestSession());
    return now && now != static_cast<Kind*>(&TestHooks());
}
