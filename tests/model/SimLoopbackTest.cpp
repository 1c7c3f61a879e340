/*
 * Runs the session's sending and receiving against a simulated instrument. What the session sends
 * reaches the simulation at once, which notes each message and changes its memory or edit buffer;
 * its answers wait until Deliver() hands them to the session. Checks ahead of Deliver() therefore
 * see only what was sent, and those after it what the answer did. The tests work on the one
 * TestSession(), so the fixture sets the channel, the dump skip and the on-line flag back before
 * each of them.
 */
#include "model/RunState.h"
#include "support/TestSetupAnswers.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "midi/ProgramSend.h"
#include "midi/OnLineState.h"
#include "midi/InstrumentGlobals.h"
#include "midi/PortSetup.h"
#include "midi/MidiSetup.h"
#include "model/LibrarySink.h"
#include "midi/BankSelection.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "midi/InstrumentSysex.h"
#include "midi/PlayState.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include "support/NoReceiveWindow.h"
#include "banks/BankReceive.h"
#include "support/Child.h"
#include <QPointer>
#include <gtest/gtest.h>

namespace {
class WithSimInstrument : public ::testing::Test {
protected:
    std::unique_ptr<SimLoopback> link;
    // Counts only the program changes that ask to be shown: one announced with false adds 0.
    int displays = 0;
    // Filled from two sides, the session's status signal and the setup's answers, in the order the
    // lines come.
    std::vector<std::string> status;
    TestSetupAnswers answers{TestSession()};

    void SetUp() override
    {
        ProgramFixtures::BlankPrograms();
        TestSession().SetChannel(0);
        TestSession().Setup().DumpSkip.Set(false);
        TestSession().Reception().SetOnLine(false);
        QObject::connect(&TestSession(), &EditSession::ProgramChanged, [this](bool shown) { displays += shown; });
        QObject::connect(&TestSession(), &EditSession::StatusText, [this](const QString& t) { status.push_back(t.toStdString()); });
        answers.Status_ = [this](const std::string& t) { status.push_back(t); };
        link = std::make_unique<SimLoopback>();
    }
    void TearDown() override
    {
        link.reset();
    }
    // Everything the instrument received since the last call, as whole messages.
    std::vector<Bytes> received()
    {
        // Emptied on every call, so each check sees only the messages since the one before. The
        // raw packets in link->packets are not cleared here.
        std::vector<Bytes> r = link->sim.Received;
        link->sim.Received.clear();
        return r;
    }
};
}

TEST_F(WithSimInstrument, EditBufferRequestIsAnsweredAndUnpackedIntoTheEditProgram)
{
    link->sim.EditBuffer = ProgramFixtures::SampleData(31, "From Instrument");
    InstrumentSysex::DumpRequest(TestSession(), 6, 0, 0);
    // Byte 3 is the kind of request, 6 for the edit buffer. The bank and program passed along do
    // not go out with this kind; kind 5 is the one that carries them.
    EXPECT_EQ(received(), (std::vector<Bytes>{{0xF0, 0x01, 0x29, 0x06, 0xF7}}));
    // Sending alone does not put the session on line; the answer does.
    EXPECT_FALSE(TestSession().Reception().OnLine());
    link->Deliver();
    EXPECT_TRUE(TestSession().Reception().OnLine());
    EXPECT_EQ(*TestSession().EditProgram()->Data(), link->sim.EditBuffer);
    EXPECT_EQ(TestSession().EditProgram()->TrimName(), "From Instrument");
    EXPECT_EQ(displays, 1);
}

TEST_F(WithSimInstrument, ProgramWrittenIntoABankSlotArrivesByteForByte)
{
    Program p;
    p.SetData(ProgramFixtures::SampleData(32, "Written"));
    ProgramSend::WriteToSlot(TestSession(), p, 1, 10);
    // Comparing with the formatter's dump shows that it goes out whole and once. That it also
    // unpacks to the right bytes is shown by the simulation's memory below.
    Bytes expected = ProgramSend::FormatProgramDump(TestSession().Model(), p, 1, 10);
    EXPECT_EQ(received(), std::vector<Bytes>{expected});
    // Two pieces of 256 and 44 bytes, one pause after the piece that ends the dump.
    ASSERT_EQ(link->packets.size(), 2u);
    EXPECT_EQ(link->packets[0].size(), 256u);
    EXPECT_EQ(link->packets[1].size(), 44u);
    EXPECT_EQ(link->pauses.size(), 1u);
    EXPECT_EQ(link->sim.Memory[1][10], *p.Data());
    // The bank memory holds its own copy.
    ASSERT_TRUE(TestSession().Slot(1, 10));
    EXPECT_NE(TestSession().Slot(1, 10).get(), &p);
    EXPECT_EQ(*TestSession().Slot(1, 10)->Data(), *p.Data());
    // Renaming writes into p's block in place, so a slot that shared the block would now read
    // "Changed".
    p.SetName("Changed");
    EXPECT_EQ(TestSession().Slot(1, 10)->TrimName(), "Written");
}

