// The bank window through the shipped start-up: opened from the editor's routes, its views
// switched by F2/F3/F4 with the menu bar following, its menus reaching the receive, transmit
// and write-spool windows.
#include "support/TestToolWindows.h"
#include "support/FakeEditorCommands.h"
#include "model/EditorToolViews.h"
#include "model/view/WindowOwner.h"
#include "edit/view/EditorWindow.h"
#include "piano/view/KeyStatusPopup.h"
#include "edit/view/RenameWindow.h"
#include "library/view/SnapshotWindow.h"
#include "app/view/SeqPanelSlots.h"
#include "edit/view/EditorWindows.h"
#include "app/AppFixture.h"
#include "support/TestFileDialogs.h"
#include "support/TestBankWindows.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "support/MidiLinkFakes.h"
#include "model/EditSession.h"
#include "app/UserFiles.h"
#include "app/view/AppView.h"
#include "app/view/BankWindowWiring.h"
#include "app/view/LibraryWiring.h"
#include "app/view/SnapshotsWiring.h"
#include "edit/RenameRules.h"
#include "library/LibraryPanelServices.h"
#include "app/view/BankPanelsWiring.h"
#include "app/view/BankViewWiring.h"
#include "banks/BankWriteViews.h"
#include "banks/view/BankViewLinks.h"
#include "banks/view/ToolBarLinks.h"
#include "midi/BankSelection.h"
#include "app/App.h"
#include "banks/BankWriteCommands.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/CategoryBankPanel.h"
#include "banks/view/BankViewPanel.h"
#include "banks/view/ProgramSearchWindow.h"
#include "banks/view/BankWindowToolBar.h"
#include "controls/view/ToolBarButtonView.h"
#include "library/view/LibraryPanel.h"
#include "library/view/LibraryList.h"
#include "library/view/CategoryBox.h"
#include "banks/view/LibrarianBankList.h"
#include "banks/view/BankReceiveWindow.h"
#include "banks/view/BankTransmitWindow.h"
#include "banks/view/BankWindow.h"
#include "banks/view/WriteSpoolWindow.h"
#include "support/ModuleState.h"
#include "edit/EditorWindowActions.h"
#include "edit/MenuEdit.h"
#include "edit/view/MenuBarView.h"
#include "model/GeneratorResults.h"
#include "library/ProgramLibrary.h"
#include "library/PhantomCollection.h"
#include "library/view/PhantomPanel.h"
#include "midi/ProgramReceive.h"
#include "model/FileTypes.h"
#include "model/Program.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include "support/ModalWindow.h"
#include "support/Child.h"
#include <QDrag>
#include <QMessageBox>
#include <QPointer>
#include <QMimeData>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <fstream>

namespace {
class NoWindow : public EditorWindowActions::Window {
public:
    EditSession& Session() const override { return TestSession(); }
    void SwitchPanels() override {}
    void CloseWindow() override {}
    bool IsFullScreen() const override { return false; }
    void SetFullScreen(bool) override {}
    void RepaintOnLine() override {}
};

QRect RectOf(const QWidget* w) { return w->geometry(); }

// The menu bar the bank window shows: the one its layout holds.
QMenuBar* CurrentMenuBar(const QWidget* window) { return qobject_cast<QMenuBar*>(window->layout()->menuBar()); }

std::vector<std::string> MenuTitles(const QMenuBar* bar)
{
    std::vector<std::string> r;
    for (QAction* a : bar->actions())
        r.push_back(a->text().toStdString());
    return r;
}

class BankWindowWiringTest : public AppFiles {
protected:
    std::vector<std::string> asked;
    bool answerYes = true;

    void SetUp() override
    {
        WiredSession();
        ProgramFixtures::InstallInitialProgram();
        AppFiles::SetUp();
        ModuleState::ResetAll();
        WriteCollection();
        NameCategories(TestSession(), [](int c) { return "Cat" + std::to_string(c); });
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
        TestApp().EventOpen();
        TestHooks().Over().AskYesNo_ = [this](const std::string& t) {
            asked.push_back(t);
            return answerYes;
        };
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p)
                TestSession().Slot(b, p)->SetData(
                    ProgramFixtures::SampleData(unsigned(1000 + b * 128 + p), "U" + std::to_string(b) + "-" + std::to_string(p)));
    }
    void TearDown() override
    {
        delete ShippedBanks().Receive.Window();
        delete ShippedBanks().Transmit.Window();
        delete ShippedBanks().Bank.Window();
        TestDialogs().answer = nullptr;
        TestHooks().Over().AskYesNo_ = nullptr;
        AppFiles::TearDown();
    }
    // A Phantom collection of one bank "Pads", read at start-up.
    void WriteCollection()
    {
        QDir().mkpath(QString::fromStdString(configDir + "Rerez A4"));
        Bytes saved;
        for (int p = 0; p < 128; ++p) {
            const Bytes r = ProgramFixtures::SampleData(unsigned(7 + p), "Pad" + std::to_string(p));
            saved.insert(saved.end(), r.begin(), r.end());
        }
        const Bytes tail = ToBytes("endofbanksPads\r\n");
        saved.insert(saved.end(), tail.begin(), tail.end());
        std::ofstream f(configDir + "Rerez A4/tesk_phantombanks.dat", std::ios::binary);
        f.write(reinterpret_cast<const char*>(saved.data()), std::streamsize(saved.size()));
    }
    // The editor's own File menu, as the main window binds it.
    void ChooseInEditor(const char* name)
    {
        MenuHandlers handlers;
        NoWindow win;
        EditorWindowActions::AddMenuHandlers(handlers, win, WiredLinks());
        ASSERT_TRUE(handlers.Choose(*MenuEdit().Find(name)));
        QApplication::processEvents();
    }
    static QAction* item(int view, const char* name, int index = -1)
    {
        MenuBarView* bar = ShippedBankPanels().MenuBar(view);
        return bar ? bar->ActionNamed(name, index) : nullptr;
    }
    static BankWindow* ActiveWindow()
    {
        BankWindow* w = ShippedBanks().Bank.Window();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
};
}

