/*
 * Checks how a generator engine saves its settings to a per-channel file and reads them back, and
 * which file sizes it accepts. Bytes 0 to 999 hold the excluded entries, 1000 to 1999 the group
 * boxes, 2000 to 2099 the pad record and, in longer files, 2100 to 2199 the parents record. The
 * fixture points the run's configuration folder at a temporary directory before a test and clears
 * it afterwards. The tests write or read the raw files there and compare them with what an engine
 * holds.
 */
#include "GenFixture.h"
#include "model/AppFolders.h"
#include "model/RunFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The preferences folder of the shipped App, in a temporary place.
class Settings : public GenTest {
protected:
    QTemporaryDir root;
    void SetUp() override
    {
        GenTest::SetUp();
        ASSERT_TRUE(root.isValid());
        RunFolders::OfThisRun().Config = root.path().toStdString();
    }
    void TearDown() override
    {
        // The folder setting belongs to the whole run, so it is cleared before the temporary
        // directory disappears with the fixture; later tests would otherwise inherit a dead path.
        RunFolders::OfThisRun().Config = {};
        GenTest::TearDown();
    }
    QString Path(const char* name) const { return root.path() + "/Rerez A4/" + name; }
    Bytes Read(const char* name) const
    {
        // A missing file and an empty one both come back as empty bytes, so callers compare size
        // or content.
        QFile f(Path(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray all = f.readAll();
        return Bytes(all.begin(), all.end());
    }
    void Write(const char* name, const Bytes& b) const
    {
        // Opening a file for writing does not create its folder, so the folder is made first.
        QDir().mkpath(root.path() + "/Rerez A4");
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(b.data()), qint64(b.size()));
    }
};

}

TEST_F(Settings, SaveAndLoadRoundTripThroughThePreferencesFolder)
{
    auto e = NewEngine();
    e->SetParFilter(3, true);
    e->SetParFilter(184, true);
    e->SetButFilter(0, true);
    e->SetButFilter(100, true);
    // The values run from 1 to 100, all different, so a shifted or cut record would show.
    Bytes pad(100);
    for (size_t n = 0; n < 100; ++n)
        pad[n] = uint8_t(n + 1);
    e->SetPadRecord(pad);
    e->SaveChannelSettings(GeneratorEngine::GeneticsChannel);

    const Bytes file = Read("soundGen.prfn");
    ASSERT_EQ(file.size(), 2100u);
    // An entry filter lands at its own index and a box at 1000 plus its index, so box 100 is byte
    // 1100.
    for (size_t n = 0; n < 2000; ++n)
        ASSERT_EQ(file[n], (n == 3 || n == 184 || n == 1000 || n == 1100) ? 1 : 0) << n;
    EXPECT_EQ(Bytes(file.begin() + 2000, file.end()), e->PadRecord());
    EXPECT_FALSE(QFile::exists(Path("soundMorph.prfn")));

    auto back = NewEngine();
    back->SetButFilter(500, true); // boxes above 120 are never read
    EXPECT_TRUE(back->LoadChannelSettings(GeneratorEngine::GeneticsChannel));
    EXPECT_EQ(back->ExcludedEntries(), e->ExcludedEntries());
    EXPECT_EQ(back->PadRecord(), e->PadRecord());
    EXPECT_EQ(back->GroupBoxes()[0], 1);
    EXPECT_EQ(back->GroupBoxes()[100], 1);
    // The file holds 0 at byte 1500, yet the box set before the load stays 1.
    EXPECT_EQ(back->GroupBoxes()[500], 1);
    EXPECT_EQ(back->ParentsRecord(), Bytes(100, 0));
    // The morpher's file is its own.
    EXPECT_FALSE(back->LoadChannelSettings(GeneratorEngine::MorpherChannel));
}

