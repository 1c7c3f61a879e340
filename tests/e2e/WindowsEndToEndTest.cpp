#include "SimInstrumentProcess.h"
#include "XDisplay.h"
#include "edit/EditorWindowToolBar.h"
#include "model/ParameterTable.h"
#include "models/RerezA4Model.h"
#include "support/TestModels.h"
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

// The built editor's windows as the user brings them up, activates and raises them with the
// mouse and the keyboard, on an X display of the test's own; with ZOR_TEST_WM set (the
// "openbox." runs) under that window manager, as on a desktop: the section and sequencer
// pop-ups switched while up, the edit-buffer request at each activation of the main window,
// the first click after a modal dialog, and a window its owner shows again.
namespace {
constexpr int Long = 60000;
constexpr int Short = 20000;

const QString MainTitle = "Rerez a4 Quorvel";
const std::string Request = "in F0 01 29 06 F7";

size_t Count(const std::vector<std::string>& lines, const std::string& line, size_t from = 0)
{
    return size_t(std::count(lines.begin() + long(std::min(from, lines.size())), lines.end(), line));
}
}

// The editor on the instrument's ports, its main window up and showing the instrument's program.
class WindowsEndToEnd : public ::testing::Test {
protected:
    XServer x;
    SimInstrumentProcess sim;
    std::unique_ptr<QTemporaryDir> appFolder, home;
    ChildProcess editor;
    QString display, mainId;
    QPoint panel; // the program panel's top left in the main window
    int contentTop = 0; // below the menu bar

    void SetUp() override
    {
        if (const std::string missing = MissingForX({"Xvfb", "xdotool", "import", "xprop", "xwininfo"}); !missing.empty())
            GTEST_SKIP() << missing;
        const QString build = qEnvironmentVariable("ZOR_BUILD_DIR");
        const QString builtEditor = BuiltEditor();
        ASSERT_FALSE(builtEditor.isEmpty()) << "no editor in " << build.toStdString();
        x.screen = "1600x1000";
        ASSERT_TRUE(x.Start()) << "Xvfb or " << WindowManager().toStdString() << " did not start";
        display = x.display;

        ASSERT_TRUE(sim.Start()) << sim.Error();
        std::string source, destination;
        ASSERT_TRUE(sim.WaitListed(source, destination));

        appFolder = std::make_unique<QTemporaryDir>(build + "/e2e-windows-XXXXXX");
        const QString editorExe = EditorCopy(*appFolder, builtEditor, source, destination);
        ASSERT_FALSE(editorExe.isEmpty());
        home = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(home->isValid());
        editor.proc.setProcessEnvironment(EditorEnvironment(display, home->path()));
        editor.proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        editor.proc.start(editorExe, {});
        ASSERT_TRUE(editor.proc.waitForStarted(Short));
        mainId = WindowNamed(display, "^" + MainTitle + "$", Long);
        ASSERT_FALSE(mainId.isEmpty()) << "the main window did not appear";
        // A window manager activates a new window; without one the test does.
        if (WindowManager().isEmpty())
            Activate(display, mainId);
        ASSERT_TRUE(WaitFor([&] { return ReadsOnLine(Screenshot(mainId)); }, Long)) << "the instrument's program is not shown";
        const QSize size = SizeOf(display, mainId);
        ASSERT_EQ(size, QSize(1216, 705));
        contentTop = size.height() - 686;
        panel = QPoint((size.width() - 1150) / 2, contentTop + 20);
    }

    QImage Screenshot(const QString& id)
    {
        const QString path = home->filePath("shot.png");
        QFile::remove(path);
        RunOnDisplay(display, "import", {"-window", id, path});
        return QImage(path);
    }

    // A click of button (1 left, 3 contextual) at (x, y) of the program panel.
    void ClickPanel(int x, int y, int button)
    {
        PointerTo(display, mainId, panel.x() + x, panel.y() + y);
        RunOnDisplay(display, "xdotool", {"click", QString::number(button)});
    }

    // A click on the main window's tool bar button with this caption.
    void ClickToolBar(const std::string& caption)
    {
        for (const auto& b : EditorWindowToolBar::Layout(true, panel.x()))
            if (b.Caption == caption) {
                PointerTo(display, mainId, b.Left + b.Width / 2, contentTop + 10);
                RunOnDisplay(display, "xdotool", {"click", "1"});
                return;
            }
        ADD_FAILURE() << "no tool bar button " << caption;
    }

