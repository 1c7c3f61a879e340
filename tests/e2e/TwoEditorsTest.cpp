/*
 * Runs two real editor processes on one private X display, with the same home and program folder,
 * and judges them from outside by their windows, exit codes and files. The order matters: the
 * first editor's window and lock file must be there before the folders are recorded and the second
 * editor starts. The second must have ended before the folders are compared, and only then is the
 * first asked to quit. Its saved library is read back at the end.
 */
#include "SimInstrumentProcess.h"
#include "support/TestLibraryHooks.h"
#include "support/TestSession.h"
#include "XDisplay.h"
#include "library/ProgramLibrary.h"
#include "support/ProgramFixtures.h"
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

// Two copies of the built editor started by one user on the same files: the second says that
// the editor is already running and ends having written nothing; the first runs on, and what
// it writes at its quit is what stays.
namespace {
// Milliseconds: Long is for windows to appear and editors to end, Short for starting a process and
// for one run of a tool.
constexpr int Long = 60000;
constexpr int Short = 20000;

QString run(const QString& display, const QString& program, const QStringList& args, int ms = Short)
{
    return RunOnDisplay(display, program, args, ms);
}

using Child = ChildProcess;

// The visible windows of one process.
QStringList WindowsOf(const QString& display, const QProcess& p)
{
    // With --all a window must match both the process id and the name; otherwise the pattern ".*"
    // alone would bring in windows of other processes. Empty parts are dropped, so no output gives
    // an empty list and size() is the number of windows.
    return run(display, "xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(p.processId()), "--name", ".*"})
        .split('\n', Qt::SkipEmptyParts);
}

// Waits for a window of p other than the one given, which lets a caller find a dialog beside a
// main window it already knows. Returns an empty string when the time runs out or the process ends
// without showing one.
QString WaitForWindow(const QString& display, const QProcess& p, const QString& other = {})
{
    QString found;
    WaitFor([&] {
        for (const QString& w : WindowsOf(display, p))
            if (w != other)
                found = w;
        return !found.isEmpty() || p.state() == QProcess::NotRunning;
    }, Long);
    return found;
}

const auto keysTo = KeysTo;

// Every file under a folder: its size, modification time and contents' hash.
std::map<QString, QString> FilesUnder(const QString& folder)
{
    // Keyed by path, so comparing two of these maps finds added, removed and changed files alike.
    // The modification time also reveals a file rewritten with the same contents.
    std::map<QString, QString> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        QFile f(it.filePath());
        f.open(QIODevice::ReadOnly);
        out[it.filePath()] = QString::number(it.fileInfo().size()) + " "
                             + QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch()) + " "
                             + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
    }
    return out;
}
}

