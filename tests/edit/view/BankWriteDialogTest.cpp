/*
 * Drives the write dialog of the shipped editor window against a simulated instrument on the
 * loopback MIDI link. A test gives the editor's Write command, which sends an edit-buffer request;
 * link->Deliver() brings the answer back, and the dialog is then looked up through
 * ShippedBanks().Write.Window(). With no answer, a watchdog timer reports the fault and the dialog
 * opens all the same. Buttons and lists are worked like a user's, and the outcome is read from the
 * simulator (Received, Memory), the session and the Phantom collection. Message boxes and library
 * additions share one log, so their order can be compared too.
 */
#include "support/TestToolWindows.h"
#include "support/FakeEditorCommands.h"
#include "edit/PanelFixture.h"
#include "app/App.h"
#include "support/TestProgramHooks.h"
#include "support/TestBankWindows.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/MidiLayerLink.h"
#include "app/view/AppView.h"
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindows.h"
#include "midi/EditBufferRequests.h"
#include "banks/WritePhantomStore.h"
#include "midi/OnLineState.h"
#include "banks/view/WriteProgContainer.h"
#include "banks/view/WriteDialog.h"
#include "controls/view/SkinnedList.h"
#include "edit/EditorWindowActions.h"
#include "edit/ParameterPaths.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/OnLineIndicator.h"
#include "midi/MidiSetup.h"
#include "midi/InstrumentSysex.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include "banks/view/WritePhantomContainer.h"
#include "piano/ComputerKeys.h"
#include "app/UserFiles.h"
#include "library/PhantomCollection.h"
#include "model/LibrarySink.h"
#include "controls/view/BankNameList.h"
#include "support/Child.h"
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <QLineEdit>
#include <QTimer>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>

namespace {
// The shipped editor window and start-up wiring, with the simulated instrument on the loopback.
class EditorWithInstrument : public PanelFixture {
protected:
    // Held by pointer so that TearDown can end the link before the base fixture is torn down.
    std::unique_ptr<SimLoopback> link;
    // Message boxes (with the prefix "box ") and library additions in the order they happen, so a
    // test can compare the whole sequence.
    std::vector<std::string> log;

    void SetUp() override
    {
        WiredSession();
        PanelFixture::SetUp();
        TestSession().Setup().DumpSkip.Set(false);
        // Starts off-line, so that an ON-LINE text seen later has to come from an answer.
        TestSession().Reception().SetOnLine(false);
        wiring = &CurrentWiring();
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { log.push_back("box " + t); };
        // The entry records whether the dialog already existed when the program reached the
        // library; a plain "library" therefore proves that the library was served first.
        QObject::connect(&TestSession().Library(), &LibrarySink::AddToLibrary, [this](const Bytes&, int) {
            log.push_back(std::string("library") + (ShippedBanks().Write.Window() ? " after dialog" : ""));
        });
        NameCategories(TestSession(), [](int c) { return "Cat " + std::to_string(c); });
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p) {
                // Every slot gets its own seed, 1 to 512: bank 2, slot 10 has 2 * 128 + 10 + 1 =
                // 267. The names repeat from bank to bank, so a name alone does not tell the bank.
                auto prog = std::make_shared<Program>();
                prog->SetData(ProgramFixtures::SampleData(unsigned(b * 128 + p + 1), "Slot " + std::to_string(p)));
                TestSession().SetSlot(b, p, prog);
            }
        link = std::make_unique<SimLoopback>();
        // The blanks around the name and category 4 are there to be recognised: the dialog has to
        // show "From Synth" and "Cat 4".
        link->sim.EditBuffer = ProgramFixtures::SampleData(77, "  From Synth  ", 4);
        window = &wiring->Windows().Main();
        QCoreApplication::processEvents();
        // Both timers are stopped only after the pending events have run, and Received is cleared
        // last, so a test counts no start-up traffic and begins with no on-line timeout running.
        Child<QTimer>(*window, "EditRequestTimer").stop();
        window->OnLineRepaintTimer()->stop();
        link->sim.Received.clear();
    }
    void TearDown() override
    {
        // A dialog that a test left open goes first, while the link and the session still exist.
        // The message hook captures this fixture, so it is cleared before the base teardown.
        if (WriteDialog* w = ShippedBanks().Write.Window())
            delete w;
        link.reset();
        TestHooks().Over().ShowMessage_ = nullptr;
        PanelFixture::TearDown();
    }
    // Not owned: both pointers lead into the current wiring.
    EditorWindow* window = nullptr;
    EditorWiring* wiring = nullptr;
};
}

