// The editor as shipped: the real start-up and wiring, the main window driven as a user
// drives it, the instrument at the other end of a loopback MIDI port. Only the file dialog
// is a seam.
#include "support/FakeEditorCommands.h"
#include "app/AppFixture.h"
#include "support/TestShippedParts.h"
#include "support/TestToolWindows.h"
#include "support/TestBankWindows.h"
#include "support/TestModels.h"
#include "models/RerezA4Model.h"
#include "support/TestFileDialogs.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include "app/UserFiles.h"
#include "app/view/AppView.h"
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindows.h"
#include "model/GeneratorResults.h"
#include "model/ParameterControl.h"
#include "controls/view/ParameterControlView.h"
#include "controls/view/ParameterControlViews.h"
#include "controls/view/CommandButton.h"
#include "controls/view/ZeltLabel.h"
#include "controls/view/FrameUpdates.h"
#include "controls/view/WindowSight.h"
#include "edit/view/FrontPanel.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/TrackPopupWindow.h"
#include "midi/KeyNoteScan.h"
#include "model/ParameterTable.h"
#include "model/Program.h"
#include "model/EditorViews.h"
#include "edit/view/MenuBarView.h"
#include "edit/view/OnLineIndicator.h"
#include "banks/view/BankWindow.h"
#include "banks/view/BankWindowToolBar.h"
#include "midi/view/PortSetupWindow.h"
#include "sequencer/view/SeqPanelView.h"
#include "sequencer/view/SeqEditPiano.h"
#include "sequencer/view/SeqEditView.h"
#include "ui/view/NotePickerWindow.h"
#include "app/App.h"
#include "app/view/BankWindowWiring.h"
#include "edit/EditorCommand.h"
#include "edit/ParameterPaths.h"
#include "library/view/SnapshotWindow.h"
#include "library/ProgramLibrary.h"
#include "support/TestLibraryHooks.h"
#include "generators/view/AddToWin.h"
#include "generators/view/GenFiltersPanel.h"
#include "generators/view/GeneratorsWindow.h"
#include "controls/view/CommandButton.h"
#include "model/QuitAndSave.h"
#include "banks/view/BankReceiveWindow.h"
#include "midi/BankSelection.h"
#include "support/SimInstrument.h"
#include "edit/view/RenameWindow.h"
#include "banks/view/WriteDialog.h"
#include "banks/view/WriteProgContainer.h"
#include "banks/view/WritePhantomContainer.h"
#include "controls/view/SkinnedList.h"
#include "controls/view/BankNameList.h"
#include "library/PhantomCollection.h"
#include "support/Child.h"
#include <QtGui/QKeyEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QBackingStore>
#include <QtGui/QPaintEvent>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QMessageBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <typeinfo>

namespace {
Bytes FactoryFile()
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

Bytes nrpn(int number, int value)
{
    return {0xB0, 0x63, uint8_t(number >> 7), 0xB0, 0x62, uint8_t(number & 0x7F),
            0xB0, 0x06, uint8_t(value >> 7),  0xB0, 0x26, uint8_t(value & 0x7F)};
}

// Picks the entry of the next pop-up menu that opens, by the keyboard as a user would.
void PickFromNextMenu(int downs, int triesLeft = 500)
{
    QTimer::singleShot(10, [downs, triesLeft] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (triesLeft > 0)
                PickFromNextMenu(downs, triesLeft - 1);
            return;
        }
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// The same for an entry of a submenu: opens the submenu at the top-level entry, then picks.
void PickFromNextSubmenu(int downs, int subDowns, int triesLeft = 500)
{
    QTimer::singleShot(10, [=] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (triesLeft > 0)
                PickFromNextSubmenu(downs, subDowns, triesLeft - 1);
            return;
        }
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Right);
        QTimer::singleShot(10, [=] {
            auto* sub = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!sub || sub == menu)
                return;
            for (int i = 1; i < subDowns; ++i)
                QTest::keyClick(sub, Qt::Key_Down);
            QTest::keyClick(sub, Qt::Key_Return);
        });
    });
}

// A window's class, also for windows without their own meta-object.
std::string ClassOf(const QWidget* w)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status);
    const std::string text = status == 0 && name ? name : typeid(*w).name();
    std::free(name);
    return text;
}

int IndexOf(const std::string& caption)
{
    const auto& rows = TestModels::Rows(RerezA4Model());
    for (int i = 0; i < ParameterTable::ParamCount; ++i)
        if (rows[size_t(i)].Caption == caption)
            return i;
    return -1;
}
}

class ShippedEditor : public AppFiles {
protected:
    std::unique_ptr<miditest::LoopbackRig> rig;
    std::string dialogPath;
    EditorWindow* window = nullptr;
    EditorWiring* wiring = nullptr;
    QWidget* splash = nullptr;

    void SetUp() override
    {
        WireSessions();
        // The bundle's initial program and factory banks (read by the start-up): the session is
        // made with them, before anything is set on it.
        ProgramFixtures::InstallInitialProgram();
        ProgramFixtures::GiveFactoryBanks(FactoryFile());
        AppFiles::SetUp();
        rig = std::make_unique<miditest::LoopbackRig>();
        Write(appDir + "zeltdsimphx.ini", "0\n0\n-1\nPeer Out\n\nPeer In\noff\non\noff\noff\n");
        // Seams: the message boxes and the file dialog.
        splash = StartWiredEditor();
        wiring = &CurrentWiring();
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
        TestHooks().Over().AskYesNo_ = [](const std::string&) { return false; };
        TestDialogs().answer = [this](bool, const std::string&, const FileType*, const std::string&) {
            return std::optional<std::string>(dialogPath);
        };
        splash->close(); // the splash window would open the main window after its ticks
        window = &wiring->Windows().Main();
        window->ShowAndActivate();
        QCoreApplication::processEvents();
        rig->timeline->clear();
    }
    void TearDown() override
    {
        delete ShippedTools().NotePicker.Window();
        if (TrackPopupWindow* pop = wiring->Windows().TrackPopupMade())
            pop->hide();
        rig.reset();
        AppFiles::TearDown();
    }
    bool received(const Bytes& message) const
    {
        Bytes all;
        for (const Bytes& p : rig->Received())
            all.insert(all.end(), p.begin(), p.end());
        return std::search(all.begin(), all.end(), message.begin(), message.end()) != all.end();
    }
    // A left click on a control of the main window's program panel, near its top.
    void ClickControl(int index)
    {
        const FrontPanelLayout::Rect c = window->ProgramWidget()->ControlRect(index);
        QTest::mouseClick(window->ProgramWidget(), Qt::LeftButton, {}, QPoint(c.Left + c.Width / 2, c.Top + 5));
    }
    std::string Status() const { return window->StatLab()->CaptionText(); }

