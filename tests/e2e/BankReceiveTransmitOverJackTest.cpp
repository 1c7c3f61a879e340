/*
 * Moves whole banks of 128 programs between the application and a simulated instrument in a
 * process of its own, over JACK MIDI. SetUp starts the instrument, waits for its ports, opens the
 * link and polls until the instrument is recognised. A test then opens a receive or transmit
 * window, clicks StartButton and, in a full transfer, waits for the window to close by itself. The
 * instrument's log shows what arrived there and in what order; the session's slots show what was
 * stored.
 */
#include "support/TestMidiSystem.h"
#include "support/TestToolWindows.h"
#include "SimInstrumentProcess.h"
#include "support/TestSetupAnswers.h"
#include "support/TestBankWindows.h"
#include "support/TestProgramHooks.h"
#include "JackXruns.h"
#include "support/TestSession.h"
#include "app/App.h"
#include "support/MidiLinkFakes.h"
#include "model/EditSession.h"
#include "model/RunFolders.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "model/AppFolders.h"
#include "app/view/AppView.h"
#include "midi/BankSelection.h"
#include "banks/view/BankReceiveWindow.h"
#include "banks/view/BankTransmitWindow.h"
#include "midi/KeyNoteScan.h"
#include "midi/PortSetup.h"
#include "midi/MidiSetup.h"
#include "support/MidiTestSupport.h"
#include "models/NrpnMap.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "model/BankDumps.h"
#include "platform/RtMidiClient.h"
#include "support/ProgramFixtures.h"
#include "support/SimInstrument.h"
#include "support/Child.h"
#include <optional>
#include <QPointer>
#include <algorithm>
#include <QProgressBar>
#include <QPushButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
// Each byte gets a space in front, so the result can follow a word directly: F0 01 becomes " F0
// 01", and "in" before it makes a line as the instrument logs it.
std::string HexOf(const Bytes& m)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (uint8_t b : m) {
        s += ' ';
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

// The shipped windows on real JACK MIDI, the simulated instrument as its own program.
class BanksOverJack : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip leaves SetUp here, and the test body does not run.
        if (!JackWanted())
            GTEST_SKIP() << "needs the JACK server that test.sh starts (ZOR_JACK=1)";
        WiredSession();
        ProgramFixtures::BlankPrograms();
        ASSERT_TRUE(folder.isValid());
        RunFolders::OfThisRun().Executable = folder.path().toStdString();
        TestSession().Setup().DumpSkip.Set(false);
        TestSession().Run().BankReceivePause = 0;
        answers.emplace(TestSession());
        answers->Status_ = [this](const std::string& text) { setupStatus = text; };
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
        TestHooks().Over().AskYesNo_ = [](const std::string&) { return true; };
        host = std::make_unique<miditest::FakeHostServices>();
        // Counts each question and answers 1, which the receive takes as OK. The tests use the
        // count as the number of repeated requests they allow.
        host->ask = [this](const std::string& t) {
            asked.push_back(t);
            return 1;
        };
        ASSERT_TRUE(sim.Start()) << sim.Error();
        auto lister = JackClient();
        std::string source, destination;
        // The ports of a process just started take a while to appear, so both lists are read
        // afresh at each try until the two names are found.
        ASSERT_TRUE(WaitFor([&] {
            source = sim.ListedSource(lister->SourceNames());
            destination = sim.ListedDestination(lister->DestinationNames());
            return !source.empty() && !destination.empty();
        }, 20000));
        // The names and the back end have to be in place before Open, which connects by them.
        TestLink().Ports().InPortName = source;
        TestLink().Ports().OutPortName = destination;
        TestLink().Ports().KeyboardPortName.clear();
        TestMidiSystem::PlugIn(&JackClient);
        TestLink().Open(TestApp().MidiSettings());
        // Up to 40 polls, each followed by a wait of at most 500 ms, so about 20 seconds in all.
        // The wait ends as soon as any status has come; the loop goes on until the status names
        // the instrument.
        for (int attempt = 0; attempt < 40 && setupStatus.find("Rerez a4") == std::string::npos; ++attempt) {
            TestApp().Setup().Poll();
            WaitFor([&] { return !setupStatus.empty(); }, 500);
        }
        ASSERT_NE(setupStatus.find("Rerez a4"), std::string::npos) << setupStatus;
    }
    std::optional<TestSetupAnswers> answers;

    // Runs also after a skipped or failed SetUp, so windows may be missing. Those a failed test
    // left open are closed while the MIDI back end still runs.
    void TearDown() override
    {
        if (BankReceiveWindow* w = ShippedBanks().Receive.Window())
            w->close();
        if (BankTransmitWindow* w = ShippedBanks().Transmit.Window())
            w->close();
        miditest::StopBackEnd();
        RunFolders::OfThisRun().Executable = {};
        // The hook holds this fixture's address and must not outlive it.
        TestHooks().Over().ShowMessage_ = nullptr;
        host.reset();
    }
    // Keeps the program requests among all that the instrument logged, in order of arrival.
    std::vector<std::string> RequestLines()
    {
        std::vector<std::string> r;
        for (const std::string& line : sim.Lines())
            if (line.rfind("in F0 01 29 05 ", 0) == 0)
                r.push_back(line);
        return r;
    }
    // The log line of one request: bank 1, program 64 gives "in F0 01 29 05 01 40 F7".
    static std::string Request(int bank, int program)
    {
        return "in" + HexOf({0xF0, 0x01, 0x29, 0x05, uint8_t(bank), uint8_t(program), 0xF7});
    }

    QTemporaryDir folder;
    SimInstrumentProcess sim;
    std::string setupStatus;
    std::vector<std::string> messages, asked;
    std::unique_ptr<miditest::FakeHostServices> host;
};
}

