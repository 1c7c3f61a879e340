#include "support/FakeEditorCommands.h"
#include "app/AppFixture.h"
#include "support/TestBankWindows.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/PhantomBankSink.h"
#include "model/EditSession.h"
#include "app/UserFiles.h"
#include "app/view/AppView.h"
#include "app/view/BankWindowWiring.h"
#include "banks/view/BankWindow.h"
#include "edit/EditorWindowActions.h"
#include "library/ProgramLibrary.h"
#include "library/PhantomCollection.h"
#include "midi/BankSelection.h"
#include "app/App.h"
#include "library/view/PhantomListView.h"
#include "library/view/PhantomPanel.h"
#include "controls/view/ToolBarButtonView.h"
#include "support/ProgramFixtures.h"
#include "edit/MenuEdit.h"
#include "edit/view/RenameWindow.h"
#include "support/TestToolWindows.h"
#include <QLineEdit>
#include "edit/view/MenuBarView.h"
#include <QAction>
#include <QPushButton>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QtTest/QTest>
#include <fstream>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include "support/SimLoopback.h"
#include "support/ModalWindow.h"
#include "model/GeneratorResults.h"
#include "support/Child.h"

namespace {
Bytes ReadAll(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

class NoWindow : public EditorWindowActions::Window {
public:
    EditSession& Session() const override { return TestSession(); }
    void SwitchPanels() override {}
    void CloseWindow() override {}
    bool IsFullScreen() const override { return false; }
    void SetFullScreen(bool) override {}
    void RepaintOnLine() override {}
};

class PhantomWiring : public AppFiles {
protected:
    void SetUp() override
    {
        WiredSession();
        ProgramFixtures::InstallInitialProgram();
        AppFiles::SetUp();
        NameCategories(TestSession(), [](int c) { return "Cat" + std::to_string(c); });
    }
    void TearDown() override
    {
        delete ShippedBanks().Bank.Window();
        AppFiles::TearDown();
    }
    // The bank window's Phantom panel, shown as F4 shows it; null when it did not open.
    static PhantomPanel* ShowPanel()
    {
        BankSelection::ShowPhantoms(TestSession().BankViews());
        BankWindow* host = ShippedBanks().Bank.Window();
        PhantomPanel* panel = host ? qobject_cast<PhantomPanel*>(host->Phantom()) : nullptr;
        QApplication::processEvents();
        return panel;
    }
};
}

// The shipped start-up reads the collection, F4 opens the panel, a bank is added and removed
// from its menu bar, and the quit writes the collection back.
TEST_F(PhantomWiring, StartUpMenuAndQuit)
{

    // A collection of two banks saved in an earlier run.
    QDir().mkpath(QString::fromStdString(configDir + "Rerez A4"));
    const std::string file = configDir + "Rerez A4/tesk_phantombanks.dat";
    Bytes saved;
    for (int b = 0; b < 2; ++b)
        for (int p = 0; p < 128; ++p) {
            const Bytes r = ProgramFixtures::SampleData(unsigned(b * 200 + p), "Prog" + std::to_string(p));
            saved.insert(saved.end(), r.begin(), r.end());
        }
    const Bytes tail = ToBytes("endofbanksPads\r\nLeads\r\n");
    saved.insert(saved.end(), tail.begin(), tail.end());
    {
        std::ofstream f(file, std::ios::binary);
        f.write(reinterpret_cast<const char*>(saved.data()), std::streamsize(saved.size()));
    }
    TestApp().EventOpen();
    EXPECT_EQ(TestApp().PhantomStore().BankNames(), (std::vector<std::string>{"Pads", "Leads"}));

    // Phantom Banks (F4) in the main window's menu.
    MenuHandlers handlers;
    NoWindow win;
    EditorWindowActions::AddMenuHandlers(handlers, win, WiredLinks());
    ASSERT_TRUE(handlers.Choose(*MenuEdit().Find("m_File_PhantomBanks")));
    // The bank window opens in its Phantom view.
    BankWindow* host = ShippedBanks().Bank.Window();
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(host->ViewType(), 2);
    auto* panel = qobject_cast<PhantomPanel*>(host->Phantom());
    ASSERT_TRUE(panel);
    QApplication::processEvents();
    ASSERT_EQ(panel->BankCombo()->ListCount(), 2);
    EXPECT_EQ(panel->BankCombo()->Cell(1, 1), "Leads");
    EXPECT_EQ(panel->ProgramCombo()->ListCount(), 128);
    EXPECT_EQ(panel->ProgramCombo()->Cell(3, 0), "003");

    // The user picks the second bank and adds an initialised bank from the Edit menu.
    panel->BankCombo()->SetListIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(TestApp().PhantomStore().WriteBank(), 1);
    EXPECT_EQ(*TestApp().PhantomStore().BankPrograms()[0].Data(), ProgramFixtures::SampleData(200, "Prog0"));
    MenuBarView* bar = ShippedBankPanels().MenuBar(2);
    ASSERT_TRUE(bar);
    bar->ActionNamed("ph_EditAddIntializedbank")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(panel->BankCombo()->ListCount(), 3);
    EXPECT_EQ(panel->BankCombo()->Cell(2, 1), "INITIAL PROGRAMS");

    // Rename on a row opens the panel's rename dialog on that Phantom program; OK renames it in the list.
    TestApp().PhantomStore().ProgRows().SetListIndex(5);
    QApplication::processEvents();
    TestApp().PhantomStore().ExeChangeName(panel->Rename());
    EXPECT_EQ(TestApp().PhantomStore().WriteProgram(), 5);
    RenameWindow* rename = ShippedTools().Rename.Window();
    ASSERT_TRUE(rename);
    EXPECT_EQ(Child<QLineEdit>(*rename, "NameEdit").text(), "Init Program"); // the added bank is shown
    Child<QLineEdit>(*rename, "NameEdit").setText("Warm Pad");
    QTest::mouseClick(&Child<QPushButton>(*rename, "OkButton"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(TestApp().PhantomStore().BankPrograms()[5].TrimName(), "Warm Pad");
    EXPECT_NE(panel->ProgramCombo()->Cell(5, 1).find("Warm Pad"), std::string::npos);

    // The mode buttons and EDIT are the drawn tool-bar buttons, in their standard look.
    for (auto [button, caption] : {std::pair{&Child<ToolBarButtonView>(*panel, "ButPhantomBanks"), "PHANTOM BANKS"},
                                   std::pair{&Child<ToolBarButtonView>(*panel, "FactoryButton"), "FACTORY BANKS"}, std::pair{&Child<ToolBarButtonView>(*panel, "EditButton"), "EDIT"}}) {
        EXPECT_EQ(button->Model()->Caption(), caption);
        EXPECT_EQ(button->Model()->CommandFlag(), -1);
        EXPECT_EQ(button->Model()->MenuItemsCount(), 0);
        EXPECT_FALSE(button->Picture().isNull());
    }

    // Factory mode: the panel shows factory bank A and the Edit menu changes nothing.
    QTest::mouseClick(&Child<ToolBarButtonView>(*panel, "FactoryButton"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(TestApp().PhantomStore().Active());
    EXPECT_TRUE(Child<PhantomListView>(*panel, "FacList").isVisible());
    bar->ActionNamed("ph_EditClearBank")->trigger();
    EXPECT_EQ(TestApp().PhantomStore().BankCount(), 3);
    QTest::mouseClick(&Child<ToolBarButtonView>(*panel, "ButPhantomBanks"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(TestApp().PhantomStore().Active());
    EXPECT_EQ(panel->ProgramCombo()->Cell(0, 0), "000");

    // Remove Bank on the first bank, then quit writes the two remaining banks.
    panel->BankCombo()->SetListIndex(0);
    QApplication::processEvents();
    bar->ActionNamed("ph_EditClearBank")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(panel->BankCombo()->ListCount(), 2);
    PhantomCollection& store = TestApp().PhantomStore();
    store.PreSavePhantom(store.PathPhantomData()); // the quit's save
    const Bytes written = ReadAll(file);
    ASSERT_EQ(written.size(), 2u * 32768 + 10 + 7 + 18);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 32768), Bytes(saved.begin() + 32768, saved.begin() + 65536));
}

// Every command item of the Phantom menu bar reaches a handler; "Bank C" under "Load Banks
// From" copies bank 2 of the bank memory into a new Phantom bank.
TEST_F(PhantomWiring, MenuArraysReachTheirBanks)
{
    TestApp().EventOpen();
    BankSelection::ShowPhantoms(TestSession().BankViews());
    MenuBarView* bar = ShippedBankPanels().MenuBar(2);
    ASSERT_TRUE(bar);
    for (int p = 0; p < 128; ++p)
        TestSession().Slot(2, p)->SetData(ProgramFixtures::SampleData(unsigned(p), "C" + std::to_string(p)));
    bar->ActionNamed("ph_UserBankBank", 2)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(TestApp().PhantomStore().BankCount(), 2);
    EXPECT_EQ(TestApp().PhantomStore().BankName()[1], "Rerez a4 Bank C");
    EXPECT_EQ(TestApp().PhantomStore().GetPrgData(1, 5), ProgramFixtures::SampleData(5, "C5"));
    EXPECT_EQ(TestApp().PhantomStore().WriteBank(), 1);
    // The shown bank is what a bank transmit sends.
    ASSERT_TRUE(TestApp().PhantomStore().ShownProgram(5));
    EXPECT_EQ(*TestApp().PhantomStore().ShownProgram(5)->Data(), ProgramFixtures::SampleData(5, "C5"));

    // Copy Program fills the library's copy buffer, which the bank lists and the library share.
    TestApp().PhantomStore().ProgRows().SetListIndex(7);
    TestApp().PhantomStore().ProgRows().SetSelected(8, true);
    bar->ActionNamed("ph_EditCopy")->trigger();
    ASSERT_EQ(TestApp().Library().CopyCount(), 2);
    EXPECT_EQ(*TestApp().Library().CopyBuffer()[0].Data(), ProgramFixtures::SampleData(7, "C7"));
    EXPECT_EQ(*TestApp().Library().CopyBuffer()[1].Data(), ProgramFixtures::SampleData(8, "C8"));
}

// Phantom view: a click on row 005's name, then Edit > Add Current Program stores the
// instrument's current program there; a click on row 008's name moves the destination.
TEST_F(PhantomWiring, AddCurrentProgramStoresIntoTheRowWhoseNameWasClicked)
{
    SimLoopback link;
    // Any question or message is kept and answered No (or closed).
    std::vector<std::string> questions;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions.push_back(box->text().toStdString());
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else
                box->done(0);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            for (QLabel* l : dialog->findChildren<QLabel*>())
                questions.push_back(l->text().toStdString());
            dialog->done(0);
        }
    });
    answer.start(20);
    TestApp().EventOpen();

    PhantomPanel* panel = ShowPanel();
    ASSERT_TRUE(panel);
    PhantomListView* list = panel->ProgramCombo();
    ASSERT_EQ(list->ListCount(), 128);
    const Bytes first = *TestApp().PhantomStore().BankPrograms()[0].Data();
    MenuBarView* bar = ShippedBankPanels().MenuBar(2);
    ASSERT_TRUE(bar);
    auto addCurrent = [&](const std::string& name, int row) {
        link.sim.EditBuffer = ProgramFixtures::SampleData(unsigned(300 + row), name, 4);
        const QRect cell = list->CellRect(row, 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        bar->ActionNamed("ph_EditAddCurrentProgram")->trigger();
        return QTest::qWaitFor([&] {
            link.Deliver();
            return TestApp().PhantomStore().BankPrograms()[size_t(row)].TrimName() == name;
        }, 3000);
    };

    EXPECT_TRUE(addCurrent("Moonster", 5));
    EXPECT_EQ(*TestApp().PhantomStore().BankPrograms()[0].Data(), first);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->Cell(5, 1).find("Moonster") != std::string::npos; }, 1000));
    EXPECT_TRUE(addCurrent("Starling", 8));
    EXPECT_EQ(TestApp().PhantomStore().BankPrograms()[5].TrimName(), "Moonster");
    EXPECT_EQ(*TestApp().PhantomStore().BankPrograms()[0].Data(), first);
    EXPECT_TRUE(questions.empty()) << ::testing::PrintToString(questions);
}

