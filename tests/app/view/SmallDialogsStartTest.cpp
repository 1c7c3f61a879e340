#include "model/ParameterPathsState.h"
#include "support/TestToolWindows.h"
#include "support/ModalWindow.h"
#include "model/UserQuestions.h"
#include "app/App.h"
#include "support/TestFileDialogs.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "app/AppFixture.h"
#include "app/UserFiles.h"
#include "midi/MessageBoxes.h"
#include "app/view/AppView.h"
#include "app/view/ShippedEditorSteps.h"
#include "controls/view/PictureButton.h"
#include "edit/EditorWindowActions.h"
#include "edit/view/EditorWindow.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include "ui/OSUpdate.h"
#include "ui/view/OSUpdateDialog.h"
#include "ui/view/About.h"
#include "ui/view/SplashWindow.h"
#include "ui/view/OSUpdateSendWindow.h"
#include "ui/view/Menus.h"
#include "ui/view/QuestionBox.h"
#include "ui/view/PrefWin.h"
#include "ui/view/SplashArt.h"
#include "app/view/SmallDialogsWiring.h"
#include "app/view/SplashClock.h"
#include <optional>
#include "edit/view/MenuBarView.h"
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextBrowser>
#include <QtGui/QDesktopServices>
#include "app/view/UserGuide.h"
#include "model/view/TextFit.h"
#include "support/Child.h"

namespace {
// The shipped splash art of the test's session as it is when asked, without its picture.
struct NoPicture final : SplashArt::Source {
    const ModelArt& Art() override { return NewSplashArt(TestApp().Session().Instrument())->Art(); }
    QImage Picture() override { return QImage(); }
    std::string LongVersion() override { return NewSplashArt(TestApp().Session().Instrument())->LongVersion(); }
};

using ShippedEditorSteps::Editor;
EditorWindow* editor() { return Editor(); }

bool Uniform(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

// The editor started as the program starts it, on temporary folders and a MIDI loopback.
class ShippedStart : public AppFiles {
protected:
    std::unique_ptr<miditest::LoopbackRig> rig;
    QPointer<QWidget> first;
    // Ends a dialog that a failed step left waiting, so the test fails instead of hanging.
    QTimer guard;
    // The splash's ticks come from the tests (openEditor and the tick tests).
    std::optional<SplashClock> splashClock{std::in_place};
    // What a window made without its picture draws; it outlives the windows the test leaves.
    NoPicture noPicture;

    void SetUp() override
    {
        WireSessions();
        ProgramFixtures::InstallInitialProgram();
        AppFiles::SetUp();
        rig = std::make_unique<miditest::LoopbackRig>();
        TestHooks().Over().AskYesNo_ = [](const std::string&) { return false; };
        Write(appDir + "zeltdsimphx.ini", "0\n0\n-1\nPeer Out\n\nPeer In\noff\non\noff\noff\n");
        TestSession().Setup().OsUpdateData.clear();
        guard.setInterval(20000);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a dialog was left open";
                dialog->done(0);
            }
        });
        guard.start();
        first = StartWiredEditor();
        ASSERT_TRUE(first);
        // The start-up connects the real message boxes; these tests read the texts instead.
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
        TestHooks().Over().AskYesNo_ = [](const std::string&) { return false; };
    }
    void TearDown() override
    {
        // A dialog left open by a failed check must not hold the next test.
        ShippedEditorSteps::CloseWindows(first.data());
        TestDialogs().answer = nullptr;
        rig.reset();
        AppFiles::TearDown();
    }
    // The splash's six ticks, as its timer brings them.
    EditorWindow* openEditor() { return ShippedEditorSteps::OpenEditor(first.data()); }
    QAction* Menu(const char* name)
    {
        EditorWindow* e = editor();
        return e ? Child<MenuBarView>(*e, "MenuView").ActionNamed(name) : nullptr;
    }
    // Runs step inside the next modal loop (or at once from the event loop).
    static void Soon(std::function<void()> step) { QTimer::singleShot(0, qApp, std::move(step)); }
    std::string File(const std::string& name, const Bytes& bytes)
    {
        const std::string path = root.path().toStdString() + "/" + name;
        Write(path, std::string(bytes.begin(), bytes.end()));
        return path;
    }
};