TEST_F(EditorWithInstrument, OnLineIndicatorFollowsRealAnswers)
{
    // Answered edit-buffer request: ON-LINE when the 500 ms timer fires.
    InstrumentSysex::DumpRequest(TestSession(), 6, 0, 0);
    // Sending the request starts the timer at once. The text is settled when the timer fires, so
    // the test waits for it to stop instead of reading the text right after Deliver().
    EXPECT_TRUE(window->OnLineRepaintTimer()->isActive());
    EXPECT_EQ(window->OnLineRepaintTimer()->interval(), 500);
    link->Deliver();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->OnLineRepaintTimer()->isActive(); }, 2000));
    EXPECT_EQ(OnLineIndicator::Text(TestSession().Reception()), "ON-LINE");

    // A program request leaves the flag and the timer alone.
    InstrumentSysex::DumpRequest(TestSession(), 5, 0, 3);
    EXPECT_FALSE(window->OnLineRepaintTimer()->isActive());
    EXPECT_EQ(OnLineIndicator::Text(TestSession().Reception()), "ON-LINE");
    link->Deliver(); // its answer, a program dump, keeps it on-line
    EXPECT_EQ(OnLineIndicator::Text(TestSession().Reception()), "ON-LINE");

    // Unanswered: OFF-LINE.
    link->sim.Output = nullptr;
    // The request still goes out, but no answer can come back. The indicator read ON-LINE until
    // now, so this also shows that an earlier answer does not count for a new request.
    InstrumentSysex::DumpRequest(TestSession(), 6, 0, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->OnLineRepaintTimer()->isActive(); }, 2000));
    EXPECT_EQ(OnLineIndicator::Text(TestSession().Reception()), "OFF-LINE");
}

TEST_F(EditorWithInstrument, WriteCommandOpensTheWriteDialogWithTheInstrumentsProgram)
{
    // Library, then write: one dump serves both, library first.
    EditBufferRequests::ReqDumpToLib(TestSession());
    EditorCommands::EditorsListMenu(TestSession(), WiredLinks(), EditorNamedCommand::Write); // the editor's WRITE command
    // Each command sends its own request, so two identical messages are out before the first
    // answer; the log below still gets just one library entry.
    EXPECT_EQ(link->sim.Received, (std::vector<Bytes>{{0xF0, 0x01, 0x29, 0x06, 0xF7}, {0xF0, 0x01, 0x29, 0x06, 0xF7}}));
    link->Deliver();
    EXPECT_EQ(log, std::vector<std::string>{"library"});
    // A QPointer turns null when the dialog is destroyed, which is what the check after OK relies
    // on.
    QPointer<WriteDialog> w = ShippedBanks().Write.Window();
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->windowTitle(), "Write Program to Rerez a4");
    // The name field drops the blanks at both ends of the instrument's "  From Synth  ".
    EXPECT_EQ(Child<QLineEdit>(Child<WriteProgContainer>(*w, "WriteProg"), "NameEdit").text(), "From Synth");
    EXPECT_EQ(Child<QLabel>(Child<WriteProgContainer>(*w, "WriteProg"), "Categ").text(), "Cat 4");
    EXPECT_EQ(Child<WriteProgContainer>(*w, "WriteProg").BankCombo()->ListCount(), 4);
    EXPECT_EQ(Child<WriteProgContainer>(*w, "WriteProg").BankCombo()->Cell(3, 1), "BANK D");
    // The Phantom page is offered (the editor always has a collection) but not shown.
    EXPECT_TRUE(Child<QPushButton>(*w, "PhantomButton").isEnabled());
    EXPECT_FALSE(Child<WritePhantomContainer>(*w, "WritePhan").isVisible());
    // The watchdog finds nothing pending.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->TimerED()->isActive(); }, 2000));
    // A request still waiting would have added "box Check connection." by now.
    EXPECT_EQ(log, std::vector<std::string>{"library"});

    // A typed name survives the dialog losing and regaining the focus.
    Child<QLineEdit>(Child<WriteProgContainer>(*w, "WriteProg"), "NameEdit").setText("My Name");
    // A second top-level window takes the activation away. The events are processed after each
    // switch so that the dialog really sees it; refilling the field on activation would bring
    // "From Synth" back.
    QWidget other;
    other.show();
    other.activateWindow();
    QCoreApplication::processEvents();
    w->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(Child<QLineEdit>(Child<WriteProgContainer>(*w, "WriteProg"), "NameEdit").text(), "My Name");

    // Bank C, slot 11; OK writes it, stores it and makes it current.
    Child<WriteProgContainer>(*w, "WriteProg").BankCombo()->SetListIndex(2);
    // The program list follows the chosen bank, so the bank is set before the slot. Its rows count
    // from 1: row 127 of bank C reads "C: 128".
    EXPECT_EQ(Child<WriteProgContainer>(*w, "WriteProg").ProgramCombo()->Cell(127, 0), "C: 128");
    Child<WriteProgContainer>(*w, "WriteProg").ProgramCombo()->SetListIndex(10);
    // Cleared here so that the single message expected below can only be the write.
    link->sim.Received.clear();
    QTest::mouseClick(&Child<QPushButton>(*w, "OkButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w);
    ASSERT_EQ(link->sim.Received.size(), 1u);
    // Bytes 4 and 5 of the message carry bank and slot counted from 0: 2 is bank C, 10 is slot 11.
    EXPECT_EQ((std::pair<int, int>{link->sim.Received[0][4], link->sim.Received[0][5]}), (std::pair<int, int>{2, 10}));
    // The instrument holds the same bytes as the edit program, so the typed name went into the
    // edit program as well as into the message.
    EXPECT_EQ(link->sim.Memory[2][10], *TestSession().EditProgram()->Data());
    // Names are kept at 16 characters, filled up with blanks: 7 typed plus 9.
    EXPECT_EQ(TestSession().Slot(2, 10)->Name(), "My Name         ");
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 2);
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 10);
}

