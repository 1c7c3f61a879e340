#include "support/TestToolWindows.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "midi/InstrumentLink.h"
#include <sstream>
#include "support/TestProgramHooks.h"
#include "support/TestBankWindows.h"
#include "support/TestSession.h"
#include "support/MidiLinkFakes.h"
#include "model/EditSession.h"
#include "app/App.h"
#include "app/view/AppView.h"
#include "midi/BankSelection.h"
#include "banks/view/BankReceiveWindow.h"
#include "banks/view/BankTransmitWindow.h"
#include "support/ModuleState.h"
#include "midi/MidiSetup.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "model/BankDumps.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include "support/Child.h"
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
class ReceiveTransmit : public ::testing::Test {
protected:
    std::unique_ptr<SimLoopback> link;
    std::vector<std::string> messages;
    std::vector<std::string> asked;
    std::unique_ptr<miditest::FakeHostServices> host;
    int answer = 1; // the button the watchdog's question gets

    void SetUp() override
    {
        WiredSession();
        ProgramFixtures::BlankPrograms();
        ModuleState::ResetAll();
        TestSession().Setup().DumpSkip.Set(false);
        TestSession().Run().BankReceivePause = 0;
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
        TestHooks().Over().AskYesNo_ = [](const std::string&) { return true; };
        host = std::make_unique<miditest::FakeHostServices>();
        host->ask = [this](const std::string& t) {
            asked.push_back(t);
            return answer;
        };
        link = std::make_unique<SimLoopback>();
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p)
                link->sim.Memory[size_t(b)][size_t(p)] = ProgramFixtures::SampleData(unsigned(1000 + b * 128 + p), "Sim " + std::to_string(b) + "." + std::to_string(p));
    }
    void TearDown() override
    {
        if (BankReceiveWindow* w = ShippedBanks().Receive.Window())
            w->close();
        if (BankTransmitWindow* w = ShippedBanks().Transmit.Window())
            w->close();
        QCoreApplication::processEvents();
        link.reset();
        TestHooks().Over().ShowMessage_ = nullptr;
        host.reset();
    }
    // Runs the event loop, handing the instrument's answers over, until done or ms passed.
    bool run(const std::function<bool()>& done, int ms = 10000)
    {
        return QTest::qWaitFor([&] {
            link->Deliver();
            return done();
        }, ms);
    }
    std::vector<Bytes> Requests() const
    {
        std::vector<Bytes> r;
        for (const Bytes& m : link->sim.Received)
            if (m.size() == 7 && m[3] == 0x05)
                r.push_back(m);
        return r;
    }
};
}

TEST_F(ReceiveTransmit, ReceiveBankBRequestsEachProgramAfterTheLastDumpAndFillsTheBank)
{
    BankSelection::ReceiveBank(TestSession().BankViews(), 1);
    QPointer<BankReceiveWindow> w = ShippedBanks().Receive.Window();
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(Child<QLabel>(*w, "SType").text(), "Receive Program Bank B");
    EXPECT_EQ(TestSession().Run().BankReceivePause, 1);
    EXPECT_EQ(Child<QLabel>(*w, "PauseText").text(), "10 mS");
    EXPECT_TRUE(w->isModal());
    QTest::keyClick(w, Qt::Key_Escape); // Close is no cancel button
    QCoreApplication::processEvents();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_TRUE(link->sim.Received.empty()); // nothing before Start
    std::vector<int> progress;
    QObject::connect(&Child<QProgressBar>(*w, "PBar"), &QProgressBar::valueChanged, [&](int v) { progress.push_back(v); });

    QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(*w, "Stat").text(), "Requesting Program Bank U2");
    // A second Start before any answer asks for the first program again; the two answers
    // chain on as one.
    QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
    ASSERT_TRUE(run([&] { return !w; }));

    const auto r = Requests();
    ASSERT_EQ(r.size(), 129u);
    EXPECT_EQ(r[0], r[1]);
    for (int p = 0; p < 128; ++p)
        EXPECT_EQ(r[size_t(p + 1)], (Bytes{0xF0, 0x01, 0x29, 0x05, 0x01, uint8_t(p), 0xF7})) << p;
    for (int p = 0; p < 128; ++p)
        EXPECT_EQ(*TestSession().Slot(1, p)->Data(), link->sim.Memory[1][size_t(p)]) << p;
    ASSERT_EQ(progress.size(), 128u);
    EXPECT_EQ(progress.back(), 128);
    EXPECT_FALSE(TestSession().Reception().BankReceiveRunning());
    EXPECT_TRUE(messages.empty()); // a complete receive reports nothing
}

