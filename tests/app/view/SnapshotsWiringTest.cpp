/*
 * Drives the snapshot, template, rename and key pop-up windows through the start-up wiring and
 * checks what they do to the session, the files and the MIDI output. Commands go in as numbers or
 * as simulated clicks and keys. The fixture stands in for what a user or a synthesizer would
 * supply: pop-up menus get their choice from `answer`, file dialogs return one path in a temporary
 * folder, and messages sent to the loopback are collected in `sent`. The tests then compare the
 * windows' grids with the session's snapshot list and with these records. `answer` has to be set
 * before the click that opens a menu, and it stays in force for later menus.
 */
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindows.h"
#include "app/App.h"
#include "support/TestToolWindows.h"
#include "support/FakeEditorCommands.h"
#include "support/TestMenus.h"
#include "support/TestFileDialogs.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "support/FakeEditorCommands.h"
#include "model/EditSession.h"
#include "model/MidiLayerLink.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "app/UserFiles.h"
#include "model/FileTypes.h"
#include "app/view/AppView.h"
#include "support/ModuleState.h"
#include "edit/EditorCommands.h"
#include "edit/view/EditorWindow.h"
#include <QtWidgets/QApplication>
#include "edit/ParameterPaths.h"
#include "edit/RenameRules.h"
#include "library/ProgramLibrary.h"
#include "library/SnapshotList.h"
#include "library/view/SnapshotWindow.h"
#include "edit/view/RenameWindow.h"
#include "piano/view/KeyStatusPopup.h"
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include "support/MidiTestSupport.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include "platform/LoopbackMidi.h"
#include "sequencer/view/SeqTemplatesWindow.h"
#include "support/ProgramFixtures.h"
#include "support/Child.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// The shipped start-up wiring, the edit program, and the MIDI output on the loopback.
class SnapshotsWiring : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session comes first: the edit program, the category names and the wiring taken below
        // all belong to it.
        WiredSession();
        ModuleState::ResetAll();
        TestSession().SetQuiet(0);
        SetEdit("First Sound", 3);
        wiring = &CurrentWiring();
        NameCategories(TestSession(), [](int c) { return "Cat " + std::to_string(c); });
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
        // Records the texts of each menu and returns `answer` as it stands when the menu opens.
        // The number is that of the choice, not its position in the recorded texts: "Clear the
        // list" is the fourth text after a separator, yet it is chosen with 3.
        TestMenus().choose = [this](const std::vector<EditorCommands::MenuItem>& items) {
            menus.push_back({});
            for (const auto& i : items)
                menus.back().push_back(i.Text);
            return answer;
        };
        // Saving and loading get the same path whatever the dialog asks for, so a load reads back
        // what the test saved before it.
        TestDialogs().answer = [this](bool, const std::string&, const FileType*, const std::string&) -> std::optional<std::string> {
            return dir.filePath("snaps.m_l").toStdString();
        };
        hub = platform::LoopbackHub::Create();
        // The destination is added under the same name that the output is then opened to; from
        // there on each message the program sends lands in `sent`.
        synth = hub->AddDestination("Rerez a4", [this](const Bytes& m) { sent.push_back(m); });
        miditest::OpenOutputTo(hub, "Rerez a4");
    }
    void TearDown() override
    {
        // The tool windows outlive a test unless deleted, and a leftover one would bring its state
        // into the next.
        ShippedTools().Snapshots.Delete();
        ShippedTools().SeqTemplates.Delete();
        // The Edit button shows the main window, the wiring's: the next test's session drops it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<EditorWindow*>(w)) {
                editor->hide();
                break;
            }
        miditest::StopBackEnd();
        synth.reset();
        hub.reset();
        // These three handlers captured this fixture, which is destroyed after the test, so they
        // must not stay installed.
        TestMenus().choose = nullptr;
        TestDialogs().answer = nullptr;
        TestHooks().Over().ShowMessage_ = nullptr;
    }
    // Replaces the edit program instead of renaming it. The length of the name goes into the
    // sample data too, 11 for "First Sound" and 6 for "Second", while "One" and "Two" both give 3
    // and differ by name.
    void SetEdit(const std::string& name, int category)
    {
        TestSession().NewEditProgram();
        TestSession().EditProgram()->SetData(ProgramFixtures::SampleData(unsigned(name.size()), name, category));
    }
    // Clicks the middle of a cell with a real mouse event, so the grid's own cell detection is
    // tested as well. The row gives the height; the widths of the columns to the left plus half
    // the column's own give the distance, so column 2 is hit at width 0 + width 1 + half of width
    // 2. The row must exist and the grid must not be scrolled sideways.
    static void ClickCell(Listbox* grid, int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        const QRect r = grid->visualItemRect(grid->topLevelItem(row));
        int x = 0;
        for (int c = 0; c < column; ++c)
            x += grid->columnWidth(c);
        QTest::mouseClick(grid->viewport(), button, {}, QPoint(x + grid->columnWidth(column) / 2, r.center().y()));
    }
    int NotesOff() const
    {
        // Counts the All Notes Off messages: control change, controller 123. The mask drops the
        // channel, so B0 7B 00 and BF 7B 00 both count.
        int n = 0;
        for (const Bytes& m : sent)
            n += m.size() == 3 && (m[0] & 0xF0) == 0xB0 && m[1] == 123;
        return n;
    }
    int Dumps() const
    {
        // F0 opens a system exclusive message, so each one received counts as one dump. The test
        // for empty guards the read of the first byte.
        int n = 0;
        for (const Bytes& m : sent)
            n += !m.empty() && m[0] == 0xF0;
        return n;
    }

    EditorWiring* wiring = nullptr;
    QTemporaryDir dir;
    // -1 stands for a menu dismissed without a choice.
    int answer = -1;
    std::vector<std::vector<std::string>> menus;
    std::vector<std::string> messages;
    // Not emptied during a test, so the counts taken from it add up: two silencings give 16 and
    // then 32.
    std::vector<Bytes> sent;
    std::shared_ptr<platform::LoopbackHub> hub;
    std::shared_ptr<platform::LoopbackDestination> synth;
};

