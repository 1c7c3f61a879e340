#include "support/TestToolWindows.h"
#include "BenchSupport.h"
#include "support/TestProgramHooks.h"
#include "support/TestApp.h"
#include "support/TestMidiSystem.h"
#include "app/App.h"
#include "app/view/AppView.h"
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindows.h"
#include "banks/view/BankWindow.h"
#include "midi/ClientBackEnd.h"
#include "midi/InstrumentLink.h"
#include "model/AppFolders.h"
#include "model/RunFolders.h"
#include "ui/view/SplashWindow.h"
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QWidget>
#include <limits>
#include <malloc.h>
#include <sys/resource.h>
#include <vector>

namespace BenchSupport {

Bytes LibraryRecord(int i)
{
    Bytes r(256);
    for (int k = 0; k < 256; ++k)
        r[size_t(k)] = uint8_t((i * 31 + k * 7) & 0x7F);
    r[117] = uint8_t(i % 32);
    const std::string name = "Program " + std::to_string(i) + "        ";
    for (int k = 0; k < 16; ++k)
        r[size_t(184 + k)] = uint8_t(name[size_t(k)]);
    return r;
}

namespace {
bool quick = false;
// The loopback of the Folders in use.
std::shared_ptr<platform::LoopbackHub> folderHub;
// The wiring the last StartEditor made (the application keeps it; compared before use).
EditorWiring* startedWiring = nullptr;
}

bool Quick() { return quick; }
void SetQuick(bool q) { quick = q; }

namespace {
// glibc's own values, fixed (setting them stops glibc from moving its mmap threshold up to
// the size of the last large block freed, which made a figure depend on what ran before).
constexpr int MmapThreshold = 128 * 1024;
constexpr int TrimThreshold = 128 * 1024;
constexpr int MmapMax = 65536;
}

void SetAllocatorDefaults()
{
    mallopt(M_MMAP_THRESHOLD, MmapThreshold);
    mallopt(M_TRIM_THRESHOLD, TrimThreshold);
    mallopt(M_MMAP_MAX, MmapMax);
}

MemoryRun::MemoryRun(benchmark::State& state, Memory mode) : state_(state), mode_(mode)
{
    if (mode == Memory::Warm) {
        // Large blocks come from the heap and stay there when freed.
        mallopt(M_MMAP_MAX, 0);
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    } else {
        SetAllocatorDefaults();
        malloc_trim(0);
    }
}

MemoryRun::~MemoryRun()
{
    if (iterations_ > 0)
        state_.counters["faults_per_iter"] = double(faults_) / double(iterations_);
    SetAllocatorDefaults();
    malloc_trim(0);
}

void MemoryRun::CountFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (lastFaults_ >= 0) {
        faults_ += usage.ru_minflt + usage.ru_majflt - lastFaults_;
        ++iterations_;
    }
    lastFaults_ = usage.ru_minflt + usage.ru_majflt;
}

void MemoryRun::Prepare()
{
    state_.PauseTiming();
    HandBack();
    state_.ResumeTiming();
}

void MemoryRun::HandBack()
{
    CountFaults();
    if (mode_ == Memory::FirstTouch)
        malloc_trim(0);
}

void Fresh(const benchmark::State&)
{
    // The splash goes, and the main window with the wiring the next session replaces (the
    // receive paths draw the main window); any other window is hidden, without the questions
    // a close may ask.
    // (A window may own others: each is looked at only while it is still there.)
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows.emplace_back(w);
    for (const auto& w : windows)
        // The bank window's panels hold the session the next start-up replaces.
        if (w && (qobject_cast<SplashWindow*>(w) || dynamic_cast<BankWindow*>(w.data())))
            delete w.data();
    for (const auto& w : windows)
        if (w && w->isVisible())
            w->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TestApp().NewSession();
}

Folders::Folders()
{
    RunFolders::OfThisRun().Executable = Path("bin/");
    RunFolders::OfThisRun().Config = Path("config/");
    QDir().mkpath(dir.path() + "/bin");
    QDir().mkpath(dir.path() + "/config");
    folderHub = hub;
}

Folders::~Folders()
{
    if (MidiBackEnd* backEnd = TestApp().Link().BackEnd())
        backEnd->Stop();
    TestMidiSystem::Unplug();
    folderHub.reset();
    RunFolders::OfThisRun().Executable = {};
    RunFolders::OfThisRun().Config = {};
}

QWidget* StartEditor(ClientBackEnd::ClientFactory system)
{
    // The start-up opens the connection on the MIDI system plugged in here: the one given, the
    // loopback of the Folders in use, or the platform's.
    if (system)
        TestMidiSystem::PlugIn(std::move(system));
    else if (folderHub)
        TestMidiSystem::PlugIn(folderHub);
    else
        TestMidiSystem::PlugIn(&ClientBackEnd::SystemClient);
    // A session of its own, wired as the editor's.
    startedWiring = &WiredSession();
    QWidget* first = StartWiredEditor();
    // The user answers No to every question (the session asks the tests' hooks); the rest is
    // the start-up's.
    TestHooks().AskYesNo_ = nullptr;
    TestHooks().AskStayAfterFailedSaves_ = nullptr;
    return first;
}

EditorWindow* MainWindow()
{
    if (!startedWiring || TestApp().Wiring() != startedWiring)
        return nullptr;
    return startedWiring->Windows().MainMade();
}

void OpenMainWindow(QWidget* splash)
{
    QPointer<SplashWindow> s = qobject_cast<SplashWindow*>(splash);
    // The splash's ticks, without their 400 ms waits.
    for (int tick = 0; tick < 20 && s && s->isVisible(); ++tick)
        s->Tick();
    QCoreApplication::processEvents();
}
}