    // Opens every tool window, quits through File > Quit > Yes and ends the process: exit code 0
    // and "the run ended" when the event loop ended with every window closed and the files
    // written; otherwise what went wrong, one line each.
    [[noreturn]] void QuitWithEveryToolWindowOpen()
    {
        std::vector<std::string> faults;
        int questions = 0;
        TestHooks().Over().AskYesNo_ = [&](const std::string& q) {
            questions += q == "Are you sure you want to exit?";
            return true;
        };
        OpenEveryToolWindow();
        if (::testing::Test::HasFailure())
            faults.push_back("not every tool window opened");

        // File > Quit > Yes: the event loop ends by itself.
        QTimer::singleShot(0, Child<MenuBarView>(*window, "MenuView").ActionNamed("FileQuit"), &QAction::trigger);
        QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(1); });
        if (QApplication::exec() != 0)
            faults.push_back("the event loop did not end");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                faults.push_back(ClassOf(w) + " is still on screen");

        // The files were written, after one question: the generator window's settings and the
        // XY pad's file too, as they were open.
        if (questions != 1)
            faults.push_back("asked " + std::to_string(questions) + " times");
        if (Read(configDir + "Rerez A4/dunmere_x4.dat").size() != 131124u)
            faults.push_back("no whole-data file");
        for (const std::string& file : {configDir + "Rerez A4/varnholdlib.ini", configDir + "Rerez A4/tesk_phantombanks.dat",
                                        configDir + "Rerez A4/soundGen.prfn", configDir + "Rerez A4/soundPad.prfn",
                                        appDir + "tarnwick.ini"})
            if (!exists(file))
                faults.push_back("no " + file);
        for (const std::string& m : messages)
            faults.push_back("message: " + m);
        for (const std::string& f : faults)
            std::fprintf(stderr, "%s\n", f.c_str());
        std::fprintf(stderr, "%s\n", faults.empty() ? "the run ended" : "the quit failed");
        std::fflush(stderr);
        std::_Exit(faults.empty() ? 0 : 1);
    }

    // Every window the user can open beside the main window without a modal dialog in the way,
    // from the menus, the tool bar and the panels; the snapshot window is opened and then hidden
    // by its close box.
    void OpenEveryToolWindow()
    {
        for (const char* item : {"m_File_ProgramBanks", "FilePreferences", "meuMIDISet", "OptionsProgramGenetics",
                                 "OptionsVPiano", "SnapShotViewSnapShots"}) {
            QAction* a = Child<MenuBarView>(*window, "MenuView").ActionNamed(item);
            ASSERT_TRUE(a) << item;
            a->trigger();
            QCoreApplication::processEvents();
        }
        for (int code : {int(EditorCommand::SeqTemplates), int(EditorCommand::XYPad), int(EditorCommand::SeqFunTrack1),
                         int(EditorCommand::EditTrack1)})
            wiring->Windows().Command(0, code, 0, 0);
        ClickControl(96); // "Play Note": the note picker
        emit TestSession().EditorEvents().FillTrackPopup();
        emit TestSession().EditorEvents().ShowTrackPopup(2);
        ASSERT_TRUE(ShippedBankPanels().MenuBar(0));
        QAction* receive = ShippedBankPanels().MenuBar(0)->ActionNamed("m_MIDI_Receive_Banks", 3);
        ASSERT_TRUE(receive);
        receive->trigger(); // the bank receive window, from the bank window's MIDI menu
        QCoreApplication::processEvents();
        ASSERT_TRUE(ShippedTools().Snapshots.Window());
        ShippedTools().Snapshots.Window()->close();
        ASSERT_FALSE(ShippedTools().Snapshots.Window()->isVisible());

        std::set<std::string> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                open.insert(ClassOf(w));
        for (const char* shown : {"EditorWindow", "BankWindow", "PrefWin", "PortSetupWindow", "GeneratorsWindow", "VPianoView", "SeqTemplatesWindow",
                                  "MousePad", "SequencerFunctionsView", "SeqEditView", "NotePickerWindow", "TrackPopupWindow", "BankReceiveWindow"})
            EXPECT_TRUE(open.count(shown)) << shown << " is not open";
    }
};

TEST_F(ShippedEditor, AListControlOpensItsMenuAndTheChosenEntryGoesToTheInstrument)
{
    const int glide = IndexOf("Glide Mode");
    ASSERT_GE(glide, 0);
    const int nrpnNumber = TestSession().Controls()[size_t(glide)]->Nrpn();
    PickFromNextMenu(2); // the second entry: value 1
    ClickControl(glide);
    EXPECT_EQ(TestSession().Controls()[size_t(glide)]->CurrentValue(), 1);
    EXPECT_TRUE(received(nrpn(nrpnNumber, 1)));
    EXPECT_EQ(Status(), "Trn NRPN Index: " + std::to_string(nrpnNumber) + " Val: 1");
}

TEST_F(ShippedEditor, TheStatusLineShowsAReceivedParameter)
{
    rig->peerOut->Send(nrpn(20, 33));
    rig->Deliver();
    // The receive timer applies the queued pair: wait for it, not for a time.
    QTRY_COMPARE_WITH_TIMEOUT(Status(), std::string("Rec. NRPN Index: 20 Val: 33"), 20000);
}

