#include "model/ParameterTable.h"
#include "support/TestModels.h"
#include "models/RerezA4Model.h"
#include "platform/RtMidiClient.h"
#include "SimInstrumentProcess.h"
#include "XDisplay.h"
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// The built editor itself on a real X display, talking over JACK MIDI to the simulated
// instrument program; driven with real X input as a user would. Every wait is on a condition:
// the editor built with sanitizers starts slowly on a loaded machine.
namespace {
const QString MainTitle = "Rerez a4 Quorvel";
constexpr int Long = 60000; // starting a program, a window appearing
constexpr int Short = 20000; // one message or one repaint

QString run(const QString& display, const QString& program, const QStringList& args, int ms = Short)
{
    return RunOnDisplay(display, program, args, ms);
}

using Child = ChildProcess;

// The simulated instrument with its report on stdout, read line by line.
struct Sim : Child {
    QStringList lines;
    void Pump()
    {
        while (proc.canReadLine())
            lines << QString::fromLocal8Bit(proc.readLine()).trimmed();
    }
    // Index of the first line from `from` on that the test accepts, or -1 after the time.
    int WaitLine(const std::function<bool(const QString&)>& test, int from, int ms = Short)
    {
        int found = -1;
        WaitFor([&] {
            Pump();
            for (int i = from; i < lines.size(); ++i)
                if (test(lines[i])) {
                    found = i;
                    return true;
                }
            return false;
        }, ms);
        return found;
    }
    int WaitLine(const QString& line, int from, int ms = Short)
    {
        return WaitLine([&](const QString& l) { return l == line; }, from, ms);
    }
    // Runs a command; the instrument has reported everything it received before it.
    void Command(const QString& line)
    {
        const int from = int(lines.size());
        proc.write((line + "\n").toLocal8Bit());
        proc.waitForBytesWritten(Short);
        const QString verb = line.section(' ', 0, 0);
        WaitLine("done " + verb, from);
    }
    QString Since(int from) const { return lines.mid(from).join("\n"); }
};

std::string FindName(const std::vector<std::string>& names, const std::string& part)
{
    for (const auto& n : names)
        if (n.find(part) != std::string::npos)
            return n;
    return {};
}

bool IsRequest(const QString& l) { return l == "in F0 01 29 06 F7"; }

const auto keysTo = KeysTo;

QString MainWindowId(const QString& display) { return WindowNamed(display, MainTitle, Long); }

QImage Screenshot(const QString& display, const QString& id, const QString& path)
{
    QFile::remove(path);
    run(display, "import", {"-window", id, path});
    return QImage(path);
}

// Two knobs drawn alike for the same value: same caption, kind, range and size.
std::pair<int, int> TwinKnobs()
{
    const auto& rows = TestModels::Rows(RerezA4Model());
    for (int i = 0; i <= 110; ++i) {
        const auto& a = rows[size_t(i)];
        if (a.Kind != ParameterTable::RowKind::Full || a.CntType != 3 || a.Min != 0 || a.Max != 127 || a.Nrpn <= 0)
            continue;
        for (int j = i + 1; j <= 110; ++j) {
            const auto& b = rows[size_t(j)];
            if (b.Kind == a.Kind && b.CntType == 3 && b.Caption == a.Caption && b.Param == a.Param && b.Min == a.Min
                && b.Max == a.Max && b.Width == a.Width && b.Height == a.Height)
                return {i, j};
        }
    }
    return {-1, -1};
}
}

