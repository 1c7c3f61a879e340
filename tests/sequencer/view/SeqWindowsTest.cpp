/*
 * Runs the sequencer's functions window and step editor inside the fully wired editor, using real
 * clicks on the main window's panel. A click goes through the editor's commands to a tool window,
 * whose edits reach the panel, the edit program and the MIDI output, and Take turns the output
 * into number=value texts. The tests compare these places with one another, and one also checks
 * drawn pixels. Both tool windows are deleted through posted events after they close, so a test
 * must deliver those events before it expects a window to be gone.
 */
#include "model/RunState.h"
#include "support/TestToolWindows.h"
#include "support/TestMidiRoutes.h"
#include "support/TestCommands.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "app/view/AppView.h"
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindows.h"
#include "support/ModuleState.h"
#include "controls/ZeltCommand.h"
#include "model/ParameterControl.h"
#include "controls/view/CommandButton.h"
#include "model/EditViews.h"
#include "model/EditorViews.h"
#include "edit/ParameterPaths.h"
#include "edit/view/EditorWindow.h"
#include "midi/MidiSetup.h"
#include "support/MidiTestSupport.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "platform/LoopbackMidi.h"
#include "sequencer/SequencerFunctions.h"
#include "model/SequencerState.h"
#include "sequencer/view/SeqPanelView.h"
#include "sequencer/view/SeqEditPiano.h"
#include "sequencer/view/SeqEditView.h"
#include "sequencer/view/SequencerFunctionsView.h"
#include "sequencer/view/UpDownArrows.h"
#include "support/Child.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <gtest/gtest.h>

namespace {
// The shipped start-up's wiring with the main editor window, its sequencer panel, the
// real parameter send path and the MIDI output captured on the loopback.
class SeqWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        WiredSession();
        ModuleState::ResetAll();
        TestSession().SetQuiet(0);
        TestSession().NewEditProgram();
        // All steps start at 0, the state the undo of the first chord has to bring back.
        TestSession().EditProgram()->SetBlock(std::make_shared<Bytes>(256, 0));
        StartValues::LoadLabels(TestSession().Run());
        hub = platform::LoopbackHub::Create();
        synth = hub->AddDestination("Rerez a4", [this](const Bytes& m) { Take(m); });
        miditest::OpenOutputTo(hub, "Rerez a4");

        wiring = &CurrentWiring();
        main = &wiring->Windows().Main();
        QCoreApplication::processEvents();
        // The cast gives null if the widget is of another type, so tests that use the panel assert
        // it first.
        panel = dynamic_cast<SeqPanelView*>(&Child<QWidget>(*main, "SequencerWidget"));
    }
    void TearDown() override
    {
        if (SequencerFunctionsView* f = ShippedTools().SeqFun.Window())
            f->close();
        if (SeqEditView* e = ShippedTools().SeqEdit.Window())
            e->close();
        // A closed window is destroyed by a deferred delete, which would otherwise wait for the
        // event loop. Delivering it here keeps the window from reaching into the next test, and
        // does so while the MIDI output still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        miditest::StopBackEnd();
        synth.reset();
        hub.reset();
        TestCommands().Over().Command_ = nullptr;
        ModuleState::ResetAll();
    }
    // Joins four control changes into one entry: the data bytes 1, 8, 0, 14 become "136=14". An
    // unfinished group stays in parts until the next message.
    void Take(const Bytes& m)
    {
        if (m.size() != 3 || (m[0] & 0xF0) != 0xB0)
            return;
        parts.push_back(m[2]);
        if (parts.size() == 4) {
            nrpns.push_back(std::to_string(parts[0] * 128 + parts[1]) + "=" + std::to_string(parts[2] * 128 + parts[3]));
            parts.clear();
        }
    }
    int Byte(int i) const { return (*TestSession().EditProgram()->Data())[size_t(i)]; }
    void ShowSequencer()
    {
        // The toolbar button toggles the view, so it is clicked only when the sequencer is not
        // showing; a click in mode 1 would leave it.
        if (main->PanelMode() != 1)
            QTest::mouseClick(&Child<CommandButton>(*main, "TBarSeq"), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
    }
    // A failed ASSERT here ends only this helper, and the calling test goes on. Events are
    // processed after the click so that what it posted is done before the next check.
    static void Click(QWidget* w, QPoint at = {5, 5})
    {
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    static void ClickRow(QListWidget* list, int row)
    {
        const QRect r = list->visualItemRect(list->item(row));
        Click(list->viewport(), r.center());
    }

    // The main window, the wiring and the panel belong to the application's wiring; the fixture
    // only points at them.
    EditorWindow* main = nullptr;
    EditorWiring* wiring = nullptr;
    SeqPanelView* panel = nullptr;
    std::vector<int> parts;
    std::vector<std::string> nrpns;
    std::shared_ptr<platform::LoopbackHub> hub;
    std::shared_ptr<platform::LoopbackDestination> synth;
};
}

