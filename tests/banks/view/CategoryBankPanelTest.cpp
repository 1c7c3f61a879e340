/*
 * Tests a panel of category and bank buttons together with the program list they fill. The fixture
 * stores 1024 known programs in the shared test session, moves five of them to other categories
 * and then shows the panel. Tests click the button widgets and read back the status text and the
 * rows as bank and program pairs. The simulated instrument records what reaches it, which tells
 * filling the list, where nothing is sent, from choosing a row. One test drives a list of its own,
 * so that it can hook the callbacks.
 */
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "banks/view/CategoryBankPanel.h"
#include "banks/view/BankSlotList.h"
#include "support/ModuleState.h"
#include "controls/ToolBarButton.h"
#include "controls/view/ToolBarButtonView.h"
#include "midi/PlayState.h"
#include "model/RunState.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include "support/Child.h"
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace {
class CategoryView : public ::testing::Test {
protected:
    std::unique_ptr<SimLoopback> link;
    std::unique_ptr<CategoryBankPanel> view;

    void SetUp() override
    {
        ProgramFixtures::BlankPrograms();
        ModuleState::ResetAll();
        TestSession().SetChannel(0);
        // Category 0 is left unused by the fixture; repeated names for 30 and 31.
        NameCategories(TestSession(), [](int c) { return c >= 30 ? std::string("Other") : "Cat" + std::to_string(c); });
        for (int b = 0; b <= 7; ++b)
            for (int p = 0; p < 128; ++p) {
                auto prog = std::make_shared<Program>();
                // The number runs from 1 to 8 * 128 = 1024, so no two programs share one. The last
                // argument cycles through 1, 2 and 3, which leaves categories 5, 30 and 31 to the
                // slots set by hand below.
                prog->SetData(ProgramFixtures::SampleData(unsigned(b * 128 + p + 1), "B" + std::to_string(b) + "P" + std::to_string(p),
                                                          1 + (p % 3)));
                TestSession().SetSlot(b, p, prog);
            }
        // Bank 2 is set before bank 0, so the expected rows {0, 100}, {2, 7} show that the list
        // goes by bank and not by order of change.
        TestSession().Slot(2, 7)->SetCat(5);
        TestSession().Slot(0, 100)->SetCat(5);
        TestSession().Slot(6, 0)->SetCat(5);  // a factory bank: never listed
        TestSession().Slot(1, 3)->SetCat(31);
        TestSession().Slot(3, 9)->SetCat(30);
        link = std::make_unique<SimLoopback>();
        view = std::make_unique<CategoryBankPanel>(TestSession());
        view->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        view.reset();
        link.reset();
    }
    void Click(ToolBarButtonView* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 9)); }
    std::string Status() const { return Child<QLabel>(*view, "Stat").text().toStdString(); }
    std::vector<std::pair<int64_t, int64_t>> rows() const
    {
        // The list keeps banks and programs in two arrays with one entry per row, so the same
        // index must be read from both.
        std::vector<std::pair<int64_t, int64_t>> r;
        for (int i = 0; i < view->PrCat()->ListCount(); ++i)
            r.emplace_back(view->PrCat()->RowBanks()[size_t(i)], view->PrCat()->RowPrograms()[size_t(i)]);
        return r;
    }
};
}

TEST_F(CategoryView, LayoutAndCaptions)
{
    EXPECT_EQ(view->width(), 560);
    EXPECT_EQ(view->ButC(0)->geometry(), QRect(258, 110, 94, 18));
    // The place fits a grid three buttons wide: 31 = 10 * 3 + 1 is row 10, column 1, with steps of
    // 96 across and 26 down.
    EXPECT_EQ(view->ButC(31)->geometry(), QRect(258 + 96, 110 + 26 * 10, 94, 18));
    EXPECT_EQ(view->ButB(3)->geometry(), QRect(258 + 66 * 3, 22, 64, 18));
    EXPECT_EQ(view->PrCat()->geometry().topLeft(), QPoint(10, 20));
    EXPECT_EQ(view->PrCat()->height(), view->height() - 20 - 10);
    EXPECT_FALSE(view->ButS(0)->isVisible());
    EXPECT_TRUE(view->ButB(3)->isVisible()); // four banks on this model
    EXPECT_EQ(view->ButC(7)->Model()->Caption(), "Cat7");
    EXPECT_EQ(view->ButB(0)->Model()->Caption(), "Bank A");
    EXPECT_EQ(view->ButB(3)->Model()->Caption(), "Bank D");
    EXPECT_EQ(view->ButS(1)->Model()->Caption(), "Split A | B");
    EXPECT_EQ(Status(), ""); // blank until a button fills the list
    EXPECT_EQ(view->PrCat()->ListCount(), 0);
    view->resize(560, 600);
    EXPECT_EQ(view->PrCat()->height(), 600 - 30);
}

