#include "SimInstrumentProcess.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/PrefFolder_Module.h"
#include "midi/ZZZZZ.h"
#include "app/view/AppView.h"
#include "midi/new_sup_module.h"
#include "banks/view/M_RECWindow.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MapModule.h"
#include "model/Program_Hooks.h"
#include "platform/RtMidiClient.h"
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// A receive of bank B (128 programs) from the simulated instrument over JACK, through the
// shipped receive window, against the pauses the receive must make: the user's pause after
// each dump but the last, and the send path's 50 ms after each request.
// Needs ZOR_JACK=1 and a JACK server (JACK_DEFAULT_SERVER); best with a short period.
namespace {
void BM_BankReceiveOverJack(benchmark::State& state)
{
    if (qEnvironmentVariable("ZOR_JACK") != "1") {
        state.SkipWithError("needs ZOR_JACK=1 and a JACK server");
        return;
    }
    if (qEnvironmentVariableIsEmpty("ZOR_BUILD_DIR"))
        qputenv("ZOR_BUILD_DIR", ZOR_BUILD_DIR_DEFAULT);
    QTemporaryDir folder;
    PrefFolder_Module::SetAppFolderOverride(folder.path().toStdString());
    MIDI_OSX_Module::ReadWriteMIDIHook = [](const std::string& mode) { Declaration_Module::ReadWriteMIDI(mode); };
    MapModule::ZidPamKB();
    MIDI_Module::CreateQueue();
    Declarations::MACX = true;
    AppView::InstallHooks();
    // A late answer brings the watchdog question: answered OK (ask again) and counted.
    int repeats = 0;
    ZZZZZ::MOKBoxHook = [&repeats](const std::string&) {
        ++repeats;
        return 1;
    };
    std::string status;
    Program_Hooks::SetupStatus = [&](const std::string& t) { status = t; };
    MIDI_OSX_Module::SetClientFactory(
        [] { return std::make_unique<platform::RtMidiClient>("Virir Editor Bench", platform::RtMidiClient::Backend::Jack); });
    SimInstrumentProcess sim;
    if (!sim.Start()) {
        state.SkipWithError(sim.Error().c_str());
        return;
    }
    auto lister = MIDI_OSX_Module::MakeClient();
    WaitFor([&] {
        MIDI_Module::MIDI_IN_STRING = sim.ListedSource(lister->SourceNames());
        MIDI_Module::MIDI_OUT_STRING = sim.ListedDestination(lister->DestinationNames());
        return !MIDI_Module::MIDI_IN_STRING.empty() && !MIDI_Module::MIDI_OUT_STRING.empty();
    }, 20000);
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    for (int i = 0; i < 40 && status.find("Rerez a4") == std::string::npos; ++i) {
        MIDI_Module::Poll();
        WaitFor([&] { return !status.empty(); }, 500);
    }
    const int n = int(state.range(0)); // the slider: pause 10 x n + 1 ms
    double pauses = 127.0 * (10 * n + 1) / 1000.0;
    double sendPauses = 128 * 0.05;
    for (auto _ : state) {
        Declaration_Module::TimeIntRP = n;
        new_sup_module::P08_RECEIVE_BANK(1);
        QPointer<M_RECWindow> w = M_RECWindow::Existing();
        WaitFor([&] { return w && w->isActiveWindow(); }, 2000);
        QElapsedTimer clock;
        clock.start();
        w->StartCom->click();
        if (!WaitFor([&] { return !w; }, 120000)) {
            state.SkipWithError("the receive did not finish");
            break;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["user_pauses_s"] = pauses;
    state.counters["all_pauses_s"] = pauses + sendPauses;
    state.counters["watchdog_repeats"] = repeats;
    ZZZZZ::MOKBoxHook = nullptr;
    MIDI_OSX_Module::Reset();
    MIDI_OSX_Module::SetClientFactory(nullptr);
    PrefFolder_Module::SetAppFolderOverride("");
}
}

BENCHMARK(BM_BankReceiveOverJack)->Arg(1)->Arg(10)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
