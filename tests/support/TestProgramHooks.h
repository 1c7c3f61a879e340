#pragma once
#include "model/BankWindows.h"
#include "model/PhantomBankSink.h"
#include "model/LibrarySink.h"
#include "model/SessionConnection.h"
#include "model/SessionServices.h"
#include "model/UserQuestions.h"
#include "support/TestSession.h"
#include <functional>
#include <string>

// The program model's calls up as a test gives them. The tests' application hands this object to
// every session as its questions, library and Phantom banks: a member the test sets answers, an
// unset one passes the call on to the shipped library and Phantom banks (view tests), or answers
// as a test without that part (No, no library or Phantom bank). Over() puts it in place of the
// bank windows linked to the test's session and of the receivers of its messages (the quiet
// ones every test starts with, or the shipped start-up's) and returns it; an unset bank window
// call goes on to the group it replaced, or with none the receive's request is sent at once; an
// unset message is shown nowhere.
struct TestProgramHooks final : UserQuestions,
                                BankWindows,
                                LibrarySink,
                                PhantomBankSink {
    std::function<void(const std::string&)> ShowMessage_;
    std::function<bool(const std::string&)> AskYesNo_;
    std::function<bool(const std::string&)> AskStayAfterFailedSaves_;
    std::function<void(int, int)> SelectInBankWindow_;
    std::function<void(int)> ShowCurrentBank_;
    std::function<void(int, const std::string&)> ReceiveProgress_;
    std::function<void(int kind, int bank, int program)> RequestNextDump_;
    std::function<void()> CloseReceive_;
    std::function<void(int)> ShowTransmit_;
    std::function<void()> ShowWriteWindow_;
    std::function<std::string(int)> CategoryName_;
    std::function<void(const Bytes&, int)> AddToLibrary_;
    std::function<void(const Program&, bool)> CopyToLibraryBuffer_;
    std::function<bool(const std::string&, int, bool)> AddToPhantom_;
    std::function<const Program*(int)> PhantomProgram_;

    // Forgets what a test set and what it replaced.
    void Reset();
    // Installs this object for the bank windows and the messages; the bank windows it replaces
    // take the unset calls.
    TestProgramHooks& Over();
    // The shipped library and Phantom banks behind the unset calls (the view tests' application).
    void Behind(LibrarySink* library, PhantomBankSink* phantoms);

    bool AskYesNo(const std::string& text) override;
    bool AskStayAfterFailedSaves(const std::string& text) override;
    void SelectInBankWindow(int bank, int program) override;
    void ShowCurrentBank(int bank) override;
    void ReceiveProgress(int value, const std::string& text) override;
    void RequestNextDump(EditSession& session, int kind, int bank, int program) override;
    void CloseReceive() override;
    void ShowTransmit(int bank) override;
    void ShowWriteWindow() override;
    std::string CategoryName(int category) override;
    void AddToLibrary(const Bytes& data, int category) override;
    void CopyToLibraryBuffer(const Program& program, bool reset) override;
    bool AddToPhantom(const std::string& name, int category, bool ask) override;
    const Program* PhantomProgram(int program) override;

private:
    BankWindows* banks_ = nullptr;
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

// What the tests' application hands every session it makes: this object for each service.
inline SessionServices TestServices() { return SessionServices{TestHooks(), TestHooks(), TestHooks()}; }
