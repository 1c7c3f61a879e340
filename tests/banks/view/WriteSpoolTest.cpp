#include "support/TestToolWindows.h"
#include "model/RunState.h"
#include "support/TestSession.h"
#include "support/TestBankWindows.h"
#include "model/EditSession.h"
#include "app/view/AppView.h"
#include "app/view/BankPanelsWiring.h"
#include "app/view/BankPanelViews.h"
#include "banks/BankWriteCommands.h"
#include "banks/BankWriteViews.h"
#include "banks/WriteSpool.h"
#include "banks/view/WriteSpoolWindow.h"
#include "support/ModuleState.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "model/SysexPacking.h"
#include "support/FakeWriteSpoolView.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include "support/Child.h"
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
std::shared_ptr<Program> program(unsigned seed, const std::string& name)
{
    auto p = std::make_shared<Program>();
    p->SetData(ProgramFixtures::SampleData(seed, name));
    return p;
}

class WriteSpoolRun : public ::testing::Test {
protected:
    std::unique_ptr<SimLoopback> link;
    std::vector<std::shared_ptr<Program>> copy;
    std::vector<Bytes> before;
    // The write commands' views as the shipped editor makes them, with owners of their own.
    BankWindowOwners owners;
    BankPanelViews panels{owners.Bank};
    std::unique_ptr<BankWriteViews> views;

    void SetUp() override
    {
        ProgramFixtures::BlankPrograms();
        ModuleState::ResetAll();
        link = std::make_unique<SimLoopback>();
        views = BankPanelsWiring::MakeWriteViews(TestSession(), owners, panels);
        for (int p = 0; p < 128; ++p)
            TestSession().SetSlot(1, p, program(unsigned(500 + p), "Old " + std::to_string(p)));
        for (int p = 0; p < 128; ++p)
            before.push_back(*TestSession().Slot(1, p)->Data());
        copy = {program(1, " Alpha "), program(2, "Beta"), program(3, "Gamma")};
        TestSession().Reception().SetCurrentBank(1);
    }
    void TearDown() override
    {
        link.reset();
    }
    // Program dumps the instrument received: (bank, slot) of each.
    std::vector<std::pair<int, int>> Written() const
    {
        std::vector<std::pair<int, int>> r;
        for (const Bytes& m : link->sim.Received)
            if (m.size() == 300 && m[3] == 0x02)
                r.emplace_back(m[4], m[5]);
        return r;
    }
    // Runs fn on the spool window once it is up (inside its modal loop).
    static void WhenOpen(std::function<void(WriteSpoolWindow&)> fn)
    {
        auto* t = new QTimer;
        t->setInterval(5);
        QObject::connect(t, &QTimer::timeout, [t, fn] {
            if (WriteSpoolWindow* w = ShownWriteSpool()) {
                t->stop();
                t->deleteLater();
                fn(*w);
            }
        });
        t->start();
    }
    void Paste()
    {
        BankWriteCommands::ExePasteToProgramBank(*views, TestSession().Reception().CurrentBank(), 9, 11, "Write/Replace Programs: ", "B: 010  . . . B: 012 in the Bank?", copy);
    }
};
}

// The engine on its own: OK sends the first slot, each tick one more at the slider's period,
// and the end step replaces exactly the written slots.
TEST_F(WriteSpoolRun, PasteOfThreeSendsOnOkThenOnePerTickAndReplacesExactlyThoseSlots)
{
    FakeWriteSpoolView view;
    WriteSpool spool(TestSession(), view);
    const std::vector<std::string>& rows = view.rows;
    const std::vector<qint64>& at = view.at;
    const bool& closed = view.closed;
    const std::string& labelB = view.labelB;
    spool.EventOpen(10);
    spool.TmValueChanged(40);
    spool.SetBoxes("Write/Replace Programs: ", "second line");
    for (int k = 0; k < 3; ++k)
        spool.Queue(*copy[size_t(k)], 1, 9 + k, BankWriteCommands::EntryText(1, 9 + k, *copy[size_t(k)]));
    EXPECT_EQ(spool.DumpCount(), 3);

    spool.TransmitStartPrg();
    EXPECT_EQ(Written(), (std::vector<std::pair<int, int>>{{1, 9}}));
    EXPECT_EQ(labelB, "second line");
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 2000));
    EXPECT_EQ(Written(), (std::vector<std::pair<int, int>>{{1, 9}, {1, 10}, {1, 11}}));
    EXPECT_EQ(rows, (std::vector<std::string>{"To:  B: 010  Transmitting... B: 010  Alpha", "To:  B: 011  Transmitting... B: 011  Beta",
                                              "To:  B: 012  Transmitting... B: 012  Gamma"}));
    EXPECT_EQ(labelB, "");
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_GE(at[i] - at[i - 1], 35) << "tick " << i;
    for (int p = 0; p < 128; ++p) {
        if (p >= 9 && p <= 11)
            EXPECT_EQ(*TestSession().Slot(1, p)->Data(), *copy[size_t(p - 9)]->Data()) << p;
        else
            EXPECT_EQ(*TestSession().Slot(1, p)->Data(), before[size_t(p)]) << p;
    }
    // What the instrument holds is what the bank memory holds.
    EXPECT_EQ(link->sim.Memory[1][10], *copy[1]->Data());
}

