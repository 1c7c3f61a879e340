// The shipped start-up links every service it makes to the session it serves.
#include "model/QuitAndSave.h"
#include "piano/view/VPianoView.h"
#include "sequencer/view/SeqEditView.h"
#include "edit/view/GlobalsWindow.h"
#include "sequencer/view/SequencerFunctionsView.h"
#include <QPointer>
#include "support/FakeEditorCommands.h"
#include "support/TestSession.h"
#include "support/TestToolWindows.h"
#include "banks/view/BankReceiveWindow.h"
#include "banks/view/BankTransmitWindow.h"
#include "banks/view/WriteDialog.h"
#include "support/TestBankWindows.h"
#include <QtTest/QTest>
#include "model/EditSession.h"
#include "midi/MidiSetup.h"
#include "model/BankWindows.h"
#include "midi/BankSelection.h"
#include "sequencer/SequenceTemplates.h"
#include "app/AppFixture.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include "app/UserFiles.h"
#include "support/ModuleState.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/BankViewPanel.h"
#include "banks/view/BankWindowToolBar.h"
#include "app/view/AppView.h"
#include "support/QuietHosts.h"
#include "banks/BankWriteCommands.h"
#include "banks/view/BankWindow.h"
#include "banks/view/LibrarianBankList.h"
#include "midi/EditBufferRequests.h"
#include "midi/OnLineState.h"
#include "banks/BankLists.h"
#include "controls/GridDrag.h"
#include "model/ParameterControl.h"
#include "midi/view/ChannelSelectorView.h"
#include "model/EditViews.h"
#include "edit/EditorWindowActions.h"
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindows.h"
#include "model/EditorViews.h"
#include "edit/EditorCommands.h"
#include "midi/InstrumentGlobals.h"
#include "midi/InstrumentLink.h"
#include "edit/ProgramDisplay.h"
#include "edit/RenameRules.h"
#include "edit/view/FrontPanel.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/SectionPopupWindow.h"
#include "edit/view/TrackPopupWindow.h"
#include "controls/view/EnvelopeGraphControl.h"
#include "models/RerezA4Model.h"
#include "library/LibraryCommands.h"
#include "library/ProgramDrag.h"
#include "library/ProgramLibrary.h"
#include "library/SnapshotList.h"
#include "banks/WritePhantomStore.h"
#include "library/view/LibraryPanel.h"
#include "midi/MidiTrafficLog.h"
#include "midi/PortSetup.h"
#include "midi/KeyNoteScan.h"
#include "midi/ClientBackEnd.h"
#include "model/ValueCaptions.h"
#include "model/ParameterTable.h"
#include "sequencer/SeqPanel.h"
#include "sequencer/SeqTrack.h"
#include "generators/view/GeneratorsWindow.h"
#include "ui/view/NotePickerWindow.h"
#include "ui/view/About.h"
#include "edit/view/RenameWindow.h"
#include "generators/view/AddToWin.h"
#include "app/view/GeneratorsWiring.h"
#include "support/Child.h"
#include <QtWidgets/QApplication>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

// The wiring is its session's: the parts make it with each new session, the old one going
// first with its windows; parts without windows wire nothing.
TEST(Wiring, EachSessionIsWiredAsItIsMadeAndItsWiringGoesWithIt)
{
    ModuleState::ResetAll();
    QuietHosts::Uninstall();
    EXPECT_EQ(TestApp().Wiring(), nullptr) << "the tests' parts wire no session unless asked";
    EditorWiring& first = WiredSession();
    EXPECT_EQ(TestApp().Wiring(), &first);
    const QPointer<EditorWindow> firstMain = &first.Windows().Main();
    TestApp().NewSession();
    EXPECT_TRUE(firstMain.isNull()) << "a window outlived the wiring of its session";
    ASSERT_NE(TestApp().Wiring(), nullptr) << "the next session is not wired";
    EXPECT_EQ(CurrentWiring().Windows().MainMade(), nullptr);
    TestShippedParts::Made()->WireSessions(false);
    TestApp().NewSession();
    EXPECT_EQ(TestApp().Wiring(), nullptr);
}

