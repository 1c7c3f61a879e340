// The bank view's panels through the shipped start-up: drag and drop between the bank
// lists and from the other program lists runs the one drag controller of the run, and the
// tool bar carries the real on-line indicator and leads back to the main editor window.
#include "support/TestToolWindows.h"
#include "support/FakeEditorCommands.h"
#include "app/App.h"
#include "support/TestBankWindows.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "app/view/AppView.h"
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindows.h"
#include "app/view/BankViewWiring.h"
#include "banks/view/BankViewLinks.h"
#include "app/view/BankPanelsWiring.h"
#include "app/view/BankPanelViews.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/BankWindowToolBar.h"
#include "support/ModuleState.h"
#include "controls/view/ToolBarButtonView.h"
#include "model/EditorViews.h"
#include "edit/ParameterPaths.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/OnLineIndicator.h"
#include "library/ProgramDrag.h"
#include "midi/PlayState.h"
#include "model/RunState.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include "support/Child.h"
#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {
class BankPanelsWiringTest : public ::testing::Test {
protected:
    std::unique_ptr<SimLoopback> link;
    // What the shipped bank view is made with, kept as long as the panel.
    BankWindowOwners noWindow;
    BankPanelViews madePanels{noWindow.Bank};
    std::unique_ptr<BankViewLinks> links;
    std::unique_ptr<UserBanksPanel> panel;
    std::vector<std::string> asked;
    EditorWiring* wiring = nullptr;

    void SetUp() override
    {
        WiredSession();
        ProgramFixtures::BlankPrograms();
        ModuleState::ResetAll();
        TestSession().SetChannel(0);
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p) {
                TestSession().SetSlot(b, p, std::make_shared<Program>());
                TestSession().Slot(b, p)->SetData(
                    ProgramFixtures::SampleData(unsigned(b * 128 + p + 1), std::string(1, char('A' + b)) + std::to_string(p)));
            }
        link = std::make_unique<SimLoopback>();
        wiring = &CurrentWiring();
        TestHooks().Over().AskYesNo_ = [this](const std::string& q) {
            asked.push_back(q);
            return true;
        };
        links = BankViewWiring::MakeBankView(TestApp().Session(), TestApp().DragController(), TestApp().Library(), WiredLinks(), madePanels);
        panel = std::make_unique<UserBanksPanel>(TestSession(), *links);
        panel->resize(976, 500);
        panel->show();
        link->sim.Received.clear();
    }
    void TearDown() override
    {
        panel.reset();
        links.reset();
        link.reset();
    }

    // Drags over a row of a list and drops there, as the window system delivers a drag: the
    // drop only when the list takes the drag.
    bool DropOn(UserBankList* list, int row, const std::string& text)
    {
        QMimeData data;
        data.setText(QString::fromStdString(text));
        list->scrollToItem(list->topLevelItem(row));
        const QPoint at = list->visualItemRect(list->topLevelItem(row)).topLeft() + QPoint(10, 5);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &drop);
        return move.isAccepted();
    }
    // Starts a drag of a row the user has selected: the text the drag carries.
    std::string DragFrom(UserBankList* list, int row)
    {
        list->scrollToItem(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).topLeft() + QPoint(10, 5));
        link->sim.Received.clear();
        return panel->PGridDragRow(*list, row).value_or("(refused)");
    }
    std::vector<std::pair<int, int>> DumpsSent() const
    {
        std::vector<std::pair<int, int>> found;
        for (const Bytes& m : link->sim.Received)
            if (m.size() > 6 && m[0] == 0xF0 && m[3] == 0x02)
                found.emplace_back(m[4], m[5]);
        return found;
    }
    static std::string Name(int b, int p) { return TestSession().Slot(b, p)->TrimName(); }
};
}

TEST_F(BankPanelsWiringTest, DraggingASlotOntoAnotherExchangesTheTwoInMemoryAndOnTheInstrument)
{
    UserBankList* a = panel->PGrid(0);
    UserBankList* c = panel->PGrid(2);
    EXPECT_EQ(DragFrom(a, 9), "drag prx prg");
    c->SetListindex(100);
    EXPECT_TRUE(DropOn(c, 100, "drag prx prg"));
    EXPECT_EQ(Name(0, 9), "C100");
    EXPECT_EQ(Name(2, 100), "A9");
    EXPECT_EQ(DumpsSent(), (std::vector<std::pair<int, int>>{{2, 100}, {0, 9}}));
    EXPECT_EQ(link->sim.Memory[2][100], *TestSession().Slot(2, 100)->Data());
    EXPECT_EQ(link->sim.Memory[0][9], *TestSession().Slot(0, 9)->Data());
    EXPECT_EQ(c->ListIndex(), -1);
    EXPECT_EQ(TestApp().DragController().DragCount(), 0);

    // Onto its own slot: nothing written, the row stays selected.
    EXPECT_EQ(DragFrom(c, 20), "drag prx prg");
    DropOn(c, 20, "drag prx prg");
    EXPECT_TRUE(DumpsSent().empty());
    EXPECT_EQ(c->ListIndex(), 20);
    EXPECT_EQ(Name(2, 20), "C20");
}

