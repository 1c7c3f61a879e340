#include "model/MidiLayerLink.h"
#include "app/App.h"
#include "support/TestToolWindows.h"
#include "app/App.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/RunFolders.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "model/QuitAndSave.h"
#include "model/AppFolders.h"
#include "model/DataFiles.h"
#include "app/view/AppView.h"
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindows.h"
#include "support/ModuleState.h"
#include "edit/EditorWindowActions.h"
#include "edit/EditorCommands.h"
#include "edit/view/EditorWindow.h"
#include "midi/KeyNoteScan.h"
#include "midi/MidiSetup.h"
#include "model/LibrarySink.h"
#include "midi/PlayState.h"
#include "piano/ComputerKeys.h"
#include "piano/view/GrandPianoView.h"
#include "piano/view/PianoWheelView.h"
#include "piano/view/KeyStatusPopup.h"
#include "piano/view/TransWin.h"
#include "piano/view/VPianoView.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include "edit/view/MenuBarView.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <memory>
#include <QtWidgets/QSlider>
#include <gtest/gtest.h>
#include "support/Child.h"
#include "base/TestSeams.h"

namespace {
Bytes factoryBanks()
{
    Bytes out = ToBytes(DataFiles::StartMarker);
    out.insert(out.end(), size_t(DataFiles::ThreeBankBytes), uint8_t(0x21));
    const Bytes e = ToBytes(DataFiles::EndMarker), s4 = ToBytes(DataFiles::BankDStartMarker),
                e4 = ToBytes(DataFiles::BankDEndMarker);
    out.insert(out.end(), e.begin(), e.end());
    out.insert(out.end(), s4.begin(), s4.end());
    out.insert(out.end(), size_t(DataFiles::BankBytes), uint8_t(0x22));
    out.insert(out.end(), e4.begin(), e4.end());
    return out;
}

// The editor started as the program starts it, on temporary folders, its MIDI ports
// saved as the loopback's device: everything the instrument receives is recorded.
class ShippedEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        WireSessions();
        ProgramFixtures::InstallInitialProgram();
        ProgramFixtures::GiveFactoryBanks(factoryBanks());
        rig = std::make_unique<miditest::LoopbackRig>();
        ModuleState::ResetAll();
        ASSERT_TRUE(root.isValid());
        const std::string appDir = root.path().toStdString() + "/bin/";
        const std::string configDir = root.path().toStdString() + "/config/";
        QDir().mkpath(QString::fromStdString(appDir));
        QDir().mkpath(QString::fromStdString(configDir));
        RunFolders::OfThisRun().Executable = appDir;
        RunFolders::OfThisRun().Config = configDir;
        QFile ini(QString::fromStdString(appDir + "zeltdsimphx.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("0\n0\n-1\nPeer Out\n\nPeer In\noff\non\noff\noff\n");
        ini.close();
        TestHooks().Over().ShowMessage_ = [](const std::string&) {};
        TestHooks().Over().AskYesNo_ = [](const std::string&) { return false; };

        QPointer<QWidget> splash = StartWiredEditor();
        wiring = &CurrentWiring();
        ASSERT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 10000));
        main = &wiring->Windows().Main();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        rig->timeline->clear();
    }
    void TearDown() override
    {
        TestSeams::NoteScanTimer(TestApp().NoteScan()).stop();
        delete ShippedTools().KeyStatus.Window();
        delete ShippedTools().Piano.Window();
        QCoreApplication::processEvents();
        RunFolders::OfThisRun().Executable = {};
        RunFolders::OfThisRun().Config = {};
        TestHooks().Over().ShowMessage_ = nullptr;
        TestHooks().Over().AskYesNo_ = nullptr;
        ModuleState::ResetAll();
    }

    // Channel messages the instrument received since the last call (the main window's
    // own program requests left out).
    std::vector<Bytes> Take()
    {
        std::vector<Bytes> got = ChannelMessages();
        rig->timeline->clear();
        return got;
    }
    std::vector<Bytes> ChannelMessages() const
    {
        std::vector<Bytes> got;
        for (const Bytes& b : rig->Received())
            if (!b.empty() && b[0] < 0xF0)
                got.push_back(b);
        return got;
    }
    // Waits until the instrument has received a channel message.
    std::vector<Bytes> AwaitSent()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !ChannelMessages().empty(); }, 2000));
        return Take();
    }
    // A drag step with the left button held.
    static void Drag(QWidget* w, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    static QWidget* FocusOf(QWidget* window)
    {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* f = QApplication::focusWidget();
        return f && f->window() == window ? f : window;
    }

    // Made on the session SetUp makes.
    std::unique_ptr<miditest::LoopbackRig> rig;
    QTemporaryDir root;
    QPointer<EditorWindow> main;
    EditorWiring* wiring = nullptr;
};
}

