/*
 * Drives the MIDI setup window and the traffic log window with real mouse and key events, then
 * checks the widgets, the setup state behind them and the link's ports. The fixture starts a
 * loopback rig with one more source and holds the answers' wiring; its tests open the setup by
 * Show or Poll before they ask the shipped screen for its window. A click travels from the widget
 * through the window's model to the link or the session, which is where most results are read.
 * Closed windows wait for a deferred delete, so tests that need them gone send those events by
 * hand.
 */
#include "support/MidiTestSupport.h"
#include "support/TestSession.h"
#include "midi/TrafficLogView.h"
#include "midi/SetupAnswers.h"
#include "support/TestShippedParts.h"
#include <optional>
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "midi/view/ChannelSelectorView.h"
#include "midi/view/MSButtonView.h"
#include "midi/view/PortListView.h"
#include "midi/view/LedSwitchView.h"
#include "edit/ParameterPaths.h"
#include "midi/MidiTrafficLog.h"
#include "midi/InstrumentLink.h"
#include "midi/PortSetup.h"
#include "midi/MidiSetup.h"
#include "midi/ClientBackEnd.h"
#include "midi/view/MidiTrafficWindow.h"
#include "midi/view/PortSetupWindow.h"
#include "midi/PlayState.h"
#include "support/Child.h"
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using miditest::LoopbackRig;

namespace {

class MidiIoWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Gives the instrument's input list its second row: "Keys Out" stands at row 1, which the
        // row test clicks.
        keys = rig.hub->AddSource("Keys Out");
        rig.Start();
        answers.emplace(TestSession(), TestApp().Setup());
    }
    // The setup ends while the answers still exist, then the answers go, then the deferred deletes
    // run. No event loop turns between tests, so without the last step a closed window would live
    // on into the next one. A test may have reset the answers already; resetting an empty optional
    // does nothing.
    void TearDown() override
    {
        TestApp().Setup().Destroy();
        answers.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The rectangle is in viewport coordinates, so clicks with this point must go to the list's
    // viewport and not to the list. The row must exist.
    static QPoint RowCentre(PortListView* list, int row) { return list->visualItemRect(list->item(row)).center(); }

    LoopbackRig rig;
    std::shared_ptr<platform::LoopbackSource> keys;
    // The answers' way to the setup as the start-up's wiring makes it.
    std::optional<SetupAnswers> answers;
};

TEST_F(MidiIoWindowTest, ShowOpensTheFixedWindowInThePortsView)
{
    TestApp().Setup().Show();
    PortSetupWindow* w = ShippedSetupScreen().Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "MIDI Setup");
    EXPECT_EQ(w->size(), QSize(612, 326));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_TRUE(w->InstrumentInPorts()->isVisible());
    EXPECT_FALSE(w->ControllerPorts()->isVisible());
    EXPECT_EQ(w->Control("Cbo")->geometry(), QRect(302, 70, 270, 100));
    EXPECT_EQ(w->ControllerSwitch()->size(), QSize(20, 20));
    EXPECT_EQ(w->MChannel()->size(), QSize(110, 18));
    EXPECT_EQ(Child<QPushButton>(*w, "PollButton").toolTip(), "Request Virir Device ID");
}

// The mouse on the row that is red already: the list does not change, the port opens again.
TEST_F(MidiIoWindowTest, AClickOnTheRedRowOpensItsPortAgain)
{
    TestApp().Setup().Show();
    PortSetupWindow* w = ShippedSetupScreen().Window();
    w->Model().EventActivate();
    QTest::mouseClick(w->InstrumentOutPorts()->viewport(), Qt::LeftButton, {}, RowCentre(w->InstrumentOutPorts(), 0));
    ASSERT_EQ(TestLink().BackEnd()->OpenOut(), "Peer In");
    // Closes the port behind the window's back: row 0 stays chosen while nothing is open. Without
    // this the last check would pass on the first click's work alone.
    TestLink().BackEnd()->DeactivateOut();

    QTest::mouseClick(w->InstrumentOutPorts()->viewport(), Qt::LeftButton, {}, RowCentre(w->InstrumentOutPorts(), 0));
    EXPECT_EQ(w->Model().InstrumentOutPorts().ListIndex(), 0);
    EXPECT_EQ(TestLink().BackEnd()->OpenOut(), "Peer In");
}

