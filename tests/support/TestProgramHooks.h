#pragma once
#include "model/GlobalsWindowShown.h"
#include "model/SessionServices.h"
#include "model/UserQuestions.h"
#include "support/TestSession.h"
#include <functional>
#include <string>

// The program model's questions as a test gives them. The tests' application hands this object
// to every session as its questions: a member the test sets answers, an unset one answers as
// the user who says No. Over() puts it in place of the receivers of the test session's
// messages (the quiet ones every test starts with, or the shipped start-up's) and returns it;
// an unset message is shown nowhere.
struct TestProgramHooks final : UserQuestions {
    std::function<void(const std::string&)> ShowMessage_;
    std::function<bool(const std::string&)> AskYesNo_;
    std::function<bool(const std::string&)> AskStayAfterFailedSaves_;

    // Forgets what a test set.
    void Reset() { *this = TestProgramHooks{}; }
    // Installs this object as the receiver of the session's messages.
    TestProgramHooks& Over();

    bool AskYesNo(const std::string& text) override;
    bool AskStayAfterFailedSaves(const std::string& text) override;
};

// Names the library categories 0..50 of session as name gives them, in place of its library's.
void NameCategories(EditSession& session, const std::function<std::string(int)>& name);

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
    return SessionServices{TestHooks(), TestValueMenus(), NoGlobalsWindowShown()};
}