TEST_F(SnapshotsWiring, StartUpConnectsTheCommandsFileKindsAndRenameDialog)
{
    EXPECT_TRUE(TestApp().Wiring());
}

TEST_F(SnapshotsWiring, SnapCommandAddsAndTheWindowShowsAndSendsSnapshots)
{
    // The snapshot is taken before the window exists, so the first row checked below comes from
    // the list as it was at opening.
    wiring->Windows().Command(0, 800, 0, 0); // the tool bar's "SNAP"
    EXPECT_EQ(TestSession().Snapshots().SnapPrgCount, 1);
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 506, 0, 0); // "View Snap Shots"
    SnapshotWindow* w = ShippedTools().Snapshots.Window();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Snapshots");
    Listbox* g = &Child<SnapGrid>(*w, "SnGrid");
    ASSERT_EQ(g->ListCount(), 1);
    // Row numbers shown start at 1 while the list index starts at 0. Column 1 holds the name,
    // column 2 the category, and column 3 is the send cell.
    EXPECT_EQ(g->Cell(0, 0), "1");
    EXPECT_EQ(g->Cell(0, 1), "First Sound");
    EXPECT_EQ(g->Cell(0, 2), "Cat 3");

    // Later snapshots appear as rows at once; the snapshot keeps its own sound.
    const Bytes first = SnapshotList::At(TestSession().Snapshots(), 0)->GetData();
    SetEdit("Second", 4);
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 800, 0, 0);
    ASSERT_EQ(g->ListCount(), 2);
    EXPECT_EQ(g->Cell(1, 1), "Second");

    // "Send" before any row was chosen does nothing.
    QTest::mouseClick(&Child<QPushButton>(*w, "PushSend"), Qt::LeftButton);
    EXPECT_EQ(Dumps(), 0);

    // A click on the name only silences; a click on the send cell sends, then silences.
    ClickCell(g, 0, 1);
    // One silencing is 16 messages.
    EXPECT_EQ(NotesOff(), 16);
    EXPECT_EQ(Dumps(), 0);
    ClickCell(g, 0, 3);
    EXPECT_EQ(Child<QLabel>(*w, "Stat").text(), "Sent: First Sound");
    EXPECT_EQ(Dumps(), 1);
    EXPECT_EQ(NotesOff(), 32);
    // The edit program was "Second" until now; sending a snapshot also makes its data the edit
    // program.
    EXPECT_EQ(TestSession().EditProgram()->GetData(), first);
    EXPECT_EQ(TestSession().Quiet(), 0);
    EXPECT_TRUE(Child<QTimer>(*w, "TimerStat").isActive());

    // The contextual menu names the clicked snapshot.
    answer = -1;
    ClickCell(g, 1, 0, Qt::RightButton);
    ASSERT_EQ(menus.size(), 1u);
    // Row index 1 is shown as 002. Nothing has been copied in this test, so Paste carries no name.
    EXPECT_EQ(menus[0], (std::vector<std::string>{"Copy 002 Second", "Paste", "Rename 002 Second"}));

    // A category chosen in the pop-up is stored and shown; a dismissed one changes nothing.
    answer = 7;
    ClickCell(g, 1, 2);
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 1)->Cat(), 7);
    EXPECT_EQ(g->Cell(1, 2), "Cat 7");
    answer = -1;
    ClickCell(g, 1, 2);
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 1)->Cat(), 7);

    // Double click makes the name editable; the edited text renames the snapshot only.
    g->SetListIndex(1);
    w->SnGridDoubleClick();
    QTreeWidgetItem* item = g->topLevelItem(1);
    EXPECT_TRUE(item->flags() & Qt::ItemIsEditable);
    // Changing the item's text is what triggers the rename. Names hold 16 characters, so the 23
    // typed here are cut after "Na".
    item->setText(1, "A Much Longer Name Here");
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 1)->Name(), "A Much Longer Na");
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 0)->TrimName(), "First Sound");
    w->SnGridLostFocus();
    EXPECT_FALSE(item->flags() & Qt::ItemIsEditable);

    // Closing only hides; the window comes back as it was.
    w->close();
    EXPECT_FALSE(w->isVisible());
    // Taken while the window is hidden; the third row below shows that the grid caught up.
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 800, 0, 0);
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 506, 0, 0);
    EXPECT_EQ(ShippedTools().Snapshots.Window(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(g->ListCount(), 3);
}

TEST_F(SnapshotsWiring, FileMenuSavesClearsAndLoadsThroughTheFileKinds)
{
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 506, 0, 0);
    SnapshotWindow* w = ShippedTools().Snapshots.Window();
    ASSERT_TRUE(w);
    answer = 1; // "Save Programs" with an empty list
    QTest::mouseClick(&Child<QPushButton>(*w, "PushFile"), Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<std::string>{"Nothing to save."});
    EXPECT_FALSE(QFile::exists(dir.filePath("snaps.m_l")));
    EXPECT_EQ(menus.at(0), (std::vector<std::string>{"Save Programs", "Load Programs", "-", "Clear the list"}));

    for (const char* n : {"One", "Two"}) {
        SetEdit(n, 1);
        EditorCommands::AccessPRO(TestSession(), WiredLinks(), 800, 0, 0);
    }
    // `answer` is still 1, so this click saves, now with two snapshots in the list.
    QTest::mouseClick(&Child<QPushButton>(*w, "PushFile"), Qt::LeftButton);
    QFile f(dir.filePath("snaps.m_l"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Two programs of 256 bytes and 26 bytes besides, 538 in all.
    EXPECT_EQ(f.size(), 26 + 2 * 256);
    f.close();

    answer = 3; // "Clear the list"
    QTest::mouseClick(&Child<QPushButton>(*w, "PushFile"), Qt::LeftButton);
    EXPECT_EQ(TestSession().Snapshots().SnapPrgCount, 0);
    EXPECT_EQ(Child<SnapGrid>(*w, "SnGrid").ListCount(), 0);

    answer = 2; // "Load Programs"
    QTest::mouseClick(&Child<QPushButton>(*w, "PushFile"), Qt::LeftButton);
    // Loading adds to the list and does not replace it: two loads of two give One, Two, One, Two,
    // so row index 3 is numbered 4 and named "Two".
    QTest::mouseClick(&Child<QPushButton>(*w, "PushFile"), Qt::LeftButton);
    ASSERT_EQ(Child<SnapGrid>(*w, "SnGrid").ListCount(), 4);
    EXPECT_EQ(Child<SnapGrid>(*w, "SnGrid").Cell(3, 0), "4");
    EXPECT_EQ(Child<SnapGrid>(*w, "SnGrid").Cell(3, 1), "Two");
}

TEST_F(SnapshotsWiring, EditButtonSendsTheSelectedSnapshotAndHidesTheWindow)
{
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 800, 0, 0);
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 506, 0, 0);
    SnapshotWindow* w = ShippedTools().Snapshots.Window();
    ASSERT_TRUE(w);
    // The list has a snapshot, but without a selected row Edit neither sends nor hides the window.
    QTest::mouseClick(&Child<QPushButton>(*w, "PushEdit"), Qt::LeftButton); // nothing selected
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Dumps(), 0);
    // Resizing keeps the width and leaves 14 pixels below the grid.
    w->resize(387, 500);
    // Lets pending resize and layout events arrive before the geometry is read. The grid ends at
    // 27 + 459 = 486, which is 14 short of 500, and 8 pixels remain on either side of its 371.
    QCoreApplication::processEvents();
    EXPECT_EQ(Child<SnapGrid>(*w, "SnGrid").geometry(), QRect(8, 27, 371, 459));

    Child<SnapGrid>(*w, "SnGrid").SetListIndex(0);
    QTest::mouseClick(&Child<QPushButton>(*w, "PushEdit"), Qt::LeftButton);
    EXPECT_EQ(Dumps(), 1);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(SnapshotsWiring, CopyAndPasteGoThroughTheProgramCopyBuffer)
{
    // The library of the run holds the copy buffer every program list shares.
    TestApp().Current().ReadLibrary(); // as the start-up makes it
    ProgramLibrary& lib = TestApp().Library();
    for (const char* n : {"Alpha", "Beta"}) {
        SetEdit(n, 2);
        wiring->Windows().Command(0, 800, 0, 0);
    }
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 506, 0, 0);
    SnapshotWindow* w = ShippedTools().Snapshots.Window();
    ASSERT_TRUE(w);
    Child<SnapGrid>(*w, "SnGrid").SetListIndex(1);
    answer = 1; // Copy
    ClickCell(&Child<SnapGrid>(*w, "SnGrid"), 1, 0, Qt::RightButton);
    ASSERT_EQ(lib.CopyCount(), 1);
    EXPECT_EQ(lib.CopyBuffer()[0].TrimName(), "Beta");
    answer = 2; // Paste
    // The click is on row 0, yet the pasted program goes to the end of the list, at row index 2.
    ClickCell(&Child<SnapGrid>(*w, "SnGrid"), 0, 0, Qt::RightButton);
    EXPECT_EQ(menus.back()[1], "Paste Beta");
    ASSERT_EQ(Child<SnapGrid>(*w, "SnGrid").ListCount(), 3);
    EXPECT_EQ(Child<SnapGrid>(*w, "SnGrid").Cell(2, 1), "Beta");

    // Programs copied in another list: Paste names the first and the last and adds them all.
    Program a, b, c;
    a.SetData(ProgramFixtures::SampleData(11, "Lead", 1));
    b.SetData(ProgramFixtures::SampleData(12, "Pad", 1));
    c.SetData(ProgramFixtures::SampleData(13, "Bass", 1));
    // `true` starts the buffer afresh, which drops "Beta"; `false` appends. The buffer then holds
    // Lead, Pad and Bass.
    lib.CopyAddOneProgram(a, true);
    lib.CopyAddOneProgram(b, false);
    lib.CopyAddOneProgram(c, false);
    // `answer` is still 2, so opening the menu pastes as well: 3 rows become 6.
    ClickCell(&Child<SnapGrid>(*w, "SnGrid"), 0, 0, Qt::RightButton);
    EXPECT_EQ(menus.back()[1], "Paste Lead ... Bass");
    ASSERT_EQ(Child<SnapGrid>(*w, "SnGrid").ListCount(), 6);
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 5)->GetData(), c.GetData());
    Program inBuffer = lib.CopyBuffer()[0]; // shares the buffer's block
    inBuffer.SetName("Changed");
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 3)->TrimName(), "Lead"); // a copy, not the buffer's program
}

