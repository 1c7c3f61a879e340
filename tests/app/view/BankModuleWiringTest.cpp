#include "support/FakeEditorCommands.h"
#include "support/TestToolWindows.h"
#include "support/TestBankWindows.h"
#include "app/view/AppView.h"
#include "app/view/BankModuleWiring.h"
#include "app/view/BankWiring.h"
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/EditorWindows.h"
#include "app/view/BankDialogsWiring.h"
#include "app/view/PhantomWiring.h"
#include "banks/WritePhantomStore.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "banks/BankLists.h"
#include "midi/BankSelection.h"
#include "banks/view/BankGridExchange.h"
#include "banks/view/BankWindow.h"
#include "banks/view/WriteDialog.h"
#include "banks/view/WritePhantomContainer.h"
#include "banks/view/WriteProgContainer.h"
#include "app/App.h"
#include "app/ClickTimer.h"
#include "support/TestApp.h"
#include "support/ModuleState.h"
#include "controls/GridDrag.h"
#include "controls/view/ListGridPictures.h"
#include "controls/view/ProgramGridView.h"
#include "support/TestGridHooks.h"
#include "model/ValueCaptions.h"
#include "model/RunState.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include "support/Child.h"
#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QDragMoveEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {
class BankModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        WiredSession();
        ProgramFixtures::BlankPrograms();
        ModuleState::ResetAll();
        wiring = &CurrentWiring();
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 8; ++p) {
                auto prog = std::make_shared<Program>();
                prog->SetData(ProgramFixtures::SampleData(unsigned(b * 128 + p + 1), "N" + std::to_string(b) + std::to_string(p)));
                TestSession().SetSlot(b, p, prog);
            }
    }
    EditorWiring* wiring = nullptr;
};

// A grid of a set over the banks, made with the application's double-click detector, the
// set's row drag and the bank memory's exchange.
struct Grid {
    TestGridHooks hooks;
    ProgramGridView view;
    ProgramGrid& g;
    Grid(int64_t index, GridDrag::Exchange& exchange, GridDrag::State& drag)
        : view(TestApp().Clicks(), drag, index, exchange, hooks), g(*view.Model())
    {
        g.SetStyle(0);
        view.resize(208, 154);
        view.show();
        g.SetRows(std::vector<int64_t>(128, index), std::vector<int64_t>(128, 0));
        g.ResetTopIndex();
        hooks.Captions = [](int64_t r, int64_t) { return std::to_string(r); };
    }
};
}

// A row dragged from one program grid and dropped on a row of another exchanges the two
// programs in the bank memory and on the instrument, and the bank views are refreshed.
TEST_F(BankModule, RowDragBetweenGridsExchangesThePrograms)
{
    ListGridPictures pictures;
    SimLoopback link;
    // The refreshes of the bank lists counted beside the shipped ones.
    int refreshed = 0;
    QObject::connect(&TestSession().BankViews(), &BankWindows::RefreshAll, [&refreshed] { ++refreshed; });
    const Bytes from = TestSession().Slot(0, 2)->GetData(), to = TestSession().Slot(2, 3)->GetData();

    BankGridExchange bankExchange(TestSession());
    GridDrag::State drag;
    Grid b(2, bankExchange, drag);
    // The drag leaves grid 0, shown by a widget that runs no platform drag.
    TestGridHooks sourceHooks;
    ProgramGrid a(TestApp().Clicks(), drag, 0, bankExchange, sourceHooks, sourceHooks);
    a.SetSize(208, 154);
    a.SetStyle(0);
    a.EventOpen();
    a.SetRows(std::vector<int64_t>(128, 0), std::vector<int64_t>(128, 0));
    a.ResetTopIndex();
    a.EventMouseDown(30, 46 * 2 + 5, false, true);
    a.EventMouseDrag(32, 46 * 2 + 8);
    EXPECT_EQ(TestSession().Exchange().ExchangeBankA, 0);
    EXPECT_EQ(TestSession().Exchange().ExchangeProgramA, 2);

    QMimeData data;
    data.setText(GridDrag::DragText);
    const QPointF at(30, 46 * 3 + 10);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b.view, &enter);
    QDragMoveEvent over(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b.view, &over);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b.view, &drop);

    EXPECT_EQ(TestSession().Slot(0, 2)->GetData(), to);
    EXPECT_EQ(TestSession().Slot(2, 3)->GetData(), from);
    ASSERT_EQ(link.sim.Received.size(), 2u);
    EXPECT_EQ(link.sim.Received[0][4], 2); // slot B first
    EXPECT_EQ(link.sim.Received[0][5], 3);
    // The exchange marks its slots for 500 ms: its one-shot timer runs. The test is the clock
    // from here on, so a busy machine cannot end the mark before the checks.
    QTimer& exchange = Child<QTimer>(wiring->Banks().Lists(), "ExchangeTimer");
    EXPECT_TRUE(TestSession().Exchange().ExchangeJustDone);
    EXPECT_TRUE(exchange.isActive());
    EXPECT_TRUE(exchange.isSingleShot());
    EXPECT_EQ(exchange.interval(), 500);
    exchange.stop();

    // The two written slots redraw the bank views once, when the event loop turns.
    EXPECT_EQ(refreshed, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return refreshed > 0; }, 20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(TestSession().Exchange().ExchangeJustDone);

    // The timer's end ends the mark.
    exchange.setInterval(0);
    exchange.start();
    EXPECT_TRUE(QTest::qWaitFor([] { return !TestSession().Exchange().ExchangeJustDone; }, 20000));
    exchange.setInterval(500);
}