Bytes Update(size_t messages)
{
    Bytes out;
    for (size_t m = 0; m < messages; ++m) {
        const Bytes one = {0xF0, 0x01, 0x29, 0x40, uint8_t(m & 0x7F), 0x12, 0x34, 0xF7};
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}
}

TEST_F(ShippedStart, HooksOfTheSmallWindowsAreSet)
{
    EXPECT_TRUE(qobject_cast<SplashWindow*>(first.data()));
    EXPECT_TRUE(TestApp().Wiring());
}

TEST_F(ShippedStart, SplashShowsTheEditorOnTheSixthTickAt2400ms)
{
    auto* splash = qobject_cast<SplashWindow*>(first.data());
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(550, 260));
    EXPECT_EQ(Child<QTimer>(*splash, "TickTimer").interval(), 400);
    EXPECT_TRUE(Child<QTimer>(*splash, "TickTimer").isActive());
    EXPECT_FALSE(Child<QTimer>(*splash, "TickTimer").isSingleShot());
    // The picture with the version over it.
    const QImage shot = splash->grab().toImage();
    EXPECT_FALSE(Uniform(shot));
    EXPECT_EQ(SplashArt::VersionText(*NewSplashArt(TestApp().Session().Instrument())), "Version 3.0.3 by ZOR Instruments");

    for (int tick = 1; tick <= 5; ++tick) {
        splash->Tick();
        EXPECT_FALSE(editor() && editor()->isVisible()) << tick;
        if (tick == 2) {
            ASSERT_TRUE(ShippedEditorSteps::HiddenMenus());
            EXPECT_FALSE(ShippedEditorSteps::HiddenMenus()->isVisible());
            EXPECT_TRUE(ShippedEditorSteps::HiddenMenus()->windowTitle().isEmpty());
        }
    }
    splash->Tick();
    ASSERT_TRUE(editor());
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_FALSE(Child<QTimer>(*splash, "TickTimer").isActive());
    EXPECT_FALSE(splash->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first); // closed and released
    EXPECT_TRUE(ShippedEditorSteps::HiddenMenus());
}

