#include "support/TestToolWindows.h"
#include "support/FreshSession.h"
#include "fuzz/FuzzSupport.h"
#include "support/TestFileDialogs.h"
#include "support/TestLibraryHooks.h"
#include "support/TestProgramHooks.h"
#include "support/MidiLinkFakes.h"
#include "app/App.h"
#include "model/RunFolders.h"
#include "model/StartValues.h"
#include "app/UserFiles.h"
#include "library/ProgramLibrary.h"
#include "model/AppFolders.h"
#include "model/FileTypes.h"
#include "model/DataFiles.h"
#include "app/view/AppView.h"
#include "support/TestShippedParts.h"
#include "support/MidiTestSupport.h"
#include "support/TestSession.h"
#include "support/TestApp.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include "model/SysexPacking.h"
#include "platform/PauseClock.h"
#include "support/ModuleState.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "models/RerezA4Model.h"
#include "base/TestSeams.h"

namespace fuzz {

void EnsureQt()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zor_fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    // The editor's application, made once as the editor makes it. It is never destroyed:
    // libFuzzer ends without running destructors, and the toolkit's statics go first.
    auto* app = new App(*new TestShippedParts, TestClock());
    SetTestApp(app);
}

void WriteFile(const std::string& path, const Bytes& bytes)
{
    QFile f(QString::fromStdString(path));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

Bytes ReadFile(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    return Bytes(all.begin(), all.end());
}

Bytes Join(std::initializer_list<Bytes> pieces)
{
    Bytes out;
    for (const Bytes& p : pieces)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Input::Until(uint8_t separator)
{
    const uint8_t* start = p_;
    while (p_ < end_ && *p_ != separator)
        ++p_;
    Bytes out(start, p_);
    if (p_ < end_)
        ++p_;
    return out;
}

namespace {

// Banks of the all-banks format, as the bundle's factory file holds them.
Bytes factoryBanks()
{
    using namespace DataFiles;
    Bytes out = ToBytes(StartMarker);
    for (int i = 0; i < ThreeBankBytes; ++i)
        out.push_back(uint8_t(i * 7 + 3));
    for (const std::string& m : {EndMarker, BankDStartMarker})
        out.insert(out.end(), m.begin(), m.end());
    for (int i = 0; i < BankBytes; ++i)
        out.push_back(uint8_t(i * 13 + 1));
    const Bytes e4 = ToBytes(BankDEndMarker);
    out.insert(out.end(), e4.begin(), e4.end());
    return out;
}

// The initial-program file: a packed program at offsets 5 to 297.
Bytes InitialProgram()
{
    Bytes data(256);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i * 5);
    Bytes file(5, 0);
    const Bytes packed = SysexPacking::PackData(data);
    file.insert(file.end(), packed.begin(), packed.end());
    file.resize(300, 0);
    return file;
}

// Cleared when the modules are put back to their start values (the replay test does that
// between targets): the next target starts the editor again.
bool live = false;
const ModuleState::Registrar reg("FuzzEditor", [] { live = false; });

} // namespace

Editor& StartEditor()
{
    // Earlier editors stay reachable and are never destroyed: their ports may still be
    // referred to, and libFuzzer ends without running destructors anyway.
    static auto& editors = *new std::vector<std::unique_ptr<Editor>>;
    if (live && !editors.empty())
        return *editors.back();
    EnsureQt();
    // Files go to memory where it exists: every save syncs to its disk. libFuzzer ends
    // without running destructors, so tools/fuzz.sh names the folder (ZOR_FUZZ_TMP) and
    // removes it afterwards.
    const QString parent = qEnvironmentVariableIsEmpty("ZOR_FUZZ_TMP")
        ? (QDir("/dev/shm").exists() ? QString("/dev/shm") : QDir::tempPath())
        : qEnvironmentVariable("ZOR_FUZZ_TMP");
    QDir().mkpath(parent);
    static QTemporaryDir root(parent + "/zor-fuzz-XXXXXX");
    editors.push_back(std::make_unique<Editor>());
    Editor& e = *editors.back();
    e.appDir = root.path().toStdString() + "/bin/";
    e.configDir = root.path().toStdString() + "/config/";
    e.scratch = root.path().toStdString() + "/files/";
    for (const std::string& d : {e.appDir, e.configDir, e.scratch})
        QDir().mkpath(QString::fromStdString(d));
    RunFolders::OfThisRun().Executable = e.appDir;
    RunFolders::OfThisRun().Config = e.configDir;
    // Each editor on a session (and connection) of its own, made with the model and its files.
    static const Bytes factory = factoryBanks();
    WireSessions();
    FreshSession(std::make_shared<RerezA4Model>(InitialProgram(), factory));

    e.hub = platform::LoopbackHub::Create();
    e.instrument = e.hub->AddSource("Rerez a4 Out");
    e.keys = e.hub->AddSource("Keys Out");
    e.output = std::make_unique<platform::MidiStreamSplitter>([&e](const Bytes& m) {
        ++e.sentMessages;
        e.largestSent = std::max(e.largestSent, m.size());
    });
    e.toInstrument = e.hub->AddDestination("Rerez a4 In", [&e](const Bytes& b) { e.output->Feed(b); });
    // Pauses between SysEx pieces pass at once: the loopback needs no pacing.
    struct NoPause : platform::PauseClock {
        void Pause(std::chrono::microseconds) override {}
    };
    TestSeams::SetPauseClock(std::make_shared<NoPause>());
    // The saved ports, and clock thru on so real-time bytes from the keys go through too.
    WriteFile(e.appDir + "zeltdsimphx.ini", ToBytes("0\n0\n1\nRerez a4 Out\nKeys Out\nRerez a4 In\non\non\noff\noff\n"));
    // The loopback is the MIDI system; the start-up opens the connection there.
    TestMidiSystem::PlugIn(e.hub);

    // The shipped start-up without its first window (the session is wired as it is made);
    // questions and messages answer at once (a modal box would wait for a user), and file
    // dialogs pick dialogAnswer.
    TestHooks().Over().ShowMessage_ = [](const std::string&) {};
    TestHooks().Over().AskYesNo_ = [](const std::string&) { return false; };
    // Stays installed for the run, and is never taken down: at exit the application it was
    // installed in is gone.
    static auto* host = new miditest::FakeHostServices;
    host->ask = [](const std::string&) { return 1; };
    TestHost().to = host; // each test starts on the routes put back
    TestDialogs().answer = [&e](bool, const std::string&, const FileType*, const std::string&) -> std::optional<std::string> {
        if (e.dialogAnswer.empty())
            return std::nullopt;
        return e.dialogAnswer;
    };
    TestApp().EventOpen();
    // The start-up wires the library's questions to message boxes. (The Phantom banks' messages
    // go through ShowMessage above; the files they read ask nothing.)
    TestLibrary().AskYesNoCancel_ = [](const std::string&) { return 1; };
    e.hub->DeliverPending();
    live = true;
    return e;
}

} // namespace fuzz