TEST(TwoEditors, TheSecondSaysSoAndEndsWithoutWritingAndTheFirstsFilesWin)
{
    if (const std::string missing = MissingForX({"Xvfb", "xdotool"}); !missing.empty())
        GTEST_SKIP() << missing;
    const QString build = qEnvironmentVariable("ZOR_BUILD_DIR");
    const QString builtEditor = BuiltEditor();
    ASSERT_FALSE(builtEditor.isEmpty()) << "no editor in " << build.toStdString();

    XServer x;
    ASSERT_TRUE(x.Start()) << "Xvfb did not start";
    const QString display = x.display;

    // The editor gets a folder of its own because it also writes beside its program. The folder is
    // made inside the build folder since a hard link cannot cross file systems; where linking
    // fails, a copy serves.
    QTemporaryDir appFolder(build + "/e2e-two-XXXXXX");
    ASSERT_TRUE(appFolder.isValid());
    const QString editorExe = appFolder.filePath("virir_editor");
    if (::link(builtEditor.toLocal8Bit(), editorExe.toLocal8Bit()) != 0) {
        ASSERT_TRUE(QFile::copy(builtEditor, editorExe));
    }
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The user's library: three programs.
    const QString dataFolder = home.path() + "/config/Rerez A4";
    // This path has to agree with EditorEnvironment(), which sets XDG_CONFIG_HOME to the "config"
    // folder under home.
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    {
        ProgramLibrary lib{TestSession(), TestLibrary(), TestLibrary()};
        // Gives "Mine 0", "Mine 1" and "Mine 2", made from the seeds 1 to 3; the count of three is
        // checked again at the end.
        for (int n = 0; n < 3; ++n) {
            Bytes r = ProgramFixtures::SampleData(unsigned(n + 1), "Mine " + std::to_string(n), 4);
            lib.AddItem(r, 4);
        }
        const Bytes file = lib.FileCollect();
        QFile f(dataFolder + "/varnholdlib.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(file.data()), qint64(file.size()));
    }
    const QProcessEnvironment env = EditorEnvironment(display, home.path());

    // Child kills its process when it goes out of scope, so a failed assertion leaves no editor
    // behind. Being declared after the display and the folders, it is destroyed before them.
    Child first;
    first.proc.setProcessEnvironment(env);
    first.proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.proc.start(editorExe, {});
    ASSERT_TRUE(first.proc.waitForStarted(Short));
    const QString firstMain = WindowNamed(display, "Rerez a4 Quorvel", Long);
    ASSERT_FALSE(firstMain.isEmpty()) << "the first editor's main window did not appear";
    ASSERT_TRUE(QFileInfo::exists(dataFolder + "/editor.lock"));
    const QString configFolder = home.path() + "/config";
    // Recorded only once the first editor is up, so that what it writes while starting, the lock
    // file included, is already part of the comparison.
    const auto before = FilesUnder(configFolder);
    const auto programFolderBefore = FilesUnder(appFolder.path());

    // The second copy: one message, then it ends by itself once the message is closed.
    Child second;
    second.proc.setProcessEnvironment(env);
    second.proc.start(editorExe, {});
    ASSERT_TRUE(second.proc.waitForStarted(Short));
    const QString box = WaitForWindow(display, second.proc);
    ASSERT_FALSE(box.isEmpty()) << "the second editor showed nothing";
    EXPECT_EQ(WindowsOf(display, second.proc).size(), 1) << "more than the one message";
    keysTo(display, box, "Return");
    ASSERT_TRUE(WaitFor([&] { return second.proc.state() == QProcess::NotRunning; }, Long)) << "the second editor runs on";
    // Checked along with the code, because an exit code means nothing after a crash.
    EXPECT_EQ(second.proc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.proc.exitCode(), 1);
    EXPECT_EQ(FilesUnder(configFolder), before) << "the second editor wrote to the user's files";
    EXPECT_EQ(FilesUnder(appFolder.path()), programFolderBefore) << "the second editor wrote beside the program";

    // The first quits as a user quits it: its files are written, the lock is gone.
    ASSERT_EQ(first.proc.state(), QProcess::Running);
    keysTo(display, firstMain, "ctrl+q");
    // The main window is still on show, so it is passed as the one to leave out; what remains is
    // the exit question.
    const QString question = WaitForWindow(display, first.proc, firstMain);
    ASSERT_FALSE(question.isEmpty()) << "no exit question";
    keysTo(display, question, "alt+y");
    ASSERT_TRUE(WaitFor([&] { return first.proc.state() == QProcess::NotRunning; }, Long)) << "the first editor did not quit";
    EXPECT_TRUE(QFileInfo::exists(dataFolder + "/dunmere_x4.dat"));
    EXPECT_TRUE(QFileInfo::exists(appFolder.filePath("tarnwick.ini")));
    EXPECT_FALSE(QFileInfo::exists(dataFolder + "/editor.lock"));
    // A fresh library object reads the file, so the count comes from what is on disk after the
    // quit.
    ProgramLibrary back{TestSession(), TestLibrary(), TestLibrary()};
    QFile lib(dataFolder + "/varnholdlib.ini");
    ASSERT_TRUE(lib.open(QIODevice::ReadOnly));
    const QByteArray bytes = lib.readAll();
    EXPECT_TRUE(back.FileLoad(Bytes(bytes.begin(), bytes.end())));
    EXPECT_EQ(back.TotalCount(), 3);
}
