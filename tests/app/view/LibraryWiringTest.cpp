/*
 * Drives the wired application through its start-up and quit steps and compares the library with
 * the auto-save file on disk. The fixture keeps every yes/no question in a list and answers it
 * from a flag, so a test can check what was asked. The copy tests run the editor's menu command
 * and follow the program from its bank slot into the library's buffer, then to another slot, the
 * outgoing MIDI bytes and the edit buffer. Each test calls EventOpen before it takes the library
 * from the application.
 */
#include "app/view/StartedFiles.h"
#include "support/FakeEditorCommands.h"
#include "support/TestLibraryHooks.h"
#include "support/TestBankWindows.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "app/view/AppView.h"
#include "support/ModuleState.h"
#include "edit/EditorCommands.h"
#include "library/ProgramLibrary.h"
#include "library/ProgramDrag.h"
#include "app/App.h"
#include "midi/KeyNoteScan.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include "banks/view/WriteSpoolWindow.h"
#include "support/Child.h"
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using ProgramFixtures::SampleData;

// The library through the shipped start-up: its auto-save read at start, written at quit,
// its names shown by the editor, its copy buffer behind the editor's Copy and Paste.
class LibraryWiring : public StartedFiles {
protected:
    std::vector<std::string> asked;
    bool answerYes = true;

    void SetUp() override
    {
        StartedFiles::SetUp();
        TestHooks().Over().AskYesNo_ = [this](const std::string& t) {
            asked.push_back(t);
            return answerYes;
        };
    }
    std::string AutoSave() const { return folder + "varnholdlib.ini"; }
};

// The expected file is built by a second library on the same session, so the test needs no fixed
// bytes of its own.
TEST_F(LibraryWiring, StartUpReadsTheAutoSaveAndQuitWritesIt)
{
    ASSERT_TRUE(TestApp().Wiring());

    ProgramLibrary before{TestSession(), TestLibrary(), TestLibrary()};
    Bytes a = SampleData(1, "Auto One", 3), b = SampleData(2, "Auto Two", 29);
    before.AddItem(a, 3);
    before.AddItem(b, 29);
    before.SetCategoryLabel(29, "Low End");
    before.SetCategoryLabel(3, "Violins");
    QDir().mkpath(QString::fromStdString(configDir + "Rerez A4"));
    const Bytes file = before.FileCollect();
    // The file must be on disk before EventOpen, which is the step that reads it.
    Write(AutoSave(), ToString(file));

    TestApp().EventOpen();
    ProgramLibrary& lib = TestApp().Library();
    EXPECT_EQ(lib.GetCatSize(3), 1);
    EXPECT_EQ(lib.GetCatSize(29), 1);
    EXPECT_EQ(TestSession().Library().CategoryName(29), "Low End");
    Program p;
    p.SetData(SampleData(3, "Shown", 3));
    EXPECT_EQ(TestSession().Library().CategoryOf(p), "Violins"); // what the panel's category label shows

    Bytes c = SampleData(4, "Added", 12);
    lib.AddItem(c, 12);
    asked.clear();
    EXPECT_FALSE(TestApp().QuitApp());
    const std::string saved = Read(AutoSave());
    // One added program makes the file 256 bytes longer; the labels were already in it and do not
    // change its size.
    EXPECT_EQ(saved.size(), file.size() + 256);
    EXPECT_EQ(saved, ToString(lib.FileCollect()));
    EXPECT_TRUE(messages.empty());
}

TEST_F(LibraryWiring, EmptyLibraryKeepsItsNamesAcrossARestart)
{
    TestApp().EventOpen();
    TestApp().Library().SetCategoryLabel(5, "Leads");
    EXPECT_FALSE(TestApp().QuitApp());
    // Labels are stored at their own length: five characters for "Leads" take the place of eleven,
    // so 591 - 11 + 5 = 585 bytes.
    EXPECT_EQ(Read(AutoSave()).size(), 591u - 11 + 5);
    // The next run's library reads it.
    TestApp().NewSession();
    // Reads the file straight into the new session, without a second EventOpen.
    TestApp().Current().ReadLibrary();
    EXPECT_EQ(TestApp().Library().CategoryLabels()[5], "Leads");
}

