#include "BenchSupport.h"
#include "support/TestSession.h"
#include "app/App.h"
#include "model/EditSession.h"
#include "model/MidiLayerLink.h"
#include "app/FileCommands.h"
#include "midi/PlayState.h"
#include "midi/MidiSetup.h"
#include "midi/ProgramSend.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "model/QuitAndSave.h"
#include "model/AppFolders.h"
#include "model/EditorPrefs.h"
#include "model/Program.h"
#include "model/DataFiles.h"
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <random>

// The whole start-up in process (offscreen), in its fixed order: the first window shown,
// then the files, the banks and the MIDI ports.
static void BM_StartUpInProcess(benchmark::State& state)
{
    BenchSupport::Folders folders;
    bool shown = true;
    for (auto _ : state) {
        state.PauseTiming();
        BenchSupport::Fresh(state);
        state.ResumeTiming();
        QWidget* first = BenchSupport::StartEditor();
        QApplication::processEvents();
        state.PauseTiming();
        shown = shown && first && first->isVisible() && TestApp().Session().Slot(3, 127);
        delete first;
        state.ResumeTiming();
    }
    if (!shown)
        state.SkipWithError("the start-up did not show its first window with the banks read");
}
ZOR_BENCHMARK(BM_StartUpInProcess)->Unit(benchmark::kMillisecond);

namespace {
Bytes RandomBytes(unsigned seed)
{
    std::mt19937 rng(seed);
    Bytes d(256);
    for (auto& b : d)
        b = uint8_t(rng() & 0x7F);
    return d;
}

std::shared_ptr<Program> RandomProgram(unsigned seed)
{
    auto p = std::make_shared<Program>();
    p->SetBlock(std::make_shared<Bytes>(RandomBytes(seed)));
    return p;
}

// Bytes written to a file of the bench folder and read back, as the file dispatcher does.
MemoryBlock ThroughFile(const std::string& path, const Bytes& data)
{
    QuitAndSave::SaveFile(TestApp().Session().Damaged(), TestApp().Session().QuitSave(), path, data);
    return FileCommands::LoadFile(path);
}
}

// Writing the whole-data file as at quit and reading it back as at start-up.
static void BM_WholeDataWriteAndRead(benchmark::State& state)
{
    BenchSupport::Folders folders;
    DataFiles::PreLoadApp(TestApp().Session(), {}); // banks from the factory file
    TestApp().Session().SetSlot(2, 5, RandomProgram(5));
    const Bytes kept = *TestApp().Session().Slot(2, 5)->Data();
    for (auto _ : state) {
        DataFiles::PreSaveApp(TestApp().Session());
        DataFiles::PreLoadApp(TestApp().Session(), AppFolders::LoadPrefer(TestApp().Session().Profile(), RunState::DataFileName(TestApp().Session().Profile())));
    }
    const auto& back = TestApp().Session().Slot(2, 5);
    if (!back || !back->Data() || *back->Data() != kept)
        state.SkipWithError("the bank memory did not come back from the whole-data file");
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * 131124);
}
ZOR_BENCHMARK(BM_WholeDataWriteAndRead)->Unit(benchmark::kMillisecond);

namespace {
void WriteSettings()
{
    RunState::ReadWriteIni(TestApp().Session(), SettingsAccess::Write);
    RunState::ReadWriteMIDI(TestApp().Session().Profile(), TestApp().Session().Damaged(), TestApp().Session().QuitSave(), TestApp().Link().Ports(), SettingsAccess::Write);
    EditorPrefs::ReadWritePref(TestApp().Session(), SettingsAccess::Write);
}
void ReadSettings()
{
    RunState::ReadWriteIni(TestApp().Session(), SettingsAccess::Read);
    RunState::ReadWriteMIDI(TestApp().Session().Profile(), TestApp().Session().Damaged(), TestApp().Session().QuitSave(), TestApp().Link().Ports(), SettingsAccess::Read);
    EditorPrefs::ReadWritePref(TestApp().Session(), SettingsAccess::Read);
}
// Values of each of the three files, set before a write and looked for after a read.
void SetMarks()
{
    TestApp().Session().MidiLayer().SetNoteVelocity(91);
    TestLink().Ports().OutPortName = "Bench Out";
    TestApp().Session().Prefs().ControlPrefs[1] = 1;
}
bool MarksBack() { return TestApp().Session().MidiLayer().NoteVelocity() == 91 && TestLink().Ports().OutPortName == "Bench Out" && TestApp().Session().Prefs().ControlPrefs[1] == 1; }
void ClearMarks()
{
    TestApp().Session().MidiLayer().SetNoteVelocity(0);
    TestLink().Ports().OutPortName.clear();
    TestApp().Session().Prefs().ControlPrefs[1] = 0;
}
}

