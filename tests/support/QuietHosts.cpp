#include "support/QuietHosts.h"
#include "model/SessionConnection.h"
#include "support/TestSession.h"
#include "support/TestEditorViews.h"
#include "support/TestProgramHooks.h"
#include "support/TestLibraryHooks.h"
#include "support/TestBankRoutes.h"
#include "support/QuietBankServices.h"
#include "support/TestRenameTargets.h"
#include "support/TestCommands.h"
#include <string>

namespace QuietHosts {
void Install()
{
    TestViews().Reset();
    LinkViews(&TestViews());
    TestHooks().Reset();
    TestHooks().Over();
    TestLibrary().Reset();
    SessionConnection<BankSelection::Hooks>::Of(TestSession()) = nullptr;
    TestRoutes().Reset();
    TestRoutes().Over();
    static QuietBankServices bankServices;
    SessionConnection<BankModuleServices>::Of(TestSession()) = &bankServices;
    TestRenames().Reset();
    TestCommands().Reset();
}
}

namespace QuietHosts {
void Uninstall()
{
    LinkViews(nullptr);
    SessionConnection<BankWindows>::Of(TestSession()) = nullptr;
    SessionConnection<BankModuleServices>::Of(TestSession()) = nullptr;
    SessionConnection<BankSelection::Hooks>::Of(TestSession()) = nullptr;
}
}

TestEditorViews& TestViews()
{
    static TestEditorViews views;
    return views;
}