TEST_F(CategoryView, CategoryButtonsListTheUserBanksWithTheCount)
{
    // Three programs carry category 5, but the one in bank 6 is left out, so the count is 2.
    Click(view->ButC(5));
    EXPECT_EQ(Status(), "Caregory: Cat5   (2)");
    EXPECT_EQ(rows(), (std::vector<std::pair<int64_t, int64_t>>{{0, 100}, {2, 7}}));

    Click(view->ButC(0));
    EXPECT_EQ(Status(), "Caregory: Cat0   (0)");
    EXPECT_EQ(view->PrCat()->ListCount(), 0);

    // Two buttons with one caption each list their own number.
    Click(view->ButC(31));
    EXPECT_EQ(Status(), "Caregory: Other   (1)");
    EXPECT_EQ(rows(), (std::vector<std::pair<int64_t, int64_t>>{{1, 3}}));
    Click(view->ButC(30));
    EXPECT_EQ(rows(), (std::vector<std::pair<int64_t, int64_t>>{{3, 9}}));

    Click(view->ButB(2));
    EXPECT_EQ(Status(), "Bank: Bank C   (128)");
    ASSERT_EQ(view->PrCat()->ListCount(), 128);
    // In a bank fill the row number equals the program number.
    EXPECT_EQ(rows()[127], (std::pair<int64_t, int64_t>{2, 127}));
    EXPECT_TRUE(link->sim.Received.empty()); // filling selects nothing
}

TEST_F(CategoryView, ChoosingARowSelectsItsProgramAndRefillingDropsTheSelection)
{
    Click(view->ButB(2));
    BankSlotList* list = view->PrCat();
    list->ChangeView(1); // 20-pixel rows so that row 5 is on screen
    // visualItemRect gives viewport coordinates, so the click must go to the viewport and not to
    // the list widget.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(5)).center());
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 2);
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 5);
    ASSERT_FALSE(link->sim.Received.empty());
    // Control change 32 on the first MIDI channel, the low byte of bank select, carrying bank 2.
    // It must be the first message sent.
    EXPECT_EQ(link->sim.Received[0], (Bytes{0xB0, 0x20, 0x02}));

    // The keyboard moves the selection and selects each program in turn.
    link->sim.Received.clear();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 6);
    EXPECT_FALSE(link->sim.Received.empty());

    // Emptied so that the check below sees just what the refill sends, not the messages of the key
    // press.
    link->sim.Received.clear();
    Click(view->ButB(2));
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_TRUE(link->sim.Received.empty());
}

TEST_F(CategoryView, ListEventsCarryTheRowsBankAndProgram)
{
    std::vector<std::vector<int64_t>> events;
    BankSlotList::Events on;
    on.Action = [&](int64_t b, int64_t p) { events.push_back({0, b, p}); };
    on.PopMenu = [&](int64_t b, int64_t p, int64_t, int64_t) { events.push_back({1, b, p}); };
    on.PopCategory = [&](int64_t b, int64_t p, int64_t, int64_t) { events.push_back({2, b, p}); };
    // The callbacks hold a reference to events, which is declared earlier and so outlives the
    // list.
    BankSlotList list(TestSession(), std::move(on));
    list.resize(230, 300);
    list.show();
    list.Open();
    list.PopulateBank(2);
    EXPECT_TRUE(events.empty()); // filling the list is no user's choice

    // Two setters differ in the case of one letter: SetListindex changes the selection silently,
    // while SetListIndex, used further down, raises Action.
    list.SetListindex(7); // from code: no Action
    EXPECT_EQ(list.ListIndex(), 7);
    list.SetListindex(-1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(events.empty());

    // Cell clicks: the category area needs x > width - 70 and y > 20, both strict.
    struct Case {
        // The list is 230 wide, so the category area starts beyond x = 160: 161 with y = 21 opens
        // it, while 160 or y = 20 misses by one pixel. Row -1 stands for no row and raises
        // nothing, even for a contextual click.
        int64_t row, x, y;
        bool contextual;
        std::vector<std::vector<int64_t>> ev;
    } cases[] = {
        {-1, 200, 30, true, {}},
        {4, 10, 10, true, {{1, 2, 4}}},
        {4, 161, 21, false, {{2, 2, 4}}},
        {4, 160, 21, false, {}},
        {4, 161, 20, false, {}},
    };
    for (const auto& c : cases) {
        events.clear();
        EXPECT_FALSE(list.EventCellClick(c.row, 0, c.x, c.y, c.contextual));
        EXPECT_EQ(events, c.ev) << c.row << " " << c.x << " " << c.y;
    }

    events.clear();
    list.SetListIndex(5); // a selection not made through SetListindex
    EXPECT_EQ(events, (std::vector<std::vector<int64_t>>{{0, 2, 5}}));
    events.clear();
    list.DeleteAllRows();
    EXPECT_TRUE(events.empty());

    // Mode 0 takes its height from this setting; 48 differs from the fixed 20 and 32 of the other
    // modes, so a mix-up would show.
    TestSession().Run().BankRowsHeight = 48;
    for (auto [mode, height] : std::vector<std::pair<int, int>>{{0, 48}, {1, 20}, {2, 32}, {5, 32}}) {
        list.ChangeView(mode);
        EXPECT_EQ(list.DefaultRowHeight(), height) << mode;
    }
}
