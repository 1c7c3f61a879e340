// The bank view's panels driven as widgets: the bank lists side by side, their events, the
// container that puts the bank lists or the category view at its left edge, the tool bar.
#include "banks/BankWriteCommands.h"
#include "support/TestProgramHooks.h"
#include "support/FreshSession.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "midi/BankSelection.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/BankViewPanel.h"
#include "banks/view/BankWindowToolBar.h"
#include "support/ModuleState.h"
#include "controls/view/ToolBarButtonView.h"
#include "edit/ParameterPaths.h"
#include "midi/PlayState.h"
#include "model/RunState.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include <QtCore/QMimeData>
#include <algorithm>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include "support/TestModels.h"
#include "support/Child.h"

namespace {
void FillBanks()
{
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 128; ++p) {
            TestSession().SetSlot(b, p, std::make_shared<Program>());
            TestSession().Slot(b, p)->SetData(
                ProgramFixtures::SampleData(unsigned(b * 128 + p + 1), "  " + std::string(1, char('A' + b)) + std::to_string(p) + "  "));
        }
}

QPoint RowPoint(UserBankList* list, int row, int dx = 10, int dy = 5)
{
    const QRect r = list->visualItemRect(list->topLevelItem(row));
    return r.topLeft() + QPoint(dx, dy);
}

// The bank view's links: each call logged, the drag texts it owns and the row a drop answers
// set by the test, a category view made only when asked for.
class FakeBankView final : public BankViewLinks {
public:
    std::vector<std::string> calls;
    std::vector<std::string> ownTexts;
    int dropAnswer = 5;
    bool makesCatBank = false;
    QWidget* made = nullptr;

    bool DragRowPrg(const std::vector<int>&, std::string&, int, int) override { return false; }
    void SourceB(int b, int r) override { calls.push_back("over " + at(b, r)); }
    int DropToBanks(const std::string& t, int b) override
    {
        calls.push_back("drop " + t + "@" + std::to_string(b));
        return dropAnswer;
    }
    bool IsDragText(const std::string& t) override
    {
        return std::find(ownTexts.begin(), ownTexts.end(), t) != ownTexts.end();
    }
    std::vector<std::string> DragPicture() override { return {}; }
    void ProgBankMenu(const std::string& name, int b, int p) override { calls.push_back("slot " + name + " " + at(b, p)); }
    void PopCatMenu(int b, int p) override { calls.push_back("cat " + at(b, p)); }
    void TimerExAction() override { calls.push_back("tick"); }
    QWidget* MakeCatBank(QWidget* parent) override
    {
        if (!makesCatBank)
            return nullptr;
        made = new QWidget(parent);
        made->resize(570, 100);
        return made;
    }

private:
    static std::string at(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }
};

class BankPanels : public ::testing::Test {
protected:
    std::unique_ptr<SimLoopback> link;
    FakeBankView links;
    void SetUp() override
    {
        ProgramFixtures::BlankPrograms();
        ModuleState::ResetAll();
        TestSession().SetChannel(0);
        FillBanks();
        NameCategories(TestSession(), [](int c) { return "Cat " + std::to_string(c); });
        link = std::make_unique<SimLoopback>();
    }
    void TearDown() override
    {
        link.reset();
    }
    // The rest of the test on a fresh session made with another model, set up as above.
    void Restart(std::shared_ptr<const InstrumentModel> model)
    {
        TearDown();
        FreshSession(std::move(model));
        SetUp();
    }
};
}