TEST_F(ShippedStart, WithoutItsPictureTheSplashStaysPlainAndStillOpensTheEditor)
{
    ASSERT_TRUE(first);
    // The start-up's splash makes way for one made without its picture.
    delete first.data();
    first = AppView::FirstWindow(CurrentWiring(), noPicture);
    first->setAttribute(Qt::WA_DeleteOnClose);
    first->show();
    qobject_cast<SplashWindow*>(first.data())->StartUpDone();
    EXPECT_TRUE(Uniform(first->grab().toImage()));
    // Its own timer, running on the real clock.
    splashClock.reset();
    QTRY_VERIFY_WITH_TIMEOUT(editor() && editor()->isVisible(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!first, 20000);
}

TEST_F(ShippedStart, MessageBoxReturnIsOkNoIsTwoEscapeEndsNothing)
{
    const std::string question = "Data not received or received incomplete - request again?";
    TestHost().to = TestHost().program; // the shipped question box
    Soon([] {
        QuestionBox* box = ModalWindow<QuestionBox>();
        ASSERT_TRUE(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(MessageBoxes::MOKBox(TestSession().MidiHost(), question), 1);

    Soon([&] {
        QuestionBox* box = ModalWindow<QuestionBox>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->Label()->text().toStdString(), question);
        EXPECT_EQ(Child<QPushButton>(*box, "CmdOk", 2).text(), "&NO");
        EXPECT_EQ(Child<QPushButton>(*box, "CmdOk", 2).geometry(), QRect(130, 59, 75, 20));
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(box->isVisible());
        Child<QPushButton>(*box, "CmdOk", 2).click();
    });
    EXPECT_EQ(MessageBoxes::MOKBox(TestSession().MidiHost(), question), 2);

    // Return with the focus on "&Cancel" still answers "&OK"; a fresh box each time.
    Soon([] {
        QuestionBox* box = ModalWindow<QuestionBox>();
        ASSERT_TRUE(box);
        Child<QPushButton>(*box, "CmdOk", 0).setFocus();
        QTest::keyClick(&Child<QPushButton>(*box, "CmdOk", 0), Qt::Key_Return);
    });
    EXPECT_EQ(MessageBoxes::MOKBox(TestSession().MidiHost(), "again"), 1);

    Soon([] { Child<QPushButton>(*ModalWindow<QuestionBox>(), "CmdOk", 0).click(); });
    EXPECT_EQ(MessageBoxes::MOKBox(TestSession().MidiHost(), "again"), 0);

    // A box the window system ends answers Cancel, not the OK of the box before it.
    Soon([] { Child<QPushButton>(*ModalWindow<QuestionBox>(), "CmdOk", 1).click(); });
    EXPECT_EQ(MessageBoxes::MOKBox(TestSession().MidiHost(), "again"), 1);
    Soon([] { ModalWindow<QuestionBox>()->reject(); });
    EXPECT_EQ(MessageBoxes::MOKBox(TestSession().MidiHost(), "again"), 0);
}

TEST_F(ShippedStart, PreferencesFromTheMenuTakeEffectAtOnceAndAreWrittenOnClose)
{
    ASSERT_TRUE(openEditor());
    QAction* item = Menu("FilePreferences");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->menuRole(), QAction::PreferencesRole);
    const std::string path = appDir + "zarara.ini";
    TestSession().Prefs().ControlPrefs[0] = 1;
    TestSession().Prefs().ControlPrefs[1] = 0;

    item->trigger();
    PrefWin* w = ShippedTools().Preferences.Window();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), "Preferences");
    EXPECT_EQ(Child<QTabWidget>(*w, "Tabs").tabText(0), "Editor Controls");
    EXPECT_EQ(Child<QComboBox>(*w, "Choice", 0).currentText(), "Scroll Down to Increase values");
    EXPECT_EQ(Child<QComboBox>(*w, "Choice", 1).currentText(), "Circular motion");
    item->trigger(); // the same window again
    EXPECT_EQ(ShippedTools().Preferences.Window(), w);

    Child<QComboBox>(*w, "Choice", 0).setCurrentIndex(1);
    EXPECT_EQ(TestSession().Prefs().ControlPrefs[0], -1); // before any file is written
    EXPECT_FALSE(exists(path));
    Child<QComboBox>(*w, "Choice", 1).setCurrentIndex(2);
    EXPECT_EQ(TestSession().Prefs().ControlPrefs[1], 2);
    // The boxes offer their rows only; the third, the sequencer control method, lies beyond
    // the window's right edge and is kept all the same.
    for (int member = 0; member < 3; ++member) {
        ASSERT_TRUE(w->findChild<QComboBox*>(QStringLiteral("Choice%1").arg(member)));
        EXPECT_FALSE(Child<QComboBox>(*w, "Choice", member).isEditable()) << member;
    }
    EXPECT_EQ(Child<QComboBox>(*w, "Choice", 2).geometry(), QRect(545, 32, 202, 20));
    EXPECT_GE(Child<QComboBox>(*w, "Choice", 2).x(), w->width());
    EXPECT_EQ(Child<QComboBox>(*w, "Choice", 2).currentText(), "Use MIDI song START/STOP commands");
    Child<QComboBox>(*w, "Choice", 2).setCurrentIndex(1);
    EXPECT_EQ(TestSession().Prefs().ControlPrefs[2], 1);

    Child<QPushButton>(*w, "OkButton").click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ShippedTools().Preferences.Window());
    std::string expected = std::string(6, '\n') + "-1\n2\n1\n";
    for (int k = 3; k < 21; ++k)
        expected += "0\n";
    EXPECT_EQ(Read(path), expected);

    // A fresh window shows what is stored; the close box writes as OK does.
    item->trigger();
    w = ShippedTools().Preferences.Window();
    ASSERT_TRUE(w);
    EXPECT_EQ(Child<QComboBox>(*w, "Choice", 0).currentIndex(), 1);
    EXPECT_EQ(Child<QComboBox>(*w, "Choice", 1).currentIndex(), 2);
    EXPECT_EQ(Child<QComboBox>(*w, "Choice", 2).currentIndex(), 1);
    Child<QComboBox>(*w, "Choice", 0).setCurrentIndex(0);
    QFile::remove(QString::fromStdString(path));
    w->close();
    EXPECT_EQ(Read(path).substr(6, 7), "1\n2\n1\n0");
}

