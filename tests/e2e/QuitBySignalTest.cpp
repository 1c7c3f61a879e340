#include "SimInstrumentProcess.h"
#include "XDisplay.h"
#include "base/Bytes.h"
#include "model/DataFiles.h"
#include "model/SysexPacking.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

// The built editor ended as a logout or shutdown (SIGTERM), Ctrl+C in its terminal (SIGINT) or
// a closed terminal (SIGHUP) ends it, or by losing its display: what it held since its start is
// in its files afterwards, and its exit status says whether everything was saved.
namespace {
constexpr int Long = 60000;
constexpr int Short = 20000;

// One run of the editor from a folder of its own (the MIDI settings beside it name the
// simulated instrument's ports), with a home of its own, on its own X server.
struct EditorRun {
    XServer x;
    QTemporaryDir appFolder{qEnvironmentVariable("ZOR_BUILD_DIR") + "/e2e-signal-XXXXXX"};
    QTemporaryDir home;
    ChildProcess editor;
    QString main; // the main window's id

    QString DataFolder() const { return home.path() + "/config/Rerez A4"; }
    // Starts the editor and waits for its main window; empty, or what went wrong.
    std::string Start(const SimInstrumentProcess& sim)
    {
        const QString build = qEnvironmentVariable("ZOR_BUILD_DIR");
        const QString exe = appFolder.filePath("virir_editor");
        if (!x.Start() || !appFolder.isValid() || !home.isValid())
            return "no X server or folders";
        // A hard link where the file system allows it: a symbolic link would lead the editor
        // back to the build folder.
        if (::link(QFile::encodeName(build + "/virir_editor").constData(), QFile::encodeName(exe).constData()) != 0
            && !QFile::copy(build + "/virir_editor", exe))
            return "no editor";
        std::string source, destination;
        {
            const auto lister = JackClient();
            WaitFor([&] {
                source = sim.ListedSource(lister->SourceNames());
                destination = sim.ListedDestination(lister->DestinationNames());
                return !source.empty() && !destination.empty();
            }, Short);
        }
        QFile ini(appFolder.filePath("zeltdsimphx.ini"));
        if (source.empty() || !ini.open(QIODevice::WriteOnly))
            return "the instrument's ports are not listed";
        ini.write(QString("0\n0\n0\n%1\n\n%2\noff\non\noff\noff\n")
                      .arg(QString::fromStdString(source), QString::fromStdString(destination))
                      .toUtf8());
        ini.close();
        editor.proc.setProcessEnvironment(EditorEnvironment(x.display, home.path()));
        editor.proc.start(exe, {});
        if (!editor.proc.waitForStarted(Short))
            return "the editor did not start";
        main = WindowNamed(x.display, "Rerez a4 Quorvel", Long);
        return main.isEmpty() ? "no main window" : "";
    }
    // The editor's windows other than the main one.
    QStringList Others() const
    {
        QStringList out;
        for (const QString& w : RunOnDisplay(x.display, "xdotool",
                                             {"search", "--all", "--onlyvisible", "--pid", QString::number(editor.proc.processId()), "--name", ".*"})
                                    .split('\n', Qt::SkipEmptyParts))
            if (w != main)
                out << w;
        return out;
    }
    void Signal(int number) const { ::kill(pid_t(editor.proc.processId()), number); }
    bool Ended() { return WaitFor([&] { return editor.proc.state() == QProcess::NotRunning; }, Long); }
    // The name of the program in slot (bank, program) of the bank memory's file.
    std::string NameInFile(int bank, int program) const
    {
        QFile f(DataFolder() + "/dunmere_x4.dat");
        if (!f.open(QIODevice::ReadOnly))
            return "<no file>";
        return f.readAll().mid(qsizetype(DataFiles::StartMarker.size()) + (bank * 128 + program) * 256 + 184, 16).toStdString();
    }
};

std::string Padded(std::string name)
{
    name.resize(16, ' ');
    return name;
}

// The instrument sends a program named name into slot B:005 and the editor has taken it: the
// edit buffer the editor sends back on Ctrl+T carries its name.
bool Received(EditorRun& run, SimInstrumentProcess& sim, const std::string& name)
{
    if (!sim.Command("name " + name) || !sim.Command("store 1 5") || !sim.Command("dump 1 5"))
        return false;
    return WaitFor([&] {
        const size_t from = sim.Lines().size();
        KeysTo(run.x.display, run.main, "ctrl+t");
        bool back = false;
        WaitFor([&] {
            const std::vector<std::string> lines = sim.Lines();
            for (size_t i = from; i < lines.size() && !back; ++i) {
                if (lines[i].rfind("in F0 01 29 03 ", 0) != 0)
                    continue;
                Bytes packed;
                for (size_t at = 15; at + 2 <= lines[i].size(); at += 3)
                    packed.push_back(uint8_t(std::stoi(lines[i].substr(at, 2), nullptr, 16)));
                packed.pop_back(); // F7
                const Bytes program = SysexPacking::UnPackData(packed);
                back = program.size() >= 200 && std::string(program.begin() + 184, program.begin() + 200) == Padded(name);
            }
            return back;
        }, 3000);
        return back;
    }, Long);
}

}

