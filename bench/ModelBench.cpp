#include "model/Declaration_Module.h"
#include "midi/ZZZZZ.h"
#include "model/New_Fun_Module.h"
#include "model/TQ_Program.h"
#include "model/ZOR_Zip.h"
#include <benchmark/benchmark.h>
#include <random>

namespace {
Bytes randomProgram(unsigned seed)
{
    std::mt19937 rng(seed);
    Bytes d(256);
    for (auto& b : d)
        b = uint8_t(rng());
    return d;
}

// A SysEx file of n program dumps of the served model, each followed by a few stray bytes.
Bytes dumpFile(int n)
{
    Bytes file;
    TQ_Program p;
    for (int i = 0; i < n; ++i) {
        p.SetData(randomProgram(unsigned(i)));
        Bytes m = ZZZZZ::Format_TQ_Program(p, i / 128 % 4, i % 128);
        file.insert(file.end(), m.begin(), m.end());
        file.push_back(0x00);
    }
    return file;
}
}

static void BM_PackUnpackProgram(benchmark::State& state)
{
    const Bytes data = randomProgram(7);
    for (auto _ : state) {
        Bytes packed = ZOR_Zip::PackData(data);
        Bytes back = ZOR_Zip::UnPackData(packed);
        benchmark::DoNotOptimize(back.data());
    }
}
BENCHMARK(BM_PackUnpackProgram);

static void BM_SplitSysexFile1001(benchmark::State& state)
{
    const Bytes file = dumpFile(1001);
    for (auto _ : state) {
        auto col = New_Fun_Module::Sort_Sysex_File(file);
        benchmark::DoNotOptimize(col.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(BM_SplitSysexFile1001)->Unit(benchmark::kMillisecond);

static void BM_ImportSysexFile1001(benchmark::State& state)
{
    const Bytes file = dumpFile(1001);
    for (auto _ : state) {
        Bytes records = New_Fun_Module::getFromSysexCollection(file);
        benchmark::DoNotOptimize(records.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(BM_ImportSysexFile1001)->Unit(benchmark::kMillisecond);