TEST_F(ShippedStart, AboutFromTheMenuNamesTheUserGuideOpensItAndClosesOnlyOnOk)
{
    ASSERT_TRUE(openEditor());
    QAction* item = Menu("AppleAbout");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->menuRole(), QAction::AboutRole);
    // The desktop's handler of files, as a browser would take the page.
    QTextBrowser browser;
    QDesktopServices::setUrlHandler("file", &browser, "setSource");

    item->trigger(); // returns at once
    About* w = ShippedTools().AboutBox.Window();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(w->size(), QSize(550, 356));
    // The link says what it opens (a page on this computer, not the maker's site), whole.
    EXPECT_EQ(Child<QLabel>(*w, "GuideLink").text(), "User Guide on this computer");
    EXPECT_LE(TextFit::NeededWidth(&Child<QLabel>(*w, "GuideLink")), Child<QLabel>(*w, "GuideLink").width()) << "shortened or cut";
    EXPECT_TRUE(w->rect().contains(Child<QLabel>(*w, "GuideLink").geometry()));
    EXPECT_EQ(Child<QLabel>(*w, "SupportText").text(), "For software support and updates visit:");
    item->trigger();
    EXPECT_EQ(ShippedTools().AboutBox.Window(), w);

    QTest::mouseClick(&Child<QLabel>(*w, "GuideLink"), Qt::LeftButton, {}, QPoint(3, 3));
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_FALSE(UserGuide::Path().empty()) << "the build puts the guide into the resources";
    EXPECT_EQ(browser.source(), QUrl::fromLocalFile(QString::fromStdString(UserGuide::Path())));
    EXPECT_EQ(browser.documentTitle(), "Virir Editor User Guide");
    EXPECT_TRUE(browser.toPlainText().contains("MIDI IN PORT"));
    EXPECT_TRUE(messages.empty());
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());

    PictureButton* ok = &Child<PictureButton>(*w, "OkButton");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->Caption(), "OK");
    ok->MouseDown(5, 5);
    ok->MouseUp(5, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ShippedTools().AboutBox.Window());

    // Without the picture the texts are still drawn on the backdrop.
    About::ShowMe(ShippedTools().AboutBox, noPicture, [] {});
    ASSERT_TRUE(ShippedTools().AboutBox.Window());
    EXPECT_FALSE(Uniform(ShippedTools().AboutBox.Window()->grab(QRect(0, 0, 550, 270)).toImage()));
    delete ShippedTools().AboutBox.Window();
}

// Help On Line opens the guide the editor installs; with no program to show it, a message says
// where the page is.
TEST_F(ShippedStart, HelpOnLineOpensTheInstalledUserGuide)
{
    ASSERT_TRUE(openEditor());
    QAction* item = Menu("HelpHelpOnLine");
    ASSERT_TRUE(item);
    QTextBrowser browser;
    QDesktopServices::setUrlHandler("file", &browser, "setSource");
    item->trigger();
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(browser.source(), QUrl::fromLocalFile(QString::fromStdString(UserGuide::Path())));
    EXPECT_TRUE(messages.empty());

    // The test platform has no desktop program for files.
    item->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(UserGuide::Path()), std::string::npos) << messages[0];
}