// The piano, sequencer and bank transfer windows work on the session they were made with: they go with
// the wiring of that session, and the next wiring makes them for the new one.
TEST(Wiring, SessionWindowsGoWithTheirSessionAndAreMadeAgainForTheNext)
{
    ModuleState::ResetAll();
    EditorWiring& oldWiring = WiredSession();
    EditSession& old = TestApp().Session();
    const SequencerFunctions::KeyPlayer keys = [](const std::string&) { return false; };
    const ComputerKeys::ShowStatus quiet = [](EditSession&, const std::string&) {};
    VPianoView* oldPiano = VPianoView::Open(ShippedTools().Piano, old, quiet);
    BankReceiveWindow* oldReceive = BankReceiveWindow::Open(ShippedTools().Banks.Receive, oldWiring.Windows().Main(), old, TestApp().Link(), TestApp().Current().RunningBankReceive(), 7);
    const std::vector<QPointer<QWidget>> before{oldPiano, SequencerFunctionsView::Open(ShippedTools().SeqFun, nullptr, old, oldWiring.Windows().Views(), keys),
                                                SeqEditView::Open(ShippedTools().SeqEdit, old),
                                                GlobalsWindow::Open(ShippedTools().Globals, old, WiredLinks().Services()),
                                                BankTransmitWindow::Open(ShippedTools().Banks.Transmit, oldWiring.Windows().Main(), old), oldReceive};
    EXPECT_EQ(&oldPiano->Piano().Session(), &old);
    EXPECT_EQ(TestApp().Current().RunningBankReceive().data(), &oldReceive->Receive());
    EditSession& next = TestApp().NewSession();
    EditorWiring& nextWiring = CurrentWiring();
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(before[i].isNull()) << "window " << i << " outlived its session";
    EXPECT_FALSE(TestApp().Current().RunningBankReceive()) << "the exit question would hold a receive of the old session";
    VPianoView* piano = VPianoView::Open(ShippedTools().Piano, next, quiet);
    EXPECT_EQ(&piano->Piano().Session(), &next);
    EXPECT_NE(SequencerFunctionsView::Open(ShippedTools().SeqFun, nullptr, next, nextWiring.Windows().Views(), keys), nullptr);
    EXPECT_NE(SeqEditView::Open(ShippedTools().SeqEdit, next), nullptr);
}

// The dialogs opened on demand (rename, About, add to library) are held by the windows' side
// for the whole run: the editor's commands and the parts made once for the application (the
// Phantom store's rename) find the same dialog, and each goes with the wiring it was opened
// under, before the session and the pictures it was made with.
TEST(Wiring, OnDemandDialogsAreFoundByEveryPartAndGoWithTheirWiring)
{
    ModuleState::ResetAll();
    WiredSession();
    ProgramFixtures::BlankPrograms();
    ASSERT_TRUE(TestApp().Wiring());
    EditorLinks* links = &WiredLinks();
    EditorCommands::RenameEditProgram(TestSession().EditProgram(), WiredLinks());
    QPointer<RenameWindow> rename = ShippedTools().Rename.Window();
    ASSERT_TRUE(rename);
    // The category pop-up's choice reaches the dialog the command opened.
    links->Targets().RenameWindowSetCategory(5);
    EXPECT_EQ(rename->State().CategX, 5);
    links->Services().ShowAbout();
    QPointer<About> about = ShippedTools().AboutBox.Window();
    ASSERT_TRUE(about);
    links->Services().ShowAbout();
    EXPECT_EQ(ShippedTools().AboutBox.Window(), about) << "one About window";
    QPointer<AddToWin> addTo = AddToWin::Open(ShippedTools().AddTo, ShippedGeneratorServices(TestApp().Session(), TestApp().Library(), TestApp().DragController()));
    ASSERT_TRUE(addTo);

    // A closed rename dialog is no longer the open one, though its deletion is still pending.
    rename->close();
    EXPECT_FALSE(ShippedTools().Rename.Window());
    EditorCommands::RenameEditProgram(TestSession().EditProgram(), WiredLinks());
    rename = ShippedTools().Rename.Window();
    ASSERT_TRUE(rename);

    TestApp().NewSession();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& w : {QPointer<QWidget>(rename), QPointer<QWidget>(about), QPointer<QWidget>(addTo)})
        EXPECT_TRUE(w.isNull()) << "a dialog outlived the wiring it was opened under";
    EXPECT_FALSE(ShippedTools().Rename.Window() || ShippedTools().AboutBox.Window() || ShippedTools().AddTo.Window());
}

TEST(Wiring, StartUpConnectsTheEditSessionsRequestsOnce)
{
    WiredSession();
    EditSession& session = TestApp().Session();
    ProgramFixtures::BlankPrograms();

    // A received parameter reaches the edit program.
    session.ReceiveParameter(21, 7);
    EXPECT_EQ(session.Parameter(21), 7);

    // One edit request runs the send path once: one NRPN on the wire.
    miditest::LoopbackRig rig;
    TestLink().Ports().OutPortName = "Peer In";
    rig.Start();
    session.RequestEdit(1, 20, 0, 18, 42, true);
    EXPECT_EQ(session.Parameter(20), 42);
    Bytes wire;
    for (const Bytes& b : rig.Received())
        wire.insert(wire.end(), b.begin(), b.end());
    EXPECT_EQ(wire, (Bytes{0xB0, 99, 0, 0xB0, 98, 18, 0xB0, 6, 0, 0xB0, 38, 42}));
}