TEST_F(BankWindowWiringTest, EditorRoutesOpenTheWindowInItsViews)
{
    EXPECT_FALSE(ShippedBanks().Bank.Window());
    // Selecting a program marks it in the bank window only once that is made.
    BankSelection::SelectBankProgram(TestSession(), 1, 3, false);
    EXPECT_FALSE(ShippedBanks().Bank.Window());
    // The tool bar's BANKS button.
    BankSelection::ShowBanks(TestSession().BankViews());
    BankWindow* w = ShippedBanks().Bank.Window();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Rerez a4");
    EXPECT_EQ(w->Area()->size(), QSize(1280, 740));
    EXPECT_EQ(RectOf(w->Banks()), QRect(0, 22, 1280, 718));
    EXPECT_FALSE(w->Librarian()->isVisible());
    EXPECT_FALSE(w->Phantom()->isVisible());
    EXPECT_EQ(w->ToolBarC()->geometry(), QRect(4, 0, 1065, 22));
    ASSERT_TRUE(CurrentMenuBar(w));
    EXPECT_EQ(MenuTitles(CurrentMenuBar(w)),
              (std::vector<std::string>{"&File", "&Bank", "&MIDI", "Sound &Generators", "&Options", "&View", "&Help"}));

    // The editor's F3 and F4 switch the same window.
    ChooseInEditor("m_File_ProgramLibrary");
    EXPECT_EQ(ShippedBanks().Bank.Window(), w);
    EXPECT_EQ(w->ViewType(), 1);
    EXPECT_EQ(RectOf(w->Librarian()), QRect(0, 22, 1280, 718));
    EXPECT_TRUE(w->Librarian()->isVisible());
    ChooseInEditor("m_File_PhantomBanks");
    EXPECT_EQ(w->ViewType(), 2);
    // Whatever the panel's height, the library side keeps its place and the Phantom panel stands
    // beside it.
    EXPECT_EQ(RectOf(w->Librarian()), QRect(-420, 22, 1010, 718));
    EXPECT_EQ(RectOf(w->Phantom()), QRect(590, 22, 393, 718));
    EXPECT_TRUE(qobject_cast<PhantomPanel*>(w->Phantom()));
    w->resize(w->width(), w->height() + 40);
    QApplication::processEvents();
    EXPECT_EQ(RectOf(w->Librarian()), QRect(-420, 22, 1010, 758));
    EXPECT_EQ(RectOf(w->Phantom()), QRect(590, 22, 393, 758));
    w->resize(w->width(), w->height() - 40);
    QApplication::processEvents();
    ChooseInEditor("m_File_ProgramBanks");
    EXPECT_EQ(w->ViewType(), 0);
    EXPECT_EQ(RectOf(w->Banks()), QRect(0, 22, 1280, 718));
}

TEST_F(BankWindowWiringTest, FunctionKeysSwitchViewsAndTheMenuBarFollows)
{
    BankSelection::ShowBanks(TestSession().BankViews());
    BankWindow* w = ActiveWindow();
    QMenuBar* bankBar = CurrentMenuBar(w);

    QTest::keyClick(w, Qt::Key_F3);
    EXPECT_EQ(w->ViewType(), 1);
    ASSERT_NE(CurrentMenuBar(w), bankBar);
    QMenuBar* libBar = CurrentMenuBar(w);
    EXPECT_EQ(MenuTitles(CurrentMenuBar(w))[2], "&Librarian");
    EXPECT_TRUE(CurrentMenuBar(w)->isVisible());
    EXPECT_FALSE(bankBar->isVisible());

    QTest::keyClick(w, Qt::Key_F4);
    EXPECT_EQ(w->ViewType(), 2);
    EXPECT_EQ(MenuTitles(CurrentMenuBar(w)), (std::vector<std::string>{"&File", "&Edit", "MIDI"}));
    EXPECT_EQ(RectOf(w->Phantom()), QRect(590, 22, 393, 718));
    QTest::keyClick(w, Qt::Key_F4);
    EXPECT_EQ(RectOf(w->Phantom()), QRect(0, 22, 1280, 718));

    QTest::keyClick(w, Qt::Key_F2);
    EXPECT_EQ(w->ViewType(), 0);
    // The bars are kept: the bank view gets its own bar back, and the librarian bar is not rebuilt.
    EXPECT_EQ(CurrentMenuBar(w), bankBar);
    EXPECT_TRUE(bankBar->isVisible());
    QTest::keyClick(w, Qt::Key_F3);
    QTest::keyClick(w, Qt::Key_F3);
    EXPECT_EQ(w->ViewType(), 1);
    EXPECT_EQ(CurrentMenuBar(w), libBar);

    // Close (Cmd+Q in the librarian bar) hides the window; it comes back as it was.
    QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ShippedBanks().Bank.Window(), w);
    BankSelection::ShowPhantoms(TestSession().BankViews());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(RectOf(w->Phantom()), QRect(590, 22, 393, 718));
}

