#include "model/MidiLinks.h"
#include "model/EditSession.h"
#include "app/App.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "app/Files_Module.h"
#include "model/Migration_Module.h"
#include "model/PrefFolder_Module.h"
#include "model/ZOR_FileL_Module.h"
#include "midi/ZZZZZ.h"
#include "app/view/AppView.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/Program_Hooks.h"
#include "model/TQ_Program.h"
#include "platform/LoopbackMidi.h"
#include "model/Pref_Module.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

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

// The three settings files as start-up reads them and quit writes them back.
static void BM_SettingsFilesWriteAndRead(benchmark::State& state)
{
    BenchFolders folders;
    for (auto _ : state) {
        Declaration_Module::ReadWriteIni("W");
        Declaration_Module::ReadWriteMIDI("W");
        Pref_Module::ReadWritePref("W");
        Declaration_Module::ReadWriteIni("R");
        Declaration_Module::ReadWriteMIDI("R");
        Pref_Module::ReadWritePref("R");
    }
}
BENCHMARK(BM_SettingsFilesWriteAndRead)->Unit(benchmark::kMicrosecond);

// Start-up's share alone: the three files read and applied.
static void BM_SettingsFilesRead(benchmark::State& state)
{
    BenchFolders folders;
    Declaration_Module::ReadWriteIni("W");
    Declaration_Module::ReadWriteMIDI("W");
    Pref_Module::ReadWritePref("W");
    for (auto _ : state) {
        Declaration_Module::ReadWriteIni("R");
        Declaration_Module::ReadWriteMIDI("R");
        Pref_Module::ReadWritePref("R");
    }
}
BENCHMARK(BM_SettingsFilesRead)->Unit(benchmark::kMicrosecond);

namespace {
std::shared_ptr<TQ_Program> randomProgram(unsigned seed)
{
    std::mt19937 rng(seed);
    Bytes d(256);
    for (auto& b : d)
        b = uint8_t(rng() & 0x7F);
    auto p = std::make_shared<TQ_Program>();
    p->Data = std::make_shared<Bytes>(std::move(d));
    return p;
}

// Bytes written to a file of the bench folder and read back, as the file dispatcher does.
MemoryBlock throughFile(const std::string& path, const Bytes& data)
{
    Migration_Module::Save_File(path, data);
    return Files_Module::Load_File(path);
}
}

// A single-program file: written, read back and handed on as the edit program.
static void BM_ProgramSysexFileSaveAndLoad(benchmark::State& state)
{
    BenchFolders folders;
    Declarations::QHEAD = {0xF0, 0x01, 0x29};
    int loaded = 0;
    const auto shippedSend = MidiLinks::SendEditProgram;
    MidiLinks::SendEditProgram = [&](const TQ_Program&) { ++loaded; };
    const Bytes file = ZZZZZ::Format_TQ_Program(*randomProgram(1), 0, 5);
    const std::string path = folders.dir.path().toStdString() + "/one.m_p";
    for (auto _ : state) {
        MemoryBlock back = throughFile(path, file);
        ZOR_FileL_Module::Filter_Program_Single(*back);
    }
    MidiLinks::SendEditProgram = shippedSend;
    if (loaded != int(state.iterations()))
        state.SkipWithError("the program file did not load");
}
BENCHMARK(BM_ProgramSysexFileSaveAndLoad)->Unit(benchmark::kMicrosecond);

// A bank file of 128 program dumps (38,400 bytes): made, written, read back and split into the bank.
static void BM_BankSysexFileSaveAndLoad(benchmark::State& state)
{
    BenchFolders folders;
    Declarations::QHEAD = {0xF0, 0x01, 0x29};
    for (int p = 0; p < 128; ++p)
        EditSession::Current().SetSlot(1, p, randomProgram(unsigned(p)));
    const std::string path = folders.dir.path().toStdString() + "/bank.m_b";
    for (auto _ : state) {
        const Bytes file = ZOR_FileL_Module::Save_Program_Bank(1);
        MemoryBlock back = throughFile(path, file);
        ZOR_FileL_Module::Load_Program_Bank(*back, 1);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * 38400);
}
BENCHMARK(BM_BankSysexFileSaveAndLoad)->Unit(benchmark::kMillisecond);
