#include "edit/PanelFixture.h"
#include "support/TestProgramHooks.h"
#include "support/FreshSession.h"
#include "support//TestToolWindows.h"
#include "support/TestSession.h"
#include "support/FakeEditorCommands.h"
#include "model/EditSession.h"
#include "support/MidiTestSupport.h"
#include "app/view/AppView.h"
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindows.h"
#include "support/ModuleState.h"
#include "controls/view/CommandButton.h"
#include "edit/EditorWindowActions.h"
#include "midi/InstrumentGlobals.h"
#include "models/RerezA4Globals.h"
#include "midi/InstrumentLink.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/GlobalsWindow.h"
#include "edit/view/GlobalsWindow.h"
#include "support/TestModels.h"
#include "midi/PortSetup.h"
#include "midi/MidiSetup.h"
#include "midi/InstrumentSysex.h"
#include "midi/PlayState.h"
#include "edit/view/MenuBarView.h"
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>
#include <algorithm>
#include "models/RerezA4Model.h"
#include "support/Child.h"

using miditest::LoopbackRig;

namespace {
const Bytes GlobalRequest = {0xF0, 0x01, 0x29, 0x0E, 0xF7};

// The editor as the shipped start-up wires it, on the loopback MIDI system.
class GlobalWindow : public PanelFixture {
protected:
    void SetUp() override
    {
        WiredSession();
        PanelFixture::SetUp();
        ModuleState::ResetAll();
        TestSession().SetChannel(0);
        TestSession().Setup().DumpSkip.Set(false);
        TestLink().Ports().OutPortName = "Peer In";
        rig.Start();
        wiring = &CurrentWiring();
    }
    void TearDown() override
    {
        if (GlobalsWindow* g = GlobalsWindow::Live(ShippedTools().Globals))
            delete g;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestApp().Setup().Destroy();
        PanelFixture::TearDown();
        ModuleState::ResetAll();
    }
    std::vector<Bytes> sent()
    {
        auto r = rig.Received();
        rig.timeline->clear();
        return r;
    }
    static size_t Requests(const std::vector<Bytes>& got) { return size_t(std::count(got.begin(), got.end(), GlobalRequest)); }
    static std::vector<Bytes> WithoutRequests(std::vector<Bytes> got)
    {
        std::erase_if(got, [](const Bytes& b) { return b.size() > 3; });
        return got;
    }
    static std::vector<Bytes> nrpn(int channel, int number, int value)
    {
        const uint8_t st = uint8_t(0xB0 + channel);
        return {{st, 99, uint8_t(number >> 7)}, {st, 98, uint8_t(number & 127)}, {st, 6, uint8_t(value >> 7)},
                {st, 38, uint8_t(value & 127)}};
    }
    // Opens the window from the editor window's tool bar, as a click on GLOBALS does.
    GlobalsWindow* OpenFromToolBar()
    {
        if (!editor)
            editor = &wiring->Windows().Main();
        editor->show();
        CommandButton* button = editor->TBar(6);
        EXPECT_EQ(button->Caption(), "GLOBALS");
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 8));
        GlobalsWindow* g = GlobalsWindow::Live(ShippedTools().Globals);
        if (g) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(g));
        }
        return g;
    }
    // Answers the next modal message box with the given button, and keeps its text.
    // meanwhile: what happens while the box is open, before the answer.
    void AnswerNextBox(QMessageBox::StandardButton button, std::function<void()> meanwhile = {})
    {
        QTimer::singleShot(0, [this, button, meanwhile] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            boxText = box->text();
            if (meanwhile)
                meanwhile();
            box->button(button)->click();
        });
    }
    static Bytes Dump(const std::array<int, 21>& values)
    {
        Bytes m = {0xF0, 0x01, 0x29, 0x0F};
        for (int v : values) {
            m.push_back(uint8_t(v & 15));
            m.push_back(uint8_t(v >> 4));
        }
        m.push_back(0xF7);
        return m;
    }

    LoopbackRig rig;
    EditorWindow* editor = nullptr;
    EditorWiring* wiring = nullptr;
    QString boxText;
};