TEST_F(BankWindowWiringTest, ThePanelsTheirMakersKeepAreTheWindowsOwnAndGoWithIt)
{
    const BankPanelViews& panels = ShippedBankPanels();
    EXPECT_FALSE(panels.Banks());
    BankSelection::ShowBanks(TestSession().BankViews());
    BankWindow* w = ShippedBanks().Bank.Window();
    ASSERT_TRUE(w);
    const std::pair<QWidget*, QWidget*> same[] = {
        {panels.Banks(), w->Banks()}, {panels.Librarian(), w->Librarian()}, {panels.Phantom(), w->Phantom()}, {panels.ToolBar(), w->ToolBarC()}};
    for (const auto& [typed, shown] : same) {
        ASSERT_TRUE(typed);
        EXPECT_EQ(typed, shown);
    }
    EXPECT_EQ(panels.LibrarianList(), panels.Librarian()->PrgGrid());
    EXPECT_EQ(panels.CategoryView(), &Child<QWidget>(*panels.Banks(), "CatBank"));
    // A view's menu bar is made when the view first shows.
    ASSERT_TRUE(panels.MenuBar(0));
    EXPECT_EQ(panels.MenuBar(0)->Bar(), CurrentMenuBar(w));
    EXPECT_FALSE(panels.MenuBar(1));
    ChooseInEditor("m_File_ProgramLibrary");
    ASSERT_TRUE(panels.MenuBar(1));
    EXPECT_EQ(panels.MenuBar(1)->Bar(), CurrentMenuBar(w));
    EXPECT_FALSE(panels.MenuBar(3));

    delete w;
    EXPECT_FALSE(panels.Banks() || panels.Librarian() || panels.LibrarianList() || panels.Phantom() || panels.ToolBar()
                 || panels.CategoryView() || panels.MenuBar(0) || panels.MenuBar(1));
}

TEST_F(BankWindowWiringTest, AWindowCreatedWithoutASwitchHasItsPanelsLaidOut)
{
    // Made as the routes make it, with the shipped panels and services, held by owners of its own.
    BankWindowOwners owners;
    BankPanelViews shown(owners.Bank);
    const auto writeViews = BankPanelsWiring::MakeWriteViews(TestSession(), owners, shown);
    const auto toolBar = BankPanelsWiring::MakeToolBar(TestSession(), owners, shown);
    const auto bankView = BankViewWiring::MakeBankView(TestApp().Session(), TestApp().DragController(), TestApp().Library(), WiredLinks(), shown);
    WindowOwner<SnapshotWindow> snapshots;
    const auto rename = NewRenameTargets(TestApp().Session().Snapshots(), TestApp().Library(), TestApp().PhantomStore(), snapshots, shown);
    WindowOwner<KeyStatusPopup> keyStatus;
    WindowOwner<RenameWindow> renameWindow;
    const BankWindowWiring::Stores stores{TestSession(), TestApp().Library(), TestApp().PhantomStore(), TestApp().DragController()};
    const auto libraryOps = NewLibraryPanelOps(TestApp().Session(), TestApp().Files(), *rename, WiredLinks(), keyStatus, renameWindow);
    const auto panels = BankWindowWiring::MakePanels(stores, WiredLinks(), shown, *libraryOps, *rename, renameWindow, *toolBar,
                                                     *bankView, *writeViews);
    const SeqPanelSlots sequencer;
    struct NoTools final : EditorToolViews {
        int PenModeMenu(int, int) override { return -1; }
        EditViews::NotePicker* NotePicker(EditorViews&) override { return nullptr; }
        bool NotePickerOpen() const override { return false; }
    } tools;
    WindowOwner<EditorWindow> mainOwner;
    EditorWindows windows(TestSession(), TestLink(), WiredLinks(), sequencer, tools, mainOwner);
    const auto services = BankWindowWiring::MakeServices(stores, TestApp().Files(), WiredLinks(), owners, shown, *libraryOps, *writeViews, windows);
    BankWindow* w = BankWindow::Open(owners.Bank, TestSession(), *panels, *services);
    // Gone before the parts it was made with.
    struct Deleted {
        BankWindowOwners& owners;
        ~Deleted() { owners.DeleteAll(); }
    } deleted{owners};
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ViewType(), 0);
    EXPECT_EQ(RectOf(w->Banks()), QRect(0, 22, 1280, 718));
    for (QWidget* panel : {w->Banks(), w->Librarian(), w->Phantom(), w->ToolBarC()}) {
        if (panel->isVisible()) {
            EXPECT_GE(panel->y(), 0) << panel->objectName().toStdString();
        }
    }
}