TEST_F(ShippedEditor, SaveThenLoadSingleProgramRoundTripsTheEditProgram)
{
    dialogPath = appDir + "mine.m_p";
    const Bytes original = ProgramFixtures::SampleData(7, "Round Trip", 3);
    *TestSession().EditProgram()->Data() = original;
    Child<MenuBarView>(*window, "MenuView").ActionNamed("ProgramSaveSingleProgram")->trigger();
    ASSERT_TRUE(exists(dialogPath));
    EXPECT_EQ(Read(dialogPath).size(), 298u);

    *TestSession().EditProgram()->Data() = Bytes(256, 0);
    rig->timeline->clear();
    Child<MenuBarView>(*window, "MenuView").ActionNamed("ProgramLoadSingleProgram")->trigger();
    EXPECT_EQ(*TestSession().EditProgram()->Data(), original);
    // The instrument's edit buffer gets it too.
    const std::string file = Read(dialogPath);
    EXPECT_EQ(file[3], 0x03); // an edit-buffer dump
    EXPECT_TRUE(received(Bytes(file.begin(), file.end())));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShippedEditor, EachTrackPopupShowsTheWholePanel)
{
    struct Row {
        int w, h, y;
    };
    const Row rows[4] = {{802, 165, 1}, {612, 165, 166}, {612, 165, 331}, {612, 165, 496}};
    for (int track = 1; track <= 4; ++track) {
        emit TestSession().EditorEvents().FillTrackPopup();
        emit TestSession().EditorEvents().ShowTrackPopup(track);
        QCoreApplication::processEvents();
        TrackPopupWindow* pop = &wiring->Windows().TrackPopup();
        const Row& r = rows[track - 1];
        EXPECT_EQ(pop->size(), QSize(r.w, r.h)) << track;
        EXPECT_EQ(Child<QWidget>(*pop, "SequencerWidget").size(), QSize(1150, 670)) << track;
        EXPECT_EQ(Child<QWidget>(*pop, "SequencerWidget").pos(), QPoint(-7, -r.y)) << track;
        // The track's steps are painted: the pop-up's own fill shows almost nowhere.
        const QImage shot = pop->grab().toImage();
        int fill = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                fill += shot.pixelColor(x, y) == QColor(0, 0, 47);
        EXPECT_LT(fill, shot.width() * shot.height() / 10) << track;
    }
}

TEST_F(ShippedEditor, TheModelKeepsItsCheckMarkWhenChosen)
{
    QAction* model = Child<MenuBarView>(*window, "MenuView").ActionNamed("ModelRereza4");
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->isChecked());
    model->trigger();
    EXPECT_TRUE(model->isChecked());
    model->trigger();
    EXPECT_TRUE(model->isChecked());
}

TEST_F(ShippedEditor, ThePlayNoteControlOpensTheNotePickerAndAPickSetsTheNote)
{
    const int note = 96; // "Play Note": the one control of caption kind 111
    ASSERT_EQ(TestSession().Controls()[size_t(note)]->CaptionKind(), 111);
    ClickControl(note);
    ASSERT_TRUE(ShippedTools().NotePicker.Window());
    NotePickerWindow* picker = ShippedTools().NotePicker.Window();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->width(), 676);
    // C5 (key 60): octave 5 starts at 315; the C's column 320 in the white rows.
    QTest::mouseClick(&Child<QWidget>(*picker, "PianoC"), Qt::LeftButton, {}, QPoint(320, 40));
    EXPECT_EQ(TestSession().Controls()[96]->CurrentValue(), 60);
    EXPECT_TRUE(received(nrpn(111, 60)));
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_TRUE(received(Bytes{uint8_t(0xB0 + ch), 123, 0})) << ch;
    EXPECT_TRUE(picker->isVisible());
    // The same key again closes it.
    QTest::mouseClick(&Child<QWidget>(*picker, "PianoC"), Qt::LeftButton, {}, QPoint(321, 40));
    EXPECT_EQ(ShippedTools().NotePicker.Window(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ShippedTools().NotePicker.Window());
}

TEST_F(ShippedEditor, TheMainWindowComingToTheFrontClosesAnOpenNotePicker)
{
    ClickControl(96);
    QPointer<NotePickerWindow> picker = ShippedTools().NotePicker.Window();
    ASSERT_TRUE(picker && picker->isVisible());
    window->EventActivate();
    EXPECT_FALSE(ShippedTools().NotePicker.Window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.isNull());
}

TEST_F(ShippedEditor, AClickOnEitherOnLineIndicatorOpensTheMidiSetupWindow)
{
    // Whatever the indicator reads.
    ASSERT_EQ(OnLineIndicator::Text(TestSession().Reception()), "OFF-LINE");
    const PortSetupWindow* hidden = ShippedSetupScreen().Window();
    ASSERT_TRUE(!hidden || !hidden->isVisible());
    QTest::mouseClick(window->StatOnLine(), Qt::LeftButton, {}, QPoint(20, 7));
    PortSetupWindow* setup = ShippedSetupScreen().Window();
    ASSERT_TRUE(setup);
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(setup->windowTitle(), "MIDI Setup");
    EXPECT_TRUE(window->isVisible()); // the click does nothing else
    setup->hide();

    // The bank window's tool bar carries the same indicator.
    QTest::mouseClick(&Child<CommandButton>(*window, "TBarBank"), Qt::LeftButton, {}, QPoint(5, 5));
    BankWindow* banks = ShippedBanks().Bank.Window();
    ASSERT_TRUE(banks);
    auto* bar = dynamic_cast<BankWindowToolBar*>(banks->ToolBarC());
    ASSERT_TRUE(bar && bar->StatOnLine());
    QTest::mouseClick(bar->StatOnLine(), Qt::LeftButton, {}, QPoint(20, 7));
    EXPECT_EQ(ShippedSetupScreen().Window(), setup);
    EXPECT_TRUE(setup->isVisible());
    setup->hide();
    banks->close();
}