TEST_F(ShippedEditor, StartUpWiresThePianoAndTheComputerKeyboard)
{
    EXPECT_TRUE(TestApp().Wiring());
    EXPECT_TRUE(TestApp().Wiring());
    EXPECT_EQ(TestSession().MidiLayer().NoteVelocity(), 100); // no settings file
    EXPECT_EQ(TestSession().Playing().Octave, 36);
    EXPECT_EQ(ShippedTools().Piano.Window(), nullptr);
}

TEST_F(ShippedEditor, TypingOnTheMainWindowPlaysUntilTheKeyIsLetGo)
{
    QWidget* target = FocusOf(main);
    QTest::keyPress(target, Qt::Key_Z);
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x90, 0x24, 0x64}}));
    QTest::qWait(60); // held: the scan sends nothing
    EXPECT_TRUE(Take().empty());
    QTest::keyRelease(target, Qt::Key_Z);
    EXPECT_EQ(AwaitSent(), (std::vector<Bytes>{{0x80, 0x24, 0x64}}));

    // Seven octave steps show the pop-up; the top octave's B is note 127. Each press
    // waits for the scan to find the key up, or it counts as held.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(target, Qt::Key_P);
        ASSERT_TRUE(QTest::qWaitFor([] { return !ComputerKeys::IsFlagged(TestSession().Playing(), 35); }, 3000));
    }
    ASSERT_TRUE(ShippedTools().KeyStatus.Window());
    EXPECT_EQ(ShippedTools().KeyStatus.Window()->StatusText()->text(), "Octave 8");
    // Note keys typed on the pop-up play and leave its text alone.
    QTest::keyPress(ShippedTools().KeyStatus.Window(), Qt::Key_Z);
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x90, 0x78, 0x64}}));
    QTest::keyRelease(ShippedTools().KeyStatus.Window(), Qt::Key_Z);
    EXPECT_EQ(AwaitSent(), (std::vector<Bytes>{{0x80, 0x78, 0x64}}));
    EXPECT_EQ(ShippedTools().KeyStatus.Window()->StatusText()->text(), "Octave 8");
    QTest::keyPress(target, Qt::Key_M);
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x90, 0x7F, 0x64}}));
    QTest::keyRelease(target, Qt::Key_M);
    EXPECT_EQ(AwaitSent(), (std::vector<Bytes>{{0x80, 0x7F, 0x64}}));
    QTest::keyClick(target, Qt::Key_Space);
    EXPECT_EQ(Take().size(), 16u);
    // The pop-up closes a second after the last step.
    EXPECT_TRUE(QTest::qWaitFor([] { return ShippedTools().KeyStatus.Window() == nullptr; }, 3000));
}