    // The one shown window titled exactly title, once it is there; empty if none came.
    QString Shown(const QString& title, int ms = Short) { return WindowNamed(display, "^" + title + "$", ms); }
    bool Gone(const QString& title)
    {
        return WaitFor([&] {
            return RunOnDisplay(display, "xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}).trimmed().isEmpty();
        }, Short);
    }
    bool Above(const QString& upper, const QString& lower)
    {
        const QStringList stack = Stacking(display);
        return stack.contains(upper) && stack.contains(lower) && stack.indexOf(upper) > stack.indexOf(lower);
    }
    // A click on the program panel where no control stands: the space below the logo.
    void ClickMainWindow()
    {
        ClickPanel(490, 660, 1);
        // What makes the clicked window the active one is the window manager: without one the
        // test does it, as the manager would.
        if (WindowManager().isEmpty()) {
            RunOnDisplay(display, "xdotool", {"windowraise", mainId});
            Activate(display, mainId);
        }
    }
};

// A contextual click on another section while the pop-up is up activates the main window,
// which hides the pop-up; the click then shows the pop-up with the new section.
TEST_F(WindowsEndToEnd, ASecondContextualClickSwitchesTheSectionPopUp)
{
    ClickPanel(300, 140, 3); // OSCILLATORS
    const QString popup = Shown("OSCILLATORS");
    ASSERT_FALSE(popup.isEmpty()) << "no section pop-up";
    EXPECT_TRUE(WaitFor([&] { return ActiveWindow(display) == popup; }, Short)) << "the pop-up is not the active window";

    ClickPanel(700, 630, 3); // LFO
    EXPECT_EQ(Shown("LFO").toStdString(), popup.toStdString()) << "the pop-up does not show the LFO";
    EXPECT_TRUE(Gone("OSCILLATORS"));
    EXPECT_TRUE(WaitFor([&] { return ActiveWindow(display) == popup && Above(popup, mainId); }, Short))
        << "the switched pop-up is not in front";
}

// The same in the sequencer view with the track pop-up.
TEST_F(WindowsEndToEnd, ASecondContextualClickSwitchesTheTrackPopUp)
{
    ClickToolBar("SEQUENCER");
    ClickPanel(300, 80, 3); // track 1
    const QString popup = Shown("SEQUENCER 1");
    ASSERT_FALSE(popup.isEmpty()) << "no track pop-up";

    ClickPanel(300, 250, 3); // track 2
    EXPECT_EQ(Shown("SEQUENCER 2").toStdString(), popup.toStdString()) << "the pop-up does not show track 2";
    EXPECT_TRUE(Gone("SEQUENCER 1"));
    EXPECT_TRUE(WaitFor([&] { return ActiveWindow(display) == popup && Above(popup, mainId); }, Short))
        << "the switched pop-up is not in front";
}

// Each activation of the main window asks the instrument for its edit buffer.
TEST_F(WindowsEndToEnd, EachActivationOfTheMainWindowAsksForTheEditBuffer)
{
    ASSERT_TRUE(WaitFor([&] { return Count(sim.Lines(), Request) >= 1; }, Long));
    for (int round = 0; round < 2; ++round) {
        ClickToolBar("GENETICS");
        const QString genetics = Shown("Program Genetics");
        ASSERT_FALSE(genetics.isEmpty()) << "round " << round;
        ASSERT_TRUE(WaitFor([&] { return ActiveWindow(display) == genetics; }, Short)) << "round " << round;
        const size_t from = sim.Lines().size();
        ClickMainWindow();
        EXPECT_TRUE(WaitFor([&] { return ActiveWindow(display) == mainId; }, Short)) << "round " << round;
        EXPECT_TRUE(WaitFor([&] { return Count(sim.Lines(), Request, from) == 1; }, Long))
            << "round " << round << ": the activation asked " << Count(sim.Lines(), Request, from) << " times";
    }
}

// Once a modal dialog is closed, the first click on the panel reaches its control.
TEST_F(WindowsEndToEnd, TheFirstClickAfterAModalDialogReachesThePanel)
{
    ClickToolBar("WRITE");
    const QString write = Shown("Write Program to Rerez a4");
    ASSERT_FALSE(write.isEmpty()) << "no write window";
    PointerTo(display, write, 437, 41); // its Cancel button
    RunOnDisplay(display, "xdotool", {"click", "1"});
    ASSERT_TRUE(Gone("Write Program to Rerez a4"));

    const auto& rows = TestModels::Rows(RerezA4Model());
    const auto sync = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.Caption == "Sync Osc 2->1"; });
    ASSERT_NE(sync, rows.end());
    const size_t from = sim.Lines().size();
    ClickPanel(sync->Left + 8, sync->StandingTop() + sync->Height / 2, 1);
    const std::string edited = "edit " + std::to_string(sync - rows.begin()) + " ";
    EXPECT_TRUE(WaitFor([&] {
        const auto lines = sim.Lines();
        return std::any_of(lines.begin() + long(from), lines.end(), [&](const std::string& l) { return l.rfind(edited, 0) == 0; });
    }, Long)) << "the click after the dialog changed nothing on the instrument";
}

// A window behind the main window comes to the front, active, when its owner shows it again.
TEST_F(WindowsEndToEnd, AWindowItsOwnerShowsAgainComesToTheFront)
{
    ClickToolBar("GENETICS");
    const QString genetics = Shown("Program Genetics");
    ASSERT_FALSE(genetics.isEmpty());
    ClickMainWindow();
    ASSERT_TRUE(WaitFor([&] { return ActiveWindow(display) == mainId && Above(mainId, genetics); }, Short))
        << "the main window did not come in front of the genetics window";

    ClickToolBar("GENETICS");
    EXPECT_TRUE(WaitFor([&] { return ActiveWindow(display) == genetics && Above(genetics, mainId); }, Short))
        << "the genetics window stays behind";
}
