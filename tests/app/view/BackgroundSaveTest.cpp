#include "app/view/StartedFiles.h"
#include "app/BackgroundSave.h"
#include "library/PhantomCollection.h"
#include "library/ProgramLibrary.h"
#include "model/DataFiles.h"
#include "support/SimInstrument.h"
#include "support/TestApp.h"
#include "support/TestLibraryHooks.h"
#include "support/TestSaveDelay.h"
#include <QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

using ProgramFixtures::SampleData;

// What changes after the start-up reaches the files a short wait later, without a quit, through
// the shipped start-up and the connection; the test ends each wait itself.
class BackgroundSaves : public StartedFiles {
protected:
    void TearDown() override
    {
        TestClock().Held.reset();
        StartedFiles::TearDown();
    }
    static TestSaveDelay& Delay()
    {
        TestSaveDelay* delay = TestSaveDelay::Last();
        if (!delay)
            throw std::logic_error("the start-up made no background save");
        return *delay;
    }
    // A click of the user's anywhere in the editor.
    static void Click()
    {
        QWidget somewhere;
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&somewhere, &release);
    }
    // The program in slot (bank, program) of the bank memory's file.
    std::string SlotInFile(int bank, int program) const
    {
        return Read(folder + "dunmere_x4.dat").substr(DataFiles::StartMarker.size() + size_t(bank * 128 + program) * 256, 256);
    }
};

// A program the instrument sends into slot B:005 starts the wait; the bank file holds it when
// the wait ends, with no quit. The library and the Phantom banks did not change: not written.
TEST_F(BackgroundSaves, AProgramReceivedIntoASlotIsInTheBankFileWhenTheWaitEnds)
{
    TestApp().EventOpen();
    const std::string banksBefore = Read(folder + "dunmere_x4.dat");
    EXPECT_FALSE(Delay().Waiting());
    SimInstrument instrument;
    instrument.Memory[1][5] = SampleData(515, "Sent To B005");
    rig->peerOut->Send(instrument.ProgramDump(1, 5));
    rig->Deliver();
    QTRY_VERIFY_WITH_TIMEOUT(TestSession().Slot(1, 5)->GetData() == instrument.Memory[1][5], 20000);

    ASSERT_TRUE(Delay().Waiting());
    EXPECT_EQ(Delay().Length, BackgroundSave::Wait);
    EXPECT_EQ(Read(folder + "dunmere_x4.dat"), banksBefore);
    Delay().End();
    EXPECT_EQ(SlotInFile(1, 5), ToString(instrument.Memory[1][5]));
    EXPECT_EQ(Read(folder + "dunmere_x4.dat"), ToString(DataFiles::CollectAllData(TestSession())));
    EXPECT_FALSE(TestSession().QuitSave().ExitConfirmed);
    EXPECT_FALSE(exists(folder + "varnholdlib.ini"));
    EXPECT_FALSE(exists(folder + "tesk_phantombanks.dat"));
    EXPECT_TRUE(messages.empty()) << messages[0];
    // It looks once more after a save (a long fill may still be going), and then rests.
    ASSERT_TRUE(Delay().Waiting());
    Delay().End();
    EXPECT_FALSE(Delay().Waiting());
}

