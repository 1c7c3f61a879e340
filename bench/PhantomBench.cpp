#include "BenchSupport.h"
#include "library/PhantomCollection.h"
#include "library/PhantomList.h"
#include "app/App.h"
#include "support/QuietPhantomServices.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {
QuietPhantomServices quiet;

// A full collection of 1001 banks of random bytes: the 32.8 MB file (11 banks in the quick mode).
struct FullCollection {
    QTemporaryDir dir;
    PhantomCollection phc{App::Instance().Session(), quiet};
    std::string path;
    int banks = BenchSupport::Quick() ? 11 : PhantomCollection::MaxBanks;
    FullCollection()
    {
        path = dir.filePath("tesk_phantombanks.dat").toStdString();
        std::mt19937 rnd(7);
        Bytes bank(PhantomCollection::BankSize);
        for (int b = 0; b < banks; ++b) {
            for (auto& x : bank)
                x = uint8_t(rnd() & 0x7F);
            phc.add_Bank(bank, "Bank number " + std::to_string(b + 1));
        }
        phc.PreSave_PHANTOM(path);
    }
    // The collection read back is the one written.
    bool Same(const PhantomCollection& other) const
    {
        if (other.BankCount() != phc.BankCount() || other.BANK_NAME != phc.BANK_NAME)
            return false;
        for (int b = 0; b < banks; ++b)
            if (*other.DATA[size_t(b)] != *phc.DATA[size_t(b)])
                return false;
        return true;
    }
};

FullCollection& full()
{
    static FullCollection f;
    return f;
}
}

// Once before the timing, so that the figure is the steady cost and not the first touch of
// the process's fresh memory (which a virtual machine can make many times dearer).
static void BM_PhantomRead1001Banks(benchmark::State& state)
{
    FullCollection& f = full();
    PhantomCollection phc{App::Instance().Session(), quiet};
    bool ok = phc.PreLoad_PHANTOM(f.path);
    for (auto _ : state)
        ok = phc.PreLoad_PHANTOM(f.path) && ok;
    if (!ok || !f.Same(phc))
        state.SkipWithError("the collection read back is not the one written");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(phc.Format_Collection().size()));
}
ZOR_BENCHMARK(BM_PhantomRead1001Banks)->Unit(benchmark::kMillisecond);

static void BM_PhantomWrite1001Banks(benchmark::State& state)
{
    FullCollection& f = full();
    f.phc.PreSave_PHANTOM(f.path);
    for (auto _ : state)
        f.phc.PreSave_PHANTOM(f.path);
    PhantomCollection back{App::Instance().Session(), quiet};
    if (!back.PreLoad_PHANTOM(f.path) || !f.Same(back))
        state.SkipWithError("the collection written does not read back");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.phc.Format_Collection().size()));
}
ZOR_BENCHMARK(BM_PhantomWrite1001Banks)->Unit(benchmark::kMillisecond);

// Choosing another bank in the bank list: 128 records unpacked and listed.
static void BM_PhantomSwitchBank(benchmark::State& state)
{
    FullCollection& f = full();
    PhantomList banks, progs;
    banks.SelectionChanged = [&] { f.phc.Select_Bank(); };
    f.phc.populate(&banks, &progs);
    int b = 0;
    for (auto _ : state) {
        b = (b + 397) % f.banks;
        banks.SetListIndex(b);
    }
    if (f.phc.phan_BANK != b)
        state.SkipWithError("the bank list did not select the bank");
}
ZOR_BENCHMARK(BM_PhantomSwitchBank)->Unit(benchmark::kMicrosecond);
