#include "SimInstrumentProcess.h"
#include "XDisplay.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>

// The built editor on its own X display and the simulated instrument on JACK: the global
// settings window, opened from the editor's menu as a user opens it, asks for the instrument's
// settings, shows them, and sends a change that the instrument applies.
namespace {
constexpr int Long = 60000;
constexpr int Short = 20000;

QString run(const QString& display, const QString& program, const QStringList& args, int ms = Short)
{
    return RunOnDisplay(display, program, args, ms);
}

using Process = ChildProcess;

bool Seen(SimInstrumentProcess& sim, const std::string& line, size_t from)
{
    const auto lines = sim.Lines();
    return std::find(lines.begin() + long(std::min(from, lines.size())), lines.end(), line) != lines.end();
}
}

TEST(GlobalsEndToEnd, WindowAsksShowsAndSendsOverJackUnderX)
{
    if (const std::string missing = MissingForX({"Xvfb", "xdotool", "import"}); !missing.empty())
        GTEST_SKIP() << missing;
    const QString build = qEnvironmentVariable("ZOR_BUILD_DIR");
    const QString builtEditor = BuiltEditor();
    ASSERT_FALSE(builtEditor.isEmpty()) << "no editor in " << build.toStdString();

    XServer x;
    ASSERT_TRUE(x.Start()) << "Xvfb did not start";
    const QString display = x.display;

    // Master transpose 3 and fine tune 41 both read "-9" once the window shows them; at its
    // opening, before the instrument answers, they read "-12" and "-50".
    SimInstrumentProcess sim;
    ASSERT_TRUE(sim.Start()) << sim.Error();
    ASSERT_TRUE(sim.Command("global 0 3"));
    ASSERT_TRUE(sim.Command("global 1 41"));

    std::string source, destination;
    ASSERT_TRUE(sim.WaitListed(source, destination));

    QTemporaryDir appFolder(build + "/e2e-globals-XXXXXX");
    const QString editorExe = EditorCopy(appFolder, builtEditor, source, destination);
    ASSERT_FALSE(editorExe.isEmpty());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QProcessEnvironment env = EditorEnvironment(display, home.path());

    Process editor;
    editor.proc.setProcessEnvironment(env);
    editor.proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    editor.proc.start(editorExe, {});
    ASSERT_TRUE(editor.proc.waitForStarted(Short));
    const QString mainId = WindowNamed(display, "Rerez a4 Quorvel");
    ASSERT_FALSE(mainId.isEmpty()) << "the main window did not appear";
    ASSERT_TRUE(sim.WaitForLine("in F0 01 29 06 F7", Long)) << "the editor did not reach the instrument";

    // The Global Settings item of the MIDI menu, by its shortcut.
    size_t from = sim.Lines().size();
    Activate(display, mainId);
    run(display, "xdotool", {"key", "--clearmodifiers", "ctrl+g"});
    const QString id = WindowNamed(display, "Global Settings");
    ASSERT_FALSE(id.isEmpty()) << "the global settings window did not appear";
    EXPECT_TRUE(WaitFor([&] { return Seen(sim, "in F0 01 29 0E F7", from); }, Long))
        << "the window's activation sent no global request";

    // The instrument's dump fills the window: both value labels come to read alike.
    const QString shot = home.filePath("globals.png");
    QImage image;
    const QRect transposeLabel(291, 5, 59, 20), fineTuneLabel(291, 35, 59, 20);
    EXPECT_TRUE(WaitFor([&] {
        QFile::remove(shot);
        run(display, "import", {"-window", id, shot});
        image = QImage(shot);
        return !image.isNull() && image.copy(transposeLabel) == image.copy(fineTuneLabel);
    }, Long)) << "the window does not show the instrument's settings";
    QDir(build).mkpath("artifacts");
    QFile::remove(build + "/artifacts/global-settings-window.png");
    QFile::copy(shot, build + "/artifacts/global-settings-window.png");

    // A click on the transpose slider right of its thumb pages it up by 20, from the 3 shown:
    // the instrument applies 23.
    from = sim.Lines().size();
    PointerTo(display, id, 131 + 140, 5 + 11);
    run(display, "xdotool", {"click", "1"});
    EXPECT_TRUE(WaitFor([&] { return Seen(sim, "global 0 23", from); }, Long)) << [&] {
        std::string all;
        const auto lines = sim.Lines();
        for (size_t i = from; i < lines.size(); ++i)
            all += lines[i] + "\n";
        return all;
    }();
}
