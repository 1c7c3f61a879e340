#pragma once
#include "model/GlobalsWindowShown.h"
#include "model/PhantomBankSink.h"
#include "model/LibrarySink.h"
#include "model/SessionServices.h"
#include "model/UserQuestions.h"
#include "support/TestSession.h"
#include <functional>
#include <string>

// The program model's calls up as a test gives them. The tests' application hands this object to
// every session as its questions, library and Phantom banks: a member the test sets answers, an
// unset one passes the call on to the shipped library and Phantom banks (view tests), or answers
// as a test without that part (No, no library or Phantom bank). Over() puts it in place of the
// receivers of the test session's messages (the quiet ones every test starts with, or the
// shipped start-up's) and returns it; an unset message is shown nowhere.
struct TestProgramHooks final : UserQuestions,
                                LibrarySink,
                                PhantomBankSink {
    std::function<void(const std::string&)> ShowMessage_;
    std::function<bool(const std::string&)> AskYesNo_;
    std::function<bool(const std::string&)> AskStayAfterFailedSaves_;
    std::function<std::string(int)> CategoryName_;
    std::function<void(const Bytes&, int)> AddToLibrary_;
    std::function<void(const Program&, bool)> CopyToLibraryBuffer_;
    std::function<bool(const std::string&, int, bool)> AddToPhantom_;
    std::function<const Program*(int)> PhantomProgram_;

    // Forgets what a test set and what it replaced.
    void Reset();
    // Installs this object as the receiver of the session's messages.
    TestProgramHooks& Over();
    // The shipped library and Phantom banks behind the unset calls (the view tests' application).
    void Behind(LibrarySink* library, PhantomBankSink* phantoms);

    bool AskYesNo(const std::string& text) override;
    bool AskStayAfterFailedSaves(const std::string& text) override;
    std::string CategoryName(int category) override;
    void AddToLibrary(const Bytes& data, int category) override;
    void CopyToLibraryBuffer(const Program& program, bool reset) override;
    bool AddToPhantom(const std::string& name, int category, bool ask) override;
    const Program* PhantomProgram(int program) override;

private:
    LibrarySink* library_ = nullptr;
    PhantomBankSink* phantoms_ = nullptr;
};

// The one every test starts with, installed over nothing (QuietHosts).
TestProgramHooks& TestHooks();

// What the tests' application hands every session it makes: this object for each service.
// The value menus every test's session pops up: the test views' (support/TestEditorViews.h).
ValueMenuHost& TestValueMenus();
// No global settings window: the engine tests have no windows.
struct NoGlobalsWindow final : GlobalsWindowShown {
    bool GlobalsShown() const override { return false; }
};
inline const GlobalsWindowShown& NoGlobalsWindowShown()
{
    static const NoGlobalsWindow none;
    return none;
}
inline SessionServices TestServices()
{
    return SessionServices{TestHooks(), TestHooks(), TestHooks(), TestValueMenus(), NoGlobalsWindowShown()};
}
