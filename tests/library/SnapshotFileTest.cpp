/*
 * Checks that snapshots survive a trip through a file. Programs built from a seed are added to the
 * session's snapshot list, saved as one block of bytes, and loaded back after the list was
 * cleared; the records must match byte for byte. The block is a start marker, 256-byte records and
 * an end marker. Other tests feed in hand-built blocks, sound and broken, and watch what is added,
 * what is handed to the SysEx reader and which messages appear. The snapshot list belongs to the
 * shared test session, so the fixture resets state before each test, and loops that need a fresh
 * list assign an empty one.
 */
#include "support/ModuleState.h"
#include "support/TestProgramHooks.h"
#include "library/SnapshotList.h"
#include "support/TestSession.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include "support/ProgramFixtures.h"
#include "support/QuietSnapshotServices.h"

#include <gtest/gtest.h>

namespace {

// Counts the beeps and the data handed on to the SysEx library reader; the rest does nothing.
struct FakeSnapshotServices final : QuietSnapshotServices {
    int beeps = 0;
    int sysex = 0;
    void Beep() override { ++beeps; }
    void LoadLibrarySysexFile(const Bytes&) override { ++sysex; }
};

class SnapshotFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list under test lives in the shared session and not in this fixture, so without the
        // reset, counts such as SnapPrgCount would carry over from the test before.
        ModuleState::ResetAll();
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
    }
    void TearDown() override
    {
        // The hook holds a lambda that captured this fixture. The fixture is destroyed after its
        // test, so the hook has to be cleared before then.
        TestHooks().Over().ShowMessage_ = nullptr;
    }
    static Program program(unsigned seed, const std::string& name)
    {
        Program p;
        // The category follows from the seed: seed 12 gives 12 % 32 = 12, which the library file
        // test later expects from Cat().
        p.SetData(ProgramFixtures::SampleData(seed, name, int(seed % 32)));
        return p;
    }
    // Builds start marker, body, end marker and then the optional trailing text. The body is not
    // checked or padded, so a test can pass one that is not a whole number of records.
    static Bytes frame(const Bytes& body, const std::string& after = "")
    {
        Bytes f = ToBytes(SnapshotList::FileStart);
        f.insert(f.end(), body.begin(), body.end());
        const Bytes end = ToBytes(SnapshotList::FileEnd + after);
        f.insert(f.end(), end.begin(), end.end());
        return f;
    }
    FakeSnapshotServices services;
    // Refers to the counter inside services, so setting beeps to 0 in a test resets what the fake
    // itself counts. It has to stay declared after services, which it is initialised from.
    int& beeps = services.beeps;
    std::vector<std::string> messages;
};

TEST_F(SnapshotFile, SavedListIsFramedRecordsAndLoadsBackAfterTheExistingOnes)
{
    std::vector<Bytes> data;
    for (unsigned i = 1; i <= 3; ++i) {
        const Program p = program(i, "Snap " + std::to_string(i));
        SnapshotList::AddSnapShot(TestSession().Snapshots(), services, p);
        // Keeps the expected bytes outside the list, so they are still there to compare with after
        // Clear.
        data.push_back(p.GetData());
    }
    EXPECT_EQ(beeps, 3);
    const Bytes file = SnapshotList::SaveSnapPrg(TestSession());
    // Two 13-byte markers make 26, and three records of 256 bytes make 768, so the file has 794
    // bytes with nothing between the records.
    ASSERT_EQ(file.size(), 26u + 256u * 3u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 13), "Virir  Libr >");
    EXPECT_EQ(std::string(file.end() - 13, file.end()), "< Virir  Libr");
    // Record k starts at 13 + 256 * k. For k = 1 that is byte 269 up to, but not including, byte
    // 525.
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(Bytes(file.begin() + 13 + long(256 * k), file.begin() + 13 + long(256 * (k + 1))), data[k]);

    // Clear, take one new snapshot, then load: the file's three follow it.
    SnapshotList::Clear(TestSession().Snapshots());
    // Loading appends, so this snapshot must keep index 0 and push the three from the file to 1, 2
    // and 3.
    SnapshotList::AddSnapShot(TestSession().Snapshots(), services, program(9, "Fresh"));
    beeps = 0;
    SnapshotList::LoadProgramSnaps(TestSession().Snapshots(), services, file);
    // An ASSERT, since the lines below dereference what At() returns for indexes 0 to 3.
    ASSERT_EQ(TestSession().Snapshots().SnapPrgCount, 4);
    EXPECT_EQ(TestSession().Snapshots().SnapPrg.size(), 4u); // the left-behind entries are dropped
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 0)->TrimName(), "Fresh");
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), k + 1)->GetData(), data[size_t(k)]);
    // The counter was set to 0 just before the load, so these three beeps match the three loaded
    // records; "Fresh" is not counted.
    EXPECT_EQ(beeps, 3);
    EXPECT_TRUE(messages.empty());
}

