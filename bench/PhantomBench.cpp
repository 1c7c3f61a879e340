#include "support/TestToolWindows.h"
#include "BenchSupport.h"
#include "support/TestApp.h"
#include "library/PhantomCollection.h"
#include "library/PhantomList.h"
#include "app/App.h"
#include "app/view/AppView.h"
#include "support/QuietPhantomServices.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>
#include <random>

namespace {
QuietPhantomServices quiet;

// A full collection of 1001 banks of random bytes: the 32.8 MB file (11 banks in the quick mode).
struct FullCollection {
    QTemporaryDir dir;
    PhantomCollection phc{TestApp().Session(), quiet};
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
            phc.AddBank(bank, "Bank number " + std::to_string(b + 1));
        }
        phc.PreSavePhantom(path);
    }
    // The collection read back is the one written.
    bool Same(const PhantomCollection& other) const
    {
        if (other.BankCount() != phc.BankCount() || other.BankName() != phc.BankName())
            return false;
        for (int b = 0; b < banks; ++b)
            if (*other.Banks()[size_t(b)] != *phc.Banks()[size_t(b)])
                return false;
        return true;
    }
};

}

// The collection file read as at start-up: first_touch is what a freshly started editor
// pays, warm the cost of the reading itself.
static void BM_PhantomRead1001Banks(benchmark::State& state, BenchSupport::Memory mode)
{
    // Made for this run's session: the collection saves through the session it was made on.
    FullCollection f;
    bool ok = true;
    BenchSupport::MemoryRun memory(state, mode);
    memory.WarmUp([&] {
        PhantomCollection phc{TestApp().Session(), quiet};
        ok = phc.PreLoadPhantom(f.path);
    });
    std::optional<PhantomCollection> last;
    for (auto _ : state) {
        state.PauseTiming();
        last.reset(); // the blocks of the last read are freed before this one
        last.emplace(TestApp().Session(), quiet);
        memory.HandBack();
        state.ResumeTiming();
        ok = last->PreLoadPhantom(f.path) && ok;
    }
    if (!ok || !last || !f.Same(*last))
        state.SkipWithError("the collection read back is not the one written");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.phc.FormatCollection().size()));
}
ZOR_MEMORY_BENCHMARK(BM_PhantomRead1001Banks);

// The collection file written as at quit.
static void BM_PhantomWrite1001Banks(benchmark::State& state, BenchSupport::Memory mode)
{
    // Made for this run's session: the collection saves through the session it was made on.
    FullCollection f;
    BenchSupport::MemoryRun memory(state, mode);
    memory.WarmUp([&] { f.phc.PreSavePhantom(f.path); });
    for (auto _ : state) {
        memory.Prepare();
        f.phc.PreSavePhantom(f.path);
    }
    PhantomCollection back{TestApp().Session(), quiet};
    if (!back.PreLoadPhantom(f.path) || !f.Same(back))
        state.SkipWithError("the collection written does not read back");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.phc.FormatCollection().size()));
}
ZOR_MEMORY_BENCHMARK(BM_PhantomWrite1001Banks);

// Choosing another bank in the bank list: 128 records unpacked and listed.
static void BM_PhantomSwitchBank(benchmark::State& state)
{
    // The program rows name their categories through the library the wiring connects.
    WiredSession();
    // Made for this run's session: the collection saves through the session it was made on.
    FullCollection f;
    PhantomList& banks = f.phc.BankRows();
    QObject::connect(&banks, &PhantomList::SelectionChanged, &banks, [&] { f.phc.SelectBank(); });
    f.phc.Populate();
    int b = 0;
    for (auto _ : state) {
        b = (b + 397) % f.banks;
        banks.SetListIndex(b);
    }
    if (f.phc.WriteBank() != b)
        state.SkipWithError("the bank list did not select the bank");
}
ZOR_BENCHMARK(BM_PhantomSwitchBank)->Unit(benchmark::kMicrosecond);