TEST_F(BanksOverJack, ReceiveBankBFillsTheBankMemoryInOrder)
{
    BankSelection::ReceiveBank(TestSession().BankViews(), 1);
    // Becomes null when the window is deleted, which is how the tests learn that a transfer has
    // ended.
    QPointer<BankReceiveWindow> w = ShippedBanks().Receive.Window();
    ASSERT_TRUE(w);
    std::vector<std::string> stats;
    std::vector<int> progress;
    QObject::connect(&Child<QProgressBar>(*w, "PBar"), &QProgressBar::valueChanged, [&](int v) { progress.push_back(v); });
    QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] {
        // The label is read at each poll only while the window lives. Short-lived texts can be
        // missed and long ones come in twice, so the list is only searched for one text.
        if (w)
            stats.push_back(Child<QLabel>(*w, "Stat").text().toStdString());
        return !w;
    }, 120000)) << "the receive did not finish";
    auto lines = RequestLines();
    // A watchdog question on a slow machine asks once more, unless the program came in while
    // the question stood.
    EXPECT_GE(lines.size(), 128u);
    // Each question allows for one repeat: with 2 questions, 128 to 130 requests pass.
    EXPECT_LE(lines.size(), 128u + asked.size());
    // Folds only neighbours that are equal. A repeat out of its place would survive and break the
    // count of 128, so the order stays checked.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    ASSERT_EQ(lines.size(), 128u);
    for (int p = 0; p < 128; ++p)
        EXPECT_EQ(lines[size_t(p)], Request(1, p));
    // A second instrument made in this process starts with the same memory as the one asked, so it
    // serves as the expected content.
    const SimInstrument reference;
    for (int p = 0; p < 128; ++p)
        ASSERT_EQ(*TestSession().Slot(1, p)->Data(), reference.Memory[1][size_t(p)]) << p;
    EXPECT_EQ(progress.back(), 128);
    EXPECT_NE(std::find(stats.begin(), stats.end(), "Receiving Programs B: 064 Sim B64"), stats.end());
    EXPECT_FALSE(TestSession().Reception().BankReceiveRunning());
}

TEST_F(BanksOverJack, ReceiveAllBanksAsksForAToD)
{
    emit TestSession().BankViews().ShowReceive(7);
    QPointer<BankReceiveWindow> w = ShippedBanks().Receive.Window();
    QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !w; }, 240000));
    // On a loaded machine an answer may miss the watchdog: OK asks once more (the same request),
    // unless the program came in while the question stood.
    auto lines = RequestLines();
    EXPECT_GE(lines.size(), 512u);
    EXPECT_LE(lines.size(), 512u + asked.size());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    ASSERT_EQ(lines.size(), 512u);
    // The banks follow one another without a gap: request 300 is bank 2, program 44.
    for (int i = 0; i < 512; ++i)
        ASSERT_EQ(lines[size_t(i)], Request(i / 128, i % 128)) << i;
    const SimInstrument reference;
    // The last slot of the last bank shows that the final answer was stored before the window
    // closed.
    EXPECT_EQ(*TestSession().Slot(3, 127)->Data(), reference.Memory[3][127]);
}

