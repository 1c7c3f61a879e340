#include "BenchSupport.h"
#include "support/TestApp.h"
#include "model/NrpnMessage.h"
#include "app/App.h"
#include "model/EditSession.h"
#include "edit/view/EditorWindow.h"
#include "midi/InstrumentLink.h"
#include "midi/KeyNoteScan.h"
#include "midi/MidiSetup.h"
#include "midi/ProgramSend.h"
#include "model/RunState.h"
#include "model/GeneratorResults.h"
#include "model/Program.h"
#include "model/ParameterControl.h"
#include "controls/view/FrameUpdates.h"
#include "edit/view/FrontPanel.h"
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>

// The received-message paths of the shipped editor, twice: without windows (the start-up done,
// its splash gone, no main window yet) and with the windows the editor opens (the main
// window, as the splash leaves it). Every message is followed by the event loop's turn, in
// which the windows paint what changed.
namespace {

struct Editor {
    BenchSupport::Folders folders;
    bool windows;
    // The instrument's ports on the loopback; what it receives, one entry per packet.
    std::shared_ptr<platform::LoopbackSource> instrumentOut;
    std::shared_ptr<platform::LoopbackDestination> instrumentIn;
    std::vector<Bytes> atInstrument;
    explicit Editor(bool withWindows, bool withInstrument = false) : windows(withWindows)
    {
        if (withInstrument) {
            // The MIDI settings file beside the editor names the instrument's ports.
            instrumentOut = folders.hub->AddSource("Bench Out");
            instrumentIn = folders.hub->AddDestination("Bench In", [this](const Bytes& b) { atInstrument.push_back(b); });
            QFile ini(QString::fromStdString(folders.Path("bin/zeltdsimphx.ini")));
            if (ini.open(QIODevice::WriteOnly))
                ini.write("0\n0\n0\nBench Out\n\nBench In\noff\non\noff\noff\n");
        }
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

Bytes& Edit() { return *TestApp().Session().EditProgram()->Data(); }

// 32 NRPNs after dump d, each controller message in a packet of its own.
void AppendNrpnPackets(std::vector<Bytes>& packets, int d, std::map<int64_t, int>& last)
{
    for (int n = 0; n < 32; ++n) {
        const int number = (d + n) % 117;
        const Bytes m = Nrpn::Message(0, number, n);
        for (size_t i = 0; i < m.size(); i += 3)
            packets.push_back(Bytes(m.begin() + long(i), m.begin() + long(i) + 3));
        const InstrumentModel& model = TestApp().Session().Instrument();
        if (model.PairsNrpn(number))
            last[model.Nrpns()[size_t(number)]] = n;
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
        TestApp().Link().Receive(p);
    TestApp().Link().ParameterTimerAction(); // the receive timer applies the burst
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
        dump[0] = 0xF0, dump[1] = 0x01, dump[2] = uint8_t(TestApp().Session().Model()), dump[3] = 0x02, dump[4] = 0, dump[5] = uint8_t(d), dump[299] = 0xF7;
        packets.push_back(Bytes(dump.begin(), dump.begin() + 256)); // as two packets
        packets.push_back(Bytes(dump.begin() + 256, dump.end()));
        last.clear(); // the dump replaces the edit program
        AppendNrpnPackets(packets, d, last);
    }
    for (auto _ : state)
        Deliver(packets);
    if (!LastValuesStored(last) || !TestApp().Session().Slot(0, 63))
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
            (*p.Data())[i] = uint8_t((i * 7 + size_t(d)) & 0x7F);
        const Bytes dump = ProgramSend::FormatProgramDump(TestApp().Session().Model(), p, d % 4, d);
        packets.push_back(Bytes(dump.begin(), dump.begin() + 256));
        packets.push_back(Bytes(dump.begin() + 256, dump.end()));
        AppendNrpnPackets(packets, d, last);
    }
    for (auto _ : state) {
        state.PauseTiming();
        TestApp().Session().SetSlot(3, 63, nullptr);
        state.ResumeTiming();
        Deliver(packets);
    }
    const auto& slot = TestApp().Session().Slot(3, 63);
    if (!slot || !slot->Data() || (*slot->Data())[1] != uint8_t((7 + 63) & 0x7F))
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
    const size_t index = size_t(TestApp().Session().Instrument().Nrpns()[number]);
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
    if (windows && TestApp().Session().Controls()[index]->CurrentValue() != value)
        state.SkipWithError("the knob does not show the received value");
    if (!editor.WindowsAsSet())
        state.SkipWithError("the windows are not as the variant says");
}
ZOR_BENCHMARK_CAPTURE(BM_ReceivedNrpnToEditProgram, no_windows, false);
ZOR_BENCHMARK_CAPTURE(BM_ReceivedNrpnToEditProgram, with_windows, true);

// The common case: a value alone, then the frame that shows it. With the windows the main
// window's frame shows what the value changed (its knob, and the status line): from the panel's
// own pixels, or by a paint event of the panel. The counters say how many paint events the
// panel had per message and how many of its pixels the frame put on screen.
struct PanelPaints : QObject {
    int frames = 0;
    long long area = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++frames;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                area += (long long)r.width() * r.height();
        }
        return false;
    }
    // Whether the panel showed rect, and nothing else of it, in every frame: by paint events
    // or, the last frame tells, from its pixels.
    bool OnlyShown(const QWidget* panel, const QRect& rect, long long frameCount) const
    {
        const long long px = (long long)rect.width() * rect.height();
        if (frames > 0)
            return frames == frameCount && area == frameCount * px;
        int shown = 0;
        for (const FrameUpdates::Shown& s : FrameUpdates::LastShown())
            if (s.Widget == panel)
                shown += s.Rect == rect ? 1 : 2;
        return shown == 1;
    }
};

