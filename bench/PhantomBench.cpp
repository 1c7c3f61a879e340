#include "library/PhantomClass.h"
#include "library/PhantomList.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {
// A full collection of 1001 banks of random bytes: the 32.8 MB file.
struct FullCollection {
    QTemporaryDir dir;
    PhantomClass phc;
    std::string path;
    FullCollection()
    {
        path = dir.filePath("tesk_phantombanks.dat").toStdString();
        std::mt19937 rnd(7);
        Bytes bank(PhantomClass::BankSize);
        for (int b = 0; b < PhantomClass::MaxBanks; ++b) {
            for (auto& x : bank)
                x = uint8_t(rnd() & 0x7F);
            phc.add_Bank(bank, "Bank number " + std::to_string(b + 1));
        }
        phc.PreSave_PHANTOM(path);
    }
};

FullCollection& full()
{
    static FullCollection f;
    return f;
}
}

static void BM_PhantomRead1001Banks(benchmark::State& state)
{
    FullCollection& f = full();
    PhantomClass phc;
    for (auto _ : state) {
        const bool ok = phc.PreLoad_PHANTOM(f.path);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(phc.Format_Collection().size()));
}
BENCHMARK(BM_PhantomRead1001Banks)->Unit(benchmark::kMillisecond);

static void BM_PhantomWrite1001Banks(benchmark::State& state)
{
    FullCollection& f = full();
    for (auto _ : state)
        f.phc.PreSave_PHANTOM(f.path);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.phc.Format_Collection().size()));
}
BENCHMARK(BM_PhantomWrite1001Banks)->Unit(benchmark::kMillisecond);

// Choosing another bank in the bank list: 128 records unpacked and listed.
static void BM_PhantomSwitchBank(benchmark::State& state)
{
    FullCollection& f = full();
    PhantomList banks, progs;
    banks.SelectionChanged = [&] { f.phc.Select_Bank(); };
    f.phc.populate(&banks, &progs);
    int b = 0;
    for (auto _ : state) {
        b = (b + 397) % PhantomClass::MaxBanks;
        banks.SetListIndex(b);
    }
}
BENCHMARK(BM_PhantomSwitchBank)->Unit(benchmark::kMicrosecond);