TEST_F(WithSimInstrument, TransmitWritesAndNamesTheSlot)
{
    Program p;
    p.SetData(ProgramFixtures::SampleData(33, "Named"));
    // Bank and program count from 0 in the call and from A and 1 in the text: 1 and 9 become "B
    // 10". The name keeps its padding to 16 characters.
    EXPECT_EQ(ProgramSend::Transmit(TestSession(), p, 1, 9), "B 10 Named           ");
    EXPECT_EQ(ProgramSend::Transmit(TestSession(), p, 0, 0), "A 1 Named           ");
    EXPECT_EQ(link->sim.Memory[1][9], *p.Data());
    EXPECT_EQ(link->sim.Memory[0][0], *p.Data());
}

TEST_F(WithSimInstrument, SelectingAProgramSendsTwoByteProgramChangesAndLoadsTheAnswer)
{
    TestSession().SetChannel(0);
    BankSelection::SelectPrg(TestSession(), 2, 5);
    // Bank select, program change, a request for bank 2 program 5, then the program change once
    // more. The order is part of the check.
    EXPECT_EQ(received(), (std::vector<Bytes>{{0xB0, 0x20, 0x02},
                                              {0xC0, 0x05},
                                              {0xF0, 0x01, 0x29, 0x05, 0x02, 0x05, 0xF7},
                                              {0xC0, 0x05}}));
    // The simulation splits C0 05 05 into two program changes under running status, so the list of
    // received messages would look right even then. Only the raw packets show that each change
    // went out with two bytes.
    for (const Bytes& packet : link->packets) {
        if ((packet[0] & 0xF0) == 0xC0) {
            EXPECT_EQ(packet.size(), 2u);
        }
    }
    EXPECT_EQ(status, (std::vector<std::string>{"Trn Prg Chng No. 5"}));
    // Both are set by the selection itself, before the instrument has answered.
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 2);
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 5);
    link->Deliver();
    // One answer fills both the edit program and the bank slot it was asked for.
    EXPECT_EQ(*TestSession().EditProgram()->Data(), link->sim.Memory[2][5]);
    EXPECT_EQ(*TestSession().Slot(2, 5)->Data(), link->sim.Memory[2][5]);

    // Channel 3, and -1 which selects nothing.
    TestSession().SetChannel(3);
    BankSelection::SelectPrg(TestSession(), 1, 127);
    EXPECT_EQ(received().front(), (Bytes{0xB3, 0x20, 0x01}));
    BankSelection::SelectPrg(TestSession(), 0, -1);
    EXPECT_TRUE(received().empty());
    // The -1 is not stored either, so the last real selection stands.
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 127);
}

TEST_F(WithSimInstrument, EditBufferSendCopiesIntoTheEditProgram)
{
    Program p;
    p.SetData(ProgramFixtures::SampleData(34, "To Edit"));
    ProgramSend::SendToEditBuffer(TestSession(), p, false);
    EXPECT_EQ(link->sim.EditBuffer, *p.Data());
    EXPECT_EQ(*TestSession().EditProgram()->Data(), *p.Data());
    // Equal bytes but separate blocks, so a later edit of one does not reach the other.
    EXPECT_NE(TestSession().EditProgram()->Data(), p.Data());
    // The last argument decides whether the views are asked to show the program; the bytes are
    // copied either way.
    EXPECT_EQ(displays, 0);
    ProgramSend::SendToEditBuffer(TestSession(), p, true);
    EXPECT_EQ(displays, 1);
    // The edit program itself: its bytes go out unchanged.
    Bytes before = *TestSession().EditProgram()->Data();
    // Source and target are the same object here, so copying must not empty the target before it
    // has read the source.
    ProgramSend::SendToEditBuffer(TestSession(), *TestSession().EditProgram(), true);
    EXPECT_EQ(*TestSession().EditProgram()->Data(), before);
    EXPECT_EQ(link->sim.EditBuffer, before);
    EXPECT_EQ(received().size(), 3u);
}