// The window's keys play the computer keyboard (its status in the key pop-up), and its Rename
// opens the rename dialog of the wiring that opened the window, which renames the snapshot.
TEST_F(SnapshotsWiring, KeysPlayTheKeyboardAndRenameOpensTheRenameDialog)
{
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 800, 0, 0);
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 506, 0, 0);
    SnapshotWindow* w = ShippedTools().Snapshots.Window();
    ASSERT_TRUE(w);
    QTest::keyPress(w, Qt::Key_Z, {}, -1);
    // Looks for the first note-on of whatever channel; its third byte is the velocity, which must
    // be the session's.
    const auto noteOn = std::find_if(sent.begin(), sent.end(), [](const Bytes& m) { return m.size() == 3 && (m[0] & 0xF0) == 0x90; });
    ASSERT_NE(noteOn, sent.end());
    EXPECT_EQ((*noteOn)[2], TestSession().MidiLayer().NoteVelocity());
    QTest::keyPress(w, Qt::Key_I, {}, -1); // velocity up
    KeyStatusPopup* status = ShippedTools().KeyStatus.Window();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->StatusText()->text().startsWith("Note Velocity: "));

    Child<SnapGrid>(*w, "SnGrid").SetListIndex(0);
    answer = 3; // Rename
    ClickCell(&Child<SnapGrid>(*w, "SnGrid"), 0, 0, Qt::RightButton);
    RenameWindow* rename = ShippedTools().Rename.Window();
    ASSERT_TRUE(rename);
    EXPECT_EQ(Child<QLineEdit>(*rename, "NameEdit").text(), "First Sound");
    Child<QLineEdit>(*rename, "NameEdit").setText("Warm Pad");
    // OK changes the snapshot and its row in the open grid together, with no reopening of the
    // window.
    QTest::mouseClick(&Child<QPushButton>(*rename, "OkButton"), Qt::LeftButton);
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 0)->TrimName(), "Warm Pad");
    EXPECT_EQ(Child<SnapGrid>(*w, "SnGrid").Cell(0, 1), "Warm Pad");
}