// The simulated instrument the editors of a test talk to, on the tests' JACK server.
class QuitBySignal : public ::testing::Test {
protected:
    SimInstrumentProcess sim;
    void SetUp() override
    {
        if (!JackWanted())
            GTEST_SKIP() << "needs the JACK server that test.sh starts (ZOR_JACK=1)";
        for (const char* tool : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is missing (tools/install-deps.sh installs it)";
        ASSERT_TRUE(sim.Start()) << sim.Error();
    }
};

TEST_F(QuitBySignal, EachSignalSavesWhatTheEditorReceivedAndEndsWithSuccess)
{
    const struct {
        int number;
        std::string name;
    } rows[] = {{SIGTERM, "By SIGTERM"}, {SIGINT, "By SIGINT"}, {SIGHUP, "By SIGHUP"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EditorRun run;
        ASSERT_EQ(run.Start(sim), "");
        ASSERT_TRUE(Received(run, sim, r.name)) << "the editor did not take the program";
        run.Signal(r.number);
        ASSERT_TRUE(run.Ended()) << "the editor runs on";
        EXPECT_EQ(run.editor.proc.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.editor.proc.exitCode(), 0);
        EXPECT_EQ(run.NameInFile(1, 5), Padded(r.name));
        // The quit's own files: the settings beside the program, the library.
        EXPECT_TRUE(QFileInfo::exists(run.appFolder.filePath("tarnwick.ini")));
        EXPECT_TRUE(QFileInfo::exists(run.DataFolder() + "/varnholdlib.ini"));
        EXPECT_FALSE(QFileInfo::exists(run.DataFolder() + "/editor.lock"));
    }
}

// A signal while a box is open: the exit question (answered as Yes would), or the start-up's
// message about a data folder that is a file, after which the saves fail: they are named on
// standard error and the status says so.
TEST_F(QuitBySignal, ASignalWhileABoxIsOpenQuitsAndTellsWhatItCouldNotSave)
{
    {
        SCOPED_TRACE("the exit question");
        EditorRun run;
        ASSERT_EQ(run.Start(sim), "");
        ASSERT_TRUE(Received(run, sim, "Asked To Quit"));
        KeysTo(run.x.display, run.main, "ctrl+q");
        ASSERT_TRUE(WaitFor([&] { return !run.Others().isEmpty(); }, Short)) << "no exit question";
        run.Signal(SIGTERM);
        ASSERT_TRUE(run.Ended());
        EXPECT_EQ(run.editor.proc.exitCode(), 0);
        EXPECT_EQ(run.NameInFile(1, 5), Padded("Asked To Quit"));
        EXPECT_TRUE(QFileInfo::exists(run.appFolder.filePath("tarnwick.ini")));
    }
    {
        SCOPED_TRACE("a data folder that is a file");
        EditorRun run;
        ASSERT_TRUE(QDir().mkpath(run.home.path() + "/config"));
        {
            QFile blocker(run.DataFolder());
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
            blocker.write("in the way");
        }
        ASSERT_EQ(run.Start(sim), "");
        ASSERT_TRUE(WaitFor([&] { return !run.Others().isEmpty(); }, Long)) << "no message about the folder";
        run.Signal(SIGTERM);
        ASSERT_TRUE(run.Ended());
        EXPECT_EQ(run.editor.proc.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.editor.proc.exitCode(), 1);
        const std::string said = run.editor.proc.readAllStandardError().toStdString();
        const std::string folder = run.DataFolder().toStdString();
        EXPECT_NE(said.find("Virir Editor: these files could not be saved:\n"), std::string::npos) << said;
        for (const char* name : {"varnholdlib.ini", "tesk_phantombanks.dat", "dunmere_x4.dat"})
            EXPECT_NE(said.find(folder + "/" + name + " (" + folder + " is a file, not a folder)\n"), std::string::npos)
                << name << "\n" << said;
        EXPECT_TRUE(QFileInfo::exists(run.appFolder.filePath("tarnwick.ini"))) << "the files it could save are saved";
    }
}

// Without a quit, a program received into a slot is in the bank file a short while later: the
// display then lost (Qt ends the editor), the file still holds it.
TEST_F(QuitBySignal, AReceivedProgramIsInTheBankFileSoonAndOutlivesALostDisplay)
{
    EditorRun run;
    ASSERT_EQ(run.Start(sim), "");
    ASSERT_TRUE(Received(run, sim, "Display Lost"));
    EXPECT_TRUE(WaitFor([&] { return run.NameInFile(1, 5) == Padded("Display Lost"); }, Long)) << run.NameInFile(1, 5);
    EXPECT_FALSE(QFileInfo::exists(run.appFolder.filePath("tarnwick.ini"))) << "written without a quit";
    run.x.proc.kill();
    ASSERT_TRUE(run.Ended());
    EXPECT_EQ(run.NameInFile(1, 5), Padded("Display Lost"));
}