TEST_F(ReceiveTransmit, ReceiveAllBanksAsksForAToD)
{
    emit TestSession().BankViews().ShowReceive(7);
    QPointer<BankReceiveWindow> w = ShippedBanks().Receive.Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(Child<QLabel>(*w, "SType").text(), "Receive Program Banks");
    QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
    ASSERT_TRUE(run([&] { return !w; }, 30000));
    const auto r = Requests();
    ASSERT_EQ(r.size(), 512u);
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ((std::pair<int, int>{r[i][4], r[i][5]}), (std::pair<int, int>{int(i / 128), int(i % 128)})) << i;
    EXPECT_EQ(*TestSession().Slot(3, 127)->Data(), link->sim.Memory[3][127]);
}

// The exit question holds the receive its window runs (no watchdog asks beside it); staying
// lets it go on. Without the window there is nothing to hold.
TEST_F(ReceiveTransmit, TheExitQuestionHoldsTheOpenReceiveAndStayingResumesIt)
{
    BankSelection::ReceiveBank(TestSession().BankViews(), 1);
    QPointer<BankReceiveWindow> w = ShippedBanks().Receive.Window();
    ASSERT_TRUE(w);
    EXPECT_EQ(TestApp().Current().RunningBankReceive().data(), &w->Receive());
    QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
    std::vector<bool> heldWhileAsked;
    TestHooks().Over().AskYesNo_ = [&](const std::string&) {
        heldWhileAsked.push_back(w && w->Receive().Held());
        return false;
    };
    EXPECT_TRUE(TestApp().QuitApp());
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Receive().Held());

    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(w);
    EXPECT_FALSE(TestApp().Current().RunningBankReceive());
    EXPECT_TRUE(TestApp().QuitApp());
    EXPECT_EQ(heldWhileAsked, (std::vector<bool>{true, false}));
    TestHooks().Over().AskYesNo_ = [](const std::string&) { return true; };
}

TEST_F(ReceiveTransmit, ASilentInstrumentBringsTheWatchdogQuestionAndOkAsksAgain)
{
    BankSelection::ReceiveBank(TestSession().BankViews(), 0);
    QPointer<BankReceiveWindow> w = ShippedBanks().Receive.Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
    // Let ten programs through, then the instrument falls silent.
    ASSERT_TRUE(run([&] { return Requests().size() >= 11; }));
    link->sim.Output = nullptr; // the instrument falls silent
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.size() == 1; }, 3000));
    EXPECT_EQ(asked[0], "Data not received or received incomplete - request again?");
    auto r = Requests();
    EXPECT_EQ(r[r.size() - 1], r[r.size() - 2]); // OK: the same request again
    const int got = w->Receive().Received();
    EXPECT_GE(got, 10);
    answer = 2; // NO: the receive stalls and says how far it got
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.size() == 2; }, 3000));
    const std::string stopped = "Receive stopped: " + std::to_string(got) + " of 128 programs received";
    EXPECT_EQ(Child<QLabel>(*w, "Stat").text().toStdString(), stopped);
    EXPECT_EQ(Requests().size(), r.size()); // nothing more is asked
    w->close();
    EXPECT_EQ(messages, std::vector<std::string>{stopped});
    EXPECT_FALSE(TestSession().Reception().BankReceiveRunning());
}

// The GUI thread was busy: the watchdog runs before the event loop has handed over what reached
// the input. The timers are run by hand and the loopback keeps the instrument's answers at the
// input until Deliver. The traffic log counts what was asked and what came.
TEST_F(ReceiveTransmit, AnAnswerThatReachedTheInputIsNeverAskedForAgain)
{
    // The log is kept without its window.
    TestLogViews().to = nullptr;
    TestLink().LogTraffic(true);
    BankSelection::ReceiveBank(TestSession().BankViews(), 0);
    QPointer<BankReceiveWindow> w = ShippedBanks().Receive.Window();
    ASSERT_TRUE(w);
    BankReceive& r = w->Receive();
    auto watchdogRuns = [&] {
        EXPECT_TRUE(Child<QTimer>(r, "WatchdogTimer").isActive());
        Child<QTimer>(r, "WatchdogTimer").stop();
        r.WatchdogElapsed();
    };
    auto nextRequest = [&] {
        EXPECT_TRUE(Child<QTimer>(r, "PauseTimer").isActive());
        Child<QTimer>(r, "PauseTimer").stop();
        r.PauseElapsed();
    };
    r.StartButtonAction();
    link->Deliver(); // program 0

    // Program 1: its whole answer waits at the input.
    nextRequest();
    watchdogRuns();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(*TestSession().Slot(0, 1)->Data(), link->sim.Memory[0][1]);

    // Program 2: half of it has come when the watchdog runs, which waits one period more.
    const auto send = link->sim.Output;
    Bytes dump;
    link->sim.Output = [&](const Bytes& m) { dump = m; };
    nextRequest();
    ASSERT_EQ(dump.size(), 300u);
    send(Bytes(dump.begin(), dump.begin() + 150));
    watchdogRuns();
    EXPECT_TRUE(asked.empty());
    send(Bytes(dump.begin() + 150, dump.end()));
    watchdogRuns();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(*TestSession().Slot(0, 2)->Data(), link->sim.Memory[0][2]);

    // Program 3: half comes and nothing more; after the extra period the question is asked,
    // and OK asks again.
    nextRequest();
    send(Bytes(dump.begin(), dump.begin() + 150));
    watchdogRuns();
    EXPECT_TRUE(asked.empty());
    link->sim.Output = send;
    watchdogRuns();
    EXPECT_EQ(asked, std::vector<std::string>{"Data not received or received incomplete - request again?"});
    link->Deliver();
    EXPECT_EQ(*TestSession().Slot(0, 3)->Data(), link->sim.Memory[0][3]);
    EXPECT_TRUE(Child<QTimer>(r, "PauseTimer").isActive()); // the pause before program 4

    // In the traffic log: five requests, program 3 twice, and the whole answers.
    std::vector<std::string> requests;
    int answers = 0;
    std::istringstream log(TestLink().TrafficLog().CopyText());
    for (std::string line; std::getline(log, line);) {
        if (line.rfind("TRN (7) F0 1 29 5 ", 0) == 0)
            requests.push_back(line.substr(18, 4));
        answers += line.rfind("REC (300) F0 1 29 2 ", 0) == 0;
    }
    EXPECT_EQ(requests, (std::vector<std::string>{"0 0 ", "0 1 ", "0 2 ", "0 3 ", "0 3 "}));
    EXPECT_EQ(answers, 3); // 0, 1 and 3 asked again; program 2 came in two pieces
    w->close();
    TestLink().LogTraffic(false);
    TestLink().CloseTrafficLog();
}

