#include "BenchSupport.h"
#include "support/TestApp.h"
#include "support/TestBankWindows.h"
#include "app/App.h"
#include "support/TestMidiRoutes.h"
#include "model/EditSession.h"
#include "banks/view/BankReceiveWindow.h"
#include "SimInstrumentProcess.h"
#include "midi/BankSelection.h"
#include "midi/OnLineState.h"
#include "model/RunState.h"
#include "model/Program.h"
#include "platform/RtMidiClient.h"
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <benchmark/benchmark.h>

// A receive of bank B (128 programs) from the simulated instrument over JACK, through the
// shipped start-up and receive window, against the pauses the receive must make: the user's
// pause after each dump but the last, and the send path's 50 ms after each request.
// Registered when ZOR_JACK=1 (a JACK server, JACK_DEFAULT_SERVER); best with a short period.
namespace {
void BM_BankReceiveOverJack(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("ZOR_BUILD_DIR"))
        qputenv("ZOR_BUILD_DIR", ZOR_BUILD_DIR_DEFAULT);
    BenchSupport::Folders folders;
    SimInstrumentProcess sim;
    if (!sim.Start()) {
        state.SkipWithError(sim.Error().c_str());
        return;
    }
    // The MIDI settings file names the instrument's ports, as a user's would.
    std::string source, destination;
    {
        auto lister = JackClient();
        WaitFor([&] {
            source = sim.ListedSource(lister->SourceNames());
            destination = sim.ListedDestination(lister->DestinationNames());
            return !source.empty() && !destination.empty();
        }, 20000);
    }
    QFile ini(QString::fromStdString(folders.Path("bin/zeltdsimphx.ini")));
    if (source.empty() || destination.empty() || !ini.open(QIODevice::WriteOnly)) {
        state.SkipWithError("the instrument's ports are not listed");
        return;
    }
    ini.write(("0\n0\n0\n" + source + "\n\n" + destination + "\noff\non\noff\noff\n").c_str());
    ini.close();
    BenchSupport::OpenMainWindow(BenchSupport::StartEditor(&JackClient));
    // A late answer brings the watchdog question: answered OK (ask again) and counted.
    int repeats = 0;
    // Counts the repeat questions.
    struct CountingHost final : MidiHostServices {
        int& repeats;
        explicit CountingHost(int& r) : repeats(r) { TestHost().to = this; }
        ~CountingHost() override { TestHost().to = nullptr; }
        int AskOK(const std::string&) override
        {
            ++repeats;
            return 1;
        }
    } host(repeats);
    if (!WaitFor([] { return TestApp().Session().Reception().OnLine(); }, 20000)) {
        state.SkipWithError("the instrument did not answer the first request");
        return;
    }
    const int n = int(state.range(0)); // the slider: pause 10 x n + 1 ms
    double pauses = 127.0 * (10 * n + 1) / 1000.0;
    double sendPauses = 128 * 0.05;
    for (auto _ : state) {
        TestApp().Session().ClearBank(1);
        TestApp().Session().Run().BankReceivePause = n;
        BankSelection::ReceiveBank(TestApp().Session().BankViews(), 1);
        QPointer<BankReceiveWindow> w = ShippedBanks().Receive.Window();
        WaitFor([&] { return w && w->isActiveWindow(); }, 2000);
        if (!w) {
            state.SkipWithError("no receive window");
            break;
        }
        QElapsedTimer clock;
        clock.start();
        w->findChild<QPushButton*>("StartButton")->click();
        if (!WaitFor([&] { return !w; }, 120000)) {
            state.SkipWithError("the receive did not finish");
            break;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        for (const auto& p : TestApp().Session().BankSlots(1))
            if (!p || !p->Data() || p->Data()->size() != 256) {
                state.SkipWithError("bank B did not receive 128 programs");
                break;
            }
    }
    state.counters["user_pauses_s"] = pauses;
    state.counters["all_pauses_s"] = pauses + sendPauses;
    state.counters["watchdog_repeats"] = repeats;
}
}

// Only with a JACK server; the quick mode receives once, with the shortest pause. The time is
// mostly the pauses, so three repetitions of one receive give a steady median.
void RegisterBankReceiveBench()
{
    if (!JackWanted())
        return;
    auto* b = benchmark::RegisterBenchmark("BM_BankReceiveOverJack", BM_BankReceiveOverJack);
    b->Setup(BenchSupport::Fresh)->Teardown(BenchSupport::Fresh)->UseManualTime()->Unit(benchmark::kMillisecond);
    if (BenchSupport::Quick())
        b->Arg(1)->Iterations(1);
    else
        b->Arg(1)->Arg(10)->Iterations(1)->Repetitions(3);
}