namespace {
// The sequencer panel of the main window, shown as the tool bar's SEQ button shows it.
SeqPanelView* ShowSequencer(EditorWindow* window)
{
    if (window->PanelMode() != 1)
        QTest::mouseClick(&Child<CommandButton>(*window, "TBarSeq"), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    return dynamic_cast<SeqPanelView*>(&Child<QWidget>(*window, "SequencerWidget"));
}

// The 16 steps of a track as the panel paints them on screen.
QImage PaintedSteps(SeqPanelView& panel, int track)
{
    const SeqTrack& v = *panel.Panel().SeqC(track);
    const ZeltPicture& last = *v.SliderP()[15];
    const QRect steps(v.SliderLeft()[0], v.SliderTop(), v.SliderLeft()[15] + last.Width - v.SliderLeft()[0], last.Height);
    return panel.grab(steps).toImage();
}

// The same steps when the whole panel is drawn anew from its tracks.
QImage FreshlyDrawnSteps(SeqPanelView& panel, int track)
{
    panel.NewBuffer();
    panel.PaintBUFF();
    return PaintedSteps(panel, track);
}
}

TEST_F(ShippedEditor, SequencerStepsFollowADestinationChangeFromThePanelAndFromTheInstrument)
{
    SeqPanelView* panel = ShowSequencer(window);
    ASSERT_TRUE(panel && panel->isVisible());
    for (int s = 0; s < 48; ++s)
        panel->Panel().SeqSetValue(s, 20 + 2 * (s % 16), true, true); // as dragged: stored and sent
    for (int t = 0; t < 3; ++t)
        panel->Panel().ParSetValue(t, 0, true, true); // "OFF": numbers
    QCoreApplication::processEvents();
    const QImage numbers0 = PaintedSteps(*panel, 0), numbers2 = PaintedSteps(*panel, 2);
    ASSERT_EQ(numbers0, FreshlyDrawnSteps(*panel, 0));
    ASSERT_FALSE(panel->Panel().SeqC(0)->KeyMode());

    // From the panel: track 1's destination menu, "OSC", its first entry (an oscillator pitch).
    const ParameterControl::Place knob = panel->Panel().KnobPlace(0);
    PickFromNextSubmenu(2, 1);
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(knob.Left + knob.Width / 2, knob.Top + 5));
    ASSERT_EQ((*TestSession().EditProgram()->Data())[107], 1);
    EXPECT_TRUE(received(nrpn(77, 1)));
    EXPECT_TRUE(panel->Panel().SeqC(0)->KeyMode());
    const QImage notes0 = PaintedSteps(*panel, 0);
    EXPECT_NE(notes0, numbers0) << "the steps kept their number labels";
    EXPECT_EQ(notes0, FreshlyDrawnSteps(*panel, 0));

    // From the instrument: track 3 to a pitch destination, track 1 back to "OFF".
    rig->peerOut->Send(nrpn(79, 3));
    rig->peerOut->Send(nrpn(77, 0));
    rig->Deliver();
    // The receive timer applies the pairs in order: the last one's effect says both are in.
    QTRY_VERIFY_WITH_TIMEOUT(!panel->Panel().SeqC(0)->KeyMode(), 20000);
    EXPECT_EQ((*TestSession().EditProgram()->Data())[109], 3);
    EXPECT_TRUE(panel->Panel().SeqC(2)->KeyMode());
    EXPECT_FALSE(panel->Panel().SeqC(0)->KeyMode());
    const QImage notes2 = PaintedSteps(*panel, 2), back0 = PaintedSteps(*panel, 0);
    EXPECT_NE(notes2, numbers2) << "the received destination left the number labels";
    EXPECT_EQ(back0, numbers0) << "the received destination left the note names";
    EXPECT_EQ(notes2, FreshlyDrawnSteps(*panel, 2));
}