TEST_F(EditorWithInstrument, UnansweredRequestsReportCheckConnectionThenOpenTheDialog)
{
    // Without an output the simulator cannot answer, so both requests below stay pending until the
    // watchdog acts.
    link->sim.Output = nullptr;
    EditBufferRequests::ReqDumpToCopy(TestSession());
    EditorCommands::EditorsListMenu(TestSession(), WiredLinks(), EditorNamedCommand::Write);
    EXPECT_EQ(window->TimerED()->interval(), 1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShippedBanks().Write.Window() != nullptr; }, 3000));
    // Two requests were waiting, the copy and the write, and two boxes are expected. The write
    // still ends in an open dialog, and nothing may stay pending after it.
    EXPECT_EQ(log, (std::vector<std::string>{"box Check connection.", "box Check connection."}));
    EXPECT_FALSE(TestSession().PendingDump().Any());
    // Cancel writes nothing.
    link->sim.Received.clear();
    QTest::mouseClick(&Child<QPushButton>(*ShippedBanks().Write.Window(), "CancelButton"), Qt::LeftButton);
    EXPECT_TRUE(link->sim.Received.empty());
}

TEST_F(EditorWithInstrument, WriteDialogOpensCentredOnThePageChosenLastAndLetsKeysThrough)
{
    // Gives the Write command, delivers the answer and waits for the dialog. It uses EXPECT
    // because the ASSERT macros need a function returning void; callers must therefore assert the
    // returned pointer before using it.
    auto open = [&] {
        EditorCommands::EditorsListMenu(TestSession(), WiredLinks(), EditorNamedCommand::Write);
        link->Deliver();
        QPointer<WriteDialog> w = ShippedBanks().Write.Window();
        EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w));
        return w;
    };
    QPointer<WriteDialog> w = open();
    ASSERT_TRUE(w);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The position follows from the two sizes: a dialog 600 wide on a 1920 wide screen stands at x
    // = 660.
    EXPECT_EQ(w->pos(), QPoint((screen.width() - w->width()) / 2, (screen.height() - w->height()) / 2));
    EXPECT_EQ(w->windowTitle(), "Write Program to Rerez a4");

    // Escape is not Cancel; a note key plays.
    QTest::mouseClick(&Child<QPushButton>(*w, "PhantomButton"), Qt::LeftButton);
    EXPECT_EQ(w->windowTitle(), "Write Program to Phantom Banks");
    // An ordinary Qt dialog closes on Escape; this one has to stay up and visible.
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w && w->isVisible());
    link->packets.clear();
    QTest::keyClick(w, Qt::Key_Z, Qt::NoModifier);
    // The upper half of the status byte is 9 for a note-on and the lower half is the channel, so
    // the mask accepts every channel: 0x93 & 0xF0 is 0x90.
    EXPECT_TRUE(std::any_of(link->packets.begin(), link->packets.end(),
                            [](const Bytes& p) { return !p.empty() && (p[0] & 0xF0) == 0x90; }));
    // Ends the note before the next key is tried. The last argument is 6 after Z and 7 after X.
    ComputerKeys::PlayNoteOff(TestSession().Playing(), TestSession().Out(), TestSession().Channel(), TestSession().MidiLayer().NoteVelocity(), 6);
    // Also while a list has the focus: the list does not take the letter for a search.
    link->packets.clear();
    // The key goes straight to the list widget, so the list's own key handling gets it first.
    QTest::keyClick(Child<WritePhantomContainer>(*w, "WritePhan").ProgramCombo(), Qt::Key_X, Qt::NoModifier);
    EXPECT_TRUE(std::any_of(link->packets.begin(), link->packets.end(),
                            [](const Bytes& p) { return !p.empty() && (p[0] & 0xF0) == 0x90; }));
    ComputerKeys::PlayNoteOff(TestSession().Playing(), TestSession().Out(), TestSession().Channel(), TestSession().MidiLayer().NoteVelocity(), 7);

    // The Phantom page chosen, then Cancel: the next opening shows it again, until BANKS.
    QTest::mouseClick(&Child<QPushButton>(*w, "CancelButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_FALSE(w);
    w = open();
    ASSERT_TRUE(w);
    // The first dialog is gone, as asserted above, so the page choice has to outlive the dialog
    // object.
    EXPECT_EQ(w->windowTitle(), "Write Program to Phantom Banks");
    EXPECT_TRUE(Child<WritePhantomContainer>(*w, "WritePhan").isVisible());
    EXPECT_FALSE(Child<WriteProgContainer>(*w, "WriteProg").isVisible());
    QTest::mouseClick(&Child<QPushButton>(*w, "BanksButton"), Qt::LeftButton);
    // Shut with close() instead of the Cancel button; the chosen page must be remembered this way
    // too.
    w->close();
    QCoreApplication::processEvents();
    w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Write Program to Rerez a4");
    EXPECT_TRUE(Child<WriteProgContainer>(*w, "WriteProg").isVisible());
}

// OK on the Phantom page stores a copy under the typed name and the page's category in the
// chosen slot; the edit program takes the name, keeps its category, and nothing is sent.
TEST_F(EditorWithInstrument, PhantomPageStoresTheEditProgramUnderTheTypedName)
{
    TestApp().Current().ReadPhantomStore(); // as the start-up reads it
    PhantomCollection* banks = &TestApp().PhantomStore();
    Bytes bank;
    // A bank is handed over as one run of bytes, 128 programs laid end to end in slot order, named
    // "Old0" to "Old127".
    for (int p = 0; p < 128; ++p) {
        const Bytes r = ProgramFixtures::SampleData(unsigned(900 + p), "Old" + std::to_string(p));
        bank.insert(bank.end(), r.begin(), r.end());
    }
    banks->AddBank(bank, "Mine");
    // The test expects the added bank at the end of the list, so its row is the size less one.
    const int row = int(banks->BankNames().size()) - 1;
    // The bank and slot current in the collection (the bank window's Phantom view chose them).
    banks->SetWriteBank(row);
    banks->SetWriteProgram(7);
    EditorCommands::EditorsListMenu(TestSession(), WiredLinks(), EditorNamedCommand::Write);
    link->Deliver();
    QPointer<WriteDialog> w = ShippedBanks().Write.Window();
    ASSERT_TRUE(w && QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(&Child<QPushButton>(*w, "PhantomButton"), Qt::LeftButton);
    EXPECT_EQ(Child<QLineEdit>(Child<WritePhantomContainer>(*w, "WritePhan"), "NameEdit").toolTip(), "Enter new patch name here");
    EXPECT_EQ(Child<WritePhantomContainer>(*w, "WritePhan").BankCombo()->ListIndex(), row);
    EXPECT_EQ(Child<WritePhantomContainer>(*w, "WritePhan").ProgramCombo()->ListIndex(), 7);
    // This page numbers its rows from 0, unlike the instrument's page, where the same row reads
    // "C: 128".
    EXPECT_EQ(Child<WritePhantomContainer>(*w, "WritePhan").ProgramCombo()->Cell(127, 0), "127");
    // No slot chosen: OK stores nothing and the dialog stays.
    Child<WritePhantomContainer>(*w, "WritePhan").ProgramCombo()->SetListIndex(-1);
    QTest::mouseClick(&Child<QPushButton>(*w, "OkButton"), Qt::LeftButton);
    ASSERT_TRUE(w);
    Child<WritePhantomContainer>(*w, "WritePhan").ProgramCombo()->SetListIndex(5);
    Child<QLineEdit>(Child<WritePhantomContainer>(*w, "WritePhan"), "NameEdit").setText("Abcd");
    Child<WritePhantomContainer>(*w, "WritePhan").SetCategory(3);
    // Noted before OK for the comparison after it. The instrument's buffer was made with category
    // 4, so the page's 3 would be noticed if it reached the edit program.
    const int editCategory = TestSession().EditProgram()->Cat();
    link->sim.Received.clear();
    QTest::mouseClick(&Child<QPushButton>(*w, "OkButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w);
    EXPECT_EQ(banks->ProgramNames(row)[5], "Abcd            ");
    // Storing also moves the collection's current slot, from the 7 set at the start to 5.
    EXPECT_EQ((std::pair{banks->WriteBank(), banks->WriteProgram()}), (std::pair{row, 5}));
    EXPECT_EQ(TestSession().EditProgram()->Name(), "Abcd            ");
    EXPECT_EQ(TestSession().EditProgram()->Cat(), editCategory);
    EXPECT_TRUE(link->sim.Received.empty());
}
