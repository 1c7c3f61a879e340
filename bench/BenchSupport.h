#pragma once
#include "base/Bytes.h"
#include "midi/ClientBackEnd.h"
#include "platform/LoopbackMidi.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

class EditorWindow;
class QWidget;

namespace BenchSupport {
// A library record (256 bytes) of its own for program i: data, category i % 32 and the
// name "Program i".
Bytes LibraryRecord(int i);

// The quick mode (--zor_quick): each benchmark runs a few iterations on smaller data, so that
// the test run can tell that every benchmark still sets up, runs and gets its result.
bool Quick();
void SetQuick(bool quick);

// Set-up and tear-down of every run of every benchmark: the windows earlier runs left are
// gone and every module is back at its start values, so a figure does not depend on what ran
// before it.
void Fresh(const benchmark::State&);

// Temporary folders beside and for the editor and a loopback MIDI system, so that a run
// touches nothing of the user's. The user's answer to every question is No.
struct Folders {
    QTemporaryDir dir;
    std::shared_ptr<platform::LoopbackHub> hub = platform::LoopbackHub::Create();
    Folders();
    ~Folders();
    std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
};

// How a benchmark that handles tens of megabytes meets memory; its name says which
// ("/first_touch", "/warm"). Touching fresh memory costs a page fault per 4 KB, which some
// machines make dear: a figure that mixes the two moves with the machine's memory state.
enum class Memory {
    // Every iteration gets its blocks fresh from the system, as the first run of a command
    // in a freshly started editor does: the spare memory of the process goes back to the
    // system before each iteration (untimed) and freed large blocks go back at once.
    FirstTouch,
    // Blocks freed by one iteration are reused by the next: freed memory stays with the
    // process, and the benchmark runs one untimed iteration before the timed ones.
    Warm,
};
// Sets the allocator for the run as mode says and puts it back at the end. Every other
// benchmark runs with the same fixed allocator settings (BenchMain), so that none depends on
// which ran before it. The run reports the page faults of an iteration (counter
// "faults_per_iter", from the start of one iteration to the start of the next, so a
// repetition of a single iteration reports none): near zero for warm; for first_touch one per
// 4 KB touched, or far fewer where the system gave large pages, which it does or not as its
// memory stands: a first_touch time that moves between runs together with this count moved
// with the machine, not the code.
class MemoryRun {
public:
    MemoryRun(benchmark::State& state, Memory mode);
    ~MemoryRun();
    // Before the timed iterations: with Warm, runs the work once (untimed).
    template <class Work>
    void WarmUp(Work work)
    {
        if (mode_ == Memory::Warm)
            work();
    }
    // Before each timed iteration: with FirstTouch, hands the spare memory back (untimed).
    void Prepare();
    // The same where the timing is paused already.
    void HandBack();
    Memory Mode() const { return mode_; }

private:
    benchmark::State& state_;
    Memory mode_;
    long lastFaults_ = -1;
    long faults_ = 0;
    long iterations_ = 0;
    void CountFaults();
};
// The fixed allocator settings of every benchmark run (set once by BenchMain).
void SetAllocatorDefaults();

// The shipped start-up on the bench folders (hooks, settings, banks, MIDI on the loopback),
// ending with the first window shown; returns it.
// The shipped start-up, with the connection to the instrument opening on system (none given:
// on the loopback of the Folders in use, or the platform's without one).
QWidget* StartEditor(ClientBackEnd::ClientFactory system = {});
// The main window of the wiring StartEditor made, once made; null before or once that wiring
// has gone.
EditorWindow* MainWindow();
// What the splash does when its time is up: the main editor window opens and the splash closes.
void OpenMainWindow(QWidget* splash);
}

// Every benchmark is declared with this: its runs start from a fresh state.
#define ZOR_BENCHMARK(fn) BENCHMARK(fn)->Setup(BenchSupport::Fresh)->Teardown(BenchSupport::Fresh)
#define ZOR_BENCHMARK_CAPTURE(fn, name, ...) \
    BENCHMARK_CAPTURE(fn, name, __VA_ARGS__)->Setup(BenchSupport::Fresh)->Teardown(BenchSupport::Fresh)
// A memory-bound benchmark fn(state, Memory), declared twice: first_touch and warm.
#define ZOR_MEMORY_BENCHMARK(fn)                                    \
    ZOR_BENCHMARK_CAPTURE(fn, first_touch, BenchSupport::Memory::FirstTouch) \
        ->Unit(benchmark::kMillisecond);                            \
    ZOR_BENCHMARK_CAPTURE(fn, warm, BenchSupport::Memory::Warm)->Unit(benchmark::kMillisecond)
