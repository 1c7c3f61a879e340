// The shipped start-up connects every settable connection the start-up check walks.
#include "model/QuitAndSave.h"
#include "edit/EditorLinks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "midi/MidiSetup.h"
#include "model/BankWindows.h"
#include "model/PhantomBankSink.h"
#include "model/SessionConnection.h"
#include "model/UserQuestions.h"
#include "app/AppFixture.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include "app/FileH.h"
#include "base/ModuleState.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/BankViewPanel.h"
#include "banks/view/BankWindowToolBar.h"
#include "app/view/AppView.h"
#include "app/view/WiringCheck.h"
#include "support/QuietHosts.h"
#include "banks/BankWriteCommands.h"
#include "banks/view/BankWindow.h"
#include "banks/view/LibrarianBankList.h"
#include "midi/EditBufferRequests.h"
#include "midi/OnLineState.h"
#include "banks/BankLists.h"
#include "controls/GridDrag.h"
#include "controls/ZeltCommand.h"
#include "model/ParameterControl.h"
#include "midi/view/ChannelSelectorView.h"
#include "model/EditViews.h"
#include "edit/EditorWindowActions.h"
#include "model/EditorViews.h"
#include "edit/EditorCommands.h"
#include "midi/InstrumentGlobals.h"
#include "midi/InstrumentLink.h"
#include "edit/ProgramDisplay.h"
#include "edit/RenameRules.h"
#include "edit/view/FrontPanel.h"
#include "edit/view/EditorWindow.h"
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
#include "model/EditorViews.h"
#include "generators/view/GeneratorsWindow.h"
#include "ui/view/NotePickerWindow.h"
#include <QtWidgets/QApplication>
#include <algorithm>
#include <functional>
#include <set>

TEST(Wiring, StartUpSetsEveryConnectionItChecks)
{
    ModuleState::ResetAll();
    // Nothing of the tests' own stand-ins: the start-up fills every connection itself.
    QuietHosts::Uninstall();
    AppView::InstallHooks(TestApp());
    EXPECT_EQ(WiringCheck::EmptySlots(TestApp()), std::vector<std::string>{});
    std::set<std::string> names;
    for (const WiringCheck::Slot& s : WiringCheck::Slots(TestApp())) {
        EXPECT_TRUE(names.insert(s.name).second) << s.name << " is listed twice";
        EXPECT_TRUE(s.isSet()) << s.name << " is empty after start-up";
    }
}

// A connection left empty is named, and the start-up stops on it (test runs are strict).
TEST(WiringDeathTest, AnEmptyConnectionIsNamedAndStopsTheStartUp)
{
    ModuleState::ResetAll();
    AppView::InstallHooks(TestApp());
    ZeltCommand::Install(nullptr);
    const std::vector<std::string> empty = WiringCheck::EmptySlots(TestApp());
    EXPECT_EQ(empty, (std::vector<std::string>{"ZeltCommand::Installed()"}));
    EXPECT_EQ(WiringCheck::Message(empty), "The start-up left 1 connection(s) empty:\n  ZeltCommand::Installed()");
    ASSERT_TRUE(qEnvironmentVariableIsSet("ZOR_STRICT_WIRING"));
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(WiringCheck::Verify(TestApp()), "ZeltCommand::Installed\\(\\)");
    // A call through it stops the run with its name instead of doing nothing.
    EXPECT_DEATH(ZeltCommand::SendCommandMessage(0, 0, 0, 0), "connection empty: ZeltCommand::Installed\\(\\)");
    AppView::InstallHooks(TestApp());
    EXPECT_TRUE(WiringCheck::EmptySlots(TestApp()).empty());
}

// The connections wired for a session are that session's: the next one starts unconnected (a
// call would stop the run, not reach the ended session's objects) until its own start-up.
TEST(Wiring, ConnectionsGoWithTheirSessionAndTheNextWiringMakesItsOwn)
{
    ModuleState::ResetAll();
    QuietHosts::Uninstall();
    AppView::InstallHooks(TestApp());
    ASSERT_NE(EditorLinks::Of(TestApp().Session()), nullptr);
    EditSession& next = TestApp().NewSession();
    EXPECT_EQ(EditorLinks::Of(next), nullptr);
    EXPECT_EQ(BankLists::Services(next), nullptr);
    EXPECT_EQ(SessionConnection<UserQuestions>::Of(next), nullptr);
    EXPECT_EQ(SessionConnection<BankWindows>::Of(next), nullptr);
    EXPECT_EQ(SessionConnection<PhantomBankSink>::Of(next), nullptr);
    AppView::InstallHooks(TestApp());
    EXPECT_EQ(WiringCheck::EmptySlots(TestApp()), std::vector<std::string>{});
    // The program model's calls up reach the windows' side through the new session.
    EXPECT_NE(SessionConnection<UserQuestions>::Of(next), nullptr);
    EXPECT_NE(SessionConnection<BankWindows>::Of(next), nullptr);
    EXPECT_NE(SessionConnection<PhantomBankSink>::Of(next), nullptr);
}

TEST(Wiring, StartUpConnectsTheEditSessionsRequestsOnce)
{
    EditSession& session = TestApp().Session();
    AppView::InstallHooks(TestApp());
    AppView::InstallHooks(TestApp()); // a second wiring replaces the first
    ProgramFixtures::BlankPrograms();

    // A received parameter reaches the edit program.
    session.ReceiveParameter(21, 7);
    EXPECT_EQ(session.Parameter(21), 7);

    // One edit request runs the send path once: one NRPN on the wire.
    miditest::LoopbackRig rig;
    TestLink().Ports().MIDI_OUT_STRING = "Peer In";
    rig.Start();
    session.RequestEdit(1, 20, 0, 18, 42, true);
    EXPECT_EQ(session.Parameter(20), 42);
    Bytes wire;
    for (const Bytes& b : rig.Received())
        wire.insert(wire.end(), b.begin(), b.end());
    EXPECT_EQ(wire, (Bytes{0xB0, 99, 0, 0xB0, 98, 18, 0xB0, 6, 0, 0xB0, 38, 42}));
}