// A snapshot whose name or first bytes spell a marker reads back whole, and so do the ones
// after it.
TEST_F(SnapshotFile, RecordsSpellingAMarkerReadBackWhole)
{
    // The names hold the end marker, the start marker, and the end marker shifted by one
    // character, so a loader that searched the records for markers would cut the file short or
    // start it too late.
    const std::string names[] = {"< Virir  Libr", "Virir  Libr >", "x< Virir  Libr", "CATEGORY00", "< Virir  Data"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TestSession().Snapshots() = {}; // a fresh list
        SnapshotList::AddSnapShot(TestSession().Snapshots(), services, program(1, "First"));
        SnapshotList::AddSnapShot(TestSession().Snapshots(), services, program(2, name));
        SnapshotList::AddSnapShot(TestSession().Snapshots(), services, program(3, "Third"));
        std::vector<Bytes> data;
        // The expected bytes are read from the list before saving, so the comparison covers just
        // the way through the file and back.
        for (int i = 0; i < 3; ++i)
            data.push_back(SnapshotList::At(TestSession().Snapshots(), i)->GetData());
        const Bytes file = SnapshotList::SaveSnapPrg(TestSession());
        SnapshotList::Clear(TestSession().Snapshots());
        SnapshotList::LoadProgramSnaps(TestSession().Snapshots(), services, file);
        ASSERT_EQ(TestSession().Snapshots().SnapPrgCount, 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), i)->GetData(), data[size_t(i)]);
    }
    // A program whose first bytes are the end marker, followed by another.
    TestSession().Snapshots() = {};
    Bytes head = program(4, "Head").GetData();
    const Bytes end = ToBytes(SnapshotList::FileEnd);
    // Overwrites the first 13 bytes of the record. In the saved file the end marker then stands
    // directly behind the start marker, where a search from the front would find an empty body.
    std::copy(end.begin(), end.end(), head.begin());
    Program p;
    p.SetData(head);
    SnapshotList::AddSnapShot(TestSession().Snapshots(), services, p);
    SnapshotList::AddSnapShot(TestSession().Snapshots(), services, program(5, "Tail"));
    const Bytes file = SnapshotList::SaveSnapPrg(TestSession());
    SnapshotList::Clear(TestSession().Snapshots());
    SnapshotList::LoadProgramSnaps(TestSession().Snapshots(), services, file);
    ASSERT_EQ(TestSession().Snapshots().SnapPrgCount, 2);
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 0)->GetData(), head);
    // The second record proves that reading went on past the false end marker in the first.
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 1)->TrimName(), "Tail");
}

TEST_F(SnapshotFile, SnapshotIsACopyOfTheSource)
{
    Program p = program(4, "Original");
    SnapshotList::AddSnapShot(TestSession().Snapshots(), services, p);
    // Changing the source after the call would show through here if the list shared the caller's
    // program.
    p.SetName("Changed");
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 0)->TrimName(), "Original");
}