TEST_F(GlobalWindow, StartUpWiresTheOpenersAndTheReceivedGlobals)
{
    ASSERT_TRUE(TestApp().Wiring());
    // The session's model's window opens, laid out as its model object gives it; a model
    // without global settings opens none. Each model on a session of its own, wired as the
    // start-up wires it.
    struct Case {
        int model;
        QSize size; // empty: no window
    };
    for (const Case& c : {Case{0x29, {583, 427}}, Case{0x27, {583, 396}}, Case{0x11, {}}}) {
        WiredSession(TestModels::Of(c.model));
        WiredLinks().Targets().ShowGlobal();
        GlobalsWindow* g = GlobalsWindow::Live(ShippedTools().Globals);
        if (c.size.isEmpty()) {
            EXPECT_EQ(g, nullptr) << c.model;
            continue;
        }
        ASSERT_TRUE(g) << c.model;
        EXPECT_EQ(g->size(), c.size) << c.model;
    }
}

TEST_F(GlobalWindow, ToolBarButtonAndMenuItemOpenOneWindowThatAsksOnEveryActivation)
{
    GlobalsWindow* g = OpenFromToolBar();
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->windowTitle(), "Global Settings");
    EXPECT_EQ(g->size(), QSize(583, 427));
    EXPECT_EQ(g->minimumSize(), g->maximumSize());
    EXPECT_TRUE(TestSession().GlobalsShown());
    EXPECT_EQ(Requests(sent()), 1u);

    // "Get" asks once more; so does each return to the window.
    QTest::mouseClick(&Child<QPushButton>(*g, "PushButton2"), Qt::LeftButton);
    EXPECT_EQ(sent(), std::vector<Bytes>{GlobalRequest});
    EXPECT_EQ(Child<QPushButton>(*g, "PushButton2").toolTip(), "Request Global Settings");
    QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
    QApplication::sendEvent(g, &deactivate);
    QApplication::sendEvent(g, &activate);
    EXPECT_EQ(Requests(sent()), 1u);

    // The menu item shows the same window.
    Child<MenuBarView>(*editor, "MenuView").ActionNamed("MIDIGlobalSettings")->trigger();
    EXPECT_EQ(GlobalsWindow::Live(ShippedTools().Globals), g);

    // OK closes it; the menu item then makes a new one.
    QTest::mouseClick(&Child<QPushButton>(*g, "PushButton1"), Qt::LeftButton);
    EXPECT_FALSE(TestSession().GlobalsShown());
    EXPECT_EQ(GlobalsWindow::Live(ShippedTools().Globals), nullptr);
    QApplication::processEvents();
    sent();
    Child<MenuBarView>(*editor, "MenuView").ActionNamed("MIDIGlobalSettings")->trigger();
    GlobalsWindow* again = GlobalsWindow::Live(ShippedTools().Globals);
    ASSERT_TRUE(again);
    ASSERT_TRUE(QTest::qWaitForWindowActive(again));
    EXPECT_EQ(Requests(sent()), 1u);

    // Return presses the default button OK; Escape is no button and leaves the window open.
    QTest::keyClick(again, Qt::Key_Escape);
    EXPECT_EQ(GlobalsWindow::Live(ShippedTools().Globals), again);
    QTest::keyClick(again, Qt::Key_Return);
    EXPECT_EQ(GlobalsWindow::Live(ShippedTools().Globals), nullptr);
    EXPECT_FALSE(TestSession().GlobalsShown());
}

