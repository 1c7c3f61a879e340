/*
 * Times the program library without the librarian's window: assembling its file, loading it back,
 * importing SysEx dumps, reading rows and painting the list. The input is built from numbered
 * records before the timed loop, and a check after the loop turns a wrong result into a benchmark
 * error. The benchmarks that take a Memory mode share one order: a MemoryRun is made once the
 * input exists, WarmUp runs the work once in warm mode, and Prepare comes before each timed piece
 * of work.
 */
#include "app/App.h"
#include "support/TestLibraryHooks.h"
#include "support/TestProgramHooks.h"
#include "support/TestApp.h"
#include "BenchSupport.h"
#include "midi/ProgramSend.h"
#include "library/ProgramLibrary.h"
#include "library/SysexLibraryImport.h"
#include "model/Program.h"
#include <benchmark/benchmark.h>

namespace {
// The library's question answered Yes (sort into categories); no dialogs.
struct AnswerYes final : ProgramLibrary::Services {
    bool FileSaveAs(EditSession&, const std::vector<ByteSpan>&, const std::string&, const FileType*, const std::string&) override
    {
        return false;
    }
    std::optional<ProgramLibrary::Chosen> FileLoadAs(EditSession&, const std::string&, const FileType*, const std::string&) override
    {
        // An empty Chosen, not an empty optional: the caller gets a value.
        return ProgramLibrary::Chosen{};
    }
    int AskYesNoCancel(const std::string&) override { return 1; }
    void ShowMessage(EditSession& session, const std::string& text) override { session.ShowMessage(text); }
    void WriteToBank(EditSession&, int, int, int, const std::string&, const std::string&, const std::vector<Program>&) override {}
};


Bytes Record(int i) { return BenchSupport::LibraryRecord(i); }

// Spreads the programs evenly over categories 0 to 31: 100,000 give 3,125 each, while 1,000 give
// 32 to the first eight and 31 to the others.
void Fill(ProgramLibrary& lib, int n)
{
    for (int i = 0; i < n; ++i) {
        Bytes r = Record(i);
        lib.AddItem(r, i % 32);
    }
}

// Joins the dumps end to end in one block. The program number wraps at 128, so program 130 is
// dumped as number 2 but keeps its own data and name.
Bytes Dumps(int n)
{
    Bytes file;
    Program p;
    for (int i = 0; i < n; ++i) {
        p.SetData(Record(i));
        const Bytes d = ProgramSend::FormatProgramDump(TestApp().Session().Model(), p, 0, i % 128);
        file.insert(file.end(), d.begin(), d.end());
    }
    return file;
}

// 100,000 programs; a thousand in the quick mode.
int Big() { return BenchSupport::Quick() ? 1000 : 100000; }

// The library file assembled in memory (what the auto-save and SAVE write).
void BM_LibrarySave100k(benchmark::State& state, BenchSupport::Memory mode)
{
    ProgramLibrary lib{TestApp().Session(), TestLibrary(), TestLibrary()};
    Fill(lib, Big());
    Bytes file;
    BenchSupport::MemoryRun memory(state, mode);
    memory.WarmUp([&] { file = lib.FileCollect(); });
    for (auto _ : state) {
        memory.Prepare();
        file = lib.FileCollect();
        state.PauseTiming();
        // Emptied while the timing is paused, so that releasing the block stays out of the figure.
        file = Bytes(); // the next iteration's block is not this one
        state.ResumeTiming();
    }
    // A second library loads the file back, and only the number of programs is compared.
    ProgramLibrary back{TestApp().Session(), TestLibrary(), TestLibrary()};
    if (!back.FileLoad(lib.FileCollect()) || back.TotalCount() != lib.TotalCount())
        state.SkipWithError("the library file does not hold the library");
}
ZOR_MEMORY_BENCHMARK(BM_LibrarySave100k);

void BM_LibraryLoad100k(benchmark::State& state, BenchSupport::Memory mode)
{
    ProgramLibrary source{TestApp().Session(), TestLibrary(), TestLibrary()};
    Fill(source, Big());
    const Bytes file = source.FileCollect();
    bool loaded = true;
    BenchSupport::MemoryRun memory(state, mode);
    // The temporary library is gone at the end of the statement, so its freed memory is there for
    // the first timed load to reuse.
    memory.WarmUp([&] { ProgramLibrary(TestApp().Session(), TestLibrary(), TestLibrary()).FileLoad(file); });
    for (auto _ : state) {
        memory.Prepare();
        // Made and destroyed inside the timed loop, so the figure includes building and tearing
        // down the library as well as loading it.
        ProgramLibrary lib{TestApp().Session(), TestLibrary(), TestLibrary()};
        // After one failure the && skips further loads, and the flag stays false until the check.
        loaded = loaded && lib.FileLoad(file) && lib.TotalCount() == source.TotalCount();
    }
    if (!loaded)
        state.SkipWithError("the library did not load");
}
ZOR_MEMORY_BENCHMARK(BM_LibraryLoad100k);

void BM_LibraryImport100kDumps(benchmark::State& state, BenchSupport::Memory mode)
{
    const Bytes file = Dumps(Big());
    AnswerYes yes;
    int64_t imported = 0;
    // Each call imports into a new library, so the count is that of one import and not a running
    // sum.
    auto import = [&] {
        ProgramLibrary lib{TestApp().Session(), yes, TestLibrary()};
        SysexLibraryImport sx(lib);
        sx.LoadToPrgLibrary(file);
        imported = lib.TotalCount();
    };
    BenchSupport::MemoryRun memory(state, mode);
    memory.WarmUp(import);
    for (auto _ : state) {
        memory.Prepare();
        import();
    }
    if (imported != Big())
        state.SkipWithError("the dumps were not imported");
}
ZOR_MEMORY_BENCHMARK(BM_LibraryImport100kDumps);

// The same import at a fixed size, which the quick mode does not reduce. It has no Memory mode and
// so runs under the fixed allocator settings.
void BM_LibraryImport1001Dumps(benchmark::State& state)
{
    const Bytes file = Dumps(1001);
    AnswerYes yes;
    int64_t imported = 0;
    for (auto _ : state) {
        ProgramLibrary lib{TestApp().Session(), yes, TestLibrary()};
        SysexLibraryImport sx(lib);
        sx.LoadToPrgLibrary(file);
        imported = lib.TotalCount();
    }
    if (imported != 1001)
        state.SkipWithError("the dumps were not imported");
}
ZOR_BENCHMARK(BM_LibraryImport1001Dumps)->Unit(benchmark::kMillisecond);

// What one screen of the library list reads while it scrolls: names and categories of 40 rows.
void BM_LibraryScrollRows(benchmark::State& state)
{
    ProgramLibrary lib{TestApp().Session(), TestLibrary(), TestLibrary()};
    Fill(lib, Big());
    int64_t top = 0;
    // Category 0 holds 3,125 rows in a full run and 32 in the quick mode. It must not be empty,
    // since the step below divides by this number.
    const int64_t rows = lib.GetCatSize(0);
    std::string name;
    for (auto _ : state) {
        // The second bound cuts the last screen short: from row 3,120 of 3,125 only five rows are
        // read.
        for (int64_t r = top; r < top + 40 && r < rows; ++r) {
            name = lib.GetName(0, r);
            // Keeps the compiler from dropping a read whose result is not used.
            benchmark::DoNotOptimize(lib.GetCat(0, r));
        }
        // Moves on one screen and wraps past the end: 3,120 + 40 gives row 35, so later passes
        // start at other rows.
        top = (top + 40) % rows;
    }
    // True unless the last name read starts with the prefix, as the names from LibraryRecord do.
    if (name.rfind("Program ", 0) != 0)
        state.SkipWithError("the rows have no names");
}
ZOR_BENCHMARK(BM_LibraryScrollRows)->Unit(benchmark::kMicrosecond);

}