// The panel lays its lists out down its height in whole rows and keeps them 379 wide at any
// width; FACTORY BANKS shows factory bank A and leaves the factory list's selection alone.
TEST_F(PhantomWiring, PanelLayoutAndFactorySwitch)
{
    TestApp().EventOpen();
    PhantomPanel* panel = ShowPanel();
    ASSERT_TRUE(panel);
    BankWindow* host = ShippedBanks().Bank.Window();

    // Panel size, then the program list's top and height; the bank list stands at 70, 90 high.
    struct Case {
        int width, height, progHeight;
    };
    for (const Case& c : {Case{392, 462, 266}, Case{392, 578, 376}, Case{392, 450, 266}, Case{1280, 700, 508}}) {
        panel->resize(c.width, c.height);
        for (PhantomListView* list : {panel->BankCombo(), panel->ProgramCombo()})
            EXPECT_EQ(list->width(), 379) << c.width << "x" << c.height;
        EXPECT_EQ(panel->BankCombo()->geometry(), QRect(6, 70, 379, 90)) << c.height;
        EXPECT_EQ(panel->ProgramCombo()->geometry(), QRect(6, 180, 379, c.progHeight)) << c.height;
    }

    // The window's own layout reaches the panel the same way.
    host->resize(1280, 800);
    QApplication::processEvents();
    EXPECT_EQ(panel->ProgramCombo()->x(), 6);
    EXPECT_EQ(panel->ProgramCombo()->width(), 379);
    EXPECT_EQ(panel->ProgramCombo()->height(), (panel->height() - 186) / 22 * 22 + 2);

    PhantomCollection& phc = TestApp().PhantomStore();
    QTest::mouseClick(&Child<ToolBarButtonView>(*panel, "FactoryButton"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(phc.Active());
    EXPECT_EQ(Child<PhantomListView>(*panel, "FacList").geometry(), QRect(6, 70, 379, 90));
    EXPECT_EQ(panel->FactoryRows().ListIndex(), -1);
    EXPECT_EQ(panel->ProgramCombo()->Cell(0, 0), "1");
    const Bytes bankA = *phc.BankPrograms()[0].Data();

    // Another factory bank chosen, then the switch again: bank A shows, the row stays chosen.
    panel->FactoryRows().SetListIndex(2);
    QApplication::processEvents();
    EXPECT_NE(*phc.BankPrograms()[0].Data(), bankA);
    QTest::mouseClick(&Child<ToolBarButtonView>(*panel, "ButPhantomBanks"), Qt::LeftButton);
    QTest::mouseClick(&Child<ToolBarButtonView>(*panel, "FactoryButton"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(*phc.BankPrograms()[0].Data(), bankA);
    EXPECT_EQ(panel->FactoryRows().ListIndex(), 2);

    // A factory bank's name can be typed over in place; no Phantom bank name changes.
    const std::vector<std::string> names = phc.BankNames();
    QApplication::processEvents();
    const QRect cell = Child<PhantomListView>(*panel, "FacList").CellRect(2, 1);
    QTest::mouseClick(Child<PhantomListView>(*panel, "FacList").viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(Child<PhantomListView>(*panel, "FacList").viewport(), Qt::LeftButton, {}, cell.center());
    Child<PhantomListView>(*panel, "FacList").topLevelItem(2)->setText(1, "Typed");
    QApplication::processEvents();
    EXPECT_EQ(panel->FactoryRows().Cell(2, 1), "Typed");
    EXPECT_EQ(phc.BankNames(), names);
}

// The collection outlives the bank window its owner deletes: a received program stored and a
// bank added meanwhile reach no deleted list view, and show in the next window.
TEST_F(PhantomWiring, ChangesAfterTheBankWindowIsDeletedShowInTheNextOne)
{
    TestApp().EventOpen();
    ASSERT_TRUE(ShowPanel());
    PhantomCollection& phc = TestApp().PhantomStore();
    phc.ProgRows().SetListIndex(3);
    phc.AssertBp();
    ShippedBanks().Bank.Delete();

    TestSession().EditProgram()->SetData(ProgramFixtures::SampleData(9, "Edit"));
    emit TestSession().Phantoms().AddToPhantom("Arrived", 2, false);
    phc.ExeAddInitializedBank();
    ASSERT_EQ(phc.BankCount(), 2);

    PhantomPanel* panel = ShowPanel();
    ASSERT_TRUE(panel);
    QApplication::processEvents();
    ASSERT_EQ(panel->BankCombo()->ListCount(), 2);
    EXPECT_EQ(panel->BankCombo()->Cell(1, 0), "2.");
    EXPECT_EQ(panel->BankCombo()->Cell(1, 1), "INITIAL PROGRAMS");
    EXPECT_EQ(phc.BankRows().ListIndex(), 1); // the added bank, as the add left it
    panel->BankCombo()->SetListIndex(0);
    QApplication::processEvents();
    ASSERT_EQ(panel->ProgramCombo()->ListCount(), 128);
    EXPECT_NE(panel->ProgramCombo()->Cell(3, 1).find("Arrived"), std::string::npos);
    EXPECT_EQ(phc.BankPrograms()[3].Cat(), 2);
}

// The Phantom menu bar's file items each open their own dialog, the export one named after
// the shown bank; cancelled, they change nothing.
TEST_F(PhantomWiring, FileItemsOpenTheirDialogs)
{
    TestApp().EventOpen();
    ASSERT_TRUE(ShowPanel());
    MenuBarView* bar = ShippedBankPanels().MenuBar(2);
    ASSERT_TRUE(bar);
    struct Case {
        const char* item;
        int index;
        bool save;
        std::string title, name;
    };
    const Case cases[] = {
        {"ph_FileLoadBankCollectionFile", -1, false, "Load Program Banks Collection", ""},
        {"ph_FileSaveBankCollectionFile", -1, true, "Save Program Banks Collection", ""},
        {"ph_FileLoadBankFrom", -1, false, "Load Rerez a4 Program Banks", ""},
        {"ph_ExportBankSyx", 1, true, "Save Rerez a4 Program Bank", "INITIAL PROGRAMS (B)"},
    };
    for (const Case& c : cases) {
        std::vector<Case> asked;
        TestDialogs().answer = [&](bool save, const std::string& title, const FileType*, const std::string& name) {
            asked.push_back({"", 0, save, title, name});
            return std::optional<std::string>();
        };
        QAction* action = bar->ActionNamed(c.item, c.index);
        ASSERT_TRUE(action) << c.item;
        action->trigger();
        ASSERT_EQ(asked.size(), 1u) << c.item;
        EXPECT_EQ(asked[0].save, c.save) << c.item;
        EXPECT_EQ(asked[0].title, c.title) << c.item;
        EXPECT_EQ(asked[0].name, c.name) << c.item;
        EXPECT_EQ(TestApp().PhantomStore().BankCount(), 1) << c.item;
    }
}

// The Phantom menu bar's edit items on the shown bank: Paste writes the copy buffer from the
// chosen row, Initialize the selected rows, Genetics Top OffSpring adds a bank, and New
// Collection, its save declined, leaves one initial bank.
TEST_F(PhantomWiring, EditItemsChangeTheCollection)
{
    TestApp().EventOpen();
    ASSERT_TRUE(ShowPanel());
    MenuBarView* bar = ShippedBankPanels().MenuBar(2);
    ASSERT_TRUE(bar);
    PhantomCollection& store = TestApp().PhantomStore();
    const Bytes initial = *store.BankPrograms()[0].Data();

    Program copied;
    copied.SetData(ProgramFixtures::SampleData(21, "Copied"));
    TestApp().Library().ClearCopyBuffer();
    TestApp().Library().CopyAddOneProgram(copied, false);
    store.ProgRows().SetListIndex(4);
    bar->ActionNamed("ph_EditPaste")->trigger();
    EXPECT_EQ(*store.BankPrograms()[4].Data(), ProgramFixtures::SampleData(21, "Copied"));
    EXPECT_EQ(*store.BankPrograms()[5].Data(), initial);

    store.ProgRows().SetListIndex(4);
    bar->ActionNamed("ph_EditInitialize")->trigger();
    EXPECT_EQ(*store.BankPrograms()[4].Data(), initial);

    TestSession().Generated().TopKids[0] = std::make_shared<Program>();
    TestSession().Generated().TopKids[0]->SetData(ProgramFixtures::SampleData(40, "Kid"));
    TestSession().Generated().TopKidsCount = 1;
    bar->ActionNamed("ph_LoadFromGeneticsTopOffSpring")->trigger();
    ASSERT_EQ(store.BankCount(), 2);
    EXPECT_EQ(store.BankName()[1], "Top Offspring 1");
    EXPECT_EQ(store.GetPrgData(1, 0), ProgramFixtures::SampleData(40, "Kid"));

    QString question;
    AnswerQuestion(QMessageBox::No, question);
    bar->ActionNamed("ph_EditNewCollection")->trigger();
    EXPECT_EQ(question, "Save Current Collection?");
    ASSERT_EQ(store.BankCount(), 1);
    EXPECT_EQ(store.BankName()[0], "INITIAL PROGRAMS");
}
