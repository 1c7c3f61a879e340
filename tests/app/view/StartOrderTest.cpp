// The shipped start-up's order as the user and the instrument see it: the first window on
// screen before the files, banks and MIDI ports; a parameter received before the main window
// opens waits in the edit program; steps received while the sequencer panel is hidden are
// drawn when it shows.
#include "support/TestToolWindows.h"
#include "app/AppFixture.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include "app/view/AppView.h"
#include "edit/view/EditorWindow.h"
#include "midi/ClientBackEnd.h"
#include "models/NrpnMap.h"
#include "model/GeneratorResults.h"
#include "model/Program.h"
#include "model/ParameterControl.h"
#include "sequencer/view/SeqPanelView.h"
#include "ui/view/SplashWindow.h"
#include "app/view/SplashClock.h"
#include "midi/MidiSetup.h"
#include "support/Child.h"
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace {
Bytes nrpn(int number, int value)
{
    return {0xB0, 0x63, uint8_t(number >> 7), 0xB0, 0x62, uint8_t(number & 0x7F),
            0xB0, 0x06, uint8_t(value >> 7),  0xB0, 0x26, uint8_t(value & 0x7F)};
}

EditorWindow* mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<EditorWindow*>(w))
            return e;
    return nullptr;
}

// What the start-up had done when the splash first painted.
struct FirstPaintWatch : QObject {
    bool painted = false, portsOpen = false, banksRead = false;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!painted && e->type() == QEvent::Paint && qobject_cast<SplashWindow*>(o)) {
            painted = true;
            const auto* backEnd = dynamic_cast<const ClientBackEnd*>(TestLink().BackEnd());
            portsOpen = backEnd && backEnd->Client() != nullptr;
            banksRead = TestSession().Slot(3, 127) != nullptr;
        }
        return false;
    }
};
}

class StartOrder : public AppFiles {
protected:
    std::unique_ptr<miditest::LoopbackRig> rig;
    QPointer<QWidget> splash;
    // The splash ticks only when a test says so (FinishSplash).
    SplashClock splashClock;

    void SetUp() override
    {
        WireSessions();
        ProgramFixtures::InstallInitialProgram();
        AppFiles::SetUp();
        rig = std::make_unique<miditest::LoopbackRig>();
        Write(appDir + "zeltdsimphx.ini", "0\n0\n-1\nPeer Out\n\nPeer In\noff\non\noff\noff\n");
    }
    void TearDown() override
    {
        delete mainWindow();
        delete splash.data();
        rig.reset();
        AppFiles::TearDown();
    }
    // The splash's ticks without their waits: the main window opens and the splash closes.
    void FinishSplash()
    {
        auto* s = qobject_cast<SplashWindow*>(splash.data());
        ASSERT_NE(s, nullptr);
        for (int tick = 0; tick < 20 && splash && splash->isVisible(); ++tick)
            s->Tick();
        QCoreApplication::processEvents();
    }
};

TEST_F(StartOrder, TheFirstWindowPaintsBeforeTheBanksAndPortsAndTheRestFollowsAtOnce)
{
    FirstPaintWatch watch;
    qApp->installEventFilter(&watch);
    splash = StartWiredEditor();
    qApp->removeEventFilter(&watch);
    ASSERT_TRUE(watch.painted);
    EXPECT_FALSE(watch.portsOpen);
    EXPECT_FALSE(watch.banksRead);
    // The start-up is whole when it returns: banks read, the saved ports open, nothing sent.
    EXPECT_TRUE(TestSession().Slot(3, 127));
    EXPECT_EQ(TestLink().Ports().OutPortName, "Peer In");
    EXPECT_GE(TestLink().Ports().OutPortNumber, 0);
    EXPECT_TRUE(rig->Received().empty());
    EXPECT_EQ(mainWindow(), nullptr);
}

TEST_F(StartOrder, AParameterReceivedBeforeTheMainWindowWaitsInTheEditProgram)
{
    splash = StartWiredEditor();
    const int number = 42;
    const size_t index = size_t(TestSession().Instrument().Nrpns()[number]);
    rig->peerOut->Send(nrpn(number, 77));
    rig->Deliver();
    // The pair came alone: it is applied as it arrives.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (*TestSession().EditProgram()->Data())[index] == 77; }, 20000));
    EXPECT_EQ(mainWindow(), nullptr) << "the received parameter brought the main window up early";
    EXPECT_TRUE(splash && splash->isVisible());
    FinishSplash();
    ASSERT_NE(mainWindow(), nullptr);
    EXPECT_EQ(TestSession().Controls()[index]->CurrentValue(), 77);
}

TEST_F(StartOrder, StepsReceivedWhileTheSequencerIsHiddenAreDrawnWhenItShows)
{
    splash = StartWiredEditor();
    FinishSplash();
    EditorWindow* window = mainWindow();
    ASSERT_NE(window, nullptr);
    auto* sequencer = qobject_cast<SeqPanelView*>(&Child<QWidget>(*window, "SequencerWidget"));
    ASSERT_NE(sequencer, nullptr);
    ASSERT_FALSE(sequencer->isVisible());
    // Step 1 of track 1 is program byte 120; its NRPN number is the byte.
    rig->peerOut->Send(nrpn(120, 100));
    rig->Deliver();
    EXPECT_TRUE(QTest::qWaitFor([] { return (*TestSession().EditProgram()->Data())[120] == 100; }, 20000));
    window->SwitchPanels();
    QCoreApplication::processEvents();
    ASSERT_TRUE(sequencer->isVisible());
    const QImage shown = sequencer->Picture().copy();
    // The same value set while the panel is on screen draws the same picture: once it is
    // applied (alone, as it arrives: the queue is empty again), nothing has changed.
    rig->peerOut->Send(nrpn(120, 100));
    rig->Deliver();
    EXPECT_TRUE(QTest::qWaitFor([] { return TestLink().Queue().Count() == 0 && TestLink().PendingWork() == 0; }, 20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(sequencer->Picture(), shown);
    // And another value draws another.
    rig->peerOut->Send(nrpn(120, 10));
    rig->Deliver();
    EXPECT_TRUE(QTest::qWaitFor([&] { return sequencer->Picture() != shown; }, 20000));
    EXPECT_EQ((*TestSession().EditProgram()->Data())[120], 10);
}
