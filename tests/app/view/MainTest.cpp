#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The built editor started as a shell with `ulimit -f 0` starts it, its stderr sent to a file:
// Qt's plugin loader writes there while the application object is made, before any start-up
// step of the editor's own. Those writes fail; the editor runs on.
TEST(Main, AFileSizeLimitDoesNotEndTheEditorBeforeItsStartUp)
{
    const QString editor = qEnvironmentVariable("ZOR_BUILD_DIR") + "/virir_editor";
    ASSERT_TRUE(QFileInfo::exists(editor)) << editor.toStdString();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_DEBUG_PLUGINS", "1");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", home.path());
    QProcess shell;
    shell.setProcessEnvironment(env);
    shell.start("sh", {"-c", "ulimit -f 0 && exec \"$0\" 2>\"$1\"", editor, home.filePath("stderr.txt")});
    ASSERT_TRUE(shell.waitForStarted());

    // The data folder is made by the start-up's first step, after the application object.
    const QString dataFolder = home.filePath("config/Rerez A4");
    const QDeadlineTimer giveUp(120000); // a bound for a hung start only
    while (!QDir(dataFolder).exists() && shell.state() == QProcess::Running && !giveUp.hasExpired())
        shell.waitForFinished(50);
    const bool ran = shell.state() == QProcess::Running;
    shell.kill();
    shell.waitForFinished();
    EXPECT_TRUE(ran) << "ended before its start-up: "
                     << (shell.exitStatus() == QProcess::CrashExit ? "by a signal" : "exit code ")
                     << (shell.exitStatus() == QProcess::CrashExit ? "" : std::to_string(shell.exitCode()));
    EXPECT_TRUE(QDir(dataFolder).exists());
    EXPECT_EQ(QFileInfo(home.filePath("stderr.txt")).size(), 0) << "the limit held";
}
