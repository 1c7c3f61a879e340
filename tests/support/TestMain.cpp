#include "app/App.h"
#include "app/AppParts.h"
#include "support/ModuleState.h"
#include "support/QuietHosts.h"
#include "support/TestApp.h"
#include "support/TestFileDialogs.h"
#include "support/TestMidiSystem.h"
#include "support/TestScreen.h"
#ifdef ZOR_TEST_WIDGETS
#include "support/TestShippedParts.h"
#include "base/TestSeams.h"
#include "model/view/EditorFonts.h"
#include <QApplication>
#include <QStyle>
using TestApplication = QApplication;
using Parts = TestShippedParts;
#else
#include "support/TestAppParts.h"
#include <QCoreApplication>
using TestApplication = QCoreApplication;
using Parts = TestAppParts;
#endif
#include <cstdio>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Every test starts on a fresh editing state, made as the application makes it, and from the
// modules' start values, whatever the tests before it left; it leaves nothing behind when its
// fixture is gone (no module keeps objects past the application).
class ResetModuleState : public ::testing::EmptyTestEventListener {
private:
#ifdef ZOR_TEST_WIDGETS
    // The shipped start-up sets the application's look: each test starts from the default one.
    const QString style = QApplication::style()->name();
    const QPalette palette = QApplication::palette();
#endif
    void OnTestStart(const ::testing::TestInfo&) override
    {
#ifdef ZOR_TEST_WIDGETS
        if (QApplication::style()->name() != style)
            QApplication::setStyle(style);
        QApplication::setPalette(palette);
#endif
        ResetTestRoutes();
        TestDialogs().Reset();
        TestMidiSystem::Reset();
#ifdef ZOR_TEST_WIDGETS
        TestShippedParts::Made()->WireSessions(false);
#endif
        TestApp().NewSession();
        ModuleState::ResetAll();
        QuietHosts::Install();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { ModuleState::ResetAll(); }
};
}

// Every test program gets one application object: view tests a QApplication (run
// offscreen), engine tests a QCoreApplication, as they link no widgets.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ZOR_BUILD_DIR"))
        qputenv("ZOR_BUILD_DIR", ZOR_BUILD_DIR_DEFAULT);
    if (qEnvironmentVariableIsEmpty("ZOR_SOURCE_DIR"))
        qputenv("ZOR_SOURCE_DIR", ZOR_SOURCE_DIR_DEFAULT);
    // The editor's application, with the parts of the windows' side (view tests) or none
    // (engine tests); it outlives the toolkit's, as in the editor. It makes a first editing
    // state: a death test's child process runs its test without the listeners below.
    Parts parts;
    // Once the application is gone, TestApp() says so instead of handing out what is left.
    struct Forget {
        ~Forget() { SetTestApp(nullptr); }
    } forget;
    std::unique_ptr<App> editor;
    TestScreen screen;
    TestApplication app(argc, argv);
#ifdef ZOR_TEST_WIDGETS
    // As the editor's start draws in its own fonts, whatever fonts this machine has.
    if (!EditorFonts::Install()) {
        std::fprintf(stderr, "The editor's font files are missing (tools/install-deps.sh installs them)\n");
        return 2;
    }
    // The window tests measure the texts the paint code drew against their rooms.
    TestSeams::RecordDrawnTexts();
#endif
    editor = std::make_unique<App>(parts, TestClock());
    SetTestApp(editor.get());
    QuietHosts::Install();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetModuleState);
    // The application outlives the toolkit's: what its windows do as they go still finds it.
    const int failed = RUN_ALL_TESTS();
    // The last test's windows go while the toolkit is still there.
    editor->DropWiring();
#ifdef ZOR_TEST_WIDGETS
    parts.Sight.reset();
#endif
    return failed;
}