TEST_F(WithSimInstrument, QuitFlagSuppressesOneRequest)
{
    TestSession().Reception().SetOnLine(true);
    TestSession().Setup().DumpSkip.Set(true);
    InstrumentSysex::DumpRequest(TestSession(), 6, 0, 0);
    // The skip swallows this request whole, leaves the on-line flag alone and is used up by it:
    // the next request goes out although nobody cleared the setting.
    EXPECT_TRUE(received().empty());
    EXPECT_TRUE(TestSession().Reception().OnLine());
    InstrumentSysex::DumpRequest(TestSession(), 14, 0, 0);
    EXPECT_EQ(received(), (std::vector<Bytes>{{0xF0, 0x01, 0x29, 0x0E, 0xF7}}));
    // A request for the globals that does go out takes the session off line until an answer comes.
    EXPECT_FALSE(TestSession().Reception().OnLine());
    // A program request leaves the on-line flag alone.
    TestSession().Reception().SetOnLine(true);
    InstrumentSysex::DumpRequest(TestSession(), 5, 3, 127);
    EXPECT_EQ(received(), (std::vector<Bytes>{{0xF0, 0x01, 0x29, 0x05, 0x03, 0x7F, 0xF7}}));
    EXPECT_TRUE(TestSession().Reception().OnLine());
}

TEST_F(WithSimInstrument, GlobalRequestFillsTheGlobalValues)
{
    // Two values are set far apart, and the loop then compares every index, so a dump read one
    // place off fails.
    link->sim.Globals[2] = 16;
    link->sim.Globals[20] = 28;
    InstrumentSysex::DumpRequest(TestSession(), 14, 0, 0);
    link->Deliver();
    for (int k = 0; k < SimInstrument::GlobalCount; ++k)
        EXPECT_EQ(TestSession().MainPar()[size_t(k)], link->sim.Globals[size_t(k)]) << k;
}

TEST_F(WithSimInstrument, DeviceInquiryNamesTheInstrument)
{
    // The poll sends the inquiry; the versions arrive only with Deliver(), and the last status
    // line must be the one that names them.
    TestApp().Setup().Poll();
    link->Deliver();
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), " ZOR - Rerez a4 - Main Software version: 1.2 Voice Software version: 3.4");
}

TEST_F(WithSimInstrument, NrpnChangesReachTheInstrumentsEditBuffer)
{
    // An NRPN number is not always an index into the program, so it is looked up. A negative
    // result has to stop the test here, since the cast to size_t below would turn it into a huge
    // index.
    const int index = SimInstrument::ParameterIndexOfNrpn(37);
    ASSERT_GE(index, 0);
    TestSession().SendNrpn(37, 99);
    EXPECT_EQ(link->sim.EditBuffer[size_t(index)], 99);
    TestSession().SendNrpn(150, 60); // a sequencer step: the number is the index
    EXPECT_EQ(link->sim.EditBuffer[150], 60);
}

TEST_F(WithSimInstrument, BankReceiveRunsToTheEndOfTheBank)
{
    // No receive window: each stored dump reaches the receive as the windows' side hands it on,
    // and its pause runs out at once.
    NoReceiveWindow window;
    QPointer<BankReceive> running;
    // The receive counts banks from 1, the slots below from 0: 2 here is Slot(1, p).
    BankReceive receive(TestSession(), TestLink(), window, running, 2); // bank B
    QObject::connect(&TestSession().BankViews(), &BankWindows::ReceiveProgress, &receive, &BankReceive::Progress);
    receive.StartButtonAction();
    // The limit of 200 rounds leaves room for 128 programs and still ends the test if the receive
    // never finishes.
    for (int i = 0; i < 200 && TestSession().Reception().BankReceiveRunning(); ++i) {
        link->Deliver();
        // Both timers are worked by hand: the watchdog is stopped so that it cannot step in, and a
        // running pause is stopped before PauseElapsed() is called, so that it does not run out a
        // second time.
        Child<QTimer>(receive, "WatchdogTimer").stop();
        if (Child<QTimer>(receive, "PauseTimer").isActive()) {
            Child<QTimer>(receive, "PauseTimer").stop();
            receive.PauseElapsed();
        }
    }
    EXPECT_FALSE(TestSession().Reception().BankReceiveRunning());
    EXPECT_TRUE(window.closed);
    EXPECT_EQ(receive.Received(), 128);
    for (int p = 0; p < 128; ++p)
        ASSERT_EQ(*TestSession().Slot(1, p)->Data(), link->sim.Memory[1][size_t(p)]) << p;
    // The first slot of the next bank is still blank, so the receive stopped at program 128 and
    // did not run on.
    EXPECT_EQ(*TestSession().Slot(2, 0)->Data(), Bytes(256, 0));
}
