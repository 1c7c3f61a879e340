#include "SimInstrumentProcess.h"
#include "XDisplay.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

// The built editor started on machines with more fonts than its own and font settings of their
// own (tools/fetch-test-fonts.sh, which test.sh runs): its main window and its write window
// draw the same pixels as on this machine, on a large screen and on a 1024 x 768 one.
namespace {
constexpr int Long = 60000;
constexpr int Short = 20000;

struct Machine {
    const char* name;
    const char* fontconfig; // in the build's test-fonts folder; none: this machine's own
};
const Machine Machines[] = {
    {"this machine", nullptr},
    {"with URW's base 35", "urw.conf"},
    {"with URW's base 35, Liberation and a desktop's font settings", "desktop.conf"},
};

QImage Screenshot(const QString& display, const QString& id, const QString& path)
{
    QFile::remove(path);
    RunOnDisplay(display, "import", {"-window", id, path});
    return QImage(path);
}

// A window opens black and paints itself: its picture once two in a row are alike and it is
// whole.
QImage Painted(const QString& display, const QString& id, const QString& path,
               const std::function<bool(const QImage&)>& whole)
{
    QImage last, now;
    WaitFor([&] {
        last = now;
        now = Screenshot(display, id, path);
        return !now.isNull() && now == last && now.pixel(now.width() / 2, now.height() / 2) != qRgb(0, 0, 0) && whole(now);
    }, Long);
    return now;
}

qint64 DifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return qint64(std::max(a.width(), b.width())) * std::max(a.height(), b.height());
    qint64 n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Shows the window it waits for: once like the reference, or as it was when the wait ended.
QImage Like(const QString& display, const QString& id, const QString& path, const QImage& reference)
{
    QImage now;
    WaitFor([&] {
        now = Screenshot(display, id, path);
        return now == reference;
    }, Short);
    return now;
}
}

class FontsEndToEnd : public ::testing::TestWithParam<const char*> {};

TEST_P(FontsEndToEnd, TheMainAndWriteWindowsDrawTheSamePixelsWhateverFontsTheMachineHas)
{
    if (const std::string missing = MissingForX({"Xvfb", "xdotool", "import"}); !missing.empty())
        GTEST_SKIP() << missing;
    const QString build = qEnvironmentVariable("ZOR_BUILD_DIR");
    const QString builtEditor = BuiltEditor();
    ASSERT_FALSE(builtEditor.isEmpty()) << "no editor in " << build.toStdString();
    for (const Machine& m : Machines)
        if (m.fontconfig) {
            ASSERT_TRUE(QFileInfo::exists(build + "/test-fonts/" + m.fontconfig))
                << "no " << m.fontconfig << ": tools/fetch-test-fonts.sh " << build.toStdString() << "/test-fonts makes it";
        }

    XServer x;
    x.screen = GetParam();
    ASSERT_TRUE(x.Start()) << "Xvfb did not start";
    const QString display = x.display;
    const QString artifacts = build + "/artifacts/fonts";
    QDir().mkpath(artifacts);

    // The instrument the editor writes to; each start shows its program.
    SimInstrumentProcess sim;
    ASSERT_TRUE(sim.Start()) << sim.Error();
    std::string source, destination;
    ASSERT_TRUE(sim.WaitListed(source, destination));

    QImage mainWindow, writeWindow; // as drawn on this machine
    for (const Machine& m : Machines) {
        SCOPED_TRACE(m.name);
        // A first start each time.
        QTemporaryDir appFolder(build + "/e2e-fonts-XXXXXX");
        const QString editorExe = EditorCopy(appFolder, builtEditor, source, destination);
        ASSERT_FALSE(editorExe.isEmpty());
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QProcessEnvironment env = EditorEnvironment(display, home.path());
        env.remove("FONTCONFIG_FILE");
        if (m.fontconfig)
            env.insert("FONTCONFIG_FILE", build + "/test-fonts/" + m.fontconfig);

        ChildProcess editor;
        editor.proc.setProcessEnvironment(env);
        editor.proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        editor.proc.start(editorExe, {});
        ASSERT_TRUE(editor.proc.waitForStarted(Short));
        const QString mainId = WindowNamed(display, "Rerez a4 Quorvel");
        ASSERT_FALSE(mainId.isEmpty()) << "the main window did not appear";
        const QString name = QString(GetParam()) + (m.fontconfig ? "-" + QFileInfo(m.fontconfig).baseName() : "");
        const QString mainShot = artifacts + "/main-window-" + name + ".png";
        const QString writeShot = artifacts + "/write-window-" + name + ".png";
        // Once the instrument's program is shown.
        if (!m.fontconfig) {
            mainWindow = Painted(display, mainId, mainShot, ReadsOnLine);
            ASSERT_TRUE(ReadsOnLine(mainWindow)) << "the main window did not show the instrument's program";
        } else {
            const QImage seen = Like(display, mainId, mainShot, mainWindow);
            EXPECT_TRUE(seen == mainWindow) << "the main window differs in " << DifferentPixels(seen, mainWindow) << " pixels";
        }

        // Write Program, by its shortcut.
        KeysTo(display, mainId, "ctrl+w");
        const QString writeId = WindowNamed(display, "Write Program to Rerez a4");
        ASSERT_FALSE(writeId.isEmpty()) << "the write window did not appear";
        if (!m.fontconfig) {
            writeWindow = Painted(display, writeId, writeShot, [](const QImage&) { return true; });
            ASSERT_FALSE(writeWindow.isNull()) << "the write window did not paint";
        } else {
            const QImage seen = Like(display, writeId, writeShot, writeWindow);
            EXPECT_TRUE(seen == writeWindow) << "the write window differs in " << DifferentPixels(seen, writeWindow) << " pixels";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FontsEndToEnd, ::testing::Values("1600x1000", "1024x768"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return "screen" + std::string(info.param); });
