#include "midi/ZZZZZ.h"
#include "library/Library_Class.h"
#include "library/SysexClass.h"
#include "model/TQ_Program.h"
#include <benchmark/benchmark.h>

namespace {

Bytes record(int i)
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

void fill(Library_Class& lib, int n)
{
    for (int i = 0; i < n; ++i) {
        Bytes r = record(i);
        lib.AddItem(r, i % 32);
    }
}

Bytes dumps(int n)
{
    Bytes file;
    TQ_Program p;
    for (int i = 0; i < n; ++i) {
        p.SetData(record(i));
        const Bytes d = ZZZZZ::Format_TQ_Program(p, 0, i % 128);
        file.insert(file.end(), d.begin(), d.end());
    }
    return file;
}

constexpr int Big = 100000;

void BM_LibrarySave100k(benchmark::State& state)
{
    Library_Class lib;
    fill(lib, Big);
    for (auto _ : state)
        benchmark::DoNotOptimize(lib.file_Collect());
}
BENCHMARK(BM_LibrarySave100k)->Unit(benchmark::kMillisecond);

void BM_LibraryLoad100k(benchmark::State& state)
{
    Library_Class source;
    fill(source, Big);
    const Bytes file = source.file_Collect();
    for (auto _ : state) {
        Library_Class lib;
        benchmark::DoNotOptimize(lib.file_Load(file));
    }
}
BENCHMARK(BM_LibraryLoad100k)->Unit(benchmark::kMillisecond);

void BM_LibraryImport100kDumps(benchmark::State& state)
{
    const Bytes file = dumps(Big);
    Library_Class::Hooks().AskYesNoCancel = [](const std::string&) { return 1; };
    for (auto _ : state) {
        Library_Class lib;
        SysexClass sx(lib);
        benchmark::DoNotOptimize(sx.Load_To_PrgLibrary(file));
    }
    Library_Class::Hooks() = {};
}
BENCHMARK(BM_LibraryImport100kDumps)->Unit(benchmark::kMillisecond);

void BM_LibraryImport1001Dumps(benchmark::State& state)
{
    const Bytes file = dumps(1001);
    Library_Class::Hooks().AskYesNoCancel = [](const std::string&) { return 1; };
    for (auto _ : state) {
        Library_Class lib;
        SysexClass sx(lib);
        benchmark::DoNotOptimize(sx.Load_To_PrgLibrary(file));
    }
    Library_Class::Hooks() = {};
}
BENCHMARK(BM_LibraryImport1001Dumps)->Unit(benchmark::kMillisecond);

// What one screen of the library list reads while it scrolls: names and categories of 40 rows.
void BM_LibraryScrollRows(benchmark::State& state)
{
    Library_Class lib;
    fill(lib, Big);
    int64_t top = 0;
    const int64_t rows = lib.getCatSize(0);
    for (auto _ : state) {
        for (int64_t r = top; r < top + 40 && r < rows; ++r) {
            benchmark::DoNotOptimize(lib.get_Name(0, r));
            benchmark::DoNotOptimize(lib.get_Cat(0, r));
        }
        top = (top + 40) % rows;
    }
}
BENCHMARK(BM_LibraryScrollRows)->Unit(benchmark::kMicrosecond);

}

#include "midi/new_sup_module.h"
#include "library/view/ListBox_ProgLib_Class.h"

namespace {
// Showing a category of 100,000 programs in the library list, and painting one screen of it.
void BM_LibraryListShow100k(benchmark::State& state)
{
    auto lib = std::make_shared<Library_Class>();
    for (int i = 0; i < Big; ++i) {
        Bytes r = record(i);
        lib->AddItem(r, 0);
    }
    new_sup_module::PLIB = lib;
    ListBox_ProgLib_Class list;
    list.resize(400, 600);
    for (auto _ : state) {
        list.fun_DisplayCat(0);
        benchmark::DoNotOptimize(list.Grab());
    }
    new_sup_module::PLIB.reset();
}
BENCHMARK(BM_LibraryListShow100k)->Unit(benchmark::kMillisecond)->Iterations(3);
}
