#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Declarations.h"
#include "edit/ModuleNew.h"
#include "midi/MIDI_IO_Core.h"
#include "midi/MIDI_Module.h"
#include "midi/MapModule.h"
#include "midi/Program_Module.h"
#include "model/TQ_Program.h"
#include "midi/ZZZZZ.h"
#include <benchmark/benchmark.h>

namespace {

struct Wiring {
    Wiring()
    {
        EditSession::Current().SetModel(0x29);
        MapModule::ZidPamKB();
        MIDI_Module::CreateQueue();
        if (!EditSession::Current().EditProgram()) {
            EditSession::Current().SetEditProgram(std::make_shared<TQ_Program>());
            EditSession::Current().EditProgram()->Data = std::make_shared<Bytes>(256, 0);
        }
        // The received-parameter path the editor wires at start-up (no panels open).
        QObject::disconnect(&EditSession::Current(), &EditSession::parameterReceived, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&EditSession::Current(), &EditSession::parameterReceived, [](int64_t index, int64_t value) { ModuleNew::GetParamChangeX4(index, value); });
    }
    ~Wiring()
    {
        MIDI_IO_Core::Reset();
    }
};

// 32 NRPNs after dump d, each controller message in a packet of its own.
void appendNrpnPackets(std::vector<Bytes>& packets, int d)
{
    for (int n = 0; n < 32; ++n) {
        const Bytes m = MIDI_Module::NRPNMessage(0, (d + n) % 117, n);
        for (size_t i = 0; i < m.size(); i += 3)
            packets.push_back(Bytes(m.begin() + long(i), m.begin() + long(i) + 3));
    }
}

// Packets as the instrument sends them: program dumps between runs of NRPN messages.
std::vector<Bytes> mixedStream(size_t& bytes)
{
    std::vector<Bytes> packets;
    bytes = 0;
    for (int d = 0; d < 64; ++d) {
        Bytes dump(300, uint8_t(d % 100));
        dump[0] = 0xF0, dump[1] = 0x01, dump[2] = 0x29, dump[3] = 0x02, dump[4] = 0, dump[5] = uint8_t(d), dump[299] = 0xF7;
        packets.push_back(Bytes(dump.begin(), dump.begin() + 256)); // as two packets
        packets.push_back(Bytes(dump.begin() + 256, dump.end()));
        appendNrpnPackets(packets, d);
    }
    for (const auto& p : packets)
        bytes += p.size();
    return packets;
}

void BM_DispatcherMixedStream(benchmark::State& state)
{
    Wiring w;
    size_t bytes = 0;
    const auto packets = mixedStream(bytes);
    for (auto _ : state) {
        for (const auto& p : packets)
            MIDI_Module::SysexFilter(p);
        MIDI_IO_Core::PArMIDITimer_Action(); // the receive timer applies the burst
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    state.counters["packets"] = double(packets.size());
}
BENCHMARK(BM_DispatcherMixedStream);

// The same kind of stream with real program dumps, handed to the editor's SysEx handler:
// each dump is unpacked into the bank memory and the edit program.
void BM_MixedStreamIntoBankMemory(benchmark::State& state)
{
    Wiring w;
    Program_Module::Receive_ON = false;
    std::vector<Bytes> packets;
    size_t bytes = 0;
    TQ_Program p;
    p.SetData(Bytes(256, 0));
    for (int d = 0; d < 64; ++d) {
        for (size_t i = 0; i < 184; ++i)
            (*p.Data)[i] = uint8_t((i * 7 + size_t(d)) & 0x7F);
        const Bytes dump = ZZZZZ::Format_TQ_Program(p, d % 4, d);
        packets.push_back(Bytes(dump.begin(), dump.begin() + 256));
        packets.push_back(Bytes(dump.begin() + 256, dump.end()));
        appendNrpnPackets(packets, d);
    }
    for (const auto& b : packets)
        bytes += b.size();
    EditSession::Current().SetSlot(3, 63, nullptr);
    for (auto _ : state) {
        for (const auto& b : packets)
            MIDI_Module::SysexFilter(b);
        MIDI_IO_Core::PArMIDITimer_Action();
    }
    const auto& last = EditSession::Current().Slot(3, 63);
    if (!last || !last->Data || (*last->Data)[1] != uint8_t((7 + 63) & 0x7F))
        state.SkipWithError("the dumps did not reach the bank memory");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    state.counters["packets"] = double(packets.size());
}
BENCHMARK(BM_MixedStreamIntoBankMemory);

// One received NRPN: four control-change packets, the receive timer, the map, the edit program.
void BM_ReceivedNrpnToEditProgram(benchmark::State& state)
{
    Wiring w;
    const Bytes m = MIDI_Module::NRPNMessage(0, 42, 77);
    const Bytes p[4] = {Bytes(m.begin(), m.begin() + 3), Bytes(m.begin() + 3, m.begin() + 6), Bytes(m.begin() + 6, m.begin() + 9),
                        Bytes(m.begin() + 9, m.end())};
    for (auto _ : state) {
        for (const auto& b : p)
            MIDI_Module::SysexFilter(b);
        MIDI_IO_Core::PArMIDITimer_Action();
        benchmark::DoNotOptimize((*EditSession::Current().EditProgram()->Data)[47]);
    }
}
BENCHMARK(BM_ReceivedNrpnToEditProgram);

} // namespace