TEST_F(SnapshotFile, EmptyListSavesNothingAndSaysSo)
{
    EXPECT_TRUE(SnapshotList::SaveSnapPrg(TestSession()).empty());
    SnapshotList::AddSnapShot(TestSession().Snapshots(), services, program(1, "A"));
    // A list that was filled and then cleared must act like one that was never used, although
    // Clear may leave old entries in SnapPrg; what counts is SnapPrgCount.
    SnapshotList::Clear(TestSession().Snapshots());
    EXPECT_TRUE(SnapshotList::SaveSnapPrg(TestSession()).empty());
    EXPECT_EQ(messages, (std::vector<std::string>{"Nothing to save.", "Nothing to save."}));
}

TEST_F(SnapshotFile, LibraryFileLoadsItsProgramsAsSnapshots)
{
    // A program library file: the same frame, then the category names after the end marker.
    Bytes body;
    std::vector<Bytes> data;
    for (unsigned i = 1; i <= 2; ++i) {
        data.push_back(program(10 + i, "Lib " + std::to_string(i)).GetData());
        body.insert(body.end(), data.back().begin(), data.back().end());
    }
    // The 14 bytes of names after the end marker must not be taken for record data: two records go
    // in and exactly two snapshots come out.
    SnapshotList::LoadProgramSnaps(TestSession().Snapshots(), services, frame(body, "Bass\rLead\rPad\r"));
    ASSERT_EQ(TestSession().Snapshots().SnapPrgCount, 2);
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 0)->GetData(), data[0]);
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 1)->TrimName(), "Lib 2");
    EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 1)->Cat(), 12);
}

TEST_F(SnapshotFile, BadFilesAddWholeRecordsOnlyOrNothing)
{
    const Bytes rec = program(3, "Rec").GetData();
    Bytes body300 = rec;
    // One whole record of 256 bytes plus 44 filler bytes. The loader is expected to add the record
    // and drop the incomplete rest.
    body300.resize(300, 0x11);
    Bytes noStart = frame(rec);
    noStart[0] = 'X';
    // Both markers are present and the length is 13 + 256 + 13 = 282 bytes, so only their order is
    // wrong.
    Bytes reversed = ToBytes(SnapshotList::FileEnd);
    reversed.insert(reversed.end(), rec.begin(), rec.end());
    const Bytes start = ToBytes(SnapshotList::FileStart);
    reversed.insert(reversed.end(), start.begin(), start.end());
    const struct {
        const char* name;
        Bytes data;
        int added;
        int toSysex;
    } cases[] = {
        {"under 200 bytes", Bytes(199, 0x41), 0, 0},
        {"body shorter than a record", frame(Bytes(250, 1)), 0, 0},
        {"300-byte body", frame(body300), 1, 0},
        {"no start marker", noStart, 0, 1},
        {"end before start", reversed, 0, 1},
    };
    // Expected outcomes: input under 200 bytes is ignored, a framed body yields its whole records,
    // and longer input without a proper frame goes to the SysEx reader. The 250-byte body makes
    // 276 bytes with its markers, so it passes the length limit and still adds nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With an empty list for each case, SnapPrgCount equals the number of records that this
        // case added.
        TestSession().Snapshots() = {};
        int& sysex = services.sysex;
        sysex = 0;
        SnapshotList::LoadProgramSnaps(TestSession().Snapshots(), services, c.data);
        EXPECT_EQ(TestSession().Snapshots().SnapPrgCount, c.added);
        EXPECT_EQ(sysex, c.toSysex);
        if (c.added) {
            EXPECT_EQ(SnapshotList::At(TestSession().Snapshots(), 0)->GetData(), rec);
        }
    }
    // None of the five cases may show a message, not even those that add nothing.
    EXPECT_TRUE(messages.empty());
}

} // namespace