TEST_F(BankWindowWiringTest, ReceiveAndTransmitWindowsOpenFromTheBankMenus)
{
    BankSelection::ShowBanks(TestSession().BankViews());
    ASSERT_TRUE(item(0, "m_MIDI_Receive_Banks", 1));
    item(0, "m_MIDI_Receive_Banks", 1)->trigger();
    ASSERT_TRUE(ShippedBanks().Receive.Window());
    EXPECT_TRUE(ShippedBanks().Receive.Window()->isVisible());
    // Each receives what its menu item asked for.
    auto heading = [] {
        BankReceiveWindow* w = ShippedBanks().Receive.Window();
        w->Receive().EventActivate();
        return std::pair{Child<QLabel>(*w, "SType").text().toStdString(), w->Receive().Total()};
    };
    EXPECT_EQ(heading(), (std::pair<std::string, int>{"Receive Program Bank B", 128}));
    delete ShippedBanks().Receive.Window();

    item(0, "ReceiveBankAllBanks")->trigger();
    ASSERT_TRUE(ShippedBanks().Receive.Window());
    EXPECT_EQ(heading(), (std::pair<std::string, int>{"Receive Program Banks", 512}));
    delete ShippedBanks().Receive.Window();

    answerYes = false;
    item(0, "m_MIDI_Transmit_Banks", 2)->trigger();
    EXPECT_EQ(asked, std::vector<std::string>{"Send to Rerez a4 Bank C?"});
    EXPECT_FALSE(ShippedBanks().Transmit.Window());
    answerYes = true;
    item(0, "m_MIDI_Transmit_Banks", 2)->trigger();
    ASSERT_TRUE(ShippedBanks().Transmit.Window());
    EXPECT_TRUE(ShippedBanks().Transmit.Window()->isVisible());
    EXPECT_EQ(ShippedBanks().Transmit.Window()->Transmit().Bank(), 2);
}

TEST_F(BankWindowWiringTest, PasteGoesThroughTheWriteSpool)
{
    BankSelection::ShowBanks(TestSession().BankViews());
    ProgramLibrary& lib = TestApp().Library();
    Program a, b;
    a.SetData(ProgramFixtures::SampleData(1, "Alpha"));
    b.SetData(ProgramFixtures::SampleData(2, "Beta"));
    lib.CopyAddOneProgram(a, true);
    lib.CopyAddOneProgram(b, false);
    TestSession().Reception().SetCurrentBank(1);
    TestSession().Reception().SetCurrentProgram(9);
    const Bytes before = *TestSession().Slot(1, 9)->Data();

    std::string line1, line2;
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [&, t] {
        if (WriteSpoolWindow* s = ShownWriteSpool()) {
            t->stop();
            t->deleteLater();
            line1 = Child<QLabel>(*s, "LabelA").text().toStdString();
            line2 = Child<QLabel>(*s, "LabelB").text().toStdString();
            Child<QPushButton>(*s, "PushCAN").click();
        }
    });
    t->start();
    item(0, "m_Bank_Paste")->trigger();
    EXPECT_EQ(line1, "Write/Replace Programs: ");
    EXPECT_EQ(line2, "B: 010  . . . B: 011 in the Bank?");
    // Cancelled before OK: nothing written.
    EXPECT_EQ(*TestSession().Slot(1, 9)->Data(), before);
}

TEST_F(BankWindowWiringTest, DumpToBankAnsweredNoLeavesTheBankAsItWas)
{
    BankSelection::ShowPhantoms(TestSession().BankViews());
    QApplication::processEvents();
    ASSERT_TRUE(TestApp().PhantomStore().ShownProgram(0));
    const Bytes before = *TestSession().Slot(0, 5)->Data();
    answerYes = false;
    ASSERT_TRUE(item(2, "ph_DumptoUserBank", 0));
    item(2, "ph_DumptoUserBank", 0)->trigger();
    EXPECT_EQ(asked, std::vector<std::string>{"Send to Rerez a4 Bank A?"});
    EXPECT_EQ(*TestSession().Slot(0, 5)->Data(), before);
    EXPECT_FALSE(ShippedBanks().Transmit.Window());
}