// A category byte past the library's names (a program from a foreign file or dump) cannot be
// named: that row keeps its number and name, and every other row of the list is drawn.
TEST_F(BankPanelsWiringTest, AProgramWhoseCategoryHasNoNameSpoilsOnlyItsOwnRow)
{
    UserBankList* a = panel->PGrid(0);
    for (const int mode : {0, 2}) { // the two layouts that show the category
        a->ChangeView(mode);
        const int h = a->DefaultRowHeight();
        TestSession().Slot(0, 2)->SetCat(3);
        const QImage sound = a->viewport()->grab().toImage();
        TestSession().Slot(0, 2)->SetCat(53);
        QImage spoiled;
        ASSERT_NO_THROW(spoiled = a->viewport()->grab().toImage()) << "row height " << h;
        ASSERT_GT(sound.height(), 5 * h);
        const int w = sound.width(), below = 3 * h;
        EXPECT_EQ(spoiled.copy(0, 0, w, 2 * h + 20), sound.copy(0, 0, w, 2 * h + 20)) << "row height " << h;
        EXPECT_NE(spoiled.copy(0, 2 * h, w, h), sound.copy(0, 2 * h, w, h)) << "row height " << h;
        EXPECT_EQ(spoiled.copy(0, below, w, sound.height() - below), sound.copy(0, below, w, sound.height() - below))
            << "row height " << h;
    }
}

TEST_F(BankPanelsWiringTest, ProgramsFromAnotherListAreWrittenFromTheDropSlotNeverPastTheLast)
{
    // Three programs dragged out of the librarian's bank list (bank D, rows 0 to 2).
    std::string text;
    ASSERT_TRUE(TestApp().DragController().DragRowPrg({0, 1, 2}, text, 3, 0));
    EXPECT_TRUE(DropOn(panel->PGrid(1), 126, "drag bank prg"));
    EXPECT_EQ(asked, std::vector<std::string>{"Replace Presets: B: 127 B126... to  B: 128 B127?"});
    EXPECT_EQ(Name(1, 126), "D0");
    EXPECT_EQ(Name(1, 127), "D1");
    EXPECT_EQ(Name(1, 125), "B125");
    EXPECT_EQ(DumpsSent(), (std::vector<std::pair<int, int>>{{1, 126}, {1, 127}}));
}

TEST_F(BankPanelsWiringTest, TextThatIsNoneOfTheSystemsDragTextsIsRefused)
{
    // A drag of a bank slot was started and abandoned: the controller still holds A5.
    EXPECT_EQ(DragFrom(panel->PGrid(0), 5), "drag prx prg");
    ASSERT_EQ(TestApp().DragController().DragCount(), 1);
    for (const char* foreign : {"hello from a text editor", "drag prx prg ", "Obj_Bank"}) {
        EXPECT_FALSE(DropOn(panel->PGrid(3), 50, foreign)) << foreign;
        panel->PGridDropObject(*panel->PGrid(3), foreign); // a drop that comes all the same
        EXPECT_EQ(Name(3, 50), "D50");
        EXPECT_EQ(Name(0, 5), "A5");
        EXPECT_TRUE(DumpsSent().empty()) << foreign;
        EXPECT_TRUE(asked.empty());
    }
}

TEST_F(BankPanelsWiringTest, ToolBarShowsTheOnLineIndicatorAndEditGoesBackToTheEditor)
{
    QWidget window;
    const auto links = BankPanelsWiring::MakeToolBar(TestSession(), ShippedBanks(), ShippedBankPanels());
    auto* bar = new BankWindowToolBar(TestSession().BankViews(), *links, &window);
    window.show();
    EXPECT_NE(qobject_cast<OnLineIndicator*>(bar->StatOnLine()), nullptr);
    EditorWindow* editor = &wiring->Windows().Main();
    editor->hide();
    QTest::mouseClick(&Child<ToolBarButtonView>(*bar, "But_Edit"), Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_TRUE(window.isHidden());
    EXPECT_TRUE(editor->isVisible());
    editor->hide();
}
