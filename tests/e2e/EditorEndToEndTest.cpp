#include "model/New_Fun_Module.h"
#include "platform/RtMidiClient.h"
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// The built editor itself on a real X display, talking over JACK MIDI to the simulated
// instrument program; driven with real X input as a user would.
namespace {
const QString MainTitle = "Rerez a4 Quorvel";

bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return done();
}

// Runs a tool on the test display and returns its standard output.
QString run(const QString& display, const QString& program, const QStringList& args, int ms = 10000)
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

// The simulated instrument with its report on stdout, read line by line.
struct Sim {
    QProcess proc;
    QStringList lines;
    void pump()
    {
        while (proc.canReadLine())
            lines << QString::fromLocal8Bit(proc.readLine()).trimmed();
    }
    // Index of the first line from `from` on that the test accepts, or -1 after the time.
    int waitLine(const std::function<bool(const QString&)>& test, int from, int ms)
    {
        int found = -1;
        waitFor([&] {
            pump();
            for (int i = from; i < lines.size(); ++i)
                if (test(lines[i])) {
                    found = i;
                    return true;
                }
            return false;
        }, ms);
        return found;
    }
    void command(const QString& line)
    {
        const int from = int(lines.size());
        proc.write((line + "\n").toLocal8Bit());
        proc.waitForBytesWritten(1000);
        waitLine([](const QString& l) { return l.startsWith("done"); }, from, 5000);
    }
    ~Sim()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.terminate();
            if (!proc.waitForFinished(3000))
                proc.kill();
            proc.waitForFinished(1000);
        }
    }
};

struct Child {
    QProcess proc;
    ~Child()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(3000);
        }
    }
};

// Puts a file back as it was when the test ends.
struct FileGuard {
    QString path;
    QByteArray old;
    bool existed = false;
    explicit FileGuard(QString p) : path(std::move(p))
    {
        QFile f(path);
        existed = f.open(QIODevice::ReadOnly);
        if (existed)
            old = f.readAll();
    }
    ~FileGuard()
    {
        if (existed) {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(old);
        } else {
            QFile::remove(path);
        }
    }
};

std::string findName(const std::vector<std::string>& names, const std::string& part)
{
    for (const auto& n : names)
        if (n.find(part) != std::string::npos)
            return n;
    return {};
}

bool isRequest(const QString& l) { return l == "in F0 01 29 06 F7"; }

struct Geometry {
    int x = 0, y = 0, w = 0, h = 0;
};
Geometry geometryOf(const QString& display, const QString& id)
{
    Geometry g;
    for (const QString& line : run(display, "xdotool", {"getwindowgeometry", "--shell", id}).split('\n')) {
        const auto kv = line.split('=');
        if (kv.size() != 2)
            continue;
        const int v = kv[1].toInt();
        if (kv[0] == "X") g.x = v;
        else if (kv[0] == "Y") g.y = v;
        else if (kv[0] == "WIDTH") g.w = v;
        else if (kv[0] == "HEIGHT") g.h = v;
    }
    return g;
}

// Gives a window the keyboard focus and types keys into it through the X server.
void keysTo(const QString& display, const QString& id, const QString& keys)
{
    run(display, "xdotool", {"windowfocus", "--sync", id});
    run(display, "xdotool", {"key", "--clearmodifiers", keys});
}

QString mainWindowId(const QString& display)
{
    return run(display, "xdotool", {"search", "--sync", "--onlyvisible", "--name", MainTitle}, 30000)
        .split('\n', Qt::SkipEmptyParts)
        .value(0);
}
}

