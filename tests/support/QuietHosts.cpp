#include "support/QuietHosts.h"
#include "model/SessionConnection.h"
#include "model/UserQuestions.h"
#include "support/TestSession.h"
#include "support/TestEditorViews.h"
#include "support/TestProgramHooks.h"
#include "support/TestLibraryHooks.h"
#include "support/TestBankRoutes.h"
#include "support/TestRenameTargets.h"
#include "support/TestCommands.h"
#include <string>

namespace QuietHosts {
void Install()
{
    TestViews().Reset();
    EditorViews::Install(&TestViews());
    // Nothing of an earlier test's start-up stays behind the test's own hooks.
    Program_Hooks::Install<Program_Hooks::LibrarySink>(nullptr);
    TestHooks().Reset();
    TestHooks().Over();
    TestLibrary().Reset();
    BankSelection::Connect(nullptr);
    TestRoutes().Reset();
    TestRoutes().Over();
    TestRenames().Reset();
    TestCommands().Reset();
}
}

namespace QuietHosts {
void Uninstall()
{
    EditorViews::Install(nullptr);
    Program_Hooks::Install<Program_Hooks::LibrarySink>(nullptr);
    SessionConnection<UserQuestions>::Of(TestSession()) = nullptr;
    SessionConnection<BankWindows>::Of(TestSession()) = nullptr;
    SessionConnection<PhantomBankSink>::Of(TestSession()) = nullptr;
    BankSelection::Connect(nullptr);
}
}

TestEditorViews& TestViews()
{
    static TestEditorViews views;
    return views;
}