TEST_F(BankPanels, ListsStandSideBySideForEachBankOfTheModel)
{
    struct Case {
        int model;
        std::vector<int> lefts;
        int width;
    };
    for (const Case& c : {Case{0x29, {6, 246, 486, 726}, 976}, Case{0x27, {6, 246, 486}, 736}}) {
        Restart(TestModels::Of(c.model));
        UserBanksPanel panel(TestSession(), links);
        panel.resize(500, 400);
        panel.show();
        EXPECT_EQ(panel.width(), c.width);
        EXPECT_EQ(panel.height(), 400);
        for (int i = 0; i < int(c.lefts.size()); ++i) {
            UserBankList* g = panel.PGrid(i);
            EXPECT_EQ(g->geometry(), QRect(c.lefts[size_t(i)], 20, 230, 376)) << c.model << " bank " << i;
            EXPECT_EQ(g->ListCount(), 128);
            EXPECT_EQ(g->Index(), i);
            EXPECT_TRUE(g->isVisible());
        }
        if (c.lefts.size() == 3) {
            EXPECT_EQ(panel.PGrid(3)->pos(), QPoint(-1000, 20));
            EXPECT_FALSE(panel.PGrid(3)->isVisible());
        }
        // A later resize keeps places and widths and gives every list the height - 24.
        panel.resize(panel.width(), 300);
        EXPECT_EQ(panel.PGrid(1)->geometry(), QRect(246, 20, 230, 276));
        // The heading of bank B is painted above its list, in the heading colour.
        const QImage img = panel.grab().toImage();
        bool heading = false;
        for (int x = 250; x < 300 && !heading; ++x)
            for (int y = 4; y < 17 && !heading; ++y)
                heading = img.pixelColor(x, y) == QColor(0xD7, 0xD7, 0xD7);
        EXPECT_TRUE(heading);
        EXPECT_EQ(img.pixelColor(2, 2), QColor(0x28, 0x28, 0x28));
    }
}

TEST_F(BankPanels, ARowChosenByTheUserSelectsTheProgramOnTheInstrumentOneSetFromCodeDoesNot)
{
    UserBanksPanel panel(TestSession(), links);
    panel.resize(976, 400);
    panel.show();
    UserBankList* c = panel.PGrid(2);
    c->SetListindex(4);
    EXPECT_TRUE(c->Selected(4));
    EXPECT_TRUE(link->sim.Received.empty());

    QTest::mouseClick(c->viewport(), Qt::LeftButton, {}, RowPoint(c, 3));
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 2);
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 3);
    EXPECT_EQ(link->sim.Received, (std::vector<Bytes>{{0xB0, 0x20, 0x02}, {0xC0, 0x03}, {0xF0, 0x01, 0x29, 0x05, 0x02, 0x03, 0xF7}, {0xC0, 0x03}}));

    // Row heights by list view mode; the rows are drawn from the bank memory in each.
    for (auto [mode, h] : {std::pair{1, 20}, std::pair{2, 32}, std::pair{0, 48}}) {
        c->ChangeView(mode);
        EXPECT_EQ(c->DefaultRowHeight(), h);
        EXPECT_EQ(c->visualItemRect(c->topLevelItem(0)).height(), h);
    }
}

TEST_F(BankPanels, ContextualClickOpensTheSlotMenuACornerClickOfATallRowTheCategoryMenu)
{
    std::vector<std::string>& calls = links.calls;
    UserBanksPanel panel(TestSession(), links);
    panel.resize(976, 400);
    panel.show();
    UserBankList* b = panel.PGrid(1);
    const int wide = b->viewport()->width();

    QTest::mouseClick(b->viewport(), Qt::RightButton, {}, RowPoint(b, 4));
    QTest::mouseClick(b->viewport(), Qt::LeftButton, Qt::ControlModifier, RowPoint(b, 5));
    ASSERT_EQ(calls, (std::vector<std::string>{"slot B4 1,4", "slot B5 1,5"}));

    calls.clear();
    link->sim.Received.clear();
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, RowPoint(b, 6, wide - 20, 30)); // 48-point row
    EXPECT_EQ(calls, std::vector<std::string>{"cat 1,6"});
    EXPECT_TRUE(b->Selected(6)); // the click also selects its row
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, RowPoint(b, 2, wide - 20, 10)); // too high in the row
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, RowPoint(b, 3, 20, 30));        // too far left
    b->ChangeView(1);
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, RowPoint(b, 9, wide - 20, 15)); // a 20-point row has no corner
    EXPECT_EQ(calls, std::vector<std::string>{"cat 1,6"});
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 9);
}