TEST(EditorEndToEnd, EditsTheInstrumentProgramOverJackUnderX)
{
    if (qEnvironmentVariable("ZOR_JACK") != "1")
        GTEST_SKIP() << "needs the JACK server that test.sh starts (ZOR_JACK=1)";
    for (const char* tool : {"Xvfb", "xdotool", "import"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is missing (tools/install-deps.sh installs it)";

    const QString build = qEnvironmentVariable("ZOR_BUILD_DIR");
    const QString editorExe = build + "/virir_editor";
    ASSERT_TRUE(QFileInfo::exists(editorExe)) << editorExe.toStdString();
    const qint64 pid = QCoreApplication::applicationPid();

    // A display of our own.
    const int displayNumber = 60 + int(pid % 300);
    const QString display = QString(":%1").arg(displayNumber);
    Child xvfb;
    xvfb.proc.start("Xvfb", {display, "-screen", "0", "1400x900x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb.proc.waitForStarted(5000));
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(displayNumber)); }, 10000))
        << "Xvfb did not start on " << display.toStdString();

    // The instrument, with a program of its own in its edit buffer.
    Sim sim;
    const QString client = QString("E2E a4 %1").arg(pid);
    sim.proc.start(build + "/tools/siminstrument/siminstrument", {"--name", client, "--report"});
    ASSERT_TRUE(sim.proc.waitForStarted(5000));
    ASSERT_GE(sim.waitLine([](const QString& l) { return l == "ready"; }, 0, 10000), 0)
        << sim.proc.readAllStandardError().toStdString();

    // A knob of the panel: 0 to 127, with an NRPN of its own.
    const auto& rows = New_Fun_Module::ParamTable(0x29);
    int knob = -1;
    for (int i = 0; i <= 110 && knob < 0; ++i) {
        const auto& r = rows[size_t(i)];
        if (r.Kind == New_Fun_Module::RowKind::Full && r.CntType == 3 && r.Min == 0 && r.Max == 127 && r.NRPN > 0)
            knob = i;
    }
    ASSERT_GE(knob, 0);
    const auto& row = rows[size_t(knob)];
    sim.command("name E2E Probe");
    sim.command(QString("set %1 77").arg(knob));

    // The MIDI settings file names the instrument's ports.
    std::string source, destination;
    {
        platform::RtMidiClient lister("E2E lister", platform::RtMidiClient::Backend::Jack);
        ASSERT_TRUE(lister.IsValid());
        waitFor([&] {
            source = findName(lister.SourceNames(), client.toStdString() + " out");
            destination = findName(lister.DestinationNames(), client.toStdString() + " in");
            return !source.empty() && !destination.empty();
        }, 5000);
    }
    ASSERT_FALSE(source.empty());
    ASSERT_FALSE(destination.empty());
    const QString iniPath = build + "/zeltdsimphx.ini";
    FileGuard iniGuard(iniPath);
    FileGuard settingsGuard(build + "/tarnwick.ini"); // the editor keeps its settings beside itself
    {
        QFile ini(iniPath);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QString("0\n0\n0\n%1\n\n%2\noff\non\noff\noff\n")
                      .arg(QString::fromStdString(source), QString::fromStdString(destination))
                      .toUtf8());
    }

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", home.path());

    // First start: activation asks for the edit buffer.
    auto editor = std::make_unique<Child>();
    editor->proc.setProcessEnvironment(env);
    editor->proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    editor->proc.start(editorExe, {});
    ASSERT_TRUE(editor->proc.waitForStarted(5000));
    const QString id = mainWindowId(display);
    ASSERT_FALSE(id.isEmpty()) << "the main window did not appear";
    run(display, "xdotool", {"windowfocus", "--sync", id});
    int at = sim.waitLine(isRequest, 0, 15000);
    ASSERT_GE(at, 0) << "no edit-buffer request reached the instrument";
    // The instrument's answer is its edit-buffer dump.
    waitFor([] { return false; }, 1500);

    // Screenshot of the main window, kept with the build.
    QDir(build).mkpath("artifacts");
    const QString shot = build + "/artifacts/editor-main-window.png";
    run(display, "import", {"-window", id, shot}, 20000);
    QImage image(shot);
    ASSERT_FALSE(image.isNull()) << "no screenshot";
    EXPECT_GE(image.width(), 1216);

    // The indicator reads ON-LINE: its light text is as wide as "ON-LINE", not "OFF-LINE".
    // The content area starts at the first row of the window's own colour.
    int top = -1;
    for (int y = 0; y < image.height() && top < 0; ++y)
        if (image.pixelColor(84, y) == QColor(0x46, 0x49, 0x4B))
            top = y;
    ASSERT_GE(top, 0);
    int minX = 1000, maxX = -1;
    for (int y = top; y < top + 14; ++y)
        for (int x = 34; x < 34 + 46; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() > 180 && c.blue() > 180) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        }
    ASSERT_GE(maxX, minX) << "the indicator shows no text";
    QFont f;
    f.setBold(true);
    f.setPixelSize(9);
    const QFontMetrics fm(f);
    const int seen = maxX - minX + 1;
    EXPECT_LT(std::abs(seen - fm.horizontalAdvance("ON-LINE")), std::abs(seen - fm.horizontalAdvance("OFF-LINE")))
        << "text width " << seen;

    // A wheel turn up on the knob: the received 77 becomes 78 on the instrument.
    const int kx = 33 + row.Left + row.Width / 2;
    const int ky = top + 20 + row.StandingTop() + row.Height / 2;
    const Geometry g = geometryOf(display, id);
    const QString px = QString::number(g.x + kx), py = QString::number(g.y + ky);
    run(display, "xdotool", {"mousemove", "--sync", px, py});
    int from = int(sim.lines.size());
    run(display, "xdotool", {"click", "4"});
    const QString edited78 = QString("edit %1 78").arg(knob);
    EXPECT_GE(sim.waitLine([&](const QString& l) { return l == edited78; }, from, 5000), 0)
        << "the knob did not send 78 for parameter " << knob;

    // An NRPN from the instrument moves the knob and is not echoed back.
    waitFor([] { return false; }, 300);
    sim.pump();
    from = int(sim.lines.size());
    sim.command(QString("nrpn %1 40").arg(row.NRPN));
    waitFor([] { return false; }, 1000);
    sim.pump();
    for (int i = from; i < sim.lines.size(); ++i)
        EXPECT_FALSE(sim.lines[i].startsWith("in")) << "echoed: " << sim.lines[i].toStdString();
    from = int(sim.lines.size());
    run(display, "xdotool", {"click", "4"});
    const QString edited41 = QString("edit %1 41").arg(knob);
    EXPECT_GE(sim.waitLine([&](const QString& l) { return l == edited41; }, from, 5000), 0)
        << "the knob did not follow the received NRPN";

    // Transmit Current Program sends back what the editor holds: the instrument's own program
    // with the edits, so its edit buffer stays as it is (name included).
    from = int(sim.lines.size());
    keysTo(display, id, "ctrl+t");
    EXPECT_GE(sim.waitLine([](const QString& l) { return l.startsWith("in F0 01 29 03"); }, from, 5000), 0);
    waitFor([] { return false; }, 500);
    sim.pump();
    for (int i = from; i < sim.lines.size(); ++i)
        EXPECT_FALSE(sim.lines[i].startsWith("edit")) << "the editor held another program: " << sim.lines[i].toStdString();

    // Quit, answered Yes: the whole-data file is written and the program ends.
    keysTo(display, id, "ctrl+q");
    QString question;
    waitFor([&] {
        const QStringList ids = run(display, "xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                                         QString::number(editor->proc.processId()), "--name", ".*"})
                                    .split('\n', Qt::SkipEmptyParts);
        for (const QString& w : ids)
            if (w != id)
                question = w;
        return !question.isEmpty();
    }, 5000);
    ASSERT_FALSE(question.isEmpty()) << "no exit question";
    keysTo(display, question, "alt+y");
    EXPECT_TRUE(waitFor([&] { return editor->proc.state() == QProcess::NotRunning; }, 15000)) << "the editor did not quit";
    bool dataFile = false;
    QDirIterator it(home.path() + "/config", {"dunmere_x4.dat"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        dataFile = it.fileInfo().size() > 0;
    }
    EXPECT_TRUE(dataFile) << "no whole-data file";
    {
        QFile ini(iniPath);
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(ini.readAll()).split('\n');
        EXPECT_EQ(lines.value(3).toStdString(), source);
        EXPECT_EQ(lines.value(5).toStdString(), destination);
    }

    // The next start opens the same ports by name and asks again.
    editor = std::make_unique<Child>();
    editor->proc.setProcessEnvironment(env);
    editor->proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    from = int(sim.lines.size());
    editor->proc.start(editorExe, {});
    ASSERT_TRUE(editor->proc.waitForStarted(5000));
    const QString id2 = mainWindowId(display);
    ASSERT_FALSE(id2.isEmpty());
    run(display, "xdotool", {"windowfocus", "--sync", id2});
    EXPECT_GE(sim.waitLine(isRequest, from, 15000), 0) << "the second start did not reach the instrument";
}
