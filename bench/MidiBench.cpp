#include "BenchSupport.h"
#include "model/NrpnMessage.h"
#include "app/App.h"
#include "model/EditSession.h"
#include "edit/view/EditorWindow.h"
#include "midi/InstrumentLink.h"
#include "midi/MIDI_IO_Core.h"
#include "midi/MidiSetup.h"
#include "midi/NrpnMap.h"
#include "midi/ProgramSend.h"
#include "model/RunState.h"
#include "model/GeneratorResults.h"
#include "model/Program.h"
#include "model/ParameterControl.h"
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <map>

// The received-message paths of the shipped editor, twice: without windows (the start-up done,
// its splash gone, no main window yet) and with the windows the editor opens (the main
// window, as the splash leaves it). Every message is followed by the event loop's turn, in
// which the windows paint what changed.
namespace {

struct Editor {
    BenchSupport::Folders folders;
    bool windows;
    explicit Editor(bool withWindows) : windows(withWindows)
    {
        QWidget* splash = BenchSupport::StartEditor();
        if (windows)
            BenchSupport::OpenMainWindow(splash);
        else
            delete splash;
        // The windows' first paint is done before the timing.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The windows are as the variant says: none at all, or the main window on screen.
    bool WindowsAsSet() const
    {
        bool anyShown = false, main = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            anyShown = anyShown || w->isVisible();
            main = main || (qobject_cast<EditorWindow*>(w) && w->isVisible());
        }
        return windows ? main : !anyShown;
    }
};

Bytes& Edit() { return *App::Instance().Session().EditProgram()->Data; }

// 32 NRPNs after dump d, each controller message in a packet of its own.
void AppendNrpnPackets(std::vector<Bytes>& packets, int d, std::map<int64_t, int>& last)
{
    for (int n = 0; n < 32; ++n) {
        const int number = (d + n) % 117;
        const Bytes m = Nrpn::Message(0, number, n);
        for (size_t i = 0; i < m.size(); i += 3)
            packets.push_back(Bytes(m.begin() + long(i), m.begin() + long(i) + 3));
        if (NrpnMap::Pairs(number, 0x29))
            last[NrpnMap::KB[size_t(number)]] = n;
    }
}

// The last value each parameter received after the last dump is in the edit program (the two
// switches that clear each other aside).
bool LastValuesStored(const std::map<int64_t, int>& last)
{
    for (const auto& [index, value] : last)
        if (index != 104 && index != 106 && Edit()[size_t(index)] != value) {
            return false;
        }
    return !last.empty();
}

size_t ByteCount(const std::vector<Bytes>& packets)
{
    size_t bytes = 0;
    for (const auto& p : packets)
        bytes += p.size();
    return bytes;
}

// (Kept out of line: a profiler can count the instructions of one delivery.)
[[gnu::noinline]] void Deliver(const std::vector<Bytes>& packets)
{
    for (const auto& p : packets)
        App::Instance().Link().Receive(p);
    App::Instance().Link().ParameterTimerAction(); // the receive timer applies the burst
    QApplication::processEvents();
}

// Packets as the instrument sends them: program dumps (of constant bytes) between runs of
// NRPN messages.
void BM_DispatcherMixedStream(benchmark::State& state, bool windows)
{
    Editor editor(windows);
    std::vector<Bytes> packets;
    std::map<int64_t, int> last;
    for (int d = 0; d < 64; ++d) {
        Bytes dump(300, uint8_t(d % 100));
        dump[0] = 0xF0, dump[1] = 0x01, dump[2] = 0x29, dump[3] = 0x02, dump[4] = 0, dump[5] = uint8_t(d), dump[299] = 0xF7;
        packets.push_back(Bytes(dump.begin(), dump.begin() + 256)); // as two packets
        packets.push_back(Bytes(dump.begin() + 256, dump.end()));
        last.clear(); // the dump replaces the edit program
        AppendNrpnPackets(packets, d, last);
    }
    for (auto _ : state)
        Deliver(packets);
    if (!LastValuesStored(last) || !App::Instance().Session().Slot(0, 63))
        state.SkipWithError("the stream did not reach the edit program and the bank memory");
    if (!editor.WindowsAsSet())
        state.SkipWithError("the windows are not as the variant says");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(ByteCount(packets)));
    state.counters["packets"] = double(packets.size());
}
ZOR_BENCHMARK_CAPTURE(BM_DispatcherMixedStream, no_windows, false);
ZOR_BENCHMARK_CAPTURE(BM_DispatcherMixedStream, with_windows, true);

// The same kind of stream with real program dumps, handed to the editor's SysEx handler:
// each dump is unpacked into the bank memory and the edit program.
void BM_MixedStreamIntoBankMemory(benchmark::State& state)
{
    Editor editor(false);
    std::vector<Bytes> packets;
    std::map<int64_t, int> last;
    Program p;
    p.SetData(Bytes(256, 0));
    for (int d = 0; d < 64; ++d) {
        for (size_t i = 0; i < 184; ++i)
            (*p.Data)[i] = uint8_t((i * 7 + size_t(d)) & 0x7F);
        const Bytes dump = ProgramSend::Format_TQ_Program(App::Instance().Session(), p, d % 4, d);
        packets.push_back(Bytes(dump.begin(), dump.begin() + 256));
        packets.push_back(Bytes(dump.begin() + 256, dump.end()));
        AppendNrpnPackets(packets, d, last);
    }
    for (auto _ : state) {
        state.PauseTiming();
        App::Instance().Session().SetSlot(3, 63, nullptr);
        state.ResumeTiming();
        Deliver(packets);
    }
    const auto& slot = App::Instance().Session().Slot(3, 63);
    if (!slot || !slot->Data || (*slot->Data)[1] != uint8_t((7 + 63) & 0x7F))
        state.SkipWithError("the dumps did not reach the bank memory");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(ByteCount(packets)));
    state.counters["packets"] = double(packets.size());
}
ZOR_BENCHMARK(BM_MixedStreamIntoBankMemory);

// One received NRPN: four control-change packets, the receive timer, the map, the edit
// program (and the knob that shows it). The value alternates, so every message changes it.
void BM_ReceivedNrpnToEditProgram(benchmark::State& state, bool windows)
{
    Editor editor(windows);
    constexpr int number = 42;
    const size_t index = size_t(NrpnMap::KB[number]);
    std::vector<Bytes> packets[2];
    for (int k = 0; k < 2; ++k) {
        const Bytes m = Nrpn::Message(0, number, 77 + k);
        for (size_t i = 0; i < m.size(); i += 3)
            packets[k].push_back(Bytes(m.begin() + long(i), m.begin() + long(i) + 3));
    }
    int k = 0;
    for (auto _ : state) {
        Deliver(packets[k]);
        k ^= 1;
    }
    const int value = 77 + (k ^ 1);
    if (Edit()[index] != value)
        state.SkipWithError("the NRPN did not reach the edit program");
    if (windows && App::Instance().Session().Controls()[index]->xValue != value)
        state.SkipWithError("the knob does not show the received value");
    if (!editor.WindowsAsSet())
        state.SkipWithError("the windows are not as the variant says");
}
ZOR_BENCHMARK_CAPTURE(BM_ReceivedNrpnToEditProgram, no_windows, false);
ZOR_BENCHMARK_CAPTURE(BM_ReceivedNrpnToEditProgram, with_windows, true);

} // namespace
