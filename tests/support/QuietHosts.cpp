/*
 * Resets the test doubles that tests share and has the views listen to the current session, which
 * must therefore exist before Install() runs.
 */
#include "support/QuietHosts.h"
#include "support/TestSession.h"
#include "support/TestEditorViews.h"
#include "support/TestProgramHooks.h"
#include "support/TestLibraryHooks.h"
#include "support/TestRenameTargets.h"
#include "support/TestCommands.h"
#include <string>

namespace QuietHosts {
void Install()
{
    TestViews().Reset();
    TestViews().Listen(TestSession());
    TestHooks().Reset();
    TestHooks().Over();
    TestLibrary().Reset();
    TestRenames().Reset();
    TestCommands().Reset();
}
}

namespace QuietHosts {
void Uninstall()
{
    TestViews().Reset();
}
}

ValueMenuHost& TestValueMenus() { return TestViews(); }

TestEditorViews& TestViews()
{
    // Made on first use and kept until the program ends, so references to it stay valid across
    // tests.
    static TestEditorViews views;
    return views;
}