TEST_F(ReceiveTransmit, AReceivedBankByteOutsideTheUserBanksIsDropped)
{
    TestSession().Reception().SetBankReceiveRunning(true);
    int fired = 0;
    QObject::connect(&TestSession().BankViews(), &BankWindows::ReceiveProgress, [&](int, int, const std::string&) { ++fired; });
    Bytes dump = link->sim.ProgramDump(0, 3);
    dump[4] = 5; // factory bank E
    auto stored = TestSession().Slot(5, 3);
    ProgramReceive::SoundDump(TestSession(), dump);
    EXPECT_EQ(TestSession().Slot(5, 3), stored);
    EXPECT_EQ(fired, 0);
    TestSession().Reception().SetBankReceiveRunning(false);
}

TEST_F(ReceiveTransmit, TransmitBankCSendsEveryProgramOncePerTickAndCloses)
{
    for (int p = 0; p < 128; ++p) {
        TestSession().SetSlot(2, p, std::make_shared<Program>());
        TestSession().Slot(2, p)->SetData(ProgramFixtures::SampleData(unsigned(7000 + p), "Mine " + std::to_string(p)));
    }
    BankDumps::TransmitBank(TestSession().Questions(), TestSession().BankViews(), 2);
    QPointer<BankTransmitWindow> w = ShippedBanks().Transmit.Window();
    ASSERT_TRUE(w);
    EXPECT_EQ(Child<QLabel>(*w, "SendCap").text(), "Send Bank C");
    EXPECT_EQ(Child<QLabel>(*w, "DelTimeCap").text(), "1 mS");
    QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
    EXPECT_FALSE(Child<QPushButton>(*w, "StartButton").isEnabled());
    EXPECT_FALSE(Child<QSlider>(*w, "DelTime").isVisible());
    ASSERT_TRUE(run([&] { return !w; }));
    std::vector<int> sentSlots;
    for (const Bytes& m : link->sim.Received)
        if (m.size() == 300 && m[3] == 0x02 && m[4] == 2)
            sentSlots.push_back(m[5]);
    ASSERT_EQ(sentSlots.size(), 128u);
    for (int p = 0; p < 128; ++p) {
        EXPECT_EQ(sentSlots[size_t(p)], p);
        EXPECT_EQ(link->sim.Memory[2][size_t(p)], *TestSession().Slot(2, p)->Data()) << p;
    }
}

TEST_F(ReceiveTransmit, TransmitClosedBeforeStartSendsNothing)
{
    BankDumps::TransmitBank(TestSession().Questions(), TestSession().BankViews(), 0);
    QPointer<BankTransmitWindow> w = ShippedBanks().Transmit.Window();
    ASSERT_TRUE(w);
    int changed = 0; // the bank lists redraw from these; nothing was sent, so nothing changed
    QObject::connect(&TestSession(), &EditSession::BankSlotChanged, [&] { ++changed; });
    // A modal window whose Close is no cancel button: Escape leaves it open.
    EXPECT_TRUE(w->isModal());
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w && w->isVisible());
    QTest::mouseClick(&Child<QPushButton>(*w, "CloseButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w);
    EXPECT_TRUE(link->sim.Received.empty());
    EXPECT_EQ(changed, 0);
}