#include "library/view/LibraryList.h"
#include "app/App.h"

namespace {
// A panel with its switch off, at the screen's corner.
struct QuietHolder final : ListHolder {
    bool IsAuto() const override { return false; }
    int ParentLeft() const override { return 0; }
    int ParentTop() const override { return 0; }
};

// Showing a category of 100,000 programs in the library list, and painting one screen of it.
void BM_LibraryListShow100k(benchmark::State& state)
{
    auto lib = std::make_shared<ProgramLibrary>(TestApp().Session(), TestLibrary(), TestLibrary());
    for (int i = 0; i < Big(); ++i) {
        Bytes r = Record(i);
        // Everything goes into category 0, unlike Fill, so that the one category shown holds the
        // full count.
        lib->AddItem(r, 0);
    }
    // The holder and the library are declared before the list that is built on them, so they
    // outlive it.
    const QuietHolder holder;
    LibraryList list(TestApp().Session(), *lib, TestApp().DragController(), holder);
    list.resize(400, 600);
    QImage shown;
    for (auto _ : state) {
        list.FunDisplayCat(0);
        // Grabbing inside the timed loop makes the painting part of the figure, and leaves an
        // image for the check.
        shown = list.Grab();
    }
    if (shown.isNull())
        state.SkipWithError("the list painted nothing");
}
ZOR_BENCHMARK(BM_LibraryListShow100k)->Unit(benchmark::kMillisecond);
}