TEST_F(GlobalWindow, ControlsAreMadeAsLaidOut)
{
    GlobalsWindow* g = OpenFromToolBar();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Caption(7)->text(), "MIDI Out Select: ");
    EXPECT_EQ(g->Caption(19)->text(), "Pedal:");
    EXPECT_EQ(g->Caption(16), nullptr);
    EXPECT_EQ(g->Slider(2), nullptr);
    EXPECT_EQ(g->Menu(19), nullptr);
    EXPECT_EQ(g->CheckBox(19), nullptr);
    EXPECT_EQ(g->Slider(0)->geometry(), QRect(131, 5, 148, 23));
    EXPECT_EQ(g->Slider(0)->maximum(), 24);
    EXPECT_EQ(g->Slider(1)->maximum(), 100);
    EXPECT_EQ(g->Menu(18)->geometry(), QRect(165, 394, 106, 16));
    // The single balance tweak lies beyond the right edge; the four others are hidden.
    EXPECT_GE(g->Slider(20)->x(), g->width());
    EXPECT_TRUE(g->Slider(20)->isVisibleTo(g));
    for (int i = 21; i <= 24; ++i) {
        EXPECT_FALSE(g->Slider(i)->isVisibleTo(g));
        EXPECT_FALSE(g->Slider(i)->isEnabled());
        EXPECT_FALSE(g->ValueText(i)->isEnabled());
    }
    EXPECT_EQ(g->Menu(2)->count(), 17);
    EXPECT_EQ(g->Menu(2)->itemText(16), "Channel 16");
    EXPECT_EQ(g->Menu(13)->itemText(3), "Arp Latch Normally Closed");
    EXPECT_EQ(g->CheckBox(10)->text(), "Local Control On/Off");
    EXPECT_EQ(Child<QPushButton>(*g, "PushButton1").geometry(), QRect(476, 396, 80, 20));
    EXPECT_EQ(Child<QPushButton>(*g, "PushButton2").geometry(), QRect(384, 396, 80, 20));
}

// A menu whose rows are too long for it grows up to the window's margin and shows every row
// whole (never shortened), and each caption's text stands level with the text of the menu
// beside it.
TEST_F(GlobalWindow, MenusShowEveryRowWholeAndCaptionsStandLevelWithThem)
{
    GlobalsWindow* g = OpenFromToolBar();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Menu(13)->geometry(), QRect(407, 97, 169, 16)); // Damper Polarity, up to the margin
    EXPECT_EQ(g->Menu(2)->width(), 150);
    for (int row = 0; row < g->Menu(13)->count(); ++row) {
        g->Menu(13)->setCurrentIndex(row);
        g->Menu(13)->grab();
        EXPECT_TRUE(g->Menu(13)->toolTip().isEmpty()) << g->Menu(13)->itemText(row).toStdString();
    }

    const std::pair<int, int> rows[] = {{6, 2}, {5, 3}, {9, 4}, {8, 5}, {7, 8}, {12, 9}, {13, 11},
                                        {14, 12}, {17, 13}, {19, 14}, {20, 16}, {21, 17}, {15, 18}};
    for (auto [caption, menu] : rows) {
        const QRect c = g->Caption(caption)->geometry(), m = g->Menu(menu)->geometry();
        EXPECT_LE(std::abs((c.top() + c.bottom()) - (m.top() + m.bottom())), 1)
            << g->Caption(caption)->text().toStdString() << " at " << c.top() << ", its menu at " << m.top();
        EXPECT_EQ(g->Caption(caption)->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
    }
}