TEST_F(ShippedEditor, TheStepEditorsAutoIncrementGovernsWhetherAReceivedNoteMovesOn)
{
    SeqPanelView* panel = ShowSequencer(window);
    ASSERT_TRUE(panel);
    QTest::mouseClick(panel->EditBut(1), Qt::LeftButton, {}, QPoint(5, 5)); // "Edit" of track 2
    SeqEditView* editor = ShippedTools().SeqEdit.Window();
    ASSERT_TRUE(editor && editor->isVisible());
    ASSERT_TRUE(editor->AutoI()->isChecked());
    const Bytes& edit = *TestSession().EditProgram()->Data();
    const int step3 = edit[120 + 16 + 2];
    auto note = [this](int n) {
        rig->peerOut->Send({0x90, uint8_t(n), 100});
        rig->Deliver();
        QCoreApplication::processEvents();
    };

    // Ticked: each note fills the selected step and moves on.
    note(30);
    EXPECT_EQ(editor->Edit().StepVal()[0], 60);
    EXPECT_EQ(editor->Edit().CurrentStep(), 1);

    // Unticked: notes keep writing the same step.
    QTest::mouseClick(editor->AutoI(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_FALSE(editor->AutoI()->isChecked());
    note(31);
    note(33);
    EXPECT_EQ(editor->Edit().CurrentStep(), 1);
    EXPECT_EQ(editor->Edit().StepVal()[1], 66);
    EXPECT_EQ(edit[120 + 16 + 1], 66);
    EXPECT_TRUE(received(nrpn(137, 66)));
    EXPECT_EQ(edit[120 + 16 + 2], step3); // untouched

    // Ticked again: it moves on as before.
    QTest::mouseClick(editor->AutoI(), Qt::LeftButton, {}, QPoint(5, 5));
    note(34);
    EXPECT_EQ(editor->Edit().StepVal()[1], 68);
    EXPECT_EQ(editor->Edit().CurrentStep(), 2);
    editor->close();
}

// A key of the step editor's piano gives the selected step its note as one parameter change:
// one NRPN per key.
TEST_F(ShippedEditor, AKeyOfTheStepEditorsPianoSendsTheStepOnce)
{
    SeqPanelView* panel = ShowSequencer(window);
    ASSERT_TRUE(panel);
    QTest::mouseClick(panel->EditBut(0), Qt::LeftButton, {}, QPoint(5, 5)); // "Edit" of track 1
    SeqEditView* editor = ShippedTools().SeqEdit.Window();
    ASSERT_TRUE(editor && editor->isVisible());
    ASSERT_EQ(editor->Edit().CurrentStep(), 0);
    const int key = (*TestSession().EditProgram()->Data())[120] == 4 ? 3 : 2; // a note the step does not hold
    rig->timeline->clear();
    const QRect face = Child<SeqEditPiano>(*editor, "GrandP").KeyRect(key);
    QTest::mouseClick(&Child<SeqEditPiano>(*editor, "GrandP"), Qt::LeftButton, {}, QPoint(face.center().x(), face.bottom() - 4));
    EXPECT_EQ((*TestSession().EditProgram()->Data())[120], 2 * key);
    Bytes all;
    for (const Bytes& p : rig->Received())
        all.insert(all.end(), p.begin(), p.end());
    const Bytes change = nrpn(120, 2 * key);
    int sent = 0;
    for (auto at = all.begin(); (at = std::search(at, all.end(), change.begin(), change.end())) != all.end(); ++at)
        ++sent;
    EXPECT_EQ(sent, 1);
    editor->close();
}

// The application's event loop ends only once in a process, so the quit runs in a child
// process of its own, which reports by its exit code.
TEST_F(ShippedEditor, QuitWithEveryToolWindowOpenEndsTheRunAndWritesTheFiles)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(QuitWithEveryToolWindowOpen(), ::testing::ExitedWithCode(0), "the run ended");
}

// Genetics > "Add to Lib" > a name and a category > OK: one program more in that category,
// under the typed name; the copy buffer is the user's and stays as it was.
TEST_F(ShippedEditor, TheAddToLibraryDialogAddsTheEditProgramToTheChosenCategory)
{
    ProgramLibrary& lib = TestApp().Library();
    *TestSession().EditProgram()->Data() = ProgramFixtures::SampleData(21, "Edit Pad", 2);
    lib.CopyAddOneProgram(*TestSession().Slot(0, 9), true); // something the user copied
    const Bytes copied = *lib.CopyBuffer()[0].Data();
    const int64_t before = lib.GetCatSize(5), elsewhere = lib.GetCatSize(2);

    Child<MenuBarView>(*window, "MenuView").ActionNamed("OptionsProgramGenetics")->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ShippedTools().Generators.Window());
    GenFiltersPanel* filters = nullptr;
    for (GenFiltersPanel* f : ShippedTools().Generators.Window()->findChildren<GenFiltersPanel*>())
        if (f->isVisible())
            filters = f;
    ASSERT_TRUE(filters);
    QTest::mouseClick(&Child<CommandButton>(*filters, "ButAdd"), Qt::LeftButton, {}, QPoint(20, 9));
    AddToWin* dialog = ShippedTools().AddTo.Window();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Child<QLineEdit>(*dialog, "NameEdit").text(), "Edit Pad");
    Child<QLineEdit>(*dialog, "NameEdit").setText("Night Choir");
    PickFromNextMenu(6); // the sixth entry: category 5
    QTest::mouseClick(&Child<QLabel>(*dialog, "Categ"), Qt::LeftButton);
    EXPECT_EQ(dialog->Category(), 5);
    QTest::mouseClick(&Child<QPushButton>(*dialog, "OkButton"), Qt::LeftButton);

    ASSERT_EQ(lib.GetCatSize(5), before + 1);
    EXPECT_EQ(lib.GetCatSize(2), elsewhere);
    Program added;
    added.SetData(lib.GetItem(before, 5));
    EXPECT_EQ(added.TrimName(), "Night Choir");
    EXPECT_EQ(added.Cat(), 5);
    Bytes expected = ProgramFixtures::SampleData(21, "Night Choir", 5);
    EXPECT_EQ(added.GetData(), expected);
    EXPECT_EQ(lib.CopyCount(), 1);
    EXPECT_EQ(*lib.CopyBuffer()[0].Data(), copied);
}


// File > Quit > Yes with a data folder that cannot take the files: the question names them, and
// Return (Stay) keeps the main window and everything in memory; the next File > Quit saves.
TEST_F(ShippedEditor, AQuitThatCannotSaveKeepsTheEditorOpenUntilTheNextQuit)
{
    ProgramLibrary& lib = TestApp().Library();
    Bytes kept = ProgramFixtures::SampleData(31, "Unsaved Work", 4);
    lib.AddItem(kept, 4);
    const QString folder = QString::fromStdString(configDir + "Rerez A4");
    ASSERT_TRUE(QDir().rename(folder, folder + ".away"));
    Write(folder.toStdString(), "in the way");
    TestHooks().Over().AskYesNo_ = [](const std::string&) { return true; };
    // The shipped box, answered with Return.
    ASSERT_TRUE(ShippedQuestions());
    TestHooks().Over().AskStayAfterFailedSaves_ = [](const std::string& text) {
        return ShippedQuestions()->AskStayAfterFailedSaves(text);
    };
    std::string asked;
    QTimer::singleShot(0, [&asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked = box->text().toStdString();
        QTest::keyClick(box, Qt::Key_Return);
    });
    Child<MenuBarView>(*window, "MenuView").ActionNamed("FileQuit")->trigger();
    QCoreApplication::processEvents();
    // Every file of the folder, each for the same reason in the same words.
    for (const char* name : {"varnholdlib.ini", "tesk_phantombanks.dat", "dunmere_x4.dat"})
        EXPECT_NE(asked.find(folder.toStdString() + "/" + name + " (" + folder.toStdString() + " is a file, not a folder)\n"),
                  std::string::npos)
            << name << "\n" << asked;
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(TestSession().QuitSave().ExitConfirmed);
    EXPECT_EQ(lib.GetItem(lib.GetCatSize(4) - 1, 4), kept);

    QFile::remove(folder);
    ASSERT_TRUE(QDir().rename(folder + ".away", folder));
    Child<MenuBarView>(*window, "MenuView").ActionNamed("FileQuit")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_FALSE(TestSession().QuitSave().QuitUnsaved);
    ProgramLibrary back{TestSession(), TestLibrary(), TestLibrary()};
    ASSERT_TRUE(back.FileLoad(ToBytes(Read(configDir + "Rerez A4/varnholdlib.ini"))));
    EXPECT_EQ(back.GetItem(back.GetCatSize(4) - 1, 4), kept);
}

