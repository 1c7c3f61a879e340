#include "XDisplay.h"
#include "SimInstrumentProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <unistd.h>
#include <QFontMetrics>
#include <algorithm>

std::string MissingForX(std::initializer_list<const char*> tools)
{
    if (!JackWanted())
        return "needs the JACK server that test.sh starts (ZOR_JACK=1)";
    for (const char* tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return std::string(tool) + " is missing (tools/install-deps.sh installs it)";
    return {};
}

QString BuiltEditor()
{
    const QString editor = qEnvironmentVariable("ZOR_BUILD_DIR") + "/virir_editor";
    return QFile::exists(editor) ? editor : QString();
}

QString EditorCopy(const QTemporaryDir& folder, const QString& builtEditor, const std::string& source,
                   const std::string& destination)
{
    if (!folder.isValid())
        return {};
    const QString editor = folder.filePath("virir_editor");
    // A hard link where the file system allows it, else a copy: a symbolic link would lead the
    // editor back to the build folder.
    if (::link(builtEditor.toLocal8Bit(), editor.toLocal8Bit()) != 0 && !QFile::copy(builtEditor, editor))
        return {};
    QFile ini(folder.filePath("zeltdsimphx.ini"));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    ini.write(QString("0\n0\n0\n%1\n\n%2\noff\non\noff\noff\n")
                  .arg(QString::fromStdString(source), QString::fromStdString(destination))
                  .toUtf8());
    return editor;
}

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

QString ActiveWindow(const QString& display)
{
    // Where a window manager runs, the focus lies in its frame's window or the client's own:
    // it names the client.
    return RunOnDisplay(display, "xdotool", {WindowManager().isEmpty() ? "getwindowfocus" : "getactivewindow"}).trimmed();
}

QStringList Stacking(const QString& display)
{
    QStringList ids;
    if (!WindowManager().isEmpty()) {
        // The manager keeps the list of its clients, from the bottom up.
        const QString list = RunOnDisplay(display, "xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).section('#', 1);
        for (const QString& hex : list.split(',', Qt::SkipEmptyParts))
            ids << QString::number(hex.trimmed().toULongLong(nullptr, 16));
        return ids;
    }
    // Without one the windows are the root's children, listed from the top down.
    for (const QString& line : RunOnDisplay(display, "xwininfo", {"-root", "-children"}).split('\n')) {
        const QString t = line.trimmed();
        if (t.startsWith("0x"))
            ids.prepend(QString::number(t.section(' ', 0, 0).toULongLong(nullptr, 16)));
    }
    return ids;
}

QSize SizeOf(const QString& display, const QString& id)
{
    QSize size;
    for (const QString& line : RunOnDisplay(display, "xdotool", {"getwindowgeometry", "--shell", id}).split('\n')) {
        const auto kv = line.split('=');
        if (kv.size() == 2 && kv[0] == "WIDTH")
            size.setWidth(kv[1].toInt());
        else if (kv.size() == 2 && kv[0] == "HEIGHT")
            size.setHeight(kv[1].toInt());
    }
    return size;
}

void PointerTo(const QString& display, const QString& id, int x, int y)
{
    // Relative to the window: the position xdotool reports of a framed window is not its own.
    RunOnDisplay(display, "xdotool", {"mousemove", "--sync", "--window", id, QString::number(x), QString::number(y)});
}

bool ReadsOnLine(const QImage& image)
{
    // The indicator's text is the only one in its colour there (the menus' is darker); its
    // rows are those that have a pixel of it.
    const QRect around(25, 0, 62, 40);
    int top = -1, bottom = -1;
    for (int y = around.top(); y <= around.bottom() && y < image.height(); ++y)
        for (int x = around.left(); x <= around.right() && x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0xF0, 0xF0, 0xF0)) {
                top = top < 0 ? y : top;
                bottom = y;
            }
    if (top < 0)
        return false;
    int minX = 1 << 20, maxX = -1;
    for (int y = top; y <= bottom; ++y)
        for (int x = around.left(); x <= around.right() && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() > 180 && c.blue() > 180) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        }
    QFont f;
    f.setBold(true);
    f.setPixelSize(9);
    const QFontMetrics fm(f);
    const int seen = maxX - minX + 1;
    return std::abs(seen - fm.horizontalAdvance("ON-LINE")) < std::abs(seen - fm.horizontalAdvance("OFF-LINE"));
}

void KeysTo(const QString& display, const QString& id, const QString& keys)
{
    Activate(display, id);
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
    proc.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen + "x24", "-nolisten", "tcp"});
    if (!proc.waitForStarted(20000))
        return false;
    WaitFor([this] { return proc.canReadLine() || proc.state() == QProcess::NotRunning; }, 60000);
    const QString number = QString::fromLocal8Bit(proc.readLine()).trimmed();
    if (number.isEmpty())
        return false;
    display = ":" + number;
    // ZOR_TEST_WM names a window manager to run on the display, as on a user's desktop; it is
    // up once it tells the desktops it manages.
    const QString manager = WindowManager();
    if (manager.isEmpty())
        return true;
    if (!wmHome.isValid())
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("HOME", wmHome.path());
    env.insert("XDG_CONFIG_HOME", wmHome.path() + "/config");
    env.insert("XDG_CACHE_HOME", wmHome.path() + "/cache");
    wm.proc.setProcessEnvironment(env);
    wm.proc.setProcessChannelMode(QProcess::ForwardedChannels);
    wm.proc.start(manager, manager == "openbox" ? QStringList{"--sm-disable"} : QStringList{});
    if (!wm.proc.waitForStarted(20000))
        return false;
    return WaitFor([this] {
        return wm.proc.state() == QProcess::Running
               && !RunOnDisplay(display, "xdotool", {"get_num_desktops"}).trimmed().isEmpty();
    }, 60000);
}

QString WindowManager() { return qEnvironmentVariable("ZOR_TEST_WM"); }

void Activate(const QString& display, const QString& id)
{
    // A window manager gives the focus itself: it is asked, as a pager asks it.
    RunOnDisplay(display, "xdotool", {WindowManager().isEmpty() ? "windowfocus" : "windowactivate", "--sync", id});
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
