#include "banks/BankReceive.h"
#include "model/EditSession.h"
#include "support/MidiTestSupport.h"
#include "support/NoReceiveWindow.h"
#include "support/TestSession.h"
#include <QPointer>
#include <gtest/gtest.h>
#include "support/Child.h"

using miditest::LoopbackRig;

namespace {

// The receive on the loopback, without its window.
class BankReceiveChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestLink().Ports().OutPortName = "Peer In";
        rig.Start();
    }
    LoopbackRig rig;
};

// After each stored program the receive asks for the one after the slot that came, moves on to
// the next bank or ends, as the kind it was opened with says.
TEST_F(BankReceiveChain, TheKindSaysWhatFollowsEachStoredProgram)
{
    struct Case {
        int kind, bank, program;
        int nextBank, nextProgram; // nextBank -1: the receive ends
    };
    const Case cases[] = {
        {2, 1, 126, 1, 127}, // bank B: the next program
        {2, 1, 40, 1, 41},   // another slot than the one asked for: the next follows it
        {2, 1, 127, -1, 0},  // bank B's last ends it
        {1, 0, 5, 0, 6},     // bank A
        {7, 0, 127, 1, 0},   // all banks: on to the next bank
        {7, 3, 127, -1, 0},  // and ends after D
    };
    for (const Case& c : cases) {
        NoReceiveWindow window;
        QPointer<BankReceive> running;
        BankReceive receive(TestSession(), TestLink(), window, running, c.kind);
        TestSession().Reception().SetBankReceiveRunning(true);
        rig.timeline->clear();
        receive.Progress(c.bank, c.program, "Receiving");
        if (c.nextBank < 0) {
            EXPECT_FALSE(Child<QTimer>(receive, "PauseTimer").isActive()) << c.kind << " " << c.bank << " " << c.program;
            EXPECT_TRUE(window.closed);
            EXPECT_FALSE(TestSession().Reception().BankReceiveRunning());
            continue;
        }
        ASSERT_TRUE(Child<QTimer>(receive, "PauseTimer").isActive()) << c.kind << " " << c.bank << " " << c.program;
        // The pause after the dump runs out: the request goes.
        Child<QTimer>(receive, "PauseTimer").stop();
        receive.PauseElapsed();
        Child<QTimer>(receive, "WatchdogTimer").stop();
        const Bytes request = {0xF0, 0x01, 0x29, 0x05, uint8_t(c.nextBank), uint8_t(c.nextProgram), 0xF7};
        EXPECT_EQ(rig.Received(), std::vector<Bytes>{request}) << c.kind << " " << c.bank << " " << c.program;
        EXPECT_FALSE(window.closed);
        EXPECT_TRUE(TestSession().Reception().BankReceiveRunning());
    }
}

// Start asks for the first program of the kind's first bank.
TEST_F(BankReceiveChain, StartAsksForTheKindsFirstBank)
{
    for (auto [kind, bank] : {std::pair{1, 0}, std::pair{4, 3}, std::pair{7, 0}}) {
        NoReceiveWindow window;
        QPointer<BankReceive> running;
        BankReceive receive(TestSession(), TestLink(), window, running, kind);
        rig.timeline->clear();
        receive.StartButtonAction();
        Child<QTimer>(receive, "WatchdogTimer").stop();
        EXPECT_EQ(rig.Received(), std::vector<Bytes>{Bytes({0xF0, 0x01, 0x29, 0x05, uint8_t(bank), 0x00, 0xF7})}) << kind;
        EXPECT_EQ(receive.Total(), kind == 7 ? 512 : 128);
        receive.EventClose();
    }
}

}