// A stored value shows on the panels of the wiring's windows: the main window's once it is open,
// a pop-up's only while it is up. The engine's word starts the main window's watches. Once the
// windows are gone a value is still stored and shown nowhere.
TEST(Wiring, StoredValuesShowOnTheWiredWindowsWhileTheyAreUp)
{
    ModuleState::ResetAll();
    EditorWiring& wiring = WiredSession();
    ProgramFixtures::BlankPrograms();
    EditorWindows& windows = wiring.Windows();
    EXPECT_EQ(windows.MainProgramPanel(), nullptr);
    EditorWindow& main = windows.Main();
    Child<QTimer>(main, "EditRequestTimer").stop();
    ASSERT_EQ(windows.MainProgramPanel(), main.ProgramWidget());
    EXPECT_EQ(windows.MainSequencerPanel(), main.Sequencer());

    // The filter envelope's attack (NRPN 23) and the first step of track 1 (index 120), received.
    const auto graphOf = [](FrontPanel* panel) { return dynamic_cast<EnvelopeGraphControl*>(panel->FilterEnvelope()); };
    const auto firstStep = [](EditViews::SequencerPanel* panel) { return panel->SeqC(0)->XValue()[0]; };
    SectionPopupWindow& section = windows.SectionPopup();
    TrackPopupWindow& track = windows.TrackPopup();
    ASSERT_TRUE(graphOf(main.ProgramWidget()) && graphOf(section.ProgramWidget()));
    const auto receive = [](int attack, int step) {
        TestSession().ReceiveNrpn(23, attack);
        TestSession().ReceiveParameter(120, step);
    };
    const auto hiddenGraph = graphOf(section.ProgramWidget())->ValueX();
    ASSERT_EQ(graphOf(main.ProgramWidget())->ValueX(), hiddenGraph);
    receive(90, 9);
    EXPECT_NE(graphOf(main.ProgramWidget())->ValueX(), hiddenGraph);
    EXPECT_EQ(firstStep(main.Sequencer()), 9);
    // Made but not up: they keep what they showed.
    EXPECT_EQ(graphOf(section.ProgramWidget())->ValueX(), hiddenGraph);
    EXPECT_NE(firstStep(track.Panel()), 9);
    EXPECT_EQ(windows.PopupProgramPanel(), nullptr);
    EXPECT_EQ(windows.PopupSequencerPanel(), nullptr);

    section.ShowMe(1);
    track.ShowMe(1);
    // As their activation marks them (the test's platform activates no window by itself).
    QApplication::setActiveWindow(&section);
    QApplication::setActiveWindow(&track);
    EXPECT_EQ(windows.PopupProgramPanel(), section.ProgramWidget());
    EXPECT_EQ(windows.PopupSequencerPanel(), track.Panel());
    receive(20, 11);
    EXPECT_EQ(graphOf(section.ProgramWidget())->ValueX(), graphOf(main.ProgramWidget())->ValueX());
    EXPECT_NE(graphOf(section.ProgramWidget())->ValueX(), hiddenGraph);
    EXPECT_EQ(firstStep(track.Panel()), 11);
    EXPECT_EQ(firstStep(main.Sequencer()), 11);

    // The main window taking the focus hides both; from then on they show nothing.
    main.EventActivate();
    Child<QTimer>(main, "EditRequestTimer").stop();
    EXPECT_FALSE(section.isVisible());
    EXPECT_FALSE(track.isVisible());
    receive(60, 13);
    EXPECT_NE(graphOf(section.ProgramWidget())->ValueX(), graphOf(main.ProgramWidget())->ValueX());
    EXPECT_EQ(firstStep(track.Panel()), 11);

    // The connection test and a dump request start the main window's watches.
    main.OnLineRepaintTimer()->stop();
    main.TimerED()->stop();
    OnLineState::OnLineTest(TestSession().Reception(), TestSession().EditorEvents());
    EditBufferRequests::ReqDumpToCopy(TestSession());
    EXPECT_TRUE(main.OnLineRepaintTimer()->isActive());
    EXPECT_TRUE(main.TimerED()->isActive());
    main.OnLineRepaintTimer()->stop();
    main.TimerED()->stop();

    // The windows gone, a value is stored and reaches no panel.
    windows.Close();
    EXPECT_EQ(windows.MainProgramPanel(), nullptr);
    EXPECT_EQ(windows.PopupProgramPanel(), nullptr);
    TestSession().ReceiveParameter(120, 15);
    EXPECT_EQ(TestSession().Parameter(120), 15);
}

// The bank receive window and the write dialog are the main window's, whichever window was in
// front when they opened: that window closed and deleted takes neither with it.
TEST(Wiring, BankDialogsOutliveTheWindowThatWasActiveWhenTheyOpened)
{
    EditorWiring& wiring = WiredSession();
    EditorWindow& main = wiring.Windows().Main();
    auto* other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other));

    emit TestSession().BankViews().ShowReceive(0);
    emit TestSession().BankViews().ShowWriteWindow();
    const QPointer<BankReceiveWindow> receive = ShippedBanks().Receive.Window();
    const QPointer<WriteDialog> write = ShippedBanks().Write.Window();
    ASSERT_TRUE(receive);
    ASSERT_TRUE(write);
    other->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(receive) << "the receive window went with the window in front";
    EXPECT_TRUE(write) << "the write dialog went with the window in front";
    EXPECT_EQ(receive->parentWidget(), &main);
    EXPECT_EQ(write->parentWidget(), &main);
    receive->close();
    write->close();
}