TEST_F(SeqWindows, StartUpWiresBothWindows)
{
    // A received note opens nothing.
    TestLink().Receive({0x90, 60, 100});
    // Checked before anything has opened the step editor, so null means the note created no
    // window.
    EXPECT_EQ(ShippedTools().SeqEdit.Window(), nullptr);
    // The sequencer windows are the installed views' own, on the session wired.
    emit TestSession().EditorEvents().ShowSeqFun(1);
    SequencerFunctionsView* fun = ShippedTools().SeqFun.Window();
    ASSERT_TRUE(fun);
    EXPECT_TRUE(fun->isVisible());
    // Shown but not yet activated, the window stays; from its activation on it is hidden.
    if (!fun->Fun().Activated()) {
        // A hide request that arrives before the first activation is ignored, so the window cannot
        // vanish while it is still being opened.
        emit TestSession().EditorEvents().HideSeqFun();
        EXPECT_TRUE(fun->isVisible());
        if (!QTest::qWaitForWindowActive(fun, 500))
            fun->Fun().EventActivate(); // platforms that do not activate tool windows
    }
    emit TestSession().EditorEvents().HideSeqFun();
    EXPECT_FALSE(fun->isVisible());
    emit TestSession().EditorEvents().ShowSeqEdit(0, 2);
    ASSERT_TRUE(ShippedTools().SeqEdit.Window());
    EXPECT_TRUE(ShippedTools().SeqEdit.Window()->isVisible());
}