// Once the user confirmed the quit, every window agrees to close when the framework asks it, in
// whatever order it asks: one that refuses stops the quit with the windows after it still open.
TEST_F(ShippedEditor, OnceTheQuitIsConfirmedEveryWindowAgreesToClose)
{
    OpenEveryToolWindow();
    TestHooks().Over().AskYesNo_ = [](const std::string&) { return true; };
    ASSERT_FALSE(TestApp().QuitApp());
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() && (w->isVisible() || w == ShippedTools().Snapshots.Window()))
            windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows) {
        if (w && w->windowHandle()) {
            EXPECT_TRUE(w->windowHandle()->close()) << ClassOf(w);
        }
    }
}

// What a received value paints: the panel's paint events and the parts the frame put on screen
// from the panel's own pixels, the knob picture's paintings, and what the window's backing store
// (the screen) shows of a control.
namespace {
struct PanelPaints : QObject {
    FrontPanel* panel;
    const ParameterControlView* control;
    const unsigned before;
    std::vector<QRegion> regions;
    PanelPaints(FrontPanel* p, ParameterControlViews& controls, int index)
        : panel(p), control(controls.At(index)), before(control->Paintings())
    {
        panel->installEventFilter(this);
    }
    // The knob picture's paintings since.
    int Pictures() const { return int(control->Paintings() - before); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(e)->region());
        return false;
    }
    // Takes in what the last frame put on screen of the panel without a paint event.
    void FrameDone()
    {
        for (const FrameUpdates::Shown& s : FrameUpdates::LastShown())
            if (s.Widget == panel)
                regions.push_back(QRegion(s.Rect));
    }
};

QRect OnPanel(const FrontPanel& panel, int index)
{
    const FrontPanelLayout::Rect r = panel.ControlRect(index);
    return QRect(r.Left, r.Top, r.Width, r.Height);
}

// A rectangle of a widget as the window's backing store holds it, and as the widget draws it now.
QImage OnScreen(const QWidget& widget, const QRect& rect)
{
    QBackingStore* store = widget.window()->backingStore();
    const auto* image = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
    return image ? image->copy(rect.translated(widget.mapTo(widget.window(), QPoint(0, 0)))).convertToFormat(QImage::Format_RGB32)
                 : QImage();
}
QImage DrawnNow(QWidget& widget, const QRect& rect) { return widget.grab(rect).toImage().convertToFormat(QImage::Format_RGB32); }
}

// A received value paints its control once and nothing else of the panel: the frame puts the
// control's rectangle on screen only, and the knob's picture is drawn once.
TEST_F(ShippedEditor, AReceivedValuePaintsOnlyItsControlOnce)
{
    const int index = 21; // Resonance, NRPN 16
    FrontPanel* panel = window->ProgramWidget();
    QTRY_VERIFY(!FrameUpdates::Pending());
    QCoreApplication::processEvents();
    const QRect rect = OnPanel(*panel, index);
    const int value = (TestSession().Parameter(index) + 40) % 128;
    PanelPaints paints(panel, wiring->Windows().ControlViews(), index);
    rig->peerOut->Send(nrpn(16, value));
    rig->Deliver();
    TestLink().ParameterTimerAction();
    ASSERT_TRUE(FrameUpdates::Pending());
    QTRY_VERIFY(!FrameUpdates::Pending());
    paints.FrameDone();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(paints.regions.size(), 1u);
    EXPECT_EQ(paints.regions[0], QRegion(rect));
    EXPECT_EQ(paints.Pictures(), 1);
    EXPECT_EQ(OnScreen(*panel, rect), DrawnNow(*panel, rect));
    EXPECT_EQ(TestSession().Controls()[size_t(index)]->CurrentValue(), value);
    // The status line names the value, on screen as it draws it now.
    ZeltLabel* status = window->StatLab();
    ASSERT_TRUE(status && status->isVisible());
    EXPECT_EQ(status->CaptionText(), "Rec. NRPN Index: 16 Val: " + std::to_string(value));
    EXPECT_EQ(OnScreen(*status, status->rect()), DrawnNow(*status, status->rect()));
}

// A window nobody sees, covered by another or minimized, paints nothing; seen again it shows
// the values that came meanwhile.
TEST_F(ShippedEditor, AWindowNobodySeesPaintsNothingUntilItIsSeenAgain)
{
    const int index = 21;
    FrontPanel* panel = window->ProgramWidget();
    QTRY_VERIFY(!FrameUpdates::Pending());
    QCoreApplication::processEvents();
    const QRect rect = OnPanel(*panel, index);
    struct Case {
        const char* name;
        std::function<void()> hide, show;
    };
    const Case cases[] = {
        {"covered", [this] { WindowSight::SetCovered(window, true); }, [this] { WindowSight::SetCovered(window, false); }},
        {"minimized", [this] { window->showMinimized(); }, [this] { window->showNormal(); }},
    };
    for (const Case& c : cases) {
        c.hide();
        QCoreApplication::processEvents();
        {
            PanelPaints paints(panel, wiring->Windows().ControlViews(), index);
            for (int k = 0; k < 3; ++k) {
                rig->peerOut->Send(nrpn(16, (TestSession().Parameter(index) + 30) % 128));
                rig->Deliver();
                TestLink().ParameterTimerAction();
                for (int i = 0; i < 5; ++i)
                    QCoreApplication::processEvents();
            }
            EXPECT_TRUE(paints.regions.empty()) << c.name;
            EXPECT_EQ(paints.Pictures(), 0) << c.name;
            EXPECT_FALSE(FrameUpdates::Pending()) << c.name;
        }
        EXPECT_NE(OnScreen(*panel, rect), DrawnNow(*panel, rect)) << c.name;

        PanelPaints paints(panel, wiring->Windows().ControlViews(), index);
        c.show();
        QTRY_VERIFY2(!paints.regions.empty(), c.name);
        EXPECT_EQ(OnScreen(*panel, rect), DrawnNow(*panel, rect)) << c.name;
    }
}