TEST_F(LibraryWiring, EditorCopyAndPasteGoThroughTheCopyBuffer)
{
    TestApp().EventOpen();
    rig->Start();
    TestLink().Ports().OutPortNumber = 0;
    TestLink().ActivateOut();
    ProgramLibrary& lib = TestApp().Library();
    const auto& source = TestSession().Slot(1, 5);
    source->SetData(SampleData(7, "Copied", 2));

    EditorCommands::ProgramListMenu(TestSession(), WiredLinks(), 1, 1, 5); // Copy Program of bank B, slot 6
    ASSERT_EQ(lib.CopyCount(), 1);
    (*source->Data())[0] ^= 0xFF;      // an edit of the source later does not reach the buffer
    EXPECT_EQ(lib.CopyBuffer()[0].GetData(), SampleData(7, "Copied", 2));
    EXPECT_EQ(lib.CopyRangeString(true), "Copied");

    // Paste from a row of bank C while the editor shows bank A: the write spool asks, and on its
    // OK bank C is written.
    TestSession().Reception().SetCurrentBank(0);
    // Clears earlier traffic so that the bytes counted below come from the paste alone.
    rig->timeline->clear();
    // The name has to be taken now, because the paste overwrites this slot and the prompt shows
    // the old name.
    const std::string replaced = TestSession().Slot(2, 10)->TrimName();
    std::string line1, line2;
    // The paste returns only after its window is answered, so a timer must press OK from inside
    // that call. It stops itself before the click, so the handler cannot run twice.
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [&, t] {
        if (WriteSpoolWindow* w = ShownWriteSpool()) {
            t->stop();
            t->deleteLater();
            line1 = Child<QLabel>(*w, "LabelA").text().toStdString();
            line2 = Child<QLabel>(*w, "LabelB").text().toStdString();
            EXPECT_TRUE(rig->Received().empty()); // nothing goes out before OK
            w->PushOK()->click();
        }
    });
    t->start();
    EditorCommands::ProgramListMenu(TestSession(), WiredLinks(), 4, 2, 10);
    // The confirmation comes from the write spool window, not from the yes/no hook.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(line1, "Write/Replace Program: ");
    // Bank 2 shows as C, and program 10 counts from one in the text, hence 011.
    EXPECT_EQ(line2, "C: 011 " + replaced + " in the Bank?");
    EXPECT_EQ(TestSession().Slot(2, 10)->GetData(), SampleData(7, "Copied", 2));
    // Joins the messages so the check does not depend on how the dump was split; bytes 4 and 5
    // then carry bank 2 and program 10, both counted from zero.
    Bytes sent;
    for (const Bytes& m : rig->Received())
        sent.insert(sent.end(), m.begin(), m.end());
    ASSERT_EQ(sent.size(), 300u);
    EXPECT_EQ(sent[3], 0x02);
    EXPECT_EQ(sent[4], 2);
    EXPECT_EQ(sent[5], 10);

    // Paste Program into the edit buffer.
    EditorCommands::ProgramListMenu(TestSession(), WiredLinks(), 3, 0, 0);
    EXPECT_EQ(TestSession().EditProgram()->GetData(), SampleData(7, "Copied", 2));
}

TEST_F(LibraryWiring, CopyBufferRefusesProgramsPastItsSize)
{
    TestApp().EventOpen();
    ProgramLibrary& lib = TestApp().Library();
    Program p;
    p.SetData(SampleData(1, "Many", 0));
    // Only the first call passes true, which starts a new copy; the others append until the buffer
    // is full.
    for (int64_t i = 0; i < ProgramLibrary::CopyCapacity; ++i)
        ASSERT_TRUE(lib.CopyAddOneProgram(p, i == 0));
    EXPECT_FALSE(lib.CopyAddOneProgram(p, false));
    EXPECT_EQ(lib.CopyCount(), ProgramLibrary::CopyCapacity);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The copy buffer holds at most 10001 programs; the rest were not copied.");
    EXPECT_TRUE(lib.CopyAddOneProgram(p, true)); // a new copy starts over
    EXPECT_EQ(lib.CopyCount(), 1);
}