// The template window's Save and Load go through the application's file commands; the file
// loaded fills the window that asked for it.
TEST_F(SnapshotsWiring, TemplateWindowSavesAndLoadsItsListThroughTheFileCommands)
{
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 700, 0, 0);
    SeqTemplatesWindow* w = ShippedTools().SeqTemplates.Window();
    ASSERT_TRUE(w);
    // Starts from an empty list, so that the two rows expected later are the two added here.
    w->BevelBAction(4); // "Clear"
    QTest::mouseClick(&Child<QPushButton>(*w, "AddButton"), Qt::LeftButton);
    SetEdit("Second", 2);
    QTest::mouseClick(&Child<QPushButton>(*w, "AddButton"), Qt::LeftButton);
    QTest::mouseClick(&Child<QPushButton>(*w, "SaveButton"), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(dir.filePath("snaps.m_l")));
    // Emptied again after saving, so the rows that appear next can only come from the file.
    w->BevelBAction(4);
    EXPECT_EQ(Child<TemplateGrid>(*w, "LBGrid").ListCount(), 0);

    w->BevelBAction(3); // "Load"
    ASSERT_EQ(Child<TemplateGrid>(*w, "LBGrid").ListCount(), 2);
    // This grid shows names at their full 16 characters: "First Sound" is followed by 5 spaces and
    // "Second" by 10.
    EXPECT_EQ(Child<TemplateGrid>(*w, "LBGrid").Cell(0, 1), "First Sound     ");
    EXPECT_EQ(Child<TemplateGrid>(*w, "LBGrid").Cell(1, 1), "Second          ");
    EXPECT_EQ(ShippedTools().SeqTemplates.Window(), w);
}

} // namespace