TEST(EditorEndToEnd, EditsTheInstrumentProgramOverJackUnderX)
{
    if (const std::string missing = MissingForX({"Xvfb", "xdotool", "import"}); !missing.empty())
        GTEST_SKIP() << missing;

    const QString build = qEnvironmentVariable("ZOR_BUILD_DIR");
    const QString builtEditor = BuiltEditor();
    ASSERT_FALSE(builtEditor.isEmpty()) << "no editor in " << build.toStdString();

    XServer x;
    ASSERT_TRUE(x.Start()) << "Xvfb did not start";
    const QString display = x.display;

    // The instrument, with a program of its own in its edit buffer: the knob at 77, its twin
    // at 20.
    const auto [knob, twin] = TwinKnobs();
    ASSERT_GE(knob, 0);
    const auto& row = TestModels::Rows(RerezA4Model())[size_t(knob)];
    const auto& twinRow = TestModels::Rows(RerezA4Model())[size_t(twin)];
    const int twinValue = 20;
    Sim sim;
    const QString client = QString("E2E a4 %1").arg(QCoreApplication::applicationPid());
    sim.proc.start(build + "/tools/siminstrument/siminstrument", {"--name", client, "--report"});
    ASSERT_TRUE(sim.proc.waitForStarted(Short));
    ASSERT_GE(sim.WaitLine("ready", 0, Long), 0) << sim.proc.readAllStandardError().toStdString();
    sim.Command("name E2E Probe");
    sim.Command(QString("set %1 77").arg(knob));
    sim.Command(QString("set %1 %2").arg(twin).arg(twinValue));

    // The editor runs from a folder of its own, beside which it keeps its settings; the MIDI
    // settings file there names the instrument's ports.
    std::string source, destination;
    {
        platform::RtMidiClient lister("E2E lister", platform::RtMidiClient::Backend::Jack);
        ASSERT_TRUE(lister.IsValid());
        WaitFor([&] {
            source = FindName(lister.SourceNames(), client.toStdString() + " out");
            destination = FindName(lister.DestinationNames(), client.toStdString() + " in");
            return !source.empty() && !destination.empty();
        }, Short);
    }
    ASSERT_FALSE(source.empty());
    ASSERT_FALSE(destination.empty());
    QTemporaryDir appFolder(build + "/e2e-editor-XXXXXX");
    const QString editorExe = EditorCopy(appFolder, builtEditor, source, destination);
    ASSERT_FALSE(editorExe.isEmpty());
    const QString iniPath = appFolder.filePath("zeltdsimphx.ini");

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QProcessEnvironment env = EditorEnvironment(display, home.path());

    // First start: activation asks for the edit buffer.
    auto editor = std::make_unique<Child>();
    editor->proc.setProcessEnvironment(env);
    editor->proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    editor->proc.start(editorExe, {});
    ASSERT_TRUE(editor->proc.waitForStarted(Short));
    const QString id = MainWindowId(display);
    ASSERT_FALSE(id.isEmpty()) << "the main window did not appear";
    Activate(display, id);
    ASSERT_GE(sim.WaitLine(IsRequest, 0, Long), 0) << "no edit-buffer request reached the instrument";

    // The window: menu bar, then the content area of 686 rows; the panel right of the side panel.
    const QSize g = SizeOf(display, id);
    EXPECT_EQ(g.width(), 1216);
    const int top = g.height() - 686;
    const int left = (g.width() - 1150) / 2;
    auto knobRect = [&](const ParameterTable::ParamRow& r) {
        return QRect(left + r.Left, top + 20 + r.StandingTop(), r.Width, r.Height);
    };
    const QString shot = home.filePath("screen.png");
    auto knobsAlike = [&] {
        const QImage image = Screenshot(display, id, shot);
        return !image.isNull() && image.copy(knobRect(row)) == image.copy(knobRect(twinRow));
    };

    // The instrument's answer shows: the indicator reads ON-LINE and the two knobs differ.
    // The screenshot of the main window is kept with the build.
    QImage image;
    EXPECT_TRUE(WaitFor([&] {
        image = Screenshot(display, id, shot);
        return !image.isNull() && ReadsOnLine(image) && image.copy(knobRect(row)) != image.copy(knobRect(twinRow));
    }, Long)) << "the received program is not shown";
    ASSERT_FALSE(image.isNull()) << "no screenshot";
    QDir(build).mkpath("artifacts");
    const QString kept = build + "/artifacts/editor-main-window.png";
    QFile::remove(kept);
    EXPECT_TRUE(QFile::copy(shot, kept));

    // A wheel turn down on the knob raises it: the received 77 becomes 78 on the instrument.
    const QRect k = knobRect(row);
    PointerTo(display, id, k.center().x(), k.center().y());
    int from = int(sim.lines.size());
    run(display, "xdotool", {"click", "5"});
    EXPECT_GE(sim.WaitLine(QString("edit %1 78").arg(knob), from), 0)
        << "the knob did not send 78 for parameter " << knob << ":\n" << sim.Since(from).toStdString();

    // A drag upwards on the knob turns it as well; whatever the drag mode, it leaves 78.
    from = int(sim.lines.size());
    run(display, "xdotool", {"mousedown", "1"});
    PointerTo(display, id, k.center().x(), k.center().y() - 12);
    run(display, "xdotool", {"mouseup", "1"});
    const QString editPrefix = QString("edit %1 ").arg(knob);
    EXPECT_GE(sim.WaitLine([&](const QString& l) { return l.startsWith(editPrefix) && l != editPrefix + "78"; }, from), 0)
        << "the drag sent nothing:\n" << sim.Since(from).toStdString();
    PointerTo(display, id, k.center().x(), k.center().y());

    // An NRPN from the instrument moves the knob to its twin's value, and is not sent back:
    // the next wheel turn starts from it, and until that turn the instrument receives nothing.
    from = int(sim.lines.size());
    sim.Command(QString("nrpn %1 %2").arg(row.Nrpn).arg(twinValue));
    EXPECT_TRUE(WaitFor(knobsAlike, Long)) << "the knob did not show the received value";
    run(display, "xdotool", {"click", "5"});
    const int turned = sim.WaitLine(QString("edit %1 %2").arg(knob).arg(twinValue + 1), from);
    EXPECT_GE(turned, 0) << "the knob did not follow the received NRPN:\n" << sim.Since(from).toStdString();
    QStringList received;
    for (int i = from; i < turned; ++i)
        if (sim.lines[i].startsWith("in "))
            received << sim.lines[i];
    const QString turnValue = QString::number(twinValue + 1, 16).toUpper().rightJustified(2, '0');
    EXPECT_EQ(received.filter("in B0 26 ").join(", ").toStdString(), ("in B0 26 " + turnValue).toStdString())
        << "received: " << received.join(", ").toStdString();
    EXPECT_TRUE(received.filter("in F0").isEmpty()) << received.join(", ").toStdString();

    // A click on a list control opens its value menu; the entry picked from the keyboard goes
    // to the instrument as the parameter's NRPN (Glide Mode: its second entry, value 1).
    {
        const auto& rows = TestModels::Rows(RerezA4Model());
        const auto glide = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.Caption == "Glide Mode"; });
        ASSERT_NE(glide, rows.end());
        const QRect list = knobRect(*glide);
        from = int(sim.lines.size());
        PointerTo(display, id, list.center().x(), list.top() + 5);
        run(display, "xdotool", {"click", "1"});
        QThread::msleep(300); // the menu opens under the pointer
        run(display, "xdotool", {"key", "Down", "Down", "Return"});
        const QString lsb = QString::number(glide->Nrpn & 0x7F, 16).toUpper().rightJustified(2, '0');
        const int number = sim.WaitLine(QString("in B0 62 %1").arg(lsb), from, Long);
        EXPECT_GE(number, 0) << "the menu pick sent no NRPN " << glide->Nrpn << ":\n" << sim.Since(from).toStdString();
        EXPECT_GE(sim.WaitLine("in B0 26 01", number < 0 ? from : number, Long), 0) << sim.Since(from).toStdString();
    }

    // Transmit Current Program sends back what the editor holds: the instrument's own program
    // with the edits, so its edit buffer stays as it is (name included).
    from = int(sim.lines.size());
    keysTo(display, id, "ctrl+t");
    const int dump = sim.WaitLine([](const QString& l) { return l.startsWith("in F0 01 29 03"); }, from, Long);
    EXPECT_GE(dump, 0) << "Ctrl+T sent no program:\n" << sim.Since(from).toStdString();
    sim.Command("name E2E Probe"); // changes nothing; the instrument has reported the dump's effect
    for (int i = from; i < sim.lines.size(); ++i)
        EXPECT_FALSE(sim.lines[i].startsWith("edit")) << "the editor held another program: " << sim.lines[i].toStdString();

    // Quit, answered Yes: the whole-data file is written and the program ends.
    keysTo(display, id, "ctrl+q");
    QString question;
    WaitFor([&] {
        const QStringList ids = run(display, "xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                                         QString::number(editor->proc.processId()), "--name", ".*"})
                                    .split('\n', Qt::SkipEmptyParts);
        for (const QString& w : ids)
            if (w != id)
                question = w;
        return !question.isEmpty();
    }, Short);
    ASSERT_FALSE(question.isEmpty()) << "no exit question";
    keysTo(display, question, "alt+y");
    EXPECT_TRUE(WaitFor([&] { return editor->proc.state() == QProcess::NotRunning; }, Long)) << "the editor did not quit";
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
    ASSERT_TRUE(editor->proc.waitForStarted(Short));
    const QString id2 = MainWindowId(display);
    ASSERT_FALSE(id2.isEmpty());
    Activate(display, id2);
    EXPECT_GE(sim.WaitLine(IsRequest, from, Long), 0) << "the second start did not reach the instrument";
}