// Every program NRPN the instrument sends, one at a time, in both views and at each of the
// widths 1024, 1280 and 1600 the screen holds (and the one the window opens at): once its frame
// is on screen the window shows what painting it whole, the panel composed anew, shows. A redraw
// that reaches over a neighbour's pixels, or leaves a part of its own unpainted, differs. The
// window is compared with itself, so the machine's fonts cancel out.
TEST_F(ShippedEditor, EachReceivedValueLeavesTheWindowAsPaintingItWholeDoes)
{
    QBackingStore* store = window->backingStore();
    ASSERT_TRUE(store && store->paintDevice() && store->paintDevice()->devType() == QInternal::Image);
    auto shown = [&] { return static_cast<QImage*>(store->paintDevice())->convertToFormat(QImage::Format_RGB32); };
    auto settle = [] {
        FrameUpdates::HandOut();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    auto whole = [&] {
        for (FrontPanel* panel : window->findChildren<FrontPanel*>())
            if (panel->isVisible())
                panel->PaintBuffer();
        window->ReDraw(false);
        settle();
        return shown();
    };
    std::set<int> widths = {window->width()};
    for (const int w : {1024, 1280, 1600})
        if (w <= window->screen()->availableGeometry().width())
            widths.insert(w);
    QStringList faults;
    for (const int width : widths)
        for (const int view : {EditorCommand::ProgramView, EditorCommand::SequencerView}) {
            window->resize(width, window->height());
            wiring->Windows().Command(0, view, 0, 0);
            settle();
            whole();
            for (int number = 0; number <= 183; ++number) {
                const int index = SimInstrument::ParameterIndexOfNrpn(number);
                const ParameterControl* control = index >= 0 ? TestSession().Control(index) : nullptr;
                // The end of the control's range further from the value shown: the control's
                // picture then changes all over.
                const int value = !control ? 0
                                  : control->CurrentValue() - control->Min() > control->Max() - control->CurrentValue() ? control->Min()
                                                                                                                       : control->Max();
                rig->peerOut->Send(nrpn(number, value));
                rig->Deliver();
                TestLink().ParameterTimerAction();
                settle();
                const QImage after = shown(), full = whole();
                if (after == full)
                    continue;
                QRect differing;
                for (int y = 0; y < full.height(); ++y)
                    for (int x = 0; x < full.width(); ++x)
                        if (after.pixel(x, y) != full.pixel(x, y))
                            differing |= QRect(x, y, 1, 1);
                faults << QStringLiteral("%1 px, %2 view, NRPN %3 = %4: x %5 to %6, y %7 to %8")
                              .arg(width)
                              .arg(view == EditorCommand::ProgramView ? "program" : "sequencer")
                              .arg(number)
                              .arg(value)
                              .arg(differing.left())
                              .arg(differing.right())
                              .arg(differing.top())
                              .arg(differing.bottom());
            }
        }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " values:\n  " << faults.mid(0, 60).join("\n  ").toStdString();
}

// Quit during a bank receive: while the exit question is open the receive waits (neither its
// watchdog nor its pause runs out, so no second question opens beside it); No lets it go on,
// Yes leaves it waiting until its window closes and says how far it got.
TEST_F(ShippedEditor, ABankReceiveWaitsWhileTheExitQuestionIsOpen)
{
    SimInstrument sim;
    sim.Output = [this](const Bytes& m) { rig->peerOut->Send(m); };
    rig->peerIn->OnPacket([this, &sim](const Bytes& b) {
        rig->timeline->push_back({b, 0});
        sim.Receive(b);
    });
    BankSelection::ReceiveBank(TestSession().BankViews(), 0);
    QPointer<BankReceiveWindow> w = ShippedBanks().Receive.Window();
    ASSERT_TRUE(w);
    BankReceive& r = w->Receive();
    QTest::mouseClick(&Child<QPushButton>(*w, "StartButton"), Qt::LeftButton);
    rig->Deliver(); // program 0
    ASSERT_TRUE(Child<QTimer>(r, "PauseTimer").isActive());
    Child<QTimer>(r, "PauseTimer").stop();
    r.PauseElapsed(); // program 1 asked for: the watchdog runs
    ASSERT_TRUE(Child<QTimer>(r, "WatchdogTimer").isActive());

    bool waited = false;
    TestHooks().Over().AskYesNo_ = [&](const std::string& q) {
        EXPECT_EQ(q, "Are you sure you want to exit?");
        waited = !Child<QTimer>(r, "WatchdogTimer").isActive() && !Child<QTimer>(r, "PauseTimer").isActive();
        rig->Deliver(); // program 1 comes while the question stands: its next request waits too
        waited = waited && !Child<QTimer>(r, "WatchdogTimer").isActive() && !Child<QTimer>(r, "PauseTimer").isActive();
        return false;
    };
    Child<MenuBarView>(*window, "MenuView").ActionNamed("FileQuit")->trigger();
    EXPECT_TRUE(waited);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(*TestSession().Slot(0, 1)->Data(), sim.Memory[0][1]);
    // No: the pause before program 2 runs again, and its request is not swallowed.
    ASSERT_TRUE(Child<QTimer>(r, "PauseTimer").isActive());
    Child<QTimer>(r, "PauseTimer").stop();
    r.PauseElapsed();
    EXPECT_EQ(rig->Received().back(), (Bytes{0xF0, 0x01, 0x29, 0x05, 0x00, 0x02, 0xF7}));
    ASSERT_TRUE(Child<QTimer>(r, "WatchdogTimer").isActive());
    rig->Deliver(); // program 2

    TestHooks().Over().AskYesNo_ = [&](const std::string&) {
        waited = !Child<QTimer>(r, "WatchdogTimer").isActive() && !Child<QTimer>(r, "PauseTimer").isActive();
        return true;
    };
    waited = false;
    ASSERT_FALSE(TestApp().QuitApp());
    EXPECT_TRUE(waited);
    EXPECT_FALSE(Child<QTimer>(r, "WatchdogTimer").isActive());
    EXPECT_FALSE(Child<QTimer>(r, "PauseTimer").isActive());
    w->close();
    EXPECT_EQ(messages, std::vector<std::string>{"Receive stopped: 3 of 128 programs received"});
}

// Names typed into the rename dialog (Ctrl+N) and into both pages of the write dialog (Ctrl+W)
// as the window system delivers the keys: a letter with a mark stands as the plain letter, a
// dash as "-", quotes as typed, and the field stops at 16 characters. What the field shows is
// what the program holds, what the panel shows and what the instrument receives.
TEST_F(ShippedEditor, NamesTypedIntoTheRenameAndWriteDialogsAreStoredShownAndSentAlike)
{
    const auto type = [](QWidget* field, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &release);
        }
    };
    const auto nameOf = [](const Bytes& data) { return std::string(data.begin() + 184, data.begin() + 200); };
    const auto received = [this] {
        SimInstrument sim;
        for (const Bytes& packet : rig->Received())
            sim.Receive(packet);
        return sim;
    };
    const auto panelName = [this] { return window->ProgramWidget()->CurSndT()->property("wholeText").toString(); };
    *TestSession().EditProgram()->Data() = ProgramFixtures::SampleData(21, "Old Name", 2);

    Child<MenuBarView>(*window, "MenuView").ActionNamed("meuRenP")->trigger();
    QCoreApplication::processEvents();
    RenameWindow* rename = ShippedTools().Rename.Window();
    ASSERT_TRUE(rename && rename->isVisible());
    Child<QLineEdit>(*rename, "NameEdit").clear();
    type(&Child<QLineEdit>(*rename, "NameEdit"), QStringLiteral(u"üñí\"q'é—ABCDEFGHIJKLMN"));
    const std::string renamed = "uni\"q'e-ABCDEFGH";
    EXPECT_EQ(Child<QLineEdit>(*rename, "NameEdit").text().toStdString(), renamed);
    QTest::mouseClick(&Child<QPushButton>(*rename, "OkButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(TestSession().EditProgram()->Name(), renamed);
    EXPECT_EQ(panelName().toStdString(), renamed);
    EXPECT_EQ(nameOf(received().EditBuffer), renamed);

    // Ctrl+W, BANKS page, a slot of bank A > OK, the name first typed over when typed is given;
    // what the name field showed.
    const auto writeDialog = [this] {
        Child<MenuBarView>(*window, "MenuView").ActionNamed("ProgramWriteProgram")->trigger();
        // No answer from the instrument: "Check connection.", then the dialog all the same.
        EXPECT_TRUE(QTest::qWaitFor([] { return ShippedBanks().Write.Window() && ShippedBanks().Write.Window()->isVisible(); }, 5000));
        return ShippedBanks().Write.Window();
    };
    const auto writeToBankA = [&](int slot, std::optional<QString> typed) {
        WriteDialog* write = writeDialog();
        if (!write)
            return std::string();
        QTest::mouseClick(&Child<QPushButton>(*write, "BanksButton"), Qt::LeftButton);
        WriteProgContainer* banks = &Child<WriteProgContainer>(*write, "WriteProg");
        if (typed) {
            Child<QLineEdit>(*banks, "NameEdit").clear();
            type(&Child<QLineEdit>(*banks, "NameEdit"), *typed);
        }
        const std::string shown = Child<QLineEdit>(*banks, "NameEdit").text().toStdString();
        banks->BankCombo()->SetListIndex(0);
        banks->ProgramCombo()->SetListIndex(slot);
        QTest::mouseClick(&Child<QPushButton>(*write, "OkButton"), Qt::LeftButton);
        QCoreApplication::processEvents();
        return shown;
    };
    // A:016 with the name as renamed.
    EXPECT_EQ(writeToBankA(15, std::nullopt), renamed);
    EXPECT_EQ(TestSession().Slot(0, 15)->Name(), renamed);
    EXPECT_EQ(nameOf(received().Memory[0][15]), renamed);
    // Typed into the write dialog: A:017.
    const std::string written = "ne \"x\" u-ABCDEFG";
    EXPECT_EQ(writeToBankA(16, QStringLiteral(u"né \"x\" ü—ABCDEFGHIJKLMN")), written);
    EXPECT_EQ(TestSession().Slot(0, 16)->Name(), written);
    EXPECT_EQ(TestSession().EditProgram()->Name(), written);
    EXPECT_EQ(panelName().toStdString(), written);
    EXPECT_EQ(nameOf(received().Memory[0][16]), written);

    // The PHANTOM page: slot 000 of the first Phantom bank.
    WriteDialog* write = writeDialog();
    ASSERT_TRUE(write);
    EXPECT_EQ(Child<WriteProgContainer>(*write, "WriteProg").ProgramCombo()->Cell(16, 1), written); // the slot as the list shows it
    QTest::mouseClick(&Child<QPushButton>(*write, "PhantomButton"), Qt::LeftButton);
    WritePhantomContainer* phantom = &Child<WritePhantomContainer>(*write, "WritePhan");
    Child<QLineEdit>(*phantom, "NameEdit").clear();
    type(&Child<QLineEdit>(*phantom, "NameEdit"), QStringLiteral(u"Ærø “Ü” ﬁ ABCDEFGHIJ"));
    const std::string stored = "r \"U\" fi ABCDEFG";
    EXPECT_EQ(Child<QLineEdit>(*phantom, "NameEdit").text().toStdString(), stored);
    phantom->BankCombo()->SetListIndex(0);
    phantom->ProgramCombo()->SetListIndex(0);
    QTest::mouseClick(&Child<QPushButton>(*write, "OkButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(nameOf(TestApp().PhantomStore().GetPrgData(0, 0)), stored);
}