TEST_F(ShippedEditor, VPianoMenuItemOpensThePianoWhichPlaysAndShowsReceivedNotes)
{
    // Notes received before the piano has ever opened do not make it.
    rig->peerOut->Send({0x90, 0x30, 0x40});
    rig->Deliver();
    QCoreApplication::processEvents();
    EXPECT_EQ(ShippedTools().Piano.Window(), nullptr);

    QAction* item = Child<MenuBarView>(*main, "MenuView").ActionNamed("OptionsVPiano");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "V-Piano");
    item->trigger();
    QPointer<VPianoView> piano = ShippedTools().Piano.Window();
    ASSERT_TRUE(piano);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(piano));
    EXPECT_EQ(piano->windowTitle(), "V-Piano");
    EXPECT_EQ(piano->size(), QSize(900, 124));
    EXPECT_EQ(piano->OctaveText()->text(), " Oct + 3");
    EXPECT_TRUE(Child<QWidget>(*piano, "CTrans").isVisible());

    // Key index 24 is C5.
    QTest::mousePress(piano->Keyboard(), Qt::LeftButton, {}, QPoint(252 + 4, 80));
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x90, 0x3C, 0x64}}));
    EXPECT_EQ(piano->StatusText()->text(), "Play Chn: 1 Key: C5 Vel: 100");
    QTest::mouseRelease(piano->Keyboard(), Qt::LeftButton, {}, QPoint(252 + 4, 80));
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x80, 0x3C, 0x00}}));

    // The pitch wheel bends while dragged and returns to the centre at the release.
    PianoWheelView* wheel = piano->BendWheel();
    QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(5, 40));
    Drag(wheel, QPoint(5, 2));
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(5, 2));
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0xE0, 0x00, 0x7F}, {0xE0, 0x00, 0x40}}));
    EXPECT_EQ(piano->StatusText()->text(), "Pitch: 127");

    // A note from the instrument lights its key; a mouse release releases every key that is
    // on, that one too, with a note-off in key order.
    const auto received = [this](uint8_t note) {
        rig->peerOut->Send({0x90, note, 0x40});
        rig->Deliver();
        QCoreApplication::processEvents();
    };
    received(0x30);
    EXPECT_TRUE(piano->Piano().Keyboard().KeyOn(12));
    QTest::mouseClick(piano->Keyboard(), Qt::LeftButton, {}, QPoint(4, 80));
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x90, 0x24, 0x64}, {0x80, 0x24, 0x00}, {0x80, 0x30, 0x00}}));
    EXPECT_FALSE(piano->Piano().Keyboard().KeyOn(12));
    // A click on the lit key itself strikes nothing, and its release lets the key go.
    received(0x30);
    QTest::mouseClick(piano->Keyboard(), Qt::LeftButton, {}, QPoint(126 + 4, 80));
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x80, 0x30, 0x00}}));
    EXPECT_FALSE(piano->Piano().Keyboard().KeyOn(12));

    // Channel 16 from the channel label; typed keys on the piano play on it.
    QTest::mouseClick(piano->ChannelText(), Qt::LeftButton);
    ASSERT_TRUE(piano->AdjustSlider()->isVisible());
    EXPECT_EQ(piano->AdjustSlider()->maximum(), 15);
    piano->AdjustSlider()->setValue(15);
    EXPECT_EQ(piano->ChannelText()->text(), "Chn. 16");
    QWidget* target = FocusOf(piano);
    QTest::keyPress(target, Qt::Key_X);
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x9F, 0x26, 0x64}}));
    QTest::keyRelease(target, Qt::Key_X);
    EXPECT_EQ(AwaitSent(), (std::vector<Bytes>{{0x8F, 0x26, 0x64}}));

    // Closing only hides it: the menu item brings back the same window.
    piano->close();
    EXPECT_TRUE(piano);
    EXPECT_FALSE(piano->isVisible());
    // Hidden, it still shows what is received on its channel.
    TestSession().SetChannel(0);
    received(0x30);
    EXPECT_TRUE(piano->Piano().Keyboard().KeyOn(12));
    item->trigger();
    EXPECT_EQ(ShippedTools().Piano.Window(), piano.data());
    EXPECT_TRUE(piano->isVisible());
}

TEST_F(ShippedEditor, TransparencyButtonSetsThePianosOpacityAndRemembersIt)
{
    Child<MenuBarView>(*main, "MenuView").ActionNamed("OptionsVPiano")->trigger();
    VPianoView* piano = ShippedTools().Piano.Window();
    ASSERT_TRUE(piano);
    QTest::mousePress(&Child<QWidget>(*piano, "CTrans"), Qt::LeftButton, {}, QPoint(5, 5));
    TransWin* box = piano->TransBox();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(Child<QSlider>(*box, "OpacitySlider").value(), 100);
    EXPECT_EQ(Child<QLabel>(*box, "PercentLabel").text(), "100 %");
    EXPECT_DOUBLE_EQ(piano->windowOpacity(), 1.0);
    Child<QSlider>(*box, "OpacitySlider").setValue(0); // the slider stops at 10
    EXPECT_EQ(Child<QLabel>(*box, "PercentLabel").text(), "10 %");
    EXPECT_NEAR(piano->windowOpacity(), 0.1, 0.01);
    EXPECT_EQ(box->LastPercent(9), 10);
    // Another window taking the focus hides it; opened again, it shows the piano's value.
    main->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([box] { return !box->isVisible(); }, 2000));
    QTest::mousePress(&Child<QWidget>(*piano, "CTrans"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(Child<QSlider>(*box, "OpacitySlider").value(), 10);
    EXPECT_EQ(Child<QLabel>(*box, "PercentLabel").text(), "10 %");
}