TEST_F(BanksOverJack, TransmitBankCLeavesTheInstrumentHoldingIt)
{
    for (int p = 0; p < 128; ++p) {
        TestSession().SetSlot(2, p, std::make_shared<Program>());
        // Seed and name differ from slot to slot, so a program that lands in the wrong place
        // cannot pass for the right one.
        TestSession().Slot(2, p)->SetData(ProgramFixtures::SampleData(unsigned(3000 + p), "Mine C" + std::to_string(p)));
    }
    JackXruns xruns;
    ASSERT_TRUE(xruns.Listening());
    std::vector<int> sentSlots;
    // At most 5 rounds. A short bank is sent again only if the server reported new xruns
    // meanwhile; without them the loss counts as a failure at once.
    for (int attempt = 1;; ++attempt) {
        const int xrunsBefore = xruns.Count();
        // Marks the end of the log before this round, so programs received in an earlier one are
        // not counted again.
        const size_t from = sim.Lines().size();
        BankDumps::TransmitBank(TestSession().Questions(), TestSession().BankViews(), 2);
        QPointer<BankTransmitWindow> w = ShippedBanks().Transmit.Window();
        ASSERT_TRUE(w);
        QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return !w; }, 120000));
        // The last program is still on its way when the window closes.
        auto collect = [&] {
            sentSlots.clear();
            const auto lines = sim.Lines();
            // The prefix searched for is 18 characters long, so the two digits at 18 are the
            // program number in hex: "7F" gives 127.
            for (size_t i = from; i < lines.size(); ++i)
                if (lines[i].rfind("in F0 01 29 02 02 ", 0) == 0)
                    sentSlots.push_back(std::stoi(lines[i].substr(18, 2), nullptr, 16));
            // Waits for the last program and not for a count of 128, so a loss in the middle does
            // not use up the whole time. The result of the wait is not needed, as the list is
            // checked afterwards.
            return !sentSlots.empty() && sentSlots.back() == 127;
        };
        WaitFor(collect, 20000);
        // The server lost a period's MIDI on a busy machine: the bank is sent again.
        if (sentSlots.size() == 128u || xruns.Count() == xrunsBefore || attempt == 5)
            break;
    }
    ASSERT_EQ(sentSlots.size(), 128u) << xruns.Count() << " xruns reported";
    for (int p = 0; p < 128; ++p)
        EXPECT_EQ(sentSlots[size_t(p)], p);
    // Reads the instrument's memory back at both ends and around the middle, since the log proves
    // only that the messages arrived.
    for (int p : {0, 1, 63, 127}) {
        ASSERT_TRUE(sim.Command("slot 2 " + std::to_string(p)));
        EXPECT_TRUE(sim.WaitForLine("slot 2 " + std::to_string(p) + HexOf(*TestSession().Slot(2, p)->Data()), 5000)) << p;
    }
}

TEST_F(BanksOverJack, ASilentInstrumentBringsTheWatchdogQuestionAndOkAsksAgain)
{
    BankSelection::ReceiveBank(TestSession().BankViews(), 0);
    QPointer<BankReceiveWindow> w = ShippedBanks().Receive.Window();
    QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
    // Some answers are let through first, so the silence falls in the middle of a running receive.
    ASSERT_TRUE(WaitFor([&] { return RequestLines().size() >= 5; }, 20000));
    ASSERT_TRUE(sim.Command("silent 1"));
    // The second question proves that OK to the first led to another request, which went
    // unanswered as well.
    ASSERT_TRUE(WaitFor([&] { return asked.size() >= 2; }, 10000));
    EXPECT_EQ(asked[0], "Data not received or received incomplete - request again?");
    const auto lines = RequestLines();
    // OK asked again: the last request repeats the one before it.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 1], lines[lines.size() - 2]);
    // Closing in the middle of a receive must give one message with the reason, where a finished
    // one closes by itself.
    w->close();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Receive stopped: ", 0), 0u);
}
