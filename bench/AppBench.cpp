#include "app/App.h"
#include "app/PrefFolder_Module.h"
#include "app/ZOR_FileL_Module.h"
#include "app/view/AppView.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/Program_Hooks.h"
#include "platform/LoopbackMidi.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Temporary folders and a loopback MIDI system, so a run touches nothing of the user's.
struct BenchFolders {
    QTemporaryDir dir;
    std::shared_ptr<platform::LoopbackHub> hub = platform::LoopbackHub::Create();
    BenchFolders()
    {
        PrefFolder_Module::SetAppFolderOverride(dir.path().toStdString() + "/bin");
        PrefFolder_Module::SetConfigFolderOverride(dir.path().toStdString() + "/config");
        QDir().mkpath(dir.path() + "/bin");
        auto h = hub;
        MIDI_OSX_Module::SetClientFactory([h] { return std::make_unique<platform::LoopbackClient>(h); });
        Program_Hooks::AskYesNo = [](const std::string&) { return false; };
    }
    ~BenchFolders()
    {
        MIDI_OSX_Module::Reset();
        MIDI_OSX_Module::SetClientFactory(nullptr);
        PrefFolder_Module::SetAppFolderOverride({});
        PrefFolder_Module::SetConfigFolderOverride({});
        Program_Hooks::AskYesNo = nullptr;
    }
};
}

// The whole start-up in its fixed order, up to the first window shown (offscreen).
static void BM_StartUpToFirstWindow(benchmark::State& state)
{
    BenchFolders folders;
    for (auto _ : state) {
        MIDI_OSX_Module::Reset();
        QWidget* first = AppView::Start();
        QApplication::processEvents();
        benchmark::DoNotOptimize(first);
        state.PauseTiming();
        first->hide();
        delete first;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstWindow)->Unit(benchmark::kMillisecond);

// Writing the whole-data file as at quit and reading it back as at start-up.
static void BM_WholeDataWriteAndRead(benchmark::State& state)
{
    BenchFolders folders;
    ZOR_FileL_Module::PreLoad_App({}); // banks from the factory file
    for (auto _ : state) {
        ZOR_FileL_Module::PreSave_App();
        ZOR_FileL_Module::PreLoad_App(PrefFolder_Module::Load_PREFER("dunmere_x4.dat"));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * 131124);
}
BENCHMARK(BM_WholeDataWriteAndRead)->Unit(benchmark::kMillisecond);
