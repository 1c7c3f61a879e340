// A bank receive under way while the instrument answers: the receive window's request
// chain, its pause and watchdog timers, Start pressed again and the window closed early, with
// whatever the instrument sends in between stored into the bank memory.
//
// Input: [kind][records]; kind picks bank A..D or all banks. A record is [head][length]
// [length bytes] sent by the instrument, or a head of F0 or more alone: bits 0..1 pick the
// pause timer, the watchdog, Start or closing the window.
#include "fuzz/FuzzSupport.h"
#include "app/App.h"
#include "fuzz/FuzzTarget.h"
#include "support/TestSession.h"
#include "support/TestBankWindows.h"
#include "banks/view/BankReceiveWindow.h"
#include "midi/KeyNoteScan.h"
#include "midi/MidiSetup.h"
#include "midi/ProgramSend.h"
#include "midi/BankSelection.h"
#include "model/Program.h"
#include "support/ProgramFixtures.h"
#include "base/TestSeams.h"
#include <QCoreApplication>
#include <QEvent>

namespace {

void CloseWindow()
{
    if (BankReceiveWindow* w = ShippedBanks().Receive.Window())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void run(const uint8_t* data, size_t size)
{
    fuzz::Editor& e = fuzz::StartEditor();
    e.output->Reset();
    e.largestSent = 0;
    fuzz::Input in(data, size);
    const int kind = in.Byte() % 5;
    if (kind < 4) {
        BankSelection::ReceiveBank(TestApp().Session().BankViews(), kind);
    } else {
        emit TestApp().Session().BankViews().ShowReceive(7);
    }
    if (BankReceiveWindow* w = ShippedBanks().Receive.Window())
        w->Receive().StartButtonAction();
    e.hub->DeliverPending();

    while (!in.Empty()) {
        const uint8_t head = in.Byte();
        if (head >= 0xF0) {
            BankReceiveWindow* w = ShippedBanks().Receive.Window();
            switch (head & 3) {
            case 0:
                if (w)
                    w->Receive().PauseElapsed();
                break;
            case 1:
                if (w)
                    w->Receive().WatchdogElapsed();
                break;
            case 2:
                if (w)
                    w->Receive().StartButtonAction();
                break;
            default: CloseWindow(); break;
            }
        } else {
            const Bytes packet = in.Take(in.Byte());
            if (!packet.empty())
                e.instrument->Send(packet);
        }
        e.hub->DeliverPending();
    }
    TestLink().ParameterTimerAction();
    TestSeams::ParameterTimer(TestLink()).stop();
    TestLink().DrainQueue();
    CloseWindow();
    e.hub->DeliverPending();
    fuzz::Check(!TestApp().Session().Reception().BankReceiveRunning(), "the receive runs on after its window closed");
    fuzz::Check(e.largestSent <= platform::MidiStreamSplitter::MaxSysex, "oversized message sent to the instrument");
}

Bytes Record(const Bytes& packet)
{
    Bytes out;
    for (size_t at = 0; at < packet.size(); at += 255) {
        const size_t n = std::min<size_t>(255, packet.size() - at);
        out.push_back(0);
        out.push_back(uint8_t(n));
        out.insert(out.end(), packet.begin() + long(at), packet.begin() + long(at + n));
    }
    return out;
}

std::vector<Bytes> Seeds()
{
    fuzz::StartEditor();
    // The instrument answers the first requests of bank B, the pause passing after each.
    auto answers = [](int bank, int count, bool watchdog) {
        Bytes out = {uint8_t(bank)};
        for (int p = 0; p < count; ++p) {
            Program program;
            program.SetData(ProgramFixtures::SampleData(unsigned(p + 1), "Recv " + std::to_string(p), p % 32));
            out = fuzz::Join({out, Record(ProgramSend::FormatProgramDump(TestApp().Session().Model(), program, bank, p)), {0xF0}});
        }
        if (watchdog)
            out.push_back(0xF1);
        return out;
    };
    return {answers(1, 4, false), answers(0, 2, true), fuzz::Join({answers(3, 3, false), {0xF2, 0xF3}}),
            Bytes{4, 0xF1, 0xF2, 0xF0}};
}

} // namespace

ZOR_FUZZ_TARGET(bank_receive, run, Seeds)