TEST_F(SeqWindows, FunctionsButtonOpensTheWindowOnItsTrack)
{
    ASSERT_TRUE(panel);
    ShowSequencer();
    ASSERT_EQ(main->PanelMode(), 1);
    Click(panel->FunBut(1)); // "Functions" of track 2: command 301
    SequencerFunctionsView* w = ShippedTools().SeqFun.Window();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Sequencer Functions");
    EXPECT_EQ(w->size(), QSize(674, 148));
    EXPECT_EQ(w->Fun().Track(), 1);
    if (!QTest::qWaitForWindowActive(w, 500))
        w->Fun().EventActivate(); // platforms that do not activate tool windows
    EXPECT_EQ(Child<QLabel>(*w, "StepRangeLabel", 0).text(), "1");
    EXPECT_EQ(Child<QLabel>(*w, "StepRangeLabel", 1).text(), "16");
    EXPECT_EQ(w->MoveSlider()->maximum(), 16);
    EXPECT_TRUE(w->Fun().Activated());
    EXPECT_TRUE(panel->Panel().SeqC(1)->Selected()[15]);

    nrpns.clear();
    // The click has to write the whole track, as the new window's range is steps 1 to 16. Track 2
    // starts at 120 + 16 = 136, so the output begins 136=0, 137=8, 138=14, 139=0.
    ClickRow(&Child<QListWidget>(*w, "ChordList"), 1); // "Major"
    std::vector<std::string> expected;
    const int major[3] = {0, 8, 14};
    for (int s = 0; s < 16; ++s) {
        expected.push_back(std::to_string(136 + s) + "=" + std::to_string(major[s % 3]));
        EXPECT_EQ(panel->Panel().SeqC(1)->StepValue(s), major[s % 3]);
    }
    EXPECT_EQ(nrpns, expected);
    EXPECT_EQ(Child<QListWidget>(*w, "ChordList").currentRow(), 1);

    // Move by one over steps 1..3 (To dragged down to 3), then undo the chord.
    Child<QSlider>(*w, "StepRangeSlider", 1).setValue(2);
    // The slider counts from 0 and the label from 1, so value 2 shows as 3. The range now has
    // three steps, which is also the move slider's maximum.
    EXPECT_EQ(Child<QLabel>(*w, "StepRangeLabel", 1).text(), "3");
    EXPECT_EQ(w->MoveSlider()->maximum(), 3);
    // Focus comes before the value, because the engine takes its copy of the track when the slider
    // gets the focus.
    w->MoveSlider()->setFocus();
    w->MoveSlider()->setValue(1);
    // The first three steps held 0, 8, 14, and a turn by one gives 8, 14, 0.
    EXPECT_EQ(Byte(136), 8);
    EXPECT_EQ(Byte(137), 14);
    EXPECT_EQ(Byte(138), 0);

    // Leaving the sequencer view hides the window and keeps its undo list.
    ShowSequencer();
    Click(&Child<CommandButton>(*main, "TBarSeq"));
    EXPECT_EQ(main->PanelMode(), 0);
    EXPECT_FALSE(w->isVisible());
    // The same object is still there, which is why the undo button can work after the return.
    EXPECT_EQ(ShippedTools().SeqFun.Window(), w);
    ShowSequencer();
    Click(panel->FunBut(1));
    EXPECT_TRUE(w->isVisible());
    nrpns.clear();
    Click(&Child<QPushButton>(*w, "ButU"));
    // The move pushed no record, so one undo takes back chord and move together. The record covers
    // all sixteen steps although the range has since shrunk to three.
    EXPECT_EQ(nrpns.size(), 16u);
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ(Byte(136 + s), 0);
    EXPECT_FALSE(Child<QPushButton>(*w, "ButU").isEnabled());

    // Unlike leaving the view, this button ends the window: once the deferred delete is delivered,
    // the window and the undo list are both gone.
    Click(&Child<QPushButton>(*w, "ButD"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ShippedTools().SeqFun.Window(), nullptr);
    EXPECT_FALSE(TestSession().Sequencer().SeqFunUndo);
}

TEST_F(SeqWindows, EditButtonOpensTheStepEditor)
{
    ASSERT_TRUE(panel);
    for (int s = 0; s < 16; ++s)
        panel->Panel().SeqSetValue(48 + s, 20 + s, true, false);
    ShowSequencer();
    // Drops the sends made while the track was filled, so the check that opening the editor sends
    // nothing sees the opening alone.
    nrpns.clear();
    Click(panel->EditBut(3)); // "Edit" of track 4: command 504
    SeqEditView* w = ShippedTools().SeqEdit.Window();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Sequencer Edit");
    EXPECT_EQ(w->size(), QSize(870, 431));
    EXPECT_EQ(w->Edit().SeqN(), 3);
    EXPECT_TRUE(w->Edit().IsOpen());
    // The bars run from the top down, so a step shows as 127 minus its value: step 2 holds 22 and
    // the bar stands at 105.
    EXPECT_EQ(Child<QScrollBar>(*w, "StepSlider", 2).value(), 127 - 22);
    EXPECT_EQ(Child<QComboBox>(*w, "KeyOffsetBox").currentText(), "NONE");
    EXPECT_TRUE(nrpns.empty()); // loading sends nothing

    // The first press on the lowest piano key plays it.
    Click(w->ButS(5));
    EXPECT_EQ(w->Edit().CurrentStep(), 5);
    Click(&Child<SeqEditPiano>(*w, "GrandP"), Child<SeqEditPiano>(*w, "GrandP").KeyRect(0).center() + QPoint(0, 30));
    EXPECT_EQ(w->Edit().StepVal()[5], 0);
    EXPECT_EQ(Byte(120 + 48 + 5), 0);
    EXPECT_EQ(panel->Panel().SeqC(3)->StepValue(5), 0);
    // Step 5 of track 4 is number 120 + 48 + 5 = 173.
    EXPECT_EQ(nrpns.back(), "173=0");

    // A note from the instrument, one octave up: step 5 takes it and step 6 is selected.
    Child<QComboBox>(*w, "KeyOffsetBox").setCurrentIndex(5);
    TestLink().Receive({0x93, 30, 0});
    // The offset adds 12 to note 30 and the step stores twice the result: 42 * 2 = 84. The
    // velocity of 0 does not keep the note from being taken.
    EXPECT_EQ(w->Edit().StepVal()[5], 84);
    EXPECT_EQ(w->Edit().CurrentStep(), 6);
    EXPECT_EQ(nrpns.back(), "173=84");

    // The top of a bar on track 4 gives the 126 the panel shows.
    Child<QScrollBar>(*w, "StepSlider", 9).setValue(0);
    // A bar at 0 stands for 127, which track 4 cannot hold, so program, panel and output all get
    // 126.
    EXPECT_EQ(Byte(120 + 48 + 9), 126);
    EXPECT_EQ(panel->Panel().SeqC(3)->StepValue(9), 126);
    EXPECT_EQ(nrpns.back(), "177=126");

    // Transpose up is refused while a step holds 126; down moves the track as it stands.
    nrpns.clear();
    Click(&Child<UpDownArrows>(*w, "SemitoneArrows"), {5, 3});
    EXPECT_TRUE(nrpns.empty());
    // Changed on the panel and not in the editor: the 59 below shows that transposing starts from
    // the track's present value and not from what the editor loaded.
    panel->Panel().SeqSetValue(48 + 2, 60, true, false);
    // A click low on the arrows moves down, one near the top moves up. Down takes one off the 126
    // as well, giving 125.
    Click(&Child<UpDownArrows>(*w, "SemitoneArrows"), {5, 20});
    EXPECT_EQ(Byte(120 + 48 + 2), 59);
    EXPECT_EQ(Byte(120 + 48 + 9), 125);
    // Transposing leaves the last step selected, whichever step was selected before.
    EXPECT_EQ(w->Edit().CurrentStep(), 15);

    Click(&Child<QPushButton>(*w, "OkButton"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ShippedTools().SeqEdit.Window(), nullptr);
    // The inputs must also learn that the editor has closed, as they keep a state of their own for
    // it.
    EXPECT_FALSE(TestInputs().StepEditorOpen());
}

TEST_F(SeqWindows, StepEditorDrawsTheSelectedStepAndHeldOctaveButton)
{
    ASSERT_TRUE(panel);
    ShowSequencer();
    Click(panel->EditBut(0)); // command 500
    SeqEditView* w = ShippedTools().SeqEdit.Window();
    ASSERT_TRUE(w);
    Click(w->ButS(2));
    const QImage selected = w->ButS(2)->grab().toImage(), other = w->ButS(3)->grab().toImage();
    // The pixel at (10, 8) is the button's face and the one at (10, 1) its top edge. The selected
    // step has a darker face and a dark edge in place of the light one, so it looks pressed.
    EXPECT_EQ(selected.pixelColor(10, 8), QColor(0x04, 0x1A, 0x31));
    EXPECT_EQ(other.pixelColor(10, 8), QColor(0x07, 0x27, 0x4B));
    EXPECT_EQ(other.pixelColor(10, 1), QColor(0x3D, 0x91, 0xED)); // light bevel on top when raised
    EXPECT_EQ(selected.pixelColor(10, 1), QColor(0x0E, 0x4D, 0x91));

    // The left octave button at octave 0: drawn held until the release, octave unchanged.
    QTest::mousePress(&Child<QWidget>(*w, "ButO", 0), Qt::LeftButton, {}, QPoint(5, 5));
    // Press and release are sent separately so that the held state can be grabbed in between: the
    // top edge is black while held and grey afterwards.
    EXPECT_EQ(Child<QWidget>(*w, "ButO", 0).grab().toImage().pixelColor(5, 0), QColor(0, 0, 0));
    EXPECT_EQ(w->Edit().OctaveShift(), 0);
    QTest::mouseRelease(&Child<QWidget>(*w, "ButO", 0), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Child<QWidget>(*w, "ButO", 0).grab().toImage().pixelColor(5, 0), QColor(0x80, 0x80, 0x80));
    Click(&Child<QWidget>(*w, "ButO", 1));
    EXPECT_EQ(w->Edit().OctaveShift(), 1);
    // With the octave at 1, the first bar's note name is C1.
    EXPECT_EQ(w->Edit().NoteNameBarLabel(0), "C1");

    // Closing with the close button; the next opening starts at octave 0 and "NONE".
    Child<QComboBox>(*w, "KeyOffsetBox").setCurrentIndex(7);
    w->close();
    // The old window has to be destroyed here, so that the next click builds a new one with its
    // starting values.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Click(panel->EditBut(2));
    w = ShippedTools().SeqEdit.Window();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Edit().OctaveShift(), 0);
    EXPECT_EQ(Child<QComboBox>(*w, "KeyOffsetBox").currentText(), "NONE");
    EXPECT_EQ(w->Edit().SeqN(), 2);
}

// Checks that the two lists share one selection and that an unselected row is painted in its own
// background colour.
TEST_F(SeqWindows, FunctionListsPaintTheirRows)
{
    ASSERT_TRUE(panel);
    ShowSequencer();
    Click(panel->FunBut(0));
    SequencerFunctionsView* w = ShippedTools().SeqFun.Window();
    ASSERT_TRUE(w);
    EXPECT_EQ(Child<QListWidget>(*w, "FunctionList").count(), 9);
    // The ninth row holds a single space, but it can be clicked like the others.
    EXPECT_EQ(Child<QListWidget>(*w, "FunctionList").item(8)->text(), " ");
    ClickRow(&Child<QListWidget>(*w, "FunctionList"), 8); // the blank row: an undo record, no step
    EXPECT_EQ(TestSession().Sequencer().SeqFunUndo->size(), 1u);
    ClickRow(&Child<QListWidget>(*w, "ChordList"), 0);
    // Choosing a chord takes the selection off the function list; -1 means no current row.
    EXPECT_EQ(Child<QListWidget>(*w, "FunctionList").currentRow(), -1);
    const QImage rows = Child<QListWidget>(*w, "ChordList").viewport()->grab().toImage();
    const QRect unselected = Child<QListWidget>(*w, "ChordList").visualItemRect(Child<QListWidget>(*w, "ChordList").item(4));
    // Row 4 is not the chosen chord, and the pixel lies near the row's right end, where it shows
    // the background and not the text.
    EXPECT_EQ(rows.pixelColor(unselected.right() - 2, unselected.center().y()), QColor(0x3D, 0x3D, 0x3D));
}