TEST_F(WriteSpoolRun, SlotsOutsideTheSpoolsRangeAreRefused)
{
    FakeWriteSpoolView view;
    WriteSpool spool(TestSession(), view);
    EXPECT_FALSE(spool.MakeWriteProgram(*copy[0], 7, 0));
    EXPECT_FALSE(spool.MakeWriteProgram(*copy[0], 0, 128));
    EXPECT_FALSE(spool.Backup(0));
    EXPECT_TRUE(spool.MakeWriteProgram(*copy[0], 6, 127));
    EXPECT_TRUE(spool.Backup(127));
    const Bytes dump = *spool.MakeWriteProgram(*copy[1], 2, 5);
    ASSERT_EQ(dump.size(), 300u);
    EXPECT_EQ((Bytes{dump[0], dump[1], dump[2], dump[3], dump[4], dump[5], dump[299]}), (Bytes{0xF0, 0x01, 0x29, 0x02, 2, 5, 0xF7}));
    EXPECT_EQ(SysexPacking::UnPackData(Bytes(dump.begin() + 6, dump.begin() + 299)), *copy[1]->Data());
}

// The same on a session wired as the editor's.
class ShippedWriteSpoolRun : public WriteSpoolRun {
protected:
    void SetUp() override
    {
        WiredSession();
        WriteSpoolRun::SetUp();
    }
};

// Through the shipped wiring: the paste command opens the spool window modally; nothing is
// sent before OK, and the window closes itself after the last dump.
TEST_F(ShippedWriteSpoolRun, ShippedPasteWaitsForOkThenWritesAndCloses)
{
    std::vector<std::string> seen;
    WhenOpen([&](WriteSpoolWindow& w) {
        seen = {Child<QLabel>(w, "LabelA").text().toStdString(), Child<QLabel>(w, "LabelB").text().toStdString(), std::to_string(Written().size())};
        QTest::mouseClick(w.PushOK(), Qt::LeftButton);
    });
    Paste();
    EXPECT_EQ(seen, (std::vector<std::string>{"Write/Replace Programs: ", "B: 010  . . . B: 012 in the Bank?", "0"}));
    EXPECT_EQ(Written(), (std::vector<std::pair<int, int>>{{1, 9}, {1, 10}, {1, 11}}));
    EXPECT_EQ(*TestSession().Slot(1, 11)->Data(), *copy[2]->Data());
}

// Cancel is no cancel button: Escape neither closes the waiting spool nor stops it; Return is OK.
TEST_F(ShippedWriteSpoolRun, EscapeLeavesTheSpoolOpenAndReturnPressesOk)
{
    bool openAfterEscape = false;
    size_t sentAfterEscape = 99;
    WhenOpen([&](WriteSpoolWindow& w) {
        QTest::keyClick(&w, Qt::Key_Escape);
        openAfterEscape = w.isVisible();
        sentAfterEscape = Written().size();
        QTest::keyClick(&w, Qt::Key_Return);
    });
    Paste();
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(sentAfterEscape, 0u);
    EXPECT_EQ(Written(), (std::vector<std::pair<int, int>>{{1, 9}, {1, 10}, {1, 11}}));
}

TEST_F(ShippedWriteSpoolRun, DoneBeforeOkChangesNothingAndCancelAfterSendingKeepsWhatWentOut)
{
    // Expanded, DONE before OK: nothing was sent, so the bank memory stays.
    WhenOpen([](WriteSpoolWindow& w) {
        QTest::mouseClick(&Child<QPushButton>(w, "PushMORE"), Qt::LeftButton);
        QTest::mouseClick(&Child<QPushButton>(w, "ButDone"), Qt::LeftButton);
    });
    Paste();
    EXPECT_TRUE(Written().empty());
    for (int p = 9; p <= 11; ++p)
        EXPECT_EQ(*TestSession().Slot(1, p)->Data(), before[size_t(p)]);

    // Expanded, OK, then Cancel once the queue is through (DONE shown): the instrument has the
    // new programs, and so has the bank memory.
    bool cancelIgnoredWhileSending = false;
    WhenOpen([&](WriteSpoolWindow& w) {
        QTest::mouseClick(&Child<QPushButton>(w, "PushMORE"), Qt::LeftButton);
        Child<QSlider>(w, "IntervalSlider").setValue(30);
        QTest::mouseClick(w.PushOK(), Qt::LeftButton);
        QTest::mouseClick(&Child<QPushButton>(w, "PushCAN"), Qt::LeftButton);
        cancelIgnoredWhileSending = w.isVisible() && w.Spool().Sending();
        EXPECT_TRUE(QTest::qWaitFor([&w] { return Child<QPushButton>(w, "ButDone").isVisible(); }, 2000));
        EXPECT_EQ(Child<QListWidget>(w, "SentList").count(), 3);
        QTest::mouseClick(&Child<QPushButton>(w, "PushCAN"), Qt::LeftButton);
    });
    Paste();
    EXPECT_TRUE(cancelIgnoredWhileSending);
    EXPECT_EQ(Written().size(), 3u);
    for (int p = 9; p <= 11; ++p)
        EXPECT_EQ(*TestSession().Slot(1, p)->Data(), *copy[size_t(p - 9)]->Data()) << p;

    // Cancel before OK: nothing sent, nothing changed.
    link->sim.Received.clear();
    copy = {program(40, "Unsent")};
    WhenOpen([](WriteSpoolWindow& w) { QTest::mouseClick(&Child<QPushButton>(w, "PushCAN"), Qt::LeftButton); });
    BankWriteCommands::ExePasteToProgramBank(*views, TestSession().Reception().CurrentBank(), 20, 20, "Write/Replace Program: ", "B: 021 Old 20 in the Bank?", copy);
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(*TestSession().Slot(1, 20)->Data(), before[20]);
}