// The instrument's dump fills the open window without sending anything back.
TEST_F(GlobalWindow, ReceivedDumpFillsTheWindowAndTheSendingChannel)
{
    GlobalsWindow* g = OpenFromToolBar();
    ASSERT_TRUE(g);
    sent();
    //                    0  1    2   3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20
    InstrumentSysex::MIDIExclRec(TestSession(), Dump({0, 100, 16, 3, 2, 1, 1, 2, 1, 6, 1, 1, 2, 3, 5, 0, 3, 2, 1, 0, 9}));
    EXPECT_EQ(g->Slider(0)->value(), 0);
    EXPECT_EQ(g->ValueText(0)->text(), "-12");
    EXPECT_EQ(g->Slider(1)->value(), 100);
    EXPECT_EQ(g->ValueText(1)->text(), "50");
    EXPECT_EQ(g->Menu(2)->currentText(), "Channel 16");
    EXPECT_EQ(TestSession().Channel(), 15);
    EXPECT_EQ(g->Menu(3)->currentIndex(), 3);
    EXPECT_EQ(g->Menu(9)->currentText(), "Out 16");
    EXPECT_EQ(g->Menu(14)->currentText(), "LP Filter Half");
    EXPECT_EQ(g->Menu(18)->currentText(), "ReLatch");
    EXPECT_TRUE(g->CheckBox(6)->isChecked());
    EXPECT_FALSE(g->CheckBox(7)->isChecked()); // 2 is not on
    EXPECT_TRUE(g->CheckBox(10)->isChecked());
    EXPECT_FALSE(g->CheckBox(15)->isChecked());
    EXPECT_EQ(g->Slider(20)->value(), 15); // index 20 has no row
    EXPECT_TRUE(sent().empty());

    // The hidden balance tweaks show their own indices, less 14; 12 and 50 read 0.
    TestSession().SetQuiet(1);
    TestSession().MainPar()[21] = 0;
    TestSession().MainPar()[0] = 12;
    TestSession().MainPar()[1] = 50;
    RerezA4Globals::DisplayMain(TestSession());
    TestSession().SetQuiet(0);
    EXPECT_EQ(g->ValueText(21)->text(), "-14");
    EXPECT_EQ(g->ValueText(0)->text(), "0");
    EXPECT_EQ(g->ValueText(1)->text(), "0");

    // A damaged dump's out-of-range values leave the controls and the channel as they were.
    InstrumentSysex::MIDIExclRec(TestSession(), Dump({30, 100, 20, 9, 2, 1, 1, 2, 1, 6, 1, 1, 2, 3, 5, 0, 3, 2, 1, 0, 9}));
    EXPECT_EQ(g->Slider(0)->value(), 12);
    EXPECT_EQ(g->Menu(2)->currentText(), "Channel 16");
    EXPECT_EQ(g->Menu(3)->currentIndex(), 3);
    EXPECT_EQ(TestSession().Channel(), 15);
    EXPECT_TRUE(sent().empty());

    // Closed, the window is left alone, and so is the sending channel.
    g->close();
    InstrumentSysex::MIDIExclRec(TestSession(), Dump({5, 100, 3, 3, 2, 1, 1, 2, 1, 6, 1, 1, 2, 3, 5, 0, 3, 2, 1, 0, 9}));
    EXPECT_EQ(TestSession().MainPar()[2], 3);
    EXPECT_EQ(TestSession().Channel(), 15);
}