TEST_F(ShippedStart, OSUpdateFromTheHelpMenuSendsTheFileThenAsksTheInstrument)
{
    ASSERT_TRUE(openEditor());
    QAction* item = Menu("HelpRizured08OSUpdate");
    ASSERT_TRUE(item);
    const Bytes bytes = Update(40);
    const std::string path = File("os.syx", bytes);
    std::vector<std::string> titles;
    TestDialogs().answer = [&](bool save, const std::string& title, const FileType*, const std::string&) {
        titles.push_back(title);
        return std::optional<std::string>(path);
    };
    rig->timeline->clear();
    bool sawStart = false;
    // The report comes once both windows have closed: it holds neither open.
    std::vector<bool> windowsUpAtReport;
    TestHooks().Over().ShowMessage_ = [&](const std::string& t) {
        windowsUpAtReport.push_back(ModalWindow<OSUpdateDialog>() || ModalWindow<OSUpdateSendWindow>());
        messages.push_back(t);
    };

    Soon([&] {
        OSUpdateDialog* source = ModalWindow<OSUpdateDialog>();
        ASSERT_TRUE(source);
        EXPECT_EQ(source->ButtonAt(2)->text(), "OS Update From File...");
        Soon([&] {
            OSUpdateSendWindow* w = ModalWindow<OSUpdateSendWindow>();
            ASSERT_TRUE(w);
            EXPECT_EQ(w->windowTitle(), "Raw sysex dumping utility.");
            EXPECT_EQ(Child<QLabel>(*w, "Stat").text(), "---");
            QTest::keyClick(w, Qt::Key_Escape); // does nothing
            EXPECT_TRUE(w->isVisible());
            QTest::keyClick(w, Qt::Key_Return); // "Start"
            EXPECT_FALSE(Child<QPushButton>(*w, "StartButton").isEnabled());
            EXPECT_TRUE(Child<QPushButton>(*w, "CancelButton").isHidden());
            EXPECT_EQ(Child<QLabel>(*w, "Stat").text(), "Transmitting OS... DO NOT TURN OFF POWER! ");
            EXPECT_EQ(Child<QTimer>(*w, "SendDelayTimer").interval(), 500);
            EXPECT_EQ(Child<QTimer>(*w, "TimerE").interval(), 2000);
            EXPECT_TRUE(TestSession().PathFlags().Updating);
            sawStart = true;
        });
        source->ButtonAt(2)->click();
    });
    item->trigger(); // returns when both windows have closed

    EXPECT_TRUE(sawStart);
    EXPECT_EQ(titles, std::vector<std::string>{"Load Raw Sysex Data"});
    EXPECT_FALSE(ModalWindow<OSUpdateDialog>());
    EXPECT_FALSE(ModalWindow<OSUpdateSendWindow>());
    EXPECT_FALSE(TestSession().PathFlags().Updating);
    EXPECT_EQ(TestSession().Setup().OsUpdateData, bytes);
    Bytes sent;
    for (const Bytes& p : rig->Received())
        sent.insert(sent.end(), p.begin(), p.end());
    // The file unchanged, then the device inquiry (after whatever the editor asked before).
    Bytes expected = bytes;
    const Bytes inquiry = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    expected.insert(expected.end(), inquiry.begin(), inquiry.end());
    ASSERT_GE(sent.size(), expected.size());
    EXPECT_EQ(Bytes(sent.end() - long(expected.size()), sent.end()), expected);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("has been sent (320 bytes)"), std::string::npos);
    EXPECT_EQ(windowsUpAtReport.back(), false);
    TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
}

TEST_F(ShippedStart, OSUpdateRefusesWhatIsNoUpdateAndStaysOpen)
{
    ASSERT_TRUE(openEditor());
    const std::string foreign = File("other.syx", {0xF0, 0x43, 0x10, 0x4C, 0x00, 0xF7});
    const std::string folder = root.path().toStdString(); // a folder cannot be read as a file
    std::vector<std::string> answers = {foreign, folder};
    TestDialogs().answer = [&](bool, const std::string&, const FileType*, const std::string&) {
        std::optional<std::string> next;
        if (!answers.empty()) {
            next = answers.front();
            answers.erase(answers.begin());
        }
        return next; // then a cancel
    };
    rig->timeline->clear();
    int presses = 0;
    Soon([&] {
        OSUpdateDialog* source = ModalWindow<OSUpdateDialog>();
        ASSERT_TRUE(source);
        for (; presses < 3; ++presses) {
            source->ButtonAt(2)->click();
            EXPECT_TRUE(source->isVisible());
            EXPECT_FALSE(ModalWindow<OSUpdateSendWindow>());
        }
        QTest::keyClick(source, Qt::Key_Escape);
        QTest::keyClick(source, Qt::Key_Return);
        EXPECT_TRUE(source->isVisible());
        Child<QPushButton>(*source, "CancelButton").click();
    });
    TestSession().ShowOSUpdate();
    EXPECT_EQ(presses, 3);
    // Neither the refused file nor an inquiry went out (the editor's own requests may have).
    for (const Bytes& p : rig->Received()) {
        EXPECT_NE(p, (Bytes{0xF0, 0x43, 0x10, 0x4C, 0x00, 0xF7}));
        EXPECT_NE(p, (Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
    }
    EXPECT_TRUE(TestSession().Setup().OsUpdateData.empty());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("another device"), std::string::npos);
    EXPECT_EQ(messages[1], "The file could not be read:\n" + folder);
}