// The three settings files as start-up reads them and quit writes them back.
static void BM_SettingsFilesWriteAndRead(benchmark::State& state)
{
    BenchSupport::Folders folders;
    bool back = true;
    for (auto _ : state) {
        SetMarks();
        WriteSettings();
        ClearMarks();
        ReadSettings();
        back = back && MarksBack();
    }
    if (!back)
        state.SkipWithError("the settings did not come back from their files");
}
ZOR_BENCHMARK(BM_SettingsFilesWriteAndRead)->Unit(benchmark::kMicrosecond);

// Start-up's share alone: the three files read and applied.
static void BM_SettingsFilesRead(benchmark::State& state)
{
    BenchSupport::Folders folders;
    SetMarks();
    WriteSettings();
    bool back = true;
    for (auto _ : state) {
        ClearMarks();
        ReadSettings();
        back = back && MarksBack();
    }
    if (!back)
        state.SkipWithError("the settings did not come back from their files");
}
ZOR_BENCHMARK(BM_SettingsFilesRead)->Unit(benchmark::kMicrosecond);

// A single-program file: written, read back and made the edit program (and sent, on the
// loopback, as the shipped send path does).
static void BM_ProgramSysexFileSaveAndLoad(benchmark::State& state)
{
    BenchSupport::Folders folders;
    BenchSupport::StartEditor();
    const auto program = RandomProgram(1);
    const Bytes file = ProgramSend::FormatProgramDump(TestApp().Session().Model(), *program, 0, 5);
    const std::string path = folders.Path("one.m_p");
    bool loaded = true;
    for (auto _ : state) {
        state.PauseTiming();
        TestApp().Session().EditProgram()->Data()->assign(256, 0);
        state.ResumeTiming();
        MemoryBlock back = ThroughFile(path, file);
        if (const std::optional<Bytes> data = DataFiles::FilterProgramSingle(*back)) {
            Program p;
            p.SetBlock(std::make_shared<Bytes>(*data));
            ProgramSend::SendToEditBuffer(TestApp().Session(), p, true);
        }
        state.PauseTiming();
        loaded = loaded && TestApp().Session().EditProgram()->Data() && *TestApp().Session().EditProgram()->Data() == *program->Data();
        state.ResumeTiming();
    }
    if (!loaded)
        state.SkipWithError("the program file did not become the edit program");
}
ZOR_BENCHMARK(BM_ProgramSysexFileSaveAndLoad)->Unit(benchmark::kMicrosecond);

// A bank file of 128 program dumps (38,400 bytes): made, written, read back and split into the bank.
static void BM_BankSysexFileSaveAndLoad(benchmark::State& state)
{
    BenchSupport::Folders folders;
    for (int p = 0; p < 128; ++p)
        TestApp().Session().SetSlot(1, size_t(p), RandomProgram(unsigned(p)));
    const std::string path = folders.Path("bank.m_b");
    for (auto _ : state) {
        const Bytes file = DataFiles::SaveProgramBank(TestApp().Session(), 1);
        MemoryBlock back = ThroughFile(path, file);
        TestApp().Session().SetSlot(1, 127, nullptr);
        DataFiles::LoadProgramBank(TestApp().Session(), *back, 1);
    }
    const auto& last = TestApp().Session().Slot(1, 127);
    if (!last || !last->Data() || *last->Data() != RandomBytes(127))
        state.SkipWithError("the bank did not come back from its file");
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * 38400);
}
ZOR_BENCHMARK(BM_BankSysexFileSaveAndLoad)->Unit(benchmark::kMillisecond);
