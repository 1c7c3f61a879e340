#include "support/QuietHosts.h"
#include "model/SessionConnection.h"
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
    LinkViews(&TestViews());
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
    LinkViews(nullptr);
}
}

TestEditorViews& TestViews()
{
    static TestEditorViews views;
    return views;
}