// Dump to Bank > Bank A > Yes opens the transmit window; the bank memory takes a Phantom
// program only as it goes out. Closed before Start: nothing sent, nothing changed. Stopped
// after 40 ticks: programs 1 to 40 are the Phantom bank's, here and on the instrument, the
// other 88 are as they were.
TEST_F(BankWindowWiringTest, DumpToBankChangesOnlyTheProgramsSent)
{
    SimLoopback link;
    BankSelection::ShowPhantoms(TestSession().BankViews());
    QApplication::processEvents();
    ASSERT_TRUE(TestApp().PhantomStore().ShownProgram(0));
    std::vector<Bytes> before, phantom;
    for (int p = 0; p < 128; ++p) {
        before.push_back(*TestSession().Slot(0, p)->Data());
        phantom.push_back(ProgramFixtures::SampleData(unsigned(7 + p), "Pad" + std::to_string(p)));
    }
    const auto bankA = [] {
        std::vector<Bytes> now;
        for (int p = 0; p < 128; ++p)
            now.push_back(*TestSession().Slot(0, p)->Data());
        return now;
    };
    const auto dumpToBankA = [&] {
        asked.clear();
        item(2, "ph_DumptoUserBank", 0)->trigger();
        EXPECT_EQ(asked, std::vector<std::string>{"Send to Rerez a4 Bank A?"});
        QPointer<BankTransmitWindow> w = ShippedBanks().Transmit.Window();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    };

    QPointer<BankTransmitWindow> w = dumpToBankA();
    ASSERT_TRUE(w);
    EXPECT_EQ(bankA(), before);
    QTest::mouseClick(&Child<QPushButton>(*w, "CloseButton"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w);
    EXPECT_TRUE(link.sim.Received.empty());
    EXPECT_EQ(bankA(), before);

    w = dumpToBankA();
    ASSERT_TRUE(w);
    QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
    // The window's timer ticks, driven here rather than waited for.
    for (int tick = 0; tick < 40; ++tick)
        w->Transmit().TimerSendAction();
    QTest::mouseClick(&Child<QPushButton>(*w, "CloseButton"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w);
    std::vector<Bytes> expected = before;
    std::copy(phantom.begin(), phantom.begin() + 40, expected.begin());
    EXPECT_EQ(bankA(), expected);
    std::vector<int> sent;
    for (const Bytes& m : link.sim.Received)
        if (m.size() == 300 && m[3] == 0x02 && m[4] == 0)
            sent.push_back(m[5]);
    ASSERT_EQ(sent.size(), 40u);
    for (int p = 0; p < 40; ++p) {
        EXPECT_EQ(sent[size_t(p)], p);
        EXPECT_EQ(link.sim.Memory[0][size_t(p)], phantom[size_t(p)]) << p;
    }
}

TEST_F(BankWindowWiringTest, NewBankWithACancelledSaveDialogKeepsTheBank)
{
    BankSelection::ShowLibrary(TestSession().BankViews());
    TestSession().Reception().SetCurrentBank(2);
    const Bytes before = *TestSession().Slot(2, 0)->Data();
    // The shipped three-way question, answered Yes.
    QString question;
    AnswerQuestion(QMessageBox::Yes, question);
    int dialogs = 0;
    TestDialogs().answer = [&](bool, const std::string&, const FileType*, const std::string&) -> std::optional<std::string> {
        ++dialogs;
        return std::nullopt;
    };
    item(1, "m_Bank_NewBank")->trigger();
    EXPECT_EQ(question, "Would you like to save changes to the  Rerez a4  Bank?");
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(*TestSession().Slot(2, 0)->Data(), before);
    EXPECT_TRUE(asked.empty());
}

TEST_F(BankWindowWiringTest, AddFromTopOffspringFillsTheLibrary)
{
    BankSelection::ShowLibrary(TestSession().BankViews());
    ProgramLibrary& lib = TestApp().Library();
    const int64_t in3 = lib.GetCatSize(3), in7 = lib.GetCatSize(7);
    for (int i = 0; i < 3; ++i) {
        TestSession().Generated().TopKids[size_t(i)] = std::make_shared<Program>();
        TestSession().Generated().TopKids[size_t(i)]->SetData(ProgramFixtures::SampleData(unsigned(40 + i), "Kid", i == 1 ? 7 : 3));
    }
    TestSession().Generated().TopKidsCount = 3;
    item(1, "Librarian_AddTopOffspring")->trigger();
    EXPECT_EQ(lib.GetCatSize(3), in3 + 2);
    EXPECT_EQ(lib.GetCatSize(7), in7 + 1);
}

TEST_F(BankWindowWiringTest, BankViewHoldsTheBankListsWithTheirToolBarCategoryViewAndSearch)
{
    BankSelection::ShowBanks(TestSession().BankViews());
    BankWindow* w = ShippedBanks().Bank.Window();
    ASSERT_TRUE(w);
    auto* prx = dynamic_cast<BankViewPanel*>(w->Banks());
    auto* bar = dynamic_cast<BankWindowToolBar*>(w->ToolBarC());
    ASSERT_TRUE(prx && prx->BankHolder());
    ASSERT_TRUE(bar);
    for (int b = 0; b <= ProgramReceive::BankCount(TestSession().Profile()); ++b) {
        UserBankList* list = prx->BankHolder()->PGrid(b);
        ASSERT_TRUE(list) << b;
        // Side by side in bank order, sharing the window's width, none narrower than laid out.
        EXPECT_EQ(list->x(), 6 + (list->width() + 10) * b);
        EXPECT_GE(list->width(), 230);
        EXPECT_EQ(list->ListCount(), 128);
    }

    // A program selected elsewhere is selected in its bank's list only.
    prx->BankHolder()->PGrid(0)->SetListindex(3);
    BankSelection::SelectBankProgram(TestSession(), 2, 5, false);
    EXPECT_EQ(prx->BankHolder()->PGrid(2)->ListIndex(), 5);
    EXPECT_EQ(prx->BankHolder()->PGrid(0)->ListIndex(), -1);

    // The list view mode reaches the bank lists.
    const auto views = BankPanelsWiring::MakeWriteViews(TestSession(), ShippedBanks(), ShippedBankPanels());
    BankWriteCommands::ChangeListViewMode(TestSession().Run(), *views, 1);
    EXPECT_EQ(prx->BankHolder()->PGrid(1)->DefaultRowHeight(), 20);
    ASSERT_TRUE(dynamic_cast<LibraryPanel*>(w->Librarian()));
    EXPECT_EQ(dynamic_cast<LibraryPanel*>(w->Librarian())->PrgGrid()->DefaultRowHeight(), 20);
    BankWriteCommands::ChangeListViewMode(TestSession().Run(), *views, 0);
    EXPECT_EQ(prx->BankHolder()->PGrid(1)->DefaultRowHeight(), 48);

    // CATEGORY puts the category view at the bank view's left edge.
    auto* cat = dynamic_cast<CategoryBankPanel*>(&Child<QWidget>(*prx, "CatBank"));
    ASSERT_TRUE(cat);
    QTest::mouseClick(&Child<ToolBarButtonView>(*bar, "BUT_CAT"), Qt::LeftButton, {}, QPoint(10, 8));
    QApplication::processEvents();
    EXPECT_EQ(cat->x(), 0);
    EXPECT_NE(prx->BankHolder()->x(), 0);
    ChooseInEditor("m_File_ProgramBanks");
    EXPECT_EQ(prx->BankHolder()->x(), 0);

    // SEARCH opens the program search window.
    QTest::mouseClick(&Child<ToolBarButtonView>(*bar, "BUT_SEARCH"), Qt::LeftButton, {}, QPoint(10, 8));
    QApplication::processEvents();
    ASSERT_TRUE(ShippedBanks().Search.Window());
    EXPECT_TRUE(ShippedBanks().Search.Window()->isVisible());
    delete ShippedBanks().Search.Window();

    // The librarian view is the librarian panel, with the current bank's list beside the library.
    ChooseInEditor("m_File_ProgramLibrary");
    auto* lib = dynamic_cast<LibraryPanel*>(w->Librarian());
    ASSERT_TRUE(lib);
    EXPECT_TRUE(lib->isVisible());
    // The window's opening marked the current bank on the bank buttons.
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(lib->BankNo(b)->Model()->Value(), b == TestSession().Reception().CurrentBank()) << b;
    ASSERT_TRUE(lib->PrgGrid());
    BankSelection::SelectBankProgram(TestSession(), TestSession().Reception().CurrentBank(), 7, false);
    EXPECT_EQ(lib->PrgGrid()->ListIndex(), 7);

    // Its TRANSMIT and RECEIVE buttons open the bank transmit and receive windows.
    QTest::mouseClick(&Child<ToolBarButtonView>(*lib, "ButTrans"), Qt::LeftButton, {}, QPoint(10, 8));
    QApplication::processEvents();
    EXPECT_EQ(asked, std::vector<std::string>{"Send to Rerez a4 Bank " + std::string(1, char('A' + TestSession().Reception().CurrentBank())) + "?"});
    EXPECT_TRUE(ShippedBanks().Transmit.Window());
    delete ShippedBanks().Transmit.Window();
    ActiveWindow();
    QTest::mouseClick(&Child<ToolBarButtonView>(*lib, "ButRecv"), Qt::LeftButton, {}, QPoint(10, 8));
    QApplication::processEvents();
    EXPECT_TRUE(ShippedBanks().Receive.Window());
}

// The View menu's row height reaches the library list as it does the bank lists, with the rows
// drawn as that mode draws them, and a category box's refill keeps it.
TEST_F(BankWindowWiringTest, TheViewModeSetsTheLibraryListsRowsAndARefillKeepsThem)
{
    ProgramLibrary& lib = TestApp().Library();
    for (int p = 0; p < 3; ++p) {
        Bytes record = ProgramFixtures::SampleData(unsigned(70 + p), "Lib" + std::to_string(p), 5);
        lib.AddItem(record, 5);
    }
    ChooseInEditor("m_File_ProgramLibrary");
    auto* panel = dynamic_cast<LibraryPanel*>(ShippedBanks().Bank.Window()->Librarian());
    ASSERT_TRUE(panel);
    LibraryList* list = panel->LibGrid();
    auto rowHeight = [list] {
        list->doItemsLayout();
        return list->visualRect(list->model()->index(0, 0)).height();
    };
    const struct {
        const char* item;
        int height;
        bool expanded;
    } modes[] = {{"ViewNameOnly", 20, false}, {"ViewNamesandCategory", 32, false}, {"ViewExpanded", 48, true}};
    for (const auto& mode : modes) {
        ASSERT_TRUE(item(1, mode.item)) << mode.item;
        item(1, mode.item)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(panel->PrgGrid()->DefaultRowHeight(), mode.height) << mode.item;
        for (int category : {5, 1, 5}) {
            QTest::mouseClick(&Child<CategoryBox>(*panel, "CatBox", category), Qt::LeftButton, {}, Child<CategoryBox>(*panel, "CatBox", category).rect().center());
            QApplication::processEvents();
            ASSERT_EQ(lib.CurrentCategory(), category) << mode.item;
            EXPECT_EQ(list->DefaultRowHeight(), mode.height) << mode.item << ", category " << category;
            if (category == 5) {
                EXPECT_EQ(rowHeight(), mode.height) << mode.item;
                // The send picture stands where that mode's rows draw it.
                const QPointF spot = list->SendSpot(QSize(300, mode.height));
                EXPECT_EQ(spot, mode.expanded ? QPointF(240, 8) : QPointF(list->width() - 80, (mode.height - 15) / 2.0)) << mode.item;
            }
        }
    }
}

TEST_F(BankWindowWiringTest, TheLibrarianBankListCopiesIntoTheSharedBufferAndPastesThroughTheSpool)
{
    BankSelection::ShowLibrary(TestSession().BankViews());
    BankWindow* w = ShippedBanks().Bank.Window();
    auto* lib = dynamic_cast<LibraryPanel*>(w->Librarian());
    ASSERT_TRUE(lib);
    auto* list = dynamic_cast<LibrarianBankList*>(lib->PrgGrid());
    ASSERT_TRUE(list);
    TestSession().Reception().SetCurrentBank(0);
    list->SelectRowsQuietly({4, 5});
    list->ExeCopyFromBank();
    ASSERT_EQ(TestApp().Library().CopyCount(), 2);
    EXPECT_EQ(*TestApp().Library().CopyBuffer()[1].Data(), *TestSession().Slot(0, 5)->Data());

    std::string line2;
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [&, t] {
        if (WriteSpoolWindow* s = ShownWriteSpool()) {
            t->stop();
            t->deleteLater();
            line2 = Child<QLabel>(*s, "LabelB").text().toStdString();
            Child<QPushButton>(*s, "PushCAN").click();
        }
    });
    t->start();
    list->SetListIndexQuietly(20);
    list->ExePasteToBank();
    EXPECT_EQ(line2, "A: 021  . . . A: 022 in the Bank?");
}

// The user drags A:001 of the librarian's bank list onto A:003, as the window system delivers
// it: a press and a move start the drag, then enter, move and drop over the target row.
TEST_F(BankWindowWiringTest, ADragWithinTheLibrarianBankListExchangesTheTwoPrograms)
{
    SimLoopback link;
    TestSession().Slot(0, 0)->SetData(ProgramFixtures::SampleData(11, "Warm Bass"));
    TestSession().Slot(0, 2)->SetData(ProgramFixtures::SampleData(13, "Velvet Bass"));
    const Bytes warm = *TestSession().Slot(0, 0)->Data(), velvet = *TestSession().Slot(0, 2)->Data();
    BankSelection::ShowLibrary(TestSession().BankViews());
    BankWindow* w = ActiveWindow();
    auto* lib = dynamic_cast<LibraryPanel*>(w->Librarian());
    ASSERT_TRUE(lib);
    QTest::mouseClick(lib->BankNo(0), Qt::LeftButton, {}, QPoint(10, 8));
    ASSERT_EQ(TestSession().Reception().CurrentBank(), 0);
    Listbox* list = lib->PrgGrid();
    ASSERT_TRUE(list);
    QApplication::processEvents();
    ASSERT_GE(list->topLevelItemCount(), 3);

    QWidget* port = list->viewport();
    const QPoint from = list->visualItemRect(list->topLevelItem(0)).center();
    const QPoint to = list->visualItemRect(list->topLevelItem(2)).center();
    QTest::mousePress(port, Qt::LeftButton, {}, from);
    for (const QPoint& at : {from + QPoint(0, 2), to}) {
        QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(port, &move);
    }
    auto* drag = list->findChild<QDrag*>();
    ASSERT_TRUE(drag) << "no drag started";
    QMimeData* data = drag->mimeData();
    link.sim.Received.clear();

    QDragEnterEvent enter(to, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(port, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDragMoveEvent move(to, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(port, &move);
    ASSERT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(to), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(port, &drop);

    EXPECT_EQ(*TestSession().Slot(0, 0)->Data(), velvet);
    EXPECT_EQ(*TestSession().Slot(0, 2)->Data(), warm);
    // Both slots went to the instrument: the target first, then the source.
    std::vector<std::pair<int, int>> dumps;
    for (const Bytes& m : link.sim.Received)
        if (m.size() == 300 && m[3] == 0x02)
            dumps.emplace_back(m[4], m[5]);
    EXPECT_EQ(dumps, (std::vector<std::pair<int, int>>{{0, 2}, {0, 0}}));
    EXPECT_EQ(link.sim.Memory[0][0], velvet);
    EXPECT_EQ(link.sim.Memory[0][2], warm);
}

// The librarian's bank buttons light the bank its program list shows, wherever the current
// bank was chosen: its own buttons, a program picked in the bank view, the instrument's bank
// select, a program dump the instrument sends.
TEST_F(BankWindowWiringTest, TheLibrariansBankButtonsShowTheCurrentBankWhereverItWasChosen)
{
    SimLoopback link;
    BankSelection::ShowLibrary(TestSession().BankViews());
    BankWindow* w = ActiveWindow();
    auto* lib = dynamic_cast<LibraryPanel*>(w->Librarian());
    ASSERT_TRUE(lib);
    auto lit = [lib] {
        std::vector<int> on;
        for (int b = 0; b < 4; ++b)
            if (lib->BankNo(b)->Model()->Value())
                on.push_back(b);
        return on;
    };
    auto current = [] { return TestSession().Reception().CurrentBank(); };
    QTest::mouseClick(lib->BankNo(1), Qt::LeftButton, {}, QPoint(10, 8));
    ASSERT_EQ(current(), 1);
    EXPECT_EQ(lit(), std::vector<int>{1});

    ChooseInEditor("m_File_ProgramBanks");
    UserBankList* bankC = dynamic_cast<BankViewPanel*>(w->Banks())->BankHolder()->PGrid(2);
    QTest::mouseClick(bankC->viewport(), Qt::LeftButton, {}, bankC->visualItemRect(bankC->topLevelItem(1)).center());
    ChooseInEditor("m_File_ProgramLibrary");
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 1);
    EXPECT_EQ(lit(), std::vector<int>{2});

    link.sim.Output({0xB0, 32, 3});
    link.sim.Output({0xC0, 9});
    link.Deliver();
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(lit(), std::vector<int>{3});

    link.sim.Output(link.sim.ProgramDump(0, 4));
    link.Deliver();
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(lit(), std::vector<int>{0});
}

// Bank D asked for while the instrument does not answer: the window waits on its first request
// without a watchdog, so Start again asks once more, and the receive then runs to its end.
TEST_F(BankWindowWiringTest, StartAgainAfterAnUnansweredFirstRequestAsksAgainAndTheReceiveRuns)
{
    SimLoopback link;
    for (int p = 0; p < 128; ++p)
        link.sim.Memory[3][size_t(p)] = ProgramFixtures::SampleData(unsigned(5000 + p), "Sim D" + std::to_string(p));
    std::vector<std::string> boxes;
    miditest::FakeHostServices host;
    host.ask = [&](const std::string& t) {
        boxes.push_back(t);
        return 0;
    };
    auto requests = [&] {
        std::vector<int> r;
        for (const Bytes& m : link.sim.Received)
            if (m.size() == 7 && m[3] == 0x05 && m[4] == 3)
                r.push_back(m[5]);
        return r;
    };
    const auto answer = link.sim.Output;
    link.sim.Output = nullptr; // the instrument is not listening yet

    BankSelection::ShowBanks(TestSession().BankViews());
    item(0, "m_MIDI_Receive_Banks", 3)->trigger();
    QPointer<BankReceiveWindow> w = ShippedBanks().Receive.Window();
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(*w, "Stat").text(), "Requesting Program Bank U4");
    QTest::qWait(1500);
    link.Deliver();
    EXPECT_EQ(requests(), std::vector<int>{0});
    EXPECT_TRUE(boxes.empty()); // the first request has no watchdog

    link.sim.Output = answer;
    QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
    EXPECT_EQ(requests(), (std::vector<int>{0, 0}));
    // Once programs come, Start leaves the running chain alone.
    // The cap is for a hang only: 128 programs take long on a busy machine with sanitizers.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        link.Deliver();
        return requests().size() >= 6;
    }, 120000));
    QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        link.Deliver();
        return !w;
    }, 120000));
    const std::vector<int> r = requests();
    ASSERT_EQ(r.size(), 129u);
    for (int p = 1; p < 128; ++p)
        EXPECT_EQ(r[size_t(p + 1)], p);
    for (int p = 0; p < 128; ++p)
        EXPECT_EQ(*TestSession().Slot(3, size_t(p))->Data(), link.sim.Memory[3][size_t(p)]) << p;
    EXPECT_TRUE(boxes.empty());
}
