#include "XDisplay.h"
#include "SimInstrumentProcess.h"

#include <QElapsedTimer>
#include <algorithm>

QString RunOnDisplay(const QString& display, const QString& program, const QStringList& args, int ms)
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished(1000);
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString WindowNamed(const QString& display, const QString& title, int ms)
{
    QElapsedTimer waited;
    waited.start();
    QString id;
    while (id.isEmpty() && waited.elapsed() < ms)
        id = RunOnDisplay(display, "xdotool", {"search", "--sync", "--onlyvisible", "--name", title},
                          int(std::max<qint64>(1000, ms - waited.elapsed())))
                 .split('\n', Qt::SkipEmptyParts)
                 .value(0);
    return id;
}

void KeysTo(const QString& display, const QString& id, const QString& keys)
{
    RunOnDisplay(display, "xdotool", {"windowfocus", "--sync", id});
    RunOnDisplay(display, "xdotool", {"key", "--clearmodifiers", keys});
}

ChildProcess::~ChildProcess()
{
    if (proc.state() != QProcess::NotRunning) {
        proc.kill();
        proc.waitForFinished(5000);
    }
}

bool XServer::Start()
{
    proc.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1400x900x24", "-nolisten", "tcp"});
    if (!proc.waitForStarted(20000))
        return false;
    WaitFor([this] { return proc.canReadLine() || proc.state() == QProcess::NotRunning; }, 60000);
    const QString number = QString::fromLocal8Bit(proc.readLine()).trimmed();
    if (number.isEmpty())
        return false;
    display = ":" + number;
    return true;
}

XServer::~XServer()
{
    if (proc.state() != QProcess::NotRunning) {
        proc.terminate();
        proc.waitForFinished(5000);
    }
}

QProcessEnvironment EditorEnvironment(const QString& display, const QString& home)
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_RUNTIME_DIR", home);
    return env;
}