FrontPanel* MainPanel()
{
    EditorWindow* w = BenchSupport::MainWindow();
    return w && w->isVisible() ? w->ProgramWidget() : nullptr;
}

// Resonance: a knob of the panel (index 21, NRPN 16).
constexpr int KnobIndex = 21;
constexpr int KnobNrpn = 16;

// (Kept out of line: callgrind counts the instructions of one message and its frame.)
void DeliverAndShow(const std::vector<Bytes>& packets)
{
    for (const auto& p : packets)
        TestApp().Link().Receive(p);
    TestApp().Link().ParameterTimerAction();
    FrameUpdates::HandOut();
    QApplication::processEvents();
}
[[gnu::noinline]] void ValueAndFrame(const std::vector<Bytes>& packets) { DeliverAndShow(packets); }

void BM_ReceivedValueAndItsFrame(benchmark::State& state, bool windows)
{
    Editor editor(windows);
    const size_t index = size_t(KnobIndex);
    std::vector<Bytes> packets[2];
    for (int k = 0; k < 2; ++k) {
        const Bytes m = Nrpn::Message(0, KnobNrpn, 40 + 30 * k);
        for (size_t i = 0; i < m.size(); i += 3)
            packets[k].push_back(Bytes(m.begin() + long(i), m.begin() + long(i) + 3));
    }
    // The first frame paints the new window whole; the counted ones follow.
    DeliverAndShow(packets[1]);
    DeliverAndShow(packets[0]);
    DeliverAndShow(packets[1]);
    PanelPaints paints;
    if (FrontPanel* panel = MainPanel())
        panel->installEventFilter(&paints);
    int k = 0;
    for (auto _ : state) {
        ValueAndFrame(packets[k]);
        k ^= 1;
    }
    const int value = 40 + 30 * (k ^ 1);
    if (Edit()[index] != value)
        state.SkipWithError("the NRPN did not reach the edit program");
    if (!editor.WindowsAsSet())
        state.SkipWithError("the windows are not as the variant says");
    if (FrontPanel* panel = MainPanel()) {
        const FrontPanelLayout::Rect r = panel->ControlRect(KnobIndex);
        if (!paints.OnlyShown(panel, QRect(r.Left, r.Top, r.Width, r.Height), state.iterations()))
            state.SkipWithError("a frame did not show the knob, or showed more");
        panel->removeEventFilter(&paints);
    }
    state.counters["paint_events_per_msg"] = benchmark::Counter(double(paints.frames), benchmark::Counter::kAvgIterations);
}
ZOR_BENCHMARK_CAPTURE(BM_ReceivedValueAndItsFrame, no_windows, false);
ZOR_BENCHMARK_CAPTURE(BM_ReceivedValueAndItsFrame, with_windows, true);

// One step of a knob dragged with the mouse: a move of the pointer that turns the knob by a
// value, the NRPN it sends, and the frame that shows the knob. The pointer goes back and forth
// between two places on its circle around the knob, so every step sends.
void MoveAndShow(QWidget* panel, const QPoint& at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), panel->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(panel, &move);
    FrameUpdates::HandOut();
    QApplication::processEvents();
}
[[gnu::noinline]] void StepAndFrame(QWidget* panel, const QPoint& at) { MoveAndShow(panel, at); }

void BM_KnobDragStep(benchmark::State& state)
{
    Editor editor(true, true);
    FrontPanel* panel = MainPanel();
    if (!panel) {
        state.SkipWithError("no main window");
        return;
    }
    const FrontPanelLayout::Rect r = panel->ControlRect(KnobIndex);
    // The knob's drag turns around the middle of its width; 0 degrees straight down.
    const QPoint centre(r.Left + r.Width / 2, r.Top + r.Width / 2);
    auto on = [&](double degrees) {
        const double a = degrees * M_PI / 180;
        return centre + QPoint(int(std::lround(-25 * std::sin(a))), int(std::lround(25 * std::cos(a))));
    };
    const QPoint places[2] = {on(150), on(210)};
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(places[0]), panel->mapToGlobal(QPointF(places[0])), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &press);
    MoveAndShow(panel, places[1]);
    MoveAndShow(panel, places[0]);
    editor.atInstrument.clear();
    PanelPaints paints;
    panel->installEventFilter(&paints);
    int k = 1;
    for (auto _ : state) {
        StepAndFrame(panel, places[k]);
        k ^= 1;
    }
    panel->removeEventFilter(&paints);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(places[k ^ 1]), panel->mapToGlobal(QPointF(places[k ^ 1])),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &release);
    // Every step sent its value as one NRPN (four control changes; what else the editor sends
    // meanwhile, such as its requests, aside) and showed the knob.
    size_t controlChanges = 0, valueLsbs = 0;
    for (const Bytes& b : editor.atInstrument) {
        const bool cc = b.size() == 3 && b[0] == 0xB0;
        controlChanges += cc;
        valueLsbs += cc && b[1] == 38;
    }
    if (controlChanges != 4 * size_t(state.iterations()) || valueLsbs != size_t(state.iterations()))
        state.SkipWithError("a drag step did not send its value");
    if (!paints.OnlyShown(panel, QRect(r.Left, r.Top, r.Width, r.Height), state.iterations()))
        state.SkipWithError("a frame did not show the knob, or showed more");
    if (TestApp().Session().Controls()[size_t(KnobIndex)]->CurrentValue() != Edit()[size_t(KnobIndex)])
        state.SkipWithError("the knob does not show the edit program");
    state.counters["paint_events_per_step"] = benchmark::Counter(double(paints.frames), benchmark::Counter::kAvgIterations);
}
ZOR_BENCHMARK(BM_KnobDragStep);

} // namespace
