/*
 * Tests the search window, which finds a program by its typed name or a chosen row and selects it
 * in the session. The fixture names the 512 programs of four banks, with one name given twice and
 * one padded with spaces. Each test opens the window through an owner that holds at most one, then
 * sends keys or clicks to its child widgets. Closing only posts the deletion, so a test must call
 * CloseNow before it checks that the owner is empty or opens a fresh window.
 */
#include "banks/view/ProgramSearchWindow.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "banks/view/ProgramSearchCombo.h"
#include "support/ModuleState.h"
#include "controls/view/ToolBarButtonView.h"
#include "midi/PlayState.h"
#include "model/RunState.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include "support/Child.h"
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace {
class SearchWindow : public ::testing::Test {
protected:
    std::unique_ptr<SimLoopback> link;
    // Who holds the search window, as the bank window's tool bar does.
    WindowOwner<ProgramSearchWindow> owner;

    void SetUp() override
    {
        ProgramFixtures::BlankPrograms();
        ModuleState::ResetAll();
        TestSession().SetChannel(0);
        for (int b = 0; b <= 3; ++b)
            for (int p = 0; p < 128; ++p)
                Put(b, p, "Prog " + std::to_string(b) + "-" + std::to_string(p));
        Put(0, 4, "Warm Pad");
        Put(2, 16, "Warm Pad");
        // The spaces check that the list shows a trimmed name; as the last slot it also lands in
        // the last row, 3 * 128 + 127 = 511.
        Put(3, 127, "  Last One  ");
        link = std::make_unique<SimLoopback>();
    }
    void TearDown() override
    {
        owner.Delete();
        link.reset();
    }
    static void Put(int bank, int program, const std::string& name)
    {
        auto p = std::make_shared<Program>();
        p->SetData(ProgramFixtures::SampleData(unsigned(bank * 128 + program + 1), name));
        TestSession().SetSlot(bank, program, p);
    }
    // Delivers just the posted deletions, for any object, without running the rest of the event
    // queue. Pointers to a closed window dangle afterwards.
    static void CloseNow()
    {
        // A closed window is deleted at the next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static std::string Stat(ProgramSearchWindow* w) { return Child<QLabel>(*w, "StatusLabel").text().toStdString(); }
};
}

TEST_F(SearchWindow, OpensPreparedAndFocusedAndReportsEachFind)
{
    ProgramSearchWindow* w = ProgramSearchWindow::OpenFor(owner, TestSession());
    EXPECT_EQ(ProgramSearchWindow::OpenFor(owner, TestSession()), w); // one window
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Search");
    EXPECT_EQ(w->size(), QSize(320, 116));
    EXPECT_EQ(Stat(w), "Search for Program:");
    ProgramSearchCombo* box = &Child<ProgramSearchCombo>(*w, "SearchBoxPrg");
    EXPECT_EQ(box->count(), 512);
    EXPECT_EQ(box->itemText(511).toStdString(), "Last One");
    EXPECT_EQ(box->currentText(), "");

    // Typing the whole name in other letter case finds the first of two equal names.
    QTest::keyClicks(box->lineEdit(), "warm pad");
    // The text arrives letter by letter, and the find comes when the whole name stands there. The
    // status counts programs from 1 in three digits, so bank 0, program 4 reads A: 005; the equal
    // name in bank 2 loses to the earlier slot.
    EXPECT_EQ(Stat(w), "A: 005   Warm Pad");
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 0);
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 4);

    // Choosing a row from the list.
    box->activated(511);
    EXPECT_EQ(Stat(w), "D: 128   Last One");
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 3);
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 127);
    EXPECT_TRUE(w->isVisible()); // a find never closes
}

TEST_F(SearchWindow, ClosingKeysAndOkCloseWithoutSending)
{
    struct Case {
        Qt::Key key;
        bool onBox;
    } cases[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Tab, true}, {Qt::Key_Backspace, true},
                 {Qt::Key_Delete, true}, {Qt::Key_Escape, true}, {Qt::Key_Escape, false}, {Qt::Key_Return, false}};
    for (const auto& c : cases) {
        ProgramSearchWindow* w = ProgramSearchWindow::OpenFor(owner, TestSession());
        // Emptied after opening, so that the check below covers just the key and the closing.
        link->sim.Received.clear();
        // A key sent to the line edit tests that the window closes even while the text has the
        // focus, where Backspace and Delete would otherwise edit.
        QTest::keyClick(c.onBox ? static_cast<QWidget*>(Child<ProgramSearchCombo>(*w, "SearchBoxPrg").lineEdit()) : w, c.key);
        CloseNow();
        EXPECT_FALSE(owner.Window()) << c.key;
        EXPECT_TRUE(link->sim.Received.empty()) << c.key;
    }

    ProgramSearchWindow* w = ProgramSearchWindow::OpenFor(owner, TestSession());
    QTest::mouseClick(&Child<ToolBarButtonView>(*w, "ButSend"), Qt::LeftButton, {}, QPoint(10, 9));
    CloseNow();
    EXPECT_FALSE(owner.Window());
}

TEST_F(SearchWindow, OtherKeysReachTheTextAndAReopenedWindowListsTheNamesNow)
{
    ProgramSearchWindow* w = ProgramSearchWindow::OpenFor(owner, TestSession());
    ProgramSearchCombo* box = &Child<ProgramSearchCombo>(*w, "SearchBoxPrg");
    // None of these may close the window or leave anything in the text, which the checks on the
    // owner and on "Warm" confirm.
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Shift})
        QTest::keyClick(box->lineEdit(), k);
    QTest::keyClicks(box->lineEdit(), "Warm");
    EXPECT_EQ(owner.Window(), w);
    EXPECT_EQ(box->currentText(), "Warm");
    EXPECT_EQ(Stat(w), "Search for Program:"); // a beginning finds nothing
    EXPECT_FALSE(w->EventKeyDown('a'));        // letters are not the window's

    w->close();
    CloseNow();
    // Renamed while no window is open, so the new name can show up only if opening reads the
    // session again. Bank 1, program 0 is row 1 * 128 + 0 = 128.
    TestSession().Slot(1, 0)->SetName("New Name");
    w = ProgramSearchWindow::OpenFor(owner, TestSession());
    EXPECT_EQ(Stat(w), "Search for Program:");
    EXPECT_EQ(Child<ProgramSearchCombo>(*w, "SearchBoxPrg").itemText(128).toStdString(), "New Name");
}
