/*
 * Times the program data's way through SysEx: packing and unpacking one program, splitting a file
 * of 1001 dumps, and importing such a file through the session. Input is built before each timed
 * loop from fixed seeds, so runs see the same bytes. After its loop each benchmark checks the last
 * result and reports an error if it is wrong.
 */
#include "BenchSupport.h"
#include "support/TestApp.h"
#include "model/SysexImport.h"
#include "model/EditSession.h"
#include "app/App.h"
#include "model/RunState.h"
#include "midi/ProgramSend.h"
#include "model/Program.h"
#include "model/SysexPacking.h"
#include <benchmark/benchmark.h>
#include <random>

namespace {
Bytes RandomProgram(unsigned seed)
{
    std::mt19937 rng(seed);
    Bytes d(256);
    // Full 8-bit values, so packing also has high bits to carry through 7-bit SysEx data.
    for (auto& b : d)
        b = uint8_t(rng());
    return d;
}

// A SysEx file of n program dumps of the served model, each followed by a few stray bytes.
Bytes DumpFile(int n)
{
    Bytes file;
    Program p;
    for (int i = 0; i < n; ++i) {
        p.SetData(RandomProgram(unsigned(i)));
        // Dump 1000 goes to bank 1000 / 128 % 4 = 3, program 104. From dump 512 on the places
        // repeat, so the counts below need dumps for one place kept apart.
        Bytes m = ProgramSend::FormatProgramDump(TestApp().Session().Model(), p, i / 128 % 4, i % 128);
        file.insert(file.end(), m.begin(), m.end());
        file.push_back(0x00);
    }
    return file;
}
}

static void BM_PackUnpackProgram(benchmark::State& state)
{
    const Bytes data = RandomProgram(7);
    Bytes back;
    for (auto _ : state) {
        Bytes packed = SysexPacking::PackData(data);
        back = SysexPacking::UnPackData(packed);
    }
    if (back != data)
        state.SkipWithError("the program did not come back from packing");
}
ZOR_BENCHMARK(BM_PackUnpackProgram);

static void BM_SplitSysexFile1001(benchmark::State& state)
{
    const Bytes file = DumpFile(1001);
    size_t found = 0;
    for (auto _ : state)
        found = SysexImport::SortSysexFile(file).size();
    if (found != 1001)
        state.SkipWithError("the file did not split into its 1001 dumps");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
ZOR_BENCHMARK(BM_SplitSysexFile1001)->Unit(benchmark::kMillisecond);

static void BM_ImportSysexFile1001(benchmark::State& state)
{
    const Bytes file = DumpFile(1001);
    size_t bytes = 0;
    for (auto _ : state)
        bytes = SysexImport::GetFromSysexCollection(TestApp().Session(), file).size();
    // 256 bytes a program, 256256 in all; only the length is checked, not the contents.
    if (bytes != 1001 * 256)
        state.SkipWithError("the file did not give its 1001 programs");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
ZOR_BENCHMARK(BM_ImportSysexFile1001)->Unit(benchmark::kMillisecond);