TEST_F(BankPanels, DropsAreHandedOnOnlyForTheSystemsDragTexts)
{
    links.ownTexts = {"drag prx prg", "drag lib  prg"};
    UserBanksPanel panel(TestSession(), links);
    panel.resize(976, 400);
    panel.show();
    UserBankList* d = panel.PGrid(3);
    // As the window system delivers a drag: enter, move, and the drop only when taken.
    auto send = [&](const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPoint at = RowPoint(d, 2);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(d->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(d->viewport(), &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(d->viewport(), &drop);
        return move.isAccepted();
    };
    EXPECT_FALSE(send("some words from an editor"));
    EXPECT_FALSE(send(""));
    panel.PGridDropObject(*d, "some words from an editor"); // a drop that comes all the same
    EXPECT_TRUE(links.calls.empty());
    EXPECT_EQ(d->ListIndex(), -1);

    EXPECT_TRUE(send("drag lib  prg"));
    ASSERT_FALSE(links.calls.empty());
    EXPECT_EQ(links.calls.front(), "over 3,2");
    EXPECT_EQ(links.calls.back(), "drop drag lib  prg@3");
    EXPECT_EQ(std::count(links.calls.begin(), links.calls.end(), "drop drag lib  prg@3"), 1);
    EXPECT_EQ(d->ListIndex(), 5); // the row the controller answers
}

TEST_F(BankPanels, ExchangeTimerTicksOnceHalfASecondAfterItStarts)
{
    UserBanksPanel panel(TestSession(), links);
    EXPECT_FALSE(Child<QTimer>(panel, "TimerEX").isActive());
    Child<QTimer>(panel, "TimerEX").start();
    EXPECT_EQ(Child<QTimer>(panel, "TimerEX").interval(), 500);
    QTest::qWait(700);
    EXPECT_EQ(links.calls, std::vector<std::string>{"tick"});
    EXPECT_FALSE(Child<QTimer>(panel, "TimerEX").isActive());
}

TEST_F(BankPanels, ContainerPutsEitherViewAtItsLeftEdgeAndFitsBothToItsHeight)
{
    links.makesCatBank = true;
    BankViewPanel prx(TestSession(), links);
    ASSERT_TRUE(links.made);
    ASSERT_EQ(&Child<QWidget>(prx, "CatBank"), links.made);
    EXPECT_EQ(Child<QWidget>(prx, "CatBank").parentWidget(), &prx);
    EXPECT_EQ(Child<QWidget>(prx, "CatBank").geometry(), QRect(0, 200, 586, 473));
    EXPECT_TRUE(Child<QWidget>(prx, "CatBank").isHidden());
    Child<QWidget>(prx, "CatBank").resize(570, 473); // as the category view does when it opens

    prx.resize(1200, 500);
    EXPECT_EQ(Child<QWidget>(prx, "CatBank").y(), 200); // a resize leaves the category view's top alone
    prx.show();
    UserBanksPanel* bank = prx.BankHolder();
    auto listsShown = [bank] {
        std::vector<bool> shown;
        for (int i = 0; i < 4; ++i)
            shown.push_back(bank->PGrid(i)->isVisible());
        return shown;
    };
    // The view on the right would be cut by the window's edge (at 1200): it is not shown, and
    // the bank lists take the room, spread evenly up to the layout's margin of 20.
    EXPECT_EQ(bank->geometry(), QRect(0, 2, 1200, 494));
    EXPECT_TRUE(bank->isVisible());
    EXPECT_FALSE(Child<QWidget>(prx, "CatBank").isVisible());
    EXPECT_EQ(listsShown(), std::vector<bool>({true, true, true, true}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bank->PGrid(i)->geometry(), QRect(6 + 296 * i, 20, 286, 494 - 24)) << i;

    bank->PGrid(1)->SetListindex(7);
    for (int twice = 0; twice < 2; ++twice) {
        prx.ShowCatlist();
        EXPECT_EQ(Child<QWidget>(prx, "CatBank").geometry(), QRect(0, 2, 570, 494));
        EXPECT_EQ(bank->geometry(), QRect(570, 2, 976, 494));
        EXPECT_TRUE(bank->isVisible() && Child<QWidget>(prx, "CatBank").isVisible());
        // 630 pixels right of the category view: banks A and B whole and sharing that room,
        // C and D not shown.
        EXPECT_EQ(listsShown(), std::vector<bool>({true, true, false, false}));
        EXPECT_EQ(bank->PGrid(1)->geometry(), QRect(6 + 307, 20, 297, 494 - 24));
    }
    prx.resize(1200, 300); // the mode survives a resize
    EXPECT_EQ(Child<QWidget>(prx, "CatBank").geometry(), QRect(0, 2, 570, 294));
    EXPECT_EQ(bank->geometry(), QRect(570, 2, 976, 294));
    prx.resize(1290, 300); // room for bank C, the lists at their layout width
    EXPECT_EQ(listsShown(), std::vector<bool>({true, true, true, false}));
    EXPECT_EQ(bank->PGrid(2)->geometry(), QRect(486, 20, 230, 270));
    prx.ShowBanklist();
    prx.ShowBanklist();
    EXPECT_EQ(bank->geometry(), QRect(0, 2, 1290, 294));
    EXPECT_EQ(Child<QWidget>(prx, "CatBank").x(), 1290);
    EXPECT_EQ(listsShown(), std::vector<bool>({true, true, true, true}));
    EXPECT_FALSE(Child<QWidget>(prx, "CatBank").isVisible());
    prx.resize(1546, 300); // wide enough for both views whole, at their layout widths
    EXPECT_TRUE(Child<QWidget>(prx, "CatBank").isVisible());
    EXPECT_EQ(bank->geometry(), QRect(0, 2, 976, 294));
    EXPECT_EQ(Child<QWidget>(prx, "CatBank").geometry(), QRect(976, 2, 570, 294));
    EXPECT_EQ(bank->PGrid(3)->geometry(), QRect(726, 20, 230, 270));
    EXPECT_TRUE(bank->PGrid(1)->Selected(7)); // switching changes no selection
    EXPECT_EQ(prx.grab().toImage().pixelColor(1, 1), QColor(0x28, 0x28, 0x28));
}

TEST_F(BankPanels, ToolBarButtonsStandInOneRowAndHandEachClickOn)
{
    std::vector<std::string> calls;
    auto rec = [&](const char* s) { return [&calls, s] { calls.push_back(s); }; };
    QObject::connect(&TestSession().BankViews(), &BankWindows::ShowBanks, rec("banks"));
    QObject::connect(&TestSession().BankViews(), &BankWindows::ShowLibrary, rec("lib"));
    QObject::connect(&TestSession().BankViews(), &BankWindows::ShowPhantoms, rec("phan"));
    // Each click logged; no on-line indicator made.
    struct Links final : ToolBarLinks {
        std::vector<std::string>& calls;
        explicit Links(std::vector<std::string>& c) : calls(c) {}
        void ShowBank() override { calls.push_back("showBank"); }
        void BanksShowCatlist() override { calls.push_back("catlist"); }
        void ShowProgSearch() override { calls.push_back("search"); }
        void ShowEditX() override { calls.push_back("editx"); }
        QWidget* MakeOnLine(QWidget*) override { return nullptr; }
    } links(calls);

    QWidget window; // the bank window
    window.resize(1100, 600);
    auto* bar = new BankWindowToolBar(TestSession().BankViews(), links, &window);
    bar->setGeometry(4, 0, 1065, 22);
    window.show();
    struct Case {
        ToolBarButtonView* button;
        const char* caption;
        int left;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {&Child<ToolBarButtonView>(*bar, "BUT_BANK"), "BANKS", 3, {"banks"}},
        {&Child<ToolBarButtonView>(*bar, "BUT_LIB"), "LIBRARIAN", 99, {"lib"}},
        {&Child<ToolBarButtonView>(*bar, "BUT_PHAN"), "PHANTOM", 195, {"phan"}},
        {&Child<ToolBarButtonView>(*bar, "BUT_CAT"), "CATEGORY", 291, {"showBank", "catlist"}},
        {&Child<ToolBarButtonView>(*bar, "BUT_SEARCH"), "SEARCH", 387, {"search"}},
        {&Child<ToolBarButtonView>(*bar, "But_Edit"), "EDIT", 483, {"editx"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        EXPECT_EQ(c.button->geometry(), QRect(c.left, 2, 94, 17)) << c.caption;
        EXPECT_EQ(c.button->Model()->Caption(), c.caption);
        // A press released outside the button does nothing.
        QTest::mousePress(c.button, Qt::LeftButton, {}, QPoint(10, 8));
        QTest::mouseRelease(c.button, Qt::LeftButton, {}, QPoint(200, 8));
        EXPECT_TRUE(calls.empty()) << c.caption;
        window.show();
        QTest::mouseClick(c.button, Qt::LeftButton, {}, QPoint(10, 8));
        EXPECT_EQ(calls, c.calls) << c.caption;
        EXPECT_FALSE(c.button->Model()->Value());
    }
    // EDIT hides the bank window without closing it.
    EXPECT_TRUE(window.isHidden());
    EXPECT_EQ(bar->StatOnLine()->geometry(), QRect(612, 3, 46, 14));
    // Widening the window moves nothing.
    window.show();
    window.resize(1600, 600);
    EXPECT_EQ(Child<ToolBarButtonView>(*bar, "BUT_SEARCH").geometry(), QRect(387, 2, 94, 17));
}