TEST_F(Settings, ShortMissingOrForeignFilesAreRefusedAndChangeNothing)
{
    auto e = NewEngine();
    EXPECT_FALSE(e->LoadChannelSettings(GeneratorEngine::MorpherChannel)); // no file
    // One byte under the smallest accepted size, and filled with ones so that a partly applied
    // read would break the zero checks below.
    Write("soundMorph.prfn", Bytes(999, 1));
    EXPECT_FALSE(e->LoadChannelSettings(GeneratorEngine::MorpherChannel));
    Write("soundMorph.prfn", {});
    EXPECT_FALSE(e->LoadChannelSettings(GeneratorEngine::MorpherChannel));
    EXPECT_FALSE(e->LoadChannelSettings(55));
    EXPECT_EQ(e->ExcludedEntries(), Bytes(1000, 0));
    EXPECT_EQ(e->GroupBoxes(), Bytes(1000, 0));
    EXPECT_EQ(e->PadRecord(), Bytes(100, 0));

    e->SaveChannelSettings(55); // names no file
    EXPECT_EQ(QDir(root.path() + "/Rerez A4").entryList(QDir::Files), QStringList{"soundMorph.prfn"});

    // After a refused read the next save replaces the bad file with a whole one.
    e->SaveChannelSettings(GeneratorEngine::MorpherChannel);
    EXPECT_EQ(Read("soundMorph.prfn"), Bytes(2100, 0));
}

TEST_F(Settings, FilesOfAtLeast2200BytesCarryTheParentsRecord)
{
    Bytes file(2300, 0);
    file[0] = 1;
    for (size_t n = 0; n < 100; ++n)
        file[2100 + n] = uint8_t(200 - n);
    file[2250] = 9; // past the record: ignored
    Write("soundGen.prfn", file);
    auto e = NewEngine();
    ASSERT_TRUE(e->LoadChannelSettings(GeneratorEngine::GeneticsChannel));
    EXPECT_EQ(e->ExcludedEntries()[0], 1);
    EXPECT_EQ(Bytes(e->ParentsRecord()), Bytes(file.begin() + 2100, file.begin() + 2200));

    // A file of 1000 to 2099 bytes is read as far as it goes.
    Bytes partial(1050, 0);
    partial[184] = 1;
    partial[1000] = 1;
    Write("soundGen.prfn", partial);
    auto p = NewEngine();
    Bytes kept(100, 0);
    // The 1050-byte file ends before the pad record at 2000, so this marker must survive the load.
    kept[0] = 5;
    p->SetPadRecord(kept);
    ASSERT_TRUE(p->LoadChannelSettings(GeneratorEngine::GeneticsChannel));
    EXPECT_EQ(p->ExcludedEntries()[184], 1);
    EXPECT_EQ(p->GroupBoxes()[0], 1);
    EXPECT_EQ(p->PadRecord()[0], 5);
}

TEST_F(Settings, AFailedSaveIsSwallowedAndKeepsTheOldFile)
{
    // The preferences folder's place is taken by a plain file: the folder cannot be made.
    QFile blocker(root.path() + "/Rerez A4");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("x");
    blocker.close();
    auto e = NewEngine();
    e->SetParFilter(1, true);
    EXPECT_NO_THROW(e->SaveChannelSettings(GeneratorEngine::GeneticsChannel));
    EXPECT_FALSE(e->LoadChannelSettings(GeneratorEngine::GeneticsChannel));
    // With the plain file gone, the folder can be created for the next write.
    blocker.remove();

    // A save over an existing file replaces it whole.
    Write("soundGen.prfn", Bytes(2100, 1));
    // The engine still has filter 1 set from before the failed save, so byte 1 is the only one
    // expected to stay set.
    e->SaveChannelSettings(GeneratorEngine::GeneticsChannel);
    Bytes expect(2100, 0);
    expect[1] = 1;
    EXPECT_EQ(Read("soundGen.prfn"), expect);
}

TEST_F(Settings, AFileOfTheWrittenSizeCallsTheParentsRecordHookWithItsChannel)
{
    struct Recording : GeneratorEngine {
        using GeneratorEngine::GeneratorEngine;
        std::vector<int64_t> calls;
        void DefaultMomdad(int64_t channel) override { calls.push_back(channel); }
    };
    Write("soundMorph.prfn", Bytes(2100, 0));
    Write("soundGen.prfn", Bytes(2200, 0));
    Recording e(*shipped);
    EXPECT_TRUE(e.LoadChannelSettings(GeneratorEngine::MorpherChannel));
    EXPECT_TRUE(e.LoadChannelSettings(GeneratorEngine::GeneticsChannel));
    // Only the 2100-byte morpher file ends before the parents record and triggers the hook; the
    // 2200-byte one carries the record, so its load adds no call.
    EXPECT_EQ(e.calls, std::vector<int64_t>{88});
}
