// Received MIDI on the instrument's input and the keyboard controller's input: the
// dispatcher, SysEx assembly, the NRPN queue and its drain into the edit program, program,
// edit-buffer and global dumps, device-inquiry replies, and the controller's thru path
// out to the instrument.
//
// Input: records of [head][length][length bytes]. Head bit 0 picks the port (0 instrument,
// 1 controller); a head of F0 or more sends the packet 2^(bits 1..3 x 2 + 1) times, up to
// 32768 (a flooding source).
#include "fuzz/FuzzSupport.h"
#include "app/App.h"
#include "support/TestSession.h"
#include "fuzz/FuzzTarget.h"
#include "support/TestSession.h"
#include "model/RunState.h"
#include "midi/ProgramSend.h"
#include "midi/KeyNoteScan.h"
#include "midi/MidiSetup.h"
#include "model/Program.h"
#include "midi/InstrumentSysex.h"
#include "base/TestSeams.h"
#include <QCoreApplication>
#include <QTimer>

namespace {

// Packets per input, repeats included. An input costs about what its packets cost (some
// microseconds each through the thru path), and the editor is started once per process. The
// replay gives enough for a flood past the 1 MiB a message may hold (the thru path passes
// three bytes a packet), which the kept inputs need; the fuzzer, which runs hundreds of
// inputs a second, stops a flood far sooner.
#ifdef ZOR_LIBFUZZER
constexpr size_t MaxPackets = 2048;
#else
constexpr size_t MaxPackets = 400000;
#endif

void run(const uint8_t* data, size_t size)
{
    fuzz::Editor& e = fuzz::StartEditor();
    e.output->Reset();
    e.sentMessages = 0;
    e.largestSent = 0;

    fuzz::Input in(data, size);
    size_t packets = 0;
    while (!in.Empty() && packets < MaxPackets) {
        const uint8_t head = in.Byte();
        const Bytes packet = in.Take(in.Byte());
        if (packet.empty())
            continue;
        const size_t times = head >= 0xF0 ? size_t(1) << (((head >> 1) & 7) * 2 + 1) : 1;
        auto& source = (head & 1) ? e.keys : e.instrument;
        for (size_t k = 0; k < times && packets < MaxPackets; ++k, ++packets) {
            source->Send(packet);
            if (k % 256 == 255)
                e.hub->DeliverPending();
        }
        e.hub->DeliverPending();
    }
    // What the 10 ms receive timer would do next.
    TestLink().ParameterTimerAction();
    TestSeams::ParameterTimer(TestLink()).stop();
    TestLink().DrainQueue();
    e.hub->DeliverPending();

    // The relays' queued calls would wait for an event loop that never runs here.
    QCoreApplication::sendPostedEvents();

    // Nothing longer than the input side accepts goes to the instrument.
    fuzz::Check(e.largestSent <= platform::MidiStreamSplitter::MaxSysex, "oversized message sent to the instrument");
}

// One record; repeatExponent (odd, 1..15) makes it a flood of 2^repeatExponent packets.
Bytes Record(int port, const Bytes& packet, int repeatExponent = -1)
{
    Bytes out;
    uint8_t head = uint8_t(port & 1);
    if (repeatExponent >= 0) // 1, 3, .. 15
        head |= uint8_t(0xF0 | ((repeatExponent / 2) << 1));
    for (size_t at = 0; at < packet.size(); at += 255) {
        const size_t n = std::min<size_t>(255, packet.size() - at);
        out.push_back(head);
        out.push_back(uint8_t(n));
        out.insert(out.end(), packet.begin() + long(at), packet.begin() + long(at + n));
    }
    return out;
}

std::vector<Bytes> Seeds()
{
    fuzz::Editor& e = fuzz::StartEditor();
    std::vector<Bytes> out;
    Program program;
    program.Initialize(TestSession().Instrument());
    program.SetName("Fuzz Seed");
    // Dumps as the editor writes them; the instrument sends the same layouts.
    out.push_back(Record(0, ProgramSend::FormatProgramDump(TestApp().Session().Model(), program, 1, 5)));
    out.push_back(Record(0, ProgramSend::FormatProgramEdit(TestApp().Session().Model(), TestApp().Session().Out(), program)));
    // A dump cut into pieces, as a MIDI interface delivers it.
    const Bytes dump = ProgramSend::FormatProgramDump(TestApp().Session().Model(), program, 0, 0);
    out.push_back(fuzz::Join({Record(0, Bytes(dump.begin(), dump.begin() + 100)), Record(0, Bytes(dump.begin() + 100, dump.end()))}));

    // NRPNs, program changes and requests as the editor sends them, captured on the way out.
    std::vector<Bytes> sent;
    e.toInstrument->OnPacket([&sent](const Bytes& b) { sent.push_back(b); });
    TestSession().SendNrpn(5, 64);
    TestSession().SendNrpn(390, 3);
    TestLink().SendCC(0xB0, 32, 1);
    TestLink().SendCC(0xC0, 7, 0);
    e.toInstrument->OnPacket([&e](const Bytes& b) { e.output->Feed(b); });
    Bytes nrpn;
    for (const Bytes& b : sent)
        nrpn = fuzz::Join({nrpn, Record(0, b)});
    out.push_back(nrpn);

    // A global parameter dump of the x4, and a device-inquiry reply.
    Bytes global = {0xF0, 0x01, 0x29, InstrumentSysex::CmdGlobalDump};
    for (int i = 0; i < 21; ++i) {
        global.push_back(uint8_t(i & 0x0F));
        global.push_back(0);
    }
    global.push_back(0xF7);
    out.push_back(Record(0, global));
    out.push_back(Record(0, {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x01, 0x29, 0x00, 0x01, 0x00, 0x12, 0x00, 0x00, 0x00, 0xF7}));

    // The controller: notes, clock, a SysEx passing through.
    out.push_back(fuzz::Join({Record(1, {0x90, 0x3C, 0x64}), Record(1, {0x80, 0x3C, 0x00}), Record(1, {0xF8}),
                              Record(1, {0xFA}), Record(1, {0xF0, 0x01, 0x29, 0x06, 0xF7})}));
    return out;
}

} // namespace

ZOR_FUZZ_TARGET(midi_receive, run, Seeds)