TEST_F(MidiIoWindowTest, ClickingRowsOpensPortsAndTheTabShowsTheControllerView)
{
    TestApp().Setup().Show();
    PortSetupWindow* w = ShippedSetupScreen().Window();
    w->Model().EventActivate();
    // The clicks below rely on these counts: row 1 must exist among the inputs and row 0 among the
    // outputs.
    ASSERT_EQ(w->InstrumentInPorts()->count(), 2);
    ASSERT_EQ(w->InstrumentOutPorts()->count(), 1);

    QTest::mouseClick(w->InstrumentOutPorts()->viewport(), Qt::LeftButton, {}, RowCentre(w->InstrumentOutPorts(), 0));
    QTest::mouseClick(w->InstrumentInPorts()->viewport(), Qt::LeftButton, {}, RowCentre(w->InstrumentInPorts(), 1));
    EXPECT_EQ(TestLink().Ports().OutPortName, "Peer In");
    // The port number is the row counted from 0, so the second row gives 1.
    EXPECT_EQ(TestLink().Ports().InPortNumber, 1);
    EXPECT_EQ(TestLink().Ports().InPortName, "Keys Out");
    // Choosing ports does not by itself make the status line report a connection.
    EXPECT_EQ(w->StatC()->text(), "Not Connected");

    // The chosen row is drawn as the red bar.
    const QImage shot = w->InstrumentInPorts()->viewport()->grab().toImage();
    const QPoint p = RowCentre(w->InstrumentInPorts(), 1);
    // The sample lies 100 pixels right of the row's centre, as a pixel on a letter would carry the
    // text's colour. The mask drops the alpha byte: an opaque 0xFFAA0000 becomes 0xAA0000.
    EXPECT_EQ(shot.pixelColor(QPoint(p.x() + 100, p.y())).rgb() & 0xFFFFFF, 0xAA0000u);

    QTest::mouseClick(w->ControllerTab(), Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_TRUE(w->ControllerPorts()->isVisible());
    EXPECT_TRUE(w->ControllerSwitch()->isVisible());
    EXPECT_FALSE(w->InstrumentInPorts()->isVisible());

    // Controller row, then the LED: that source becomes the controller input.
    QTest::mouseClick(w->ControllerPorts()->viewport(), Qt::LeftButton, {}, RowCentre(w->ControllerPorts(), 0));
    // The switch is 20 by 20 pixels, so this point is its middle.
    QTest::mouseClick(w->ControllerSwitch(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(w->Model().ControllerSwitch().Value);
    EXPECT_EQ(TestLink().Ports().KeyboardPortName, "Peer Out");
    QTest::mouseClick(w->ClockThruSwitch(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(TestLink().Ports().ClockOn);
}

TEST_F(MidiIoWindowTest, ChannelMenuChoiceReachesTheGlobalChannel)
{
    TestApp().Setup().Show();
    PortSetupWindow* w = ShippedSetupScreen().Window();
    std::vector<int> tags;
    // The menu runs modally: it is answered from inside its own event loop.
    QTimer::singleShot(0, w, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed assertion here leaves only the lambda, not the test; the tags then stay empty
        // and the size check after the click stops the test.
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            tags.push_back(a->data().toInt());
        // Position 9 of the 17 entries is "Channel 9", so one entry stands before "Channel 1". The
        // session counts channels from 0 and holds 8 for it.
        menu->setActiveAction(menu->actions().at(9));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // This call returns only after the menu has closed, so the timer must be queued before it.
    QTest::mouseClick(w->MChannel(), Qt::LeftButton, {}, QPoint(50, 9));
    ASSERT_EQ(tags.size(), 17u);
    EXPECT_EQ(tags.front(), 100);
    EXPECT_EQ(tags.back(), 116);
    EXPECT_EQ(TestSession().Channel(), 8);
    EXPECT_EQ(w->Model().MChannel().Cap, "Channel 9");
}

TEST_F(MidiIoWindowTest, ReturnPressesOkWhichClosesTheWindow)
{
    TestApp().Setup().Show();
    // A QPointer turns null when its window is deleted, which lets the test tell a closed window
    // from a deleted one.
    QPointer<PortSetupWindow> w = ShippedSetupScreen().Window();
    QTest::keyClick(w.data(), Qt::Key_Return);
    // The setup state ends at once, while the window object still waits for its deferred delete.
    EXPECT_EQ(TestApp().Setup().Existing(), nullptr);

    // The next use makes a new hidden window, the closed one passed over while it waits to go.
    TestApp().Setup().Poll();
    PortSetupWindow* next = ShippedSetupScreen().Window();
    ASSERT_NE(next, nullptr);
    // This proves something only because the old window still exists here; after its delete the
    // pointer would be null and differ from any window.
    EXPECT_NE(next, w.data());
    EXPECT_FALSE(next->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    // Deleting the old window must not make the screen forget the new one.
    EXPECT_EQ(ShippedSetupScreen().Window(), next);
}

TEST_F(MidiIoWindowTest, AClosedWindowDropsTheViewsOfTheSetupsControlsAndKeepsItsCaptions)
{
    TestApp().Setup().Show();
    QPointer<PortSetupWindow> w = ShippedSetupScreen().Window();
    ASSERT_TRUE(w && w->Control("cbk"));
    // Taken before the close, since the getters return null afterwards and could not show whether
    // the views were really deleted.
    const QPointer<QWidget> views[] = {w->ControllerPorts(), w->InstrumentInPorts(), w->InstrumentOutPorts(),
                                       w->ControllerSwitch(), w->ClockThruSwitch(),   w->MChannel(),
                                       w->PortsTab(),         w->ControllerTab(),     w->EmptyTab()};
    QTest::keyClick(w.data(), Qt::Key_Return);
    ASSERT_TRUE(w); // until its deferred delete
    EXPECT_EQ(w->Shown(), nullptr);
    // The views held the ended setup's controls: none is left to paint them.
    for (const QPointer<QWidget>& view : views)
        EXPECT_TRUE(view.isNull());
    // Lookup by name must give null for the dropped views, not a pointer to a deleted widget.
    for (const char* name : {"cbk", "cbi", "Cbo", "ChKbd", "MIDIClock1", "MSButton1", "MSButton2", "MSButton3", "MChannel"})
        EXPECT_EQ(w->Control(name), nullptr) << name;
    EXPECT_EQ(w->ControllerPorts(), nullptr);
    for (const char* name : {"StatC", "Welcl", "ChKbd_LB", "cbi_LB", "mSChanCap"})
        EXPECT_NE(w->Control(name), nullptr) << name;
}

TEST_F(MidiIoWindowTest, StatusLineFollowsTheConnectionLook)
{
    // Poll makes the window without showing it; its labels can be read all the same.
    TestApp().Setup().Poll();
    PortSetupWindow* w = ShippedSetupScreen().Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->StatC()->font().bold());
    EXPECT_NE(w->StatC()->styleSheet().indexOf("ff5959"), -1);
    w->Model().SetStatusText("ZOR");
    // Changes the look only: the text set just before stays, while bold goes off and the colour
    // turns from ff5959 to ffffff.
    w->Model().SetOnLine();
    EXPECT_EQ(w->StatC()->text(), "ZOR");
    EXPECT_FALSE(w->StatC()->font().bold());
    EXPECT_NE(w->StatC()->styleSheet().indexOf("ffffff"), -1);
}

// Runs without the fixture and its rig: the bytes go straight into the link. Logging must be on
// before the first packet, as that packet's line is what brings up the window.
TEST(TrafficLogWindowTest, FirstLoggedLineShowsTheWindowCopyAndClearWork)
{
    TestLink().LogTraffic(true);
    TestLink().Receive({0x90, 0x3C, 0x64});
    MidiTrafficWindow* w = ShippedLogScreen().Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Debug");
    // The number in brackets is the packet's length, followed by each byte as two hex digits and a
    // space.
    EXPECT_TRUE(w->LogText()->toPlainText().startsWith("REC (3) 90 3C 64 ")) << w->LogText()->toPlainText().toStdString();

    // Overwrites the shown text only. The copy still yields the logged line, so it is taken from
    // the log and not from the edit field.
    w->LogText()->setPlainText("typed");
    QTest::mouseClick(&Child<QPushButton>(*w, "CopyButton"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "REC (3) 90 3C 64 \r\n");
    QTest::mouseClick(&Child<QPushButton>(*w, "ClearButton"), Qt::LeftButton);
    EXPECT_TRUE(w->LogText()->toPlainText().isEmpty());
    EXPECT_TRUE(TestLink().ExistingTrafficLog()->CopyText().empty());
    // Each new line is added at the end: the text reads as the whole log set again.
    for (const Bytes& packet : {Bytes{0x90, 0x3C, 0x64}, Bytes{0x80, 0x3C, 0x00}}) {
        TestLink().Receive(packet);
        QPlainTextEdit whole;
        // The log ends its lines with "\r\n", which a text edit does not give back as such.
        // Sending the whole text through a second edit puts both sides in the same form.
        whole.setPlainText(QString::fromStdString(TestLink().ExistingTrafficLog()->CopyText()));
        EXPECT_EQ(w->LogText()->toPlainText(), whole.toPlainText());
    }

    // Closing the window ends the log too. Logging is then switched off so that packets received
    // by later tests are not logged.
    w->close();
    EXPECT_EQ(TestLink().ExistingTrafficLog(), nullptr);
    TestLink().LogTraffic(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window goes with the session's windows; the setup state lives on with its session, and
// the instrument's answers no longer reach it.
TEST_F(MidiIoWindowTest, TheWindowGoesWithTheSessionsWindowsAndTheStateStays)
{
    TestApp().Setup().Show();
    QPointer<PortSetupWindow> w = ShippedSetupScreen().Window();
    ASSERT_TRUE(w);
    // Dropping the answers is what takes the window away; the setup state is not theirs and
    // remains.
    answers.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    ASSERT_NE(TestApp().Setup().Existing(), nullptr);
    EXPECT_EQ(ShippedSetupScreen().Window(), nullptr);
    TestApp().Setup().Existing()->SetStatusText("before");
    // With the answers gone nothing carries this signal to the setup, so the text stays "before".
    emit TestSession().SetupStatus("after");
    EXPECT_EQ(TestApp().Setup().Existing()->StatC().Text, "before");
    // A close and the state's end reach no window.
    TestApp().Setup().Existing()->RequestClose(true);
    EXPECT_EQ(TestApp().Setup().Existing(), nullptr);
    EXPECT_EQ(ShippedSetupScreen().Window(), nullptr);
}

} // namespace