// A click on the category label of either write page opens the editor's category menu of the
// library's 32 categories; a choice reaches both pages.
TEST_F(BankModule, WriteWindowCategoryMenuOffersThe32LibraryCategories)
{
    const auto store = NewPhantomWriteStore(TestApp().Session().EditProgram(), TestApp().PhantomStore());
    WriteDialog* dialog = WriteDialog::Open(ShippedBanks().Write, CurrentWiring().Windows().Main(), TestSession(), *store, ShippedBanks().PhantomChoice,
                                            WriteDialogLinks(TestSession(), WiredLinks(), ShippedTools().KeyStatus));
    std::vector<size_t> offered;
    // The shipped pop-up opens; its entries are counted and it is closed with nothing chosen,
    // or with its last entry chosen.
    const auto onNextMenu = [&offered](bool chooseLast) {
        QTimer::singleShot(0, [&offered, chooseLast] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                offered.push_back(size_t(menu->actions().size()));
                if (chooseLast) {
                    menu->setActiveAction(menu->actions().back());
                    QTest::keyClick(menu, Qt::Key_Return);
                } else {
                    QTest::keyClick(menu, Qt::Key_Escape);
                }
            }
        });
    };
    onNextMenu(false);
    QTest::mouseClick(&Child<QLabel>(Child<WriteProgContainer>(*dialog, "WriteProg"), "Categ"), Qt::LeftButton);
    onNextMenu(true);
    QTest::mouseClick(&Child<QLabel>(Child<WritePhantomContainer>(*dialog, "WritePhan"), "Categ"), Qt::LeftButton);
    EXPECT_EQ(offered, (std::vector<size_t>{32u, 32u}));
    const QString last = QString::fromStdString(TestSession().Library().CategoryName(31));
    EXPECT_EQ(Child<QLabel>(Child<WriteProgContainer>(*dialog, "WriteProg"), "Categ").text(), last);
    EXPECT_EQ(Child<QLabel>(Child<WritePhantomContainer>(*dialog, "WritePhan"), "Categ").text(), last);
    EXPECT_EQ(Child<WriteProgContainer>(*dialog, "WriteProg").Category(), 31);
    EXPECT_EQ(Child<WritePhantomContainer>(*dialog, "WritePhan").Category(), 31);
    delete dialog;
}

// A bank window goes with the session it was made for: the next session's work never reaches
// it (its lists would count the banks of a session that is gone; the sanitizer build stops on
// that read). Benchmarks and tests make one session after another.
TEST_F(BankModule, ABankWindowGoesWithItsSessionAndTheNextSessionGetsItsOwn)
{
    BankSelection::ShowBanks(TestSession().BankViews());
    QPointer<BankWindow> old = ShippedBanks().Bank.Window();
    ASSERT_NE(old, nullptr);
    old->hide();
    EditSession& next = TestApp().NewSession();
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(ShippedBanks().Bank.Window(), nullptr);
    next.SetSlot(0, 0, std::make_shared<Program>()); // announces the slot: the lists redraw
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    BankSelection::ShowBanks(TestSession().BankViews());
    BankWindow* fresh = ShippedBanks().Bank.Window();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(ShippedBanks().Bank.Window(), fresh);
}