TEST_F(GlobalWindow, UserChangesGoOutAsTheirNumbers)
{
    GlobalsWindow* g = OpenFromToolBar();
    ASSERT_TRUE(g);
    TestSession().SetChannel(1);
    sent();

    // The window opened on the stored 0: the slider at its left end.
    EXPECT_EQ(g->Slider(0)->value(), 0);
    g->Slider(0)->setFocus();
    QTest::keyClick(g->Slider(0), Qt::Key_End);
    EXPECT_EQ(g->ValueText(0)->text(), "12");
    EXPECT_EQ(WithoutRequests(sent()), nrpn(1, 384, 24));
    EXPECT_EQ(TestSession().MainPar()[0], 24);
    QTest::keyClick(g->Slider(0), Qt::Key_Home);
    EXPECT_EQ(g->ValueText(0)->text(), "-12");
    EXPECT_EQ(WithoutRequests(sent()), nrpn(1, 384, 0));
    // Fine tune in the middle reads 0 and goes out as 50.
    for (int i = 0; i < 50; ++i)
        QTest::keyClick(g->Slider(1), Qt::Key_Right);
    EXPECT_EQ(g->ValueText(1)->text(), "0");
    EXPECT_EQ(WithoutRequests(sent()).back(), Bytes({0xB1, 38, 50}));

    // The pedal's last row is 5; MIDI out select goes out as 406.
    QTest::keyClick(g->Menu(14), Qt::Key_End);
    EXPECT_EQ(WithoutRequests(sent()), nrpn(1, 396, 5));
    QTest::keyClick(g->Menu(8), Qt::Key_End);
    EXPECT_EQ(WithoutRequests(sent()), nrpn(1, 406, 1));

    // The channel menu goes through the channel change, never through its number alone.
    QTest::keyClick(g->Menu(2), Qt::Key_Home);
    QTest::keyClick(g->Menu(2), Qt::Key_End);
    auto got = WithoutRequests(sent());
    ASSERT_EQ(got.size(), 36u);
    EXPECT_EQ(std::vector<Bytes>(got.begin(), got.begin() + 4), nrpn(1, 386, 16));
    EXPECT_EQ(got.back(), Bytes({0xBF, 38, 16}));
    EXPECT_EQ(TestSession().Channel(), 15);

    // Pressure enable goes off and on at once, without a question.
    QTest::mouseClick(g->CheckBox(15), Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_EQ(WithoutRequests(sent()), nrpn(15, 393, 1));
    QTest::mouseClick(g->CheckBox(15), Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_EQ(WithoutRequests(sent()), nrpn(15, 393, 0));
}

// The warning's OK heeds it: the box is checked again and nothing goes out. Cancel goes on
// and turns local control off.
TEST_F(GlobalWindow, LocalControlWarningOkKeepsItOnCancelTurnsItOff)
{
    GlobalsWindow* g = OpenFromToolBar();
    ASSERT_TRUE(g);
    GlobalsCheckBox* local = g->CheckBox(10);
    QTest::mouseClick(local, Qt::LeftButton, {}, QPoint(5, 9)); // on: no question
    EXPECT_TRUE(local->isChecked());
    EXPECT_EQ(WithoutRequests(sent()), nrpn(0, 389, 1));

    AnswerNextBox(QMessageBox::Ok);
    QTest::mouseClick(local, Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_EQ(boxText, "If Local Control On/Off is set to OFF - the editor will not communicate with the instrument!");
    EXPECT_TRUE(local->isChecked());
    EXPECT_TRUE(WithoutRequests(sent()).empty());
    EXPECT_EQ(TestSession().MainPar()[10], 1);

    boxText.clear();
    AnswerNextBox(QMessageBox::Cancel);
    QTest::mouseClick(local, Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_FALSE(boxText.isEmpty());
    EXPECT_FALSE(local->isChecked());
    EXPECT_EQ(WithoutRequests(sent()), nrpn(0, 389, 0));
    EXPECT_EQ(TestSession().MainPar()[10], 0);

    boxText.clear();
    QTest::mouseClick(local, Qt::LeftButton, {}, QPoint(5, 9)); // on again: no question
    EXPECT_TRUE(boxText.isEmpty());
    EXPECT_EQ(WithoutRequests(sent()), nrpn(0, 389, 1));

    // The instrument's globals, local control on, refill the window while the question is
    // open: the answer still decides.
    const std::array<int, 21> on = {0, 100, 1, 3, 2, 1, 1, 2, 1, 6, 1, 1, 2, 3, 5, 0, 3, 2, 1, 0, 9};
    for (const QMessageBox::StandardButton answer : {QMessageBox::Ok, QMessageBox::Cancel}) {
        SCOPED_TRACE(answer == QMessageBox::Ok ? "OK" : "Cancel");
        ASSERT_TRUE(local->isChecked());
        AnswerNextBox(answer, [&] {
            InstrumentSysex::MIDIExclRec(TestSession(), Dump(on));
            EXPECT_TRUE(local->isChecked());
        });
        QTest::mouseClick(local, Qt::LeftButton, {}, QPoint(5, 9));
        const bool cancelled = answer == QMessageBox::Cancel;
        EXPECT_EQ(local->isChecked(), !cancelled);
        EXPECT_EQ(WithoutRequests(sent()), cancelled ? nrpn(0, 389, 0) : std::vector<Bytes>{});
        EXPECT_EQ(TestSession().MainPar()[10], cancelled ? 0 : 1);
    }
}

// Changes the instrument reports show in the open window and are not sent back.
TEST_F(GlobalWindow, ReceivedChangesShowInTheOpenWindow)
{
    GlobalsWindow* g = OpenFromToolBar();
    ASSERT_TRUE(g);
    sent();
    TestApp().Setup().Instance();
    TestSession().ReceiveNrpn(391, 2);
    EXPECT_EQ(g->Menu(5)->currentText(), "CC only");
    TestSession().ReceiveNrpn(386, 5);
    EXPECT_EQ(g->Menu(2)->currentText(), "Channel 5");
    EXPECT_EQ(TestSession().Channel(), 4);
    EXPECT_EQ(TestApp().Setup().Instance().MChannel().Cap, "Channel 5");
    TestSession().ReceiveNrpn(414, 1);
    EXPECT_EQ(g->Menu(18)->currentText(), "ReLatch");
    TestSession().ReceiveNrpn(405, 1);
    EXPECT_EQ(g->Menu(8)->currentText(), "MIDI Thru");
    TestSession().ReceiveNrpn(389, 0);
    EXPECT_FALSE(g->CheckBox(10)->isChecked());
    TestSession().ReceiveNrpn(384, 0);
    EXPECT_EQ(g->ValueText(0)->text(), "-12");
    EXPECT_TRUE(WithoutRequests(sent()).empty());
    EXPECT_EQ(TestSession().Quiet(), 0);
}

// The setup window's channel selector is told only while its instance lives: once it ended, a
// received channel reaches the global window and the session alone (no stale selector is set).
TEST_F(GlobalWindow, ReceivedChannelAfterTheSetupWindowEnded)
{
    GlobalsWindow* g = OpenFromToolBar();
    ASSERT_TRUE(g);
    TestApp().Setup().Instance();
    TestApp().Setup().Destroy();
    EXPECT_EQ(TestApp().Setup().Existing(), nullptr);
    TestSession().ReceiveNrpn(386, 7);
    EXPECT_EQ(g->Menu(2)->currentText(), "Channel 7");
    EXPECT_EQ(TestSession().Channel(), 6);
    // A new instance starts from the session's channel and is told of the next change.
    EXPECT_EQ(TestApp().Setup().Instance().MChannel().Cap, "Channel 7");
    TestSession().ReceiveNrpn(386, 3);
    EXPECT_EQ(TestApp().Setup().Instance().MChannel().Cap, "Channel 3");
}
}

namespace {
// Keys typed into the window play the computer keyboard, as in the main window.
TEST_F(GlobalWindow, TypedKeysGoToTheKeyboardPlayer)
{
    struct Player : NoOpWindowServices {
        std::vector<std::string> played;
        bool PlayNoteON(const std::string& key) override
        {
            played.push_back(key);
            return true;
        }
    } player;
    GlobalsWindow* g = GlobalsWindow::Open(ShippedTools().Globals, TestSession(), player);
    ASSERT_TRUE(g);
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g));
    QTest::keyClick(g, Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(player.played, std::vector<std::string>{"a"});
}

// The open window is its session's: another session's settings and their display never reach
// it, nor its session's copy.
TEST_F(GlobalWindow, TheOpenWindowShowsItsOwnSessionOnly)
{
    GlobalsWindow* g = OpenFromToolBar();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Slider(0)->value(), 0);
    {
        InstrumentPort port(nullptr, TestLogViews());
        EditSession other(port, port, TestHost(), TestServices(), std::make_shared<RerezA4Model>());
        InstrumentLink link(other, port, TestInputs());
        other.SetQuiet(1);
        RerezA4Globals::MainParameter(other, 0, 24);
        RerezA4Globals::DisplayMain(other);
        EXPECT_EQ(other.MainPar()[0], 24);
    }
    EXPECT_EQ(g->Slider(0)->value(), 0);
    EXPECT_EQ(TestSession().MainPar()[0], 0);
    // Once closed it hears its own session no more.
    g->close();
    emit TestSession().GlobalSliderShown(0, 24);
    EXPECT_EQ(g->Slider(0)->value(), 0);
}
}