// The user's changes to the library and the Phantom banks (here made by the engine, then a
// click) are written as the quit writes them; a damaged file there is kept aside first.
TEST_F(BackgroundSaves, LibraryAndPhantomChangesAreWrittenAsTheQuitWritesThem)
{
    const std::string lib = folder + "varnholdlib.ini";
    ProgramLibrary cut{TestSession(), TestLibrary(), TestLibrary()};
    for (int n = 0; n < 3; ++n) {
        Bytes r = SampleData(unsigned(n + 1), "Cut " + std::to_string(n), 2);
        cut.AddItem(r, 2);
    }
    const Bytes cutFile = cut.FileCollect();
    const std::string damaged = ToString(Bytes(cutFile.begin(), cutFile.begin() + 13 + 2 * 256 + 40));
    Write(lib, damaged);
    TestApp().EventOpen();
    messages.clear();
    ProgramLibrary& library = TestApp().Library();
    ASSERT_EQ(library.TotalCount(), 2);
    Bytes added = SampleData(77, "Added Later", 5);
    library.AddItem(added, 5);
    PhantomCollection& phantoms = TestApp().PhantomStore();
    ASSERT_TRUE(phantoms.StoreProgram(0, 9, *TestSession().Slot(0, 1)));

    Click();
    ASSERT_TRUE(Delay().Waiting());
    Delay().End();
    EXPECT_EQ(Read(lib), ToString(library.FileCollect()));
    EXPECT_EQ(Read(lib + ".damaged"), damaged);
    EXPECT_EQ(Read(folder + "tesk_phantombanks.dat"), ToString(phantoms.FormatCollection()));
    // The bank memory did not change: its file is not written.
    EXPECT_FALSE(exists(folder + "dunmere_x4.dat"));
    EXPECT_TRUE(messages.empty()) << messages[0];
}

// Each change starts the wait again, but changes that keep coming hold the save back no longer
// than the longest wait after the first of them.
TEST_F(BackgroundSaves, ChangesThatKeepComingHoldTheSaveBackNoLongerThanTheLongestWait)
{
    TestApp().EventOpen();
    std::optional<int64_t>& now = TestClock().Held;
    now = 1000;
    Click();
    EXPECT_EQ(Delay().Starts, 1);
    EXPECT_EQ(Delay().Length, BackgroundSave::Wait);
    now = 1000 + BackgroundSave::LongestTicks / 2;
    Click();
    EXPECT_EQ(Delay().Starts, 2) << "a change starts the wait again";
    EXPECT_EQ(Delay().Length, BackgroundSave::Wait);
    now = 1000 + BackgroundSave::LongestTicks - 30; // half a second left
    Click();
    EXPECT_EQ(Delay().Starts, 3);
    EXPECT_EQ(Delay().Length, std::chrono::milliseconds(500)) << "the wait ends by the longest";
    now = 1000 + BackgroundSave::LongestTicks;
    Click();
    EXPECT_EQ(Delay().Starts, 3) << "the wait under way is left to end";
    Delay().End();
    // After the save the next change starts a wait of its own.
    now = 1000 + 2 * BackgroundSave::LongestTicks;
    Click();
    EXPECT_EQ(Delay().Starts, 4);
    EXPECT_EQ(Delay().Length, BackgroundSave::Wait);
}

// A save that fails says nothing (the quit tells) and is tried again later; once the folder
// takes files again the change is written. Once the quit is confirmed, only the quit writes.
TEST_F(BackgroundSaves, AFailedSaveSaysNothingAndIsTriedAgain)
{
    TestApp().EventOpen();
    const std::string data = folder + "dunmere_x4.dat";
    QDir(QString::fromStdString(folder)).removeRecursively();
    Write(configDir + "Rerez A4", "in the way");
    TestSession().Slot(2, 7)->SetData(SampleData(27, "Kept For Later"));
    TestSession().SlotEdited(2, 7);
    ASSERT_TRUE(Delay().Waiting());
    Delay().End();
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_TRUE(QuitAndSave::TakeSaveFailures(TestSession().QuitSave()).empty());
    ASSERT_TRUE(Delay().Waiting());
    EXPECT_EQ(Delay().Length, BackgroundSave::Retry);

    QFile::remove(QString::fromStdString(configDir + "Rerez A4"));
    Delay().End();
    EXPECT_EQ(SlotInFile(2, 7), ToString(SampleData(27, "Kept For Later")));

    TestSession().QuitSave().ExitConfirmed = true;
    TestSession().Slot(2, 8)->SetData(SampleData(28, "After The Quit"));
    TestSession().SlotEdited(2, 8);
    Delay().End();
    EXPECT_NE(SlotInFile(2, 8), ToString(SampleData(28, "After The Quit")));
}
