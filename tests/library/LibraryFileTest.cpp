/*
 * Checks the program library in memory and the file form it is stored in. A library file is a
 * 13-byte start marker, the 256-byte records in category order, a 13-byte end marker and a block
 * of 32 category names, each behind its own "CATEGORYnn" marker; the offsets used in the tests
 * follow from that. FileCollect builds those bytes and FileLoad adds them to a library, so many
 * tests collect from one library, load into a second and compare. Others damage or cut the bytes
 * first, or answer the save dialogs through the shared hooks that the fixture resets.
 */
#include "support/ProgramFixtures.h"
#include "support/TestLibraryHooks.h"
#include "support/TestSession.h"
#include "support/TestProgramHooks.h"
#include "support/ModuleState.h"
#include "library/ProgramLibrary.h"
#include "library/LibraryCommands.h"
#include "model/LibrarySink.h"
#include "base/RuntimeErrors.h"
#include <gtest/gtest.h>

using ProgramFixtures::SampleData;

namespace {

// Does no range check: from + n must lie within b.
std::string Text(const Bytes& b, size_t from, size_t n) { return std::string(b.begin() + long(from), b.begin() + long(from + n)); }

class LibraryFile : public ::testing::Test {
protected:
    ProgramLibrary lib{TestSession(), TestLibrary(), TestLibrary()};
    std::vector<std::string> messages;
    void SetUp() override
    {
        ModuleState::ResetAll();
        TestLibrary().Reset();
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
    }
    void TearDown() override
    {
        // The message hook captures this fixture and must not outlast it.
        TestHooks().Over().ShowMessage_ = nullptr;
        TestLibrary().Reset();
    }
    void Add(unsigned seed, const std::string& name, int category)
    {
        // The record needs a name of its own because AddItem writes the category into the caller's
        // bytes.
        Bytes r = SampleData(seed, name, category);
        lib.AddItem(r, category);
    }
};

TEST_F(LibraryFile, ItemsKeepOrderCopiesAndCategoryByte)
{
    Bytes r = SampleData(1, "One", 4);
    lib.AddItem(r, 9);
    EXPECT_EQ(r[117], 9); // the caller's record carries the category too
    // Changes the caller's byte after the add; if the library shared the storage, both sides would
    // still be equal below.
    r[0] ^= 0xFF;
    EXPECT_NE(lib.GetItem(0, 9)[0], r[0]); // the library holds its own copy
    Add(2, "Two", 9);
    Add(3, "Three", 9);
    Add(4, "Four", 9);
    EXPECT_EQ(lib.GetCatSize(9), 4);
    // Four items have the indexes 0 to 3. Reading one past them gives an empty record and does not
    // throw, while a category outside 0 to 31 does.
    EXPECT_TRUE(lib.GetItem(4, 9).empty());
    // The indexes refer to the list as it was before the call. Of One, Two, Three and Four, 0 and
    // 2 go, the second 2 removes nothing more and 7 is passed over, which leaves Two and Four.
    lib.DeleteItemS({7, 2, 0, 2}, 9);
    ASSERT_EQ(lib.GetCatSize(9), 2);
    EXPECT_EQ(lib.GetName(9, 0), "Two             ");
    EXPECT_EQ(lib.GetName(9, 1), "Four            ");
    EXPECT_THROW(lib.AddItem(r, 32), OutOfBoundsException);
    EXPECT_THROW(lib.GetCatSize(32), OutOfBoundsException);
    // Asking for the name of a category out of range gives empty text, in contrast to the two
    // throwing calls above.
    EXPECT_EQ(ProgramLibrary::DefaultCategory(32), "");
    EXPECT_EQ(lib.CategoryLabels()[31], "Sub Bass");
    EXPECT_EQ(lib.CategoryLabel(40), "");

    // Name bytes below 20 read as blanks, and the stored record is repaired.
    Bytes z = SampleData(5, "Abc", 1);
    // The name takes the 16 bytes from 184 to 199. "Abc" fills the first three, so this clears the
    // rest of it.
    std::fill(z.begin() + 187, z.begin() + 200, 0);
    // 25 is not below 20, so it stays in the name: position 190 - 184 = 6, after "Abc" and three
    // blanks and before nine more.
    z[190] = 25;
    lib.AddItem(z, 1);
    EXPECT_EQ(lib.GetName(1, 0), std::string("Abc   ") + char(25) + "         ");
    EXPECT_EQ(lib.GetItem(0, 1)[187], 32);
    // Names are cut to 16 characters, so the last four of these 20 are lost.
    lib.SetName(1, 0, "A twenty char name!!");
    EXPECT_EQ(lib.GetName(1, 0), "A twenty char na");
}

TEST_F(LibraryFile, FileIsMarkersRecordsInCategoryOrderAndNameBlock)
{
    // Without records the file is two markers and the name block: 13 + 13 + 565 = 591.
    EXPECT_EQ(lib.FileCollect().size(), 591u);
    EXPECT_EQ(lib.CatGetCategories().size(), 565u);
    EXPECT_EQ(lib.CatFormatHeader(7), "CATEGORY07Sync");
    // Added in the order 24, 1, 24 but written by category, so "Key A" comes first. Within
    // category 24 the order of adding holds.
    Add(1, "Pad B", 24);
    Add(2, "Key A", 1);
    Add(3, "Pad C", 24);
    const Bytes f = lib.FileCollect();
    ASSERT_EQ(f.size(), 591u + 3 * 256);
    EXPECT_EQ(Text(f, 0, 13), "Virir  Libr >");
    // The name of record k starts at 13 + 256 * k + 184, which the next two lines use with k = 1
    // and 2.
    EXPECT_EQ(Text(f, 13 + 184, 5), "Key A");
    EXPECT_EQ(Text(f, 13 + 256 + 184, 5), "Pad B");
    EXPECT_EQ(Text(f, 13 + 512 + 184, 5), "Pad C");
    EXPECT_EQ(Text(f, 13 + 768, 13), "< Virir  Libr");
    EXPECT_EQ(Text(f, 13 + 768 + 13, 26), "CATEGORY00- Not Assigned -");
    // The file ends with the last name and has no closing marker: 10 characters of "CATEGORY31"
    // and 8 of "Sub Bass" make 18.
    EXPECT_EQ(Text(f, f.size() - 18, 18), "CATEGORY31Sub Bass");
}

TEST_F(LibraryFile, RoundTripKeepsRecordsAndEveryRenamedCategory)
{
    Add(1, "Alpha", 0);
    Add(2, "Beta", 25);
    Add(3, "Gamma", 27);
    Add(4, "Delta", 31);
    // The renamed categories include the first and the last, the two ends of the name block, where
    // a reader looking for the next marker has the least to go by.
    lib.SetCategoryLabel(0, "Mine");
    lib.SetCategoryLabel(25, "Loops");
    lib.SetCategoryLabel(27, "Bells Two");
    lib.SetCategoryLabel(31, "Last One");
    lib.SetCategoryLabel(12, "");
    const Bytes f = lib.FileCollect();

    ProgramLibrary back{TestSession(), TestLibrary(), TestLibrary()};
    ASSERT_TRUE(back.FileLoad(f));
    for (int n = 0; n < 32; ++n) {
        EXPECT_EQ(back.GetCatSize(n), lib.GetCatSize(n)) << n;
        for (int64_t i = 0; i < lib.GetCatSize(n); ++i)
            EXPECT_EQ(back.GetItem(i, n), lib.GetItem(i, n));
    }
    EXPECT_EQ(back.CategoryLabels()[0], "Mine");
    EXPECT_EQ(back.CategoryLabels()[25], "Loops");
    EXPECT_EQ(back.CategoryLabels()[27], "Bells Two");
    EXPECT_EQ(back.CategoryLabels()[31], "Last One");
    EXPECT_EQ(back.CategoryLabels()[12], "Brass"); // an empty name reads as the default
    // Loading turned the empty name into "Brass". It is emptied again so that the two files can be
    // compared byte for byte.
    back.SetCategoryLabel(12, "");
    EXPECT_EQ(back.FileCollect(), f);
    // Loading again adds after what is there.
    ASSERT_TRUE(back.FileLoad(f));
    // One program from each of the two loads.
    EXPECT_EQ(back.GetCatSize(27), 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(LibraryFile, NameHoldingAMarkerDoesNotCutTheFileShort)
{
    // The name is the end marker itself, 13 characters that fit into the 16 of a name. A reader
    // that stopped at the first match would end inside record one and lose "After".
    Add(1, "< Virir  Libr", 3);
    Add(2, "After", 3);
    Add(3, "Virir  Libr >", 4);
    // The end marker also stands inside a category name, after the real one, so a search from the
    // back alone would be misled as well.
    lib.SetCategoryLabel(5, "x< Virir  Libry");
    ProgramLibrary back{TestSession(), TestLibrary(), TestLibrary()};
    ASSERT_TRUE(back.FileLoad(lib.FileCollect()));
    EXPECT_EQ(back.GetCatSize(3), 2);
    EXPECT_EQ(back.GetCatSize(4), 1);
    EXPECT_EQ(back.GetName(3, 1), "After           ");
    EXPECT_EQ(back.CategoryLabels()[5], "x< Virir  Libry");
}

// Category names that spell markers of other categories read back whole and leave the
// other names in place.
TEST_F(LibraryFile, CategoryNamesSpellingMarkersReadBackWhole)
{
    Add(1, "One", 1);
    // The names spell the category's own marker, an earlier one or a later one, alone or with text
    // around it, and in one case two in a row.
    const struct {
        int category;
        std::string name;
    } cases[] = {
        {1, "xCATEGORY03y"}, {1, "CATEGORY03"},  {3, "CATEGORY03"},      {3, "CATEGORY01 again"},
        {0, "CATEGORY00"},   {0, "CATEGORY31"},  {31, "CATEGORY31"},     {31, "Old CATEGORY00 names"},
        {12, "CATEGORY13"},  {5, "CATEGORY07CATEGORY09"}, {30, "CATEGORY29x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + " " + c.name);
        ProgramLibrary l{TestSession(), TestLibrary(), TestLibrary()};
        Bytes r = SampleData(1, "One", 1);
        l.AddItem(r, 1);
        l.SetCategoryLabel(size_t(c.category), c.name);
        ProgramLibrary back{TestSession(), TestLibrary(), TestLibrary()};
        ASSERT_TRUE(back.FileLoad(l.FileCollect()));
        // The whole set is compared because a marker taken from inside a name would also move or
        // shorten the names next to it.
        for (int n = 0; n < 32; ++n)
            EXPECT_EQ(back.CategoryLabels()[size_t(n)], l.CategoryLabels()[size_t(n)]) << n;
    }
    // Every category named after the marker of the next one (numbering from 1).
    ProgramLibrary l{TestSession(), TestLibrary(), TestLibrary()};
    Bytes r = SampleData(1, "One", 1);
    l.AddItem(r, 1);
    // Category 0 is named "CATEGORY01", 8 becomes "CATEGORY09" and 9 "CATEGORY10", the zero being
    // added below 10. Most markers thus occur twice in the block, first as a name and then as the
    // real marker.
    for (int n = 0; n < 32; ++n)
        l.SetCategoryLabel(size_t(n), std::string("CATEGORY") + (n + 1 < 10 ? "0" : "") + std::to_string(n + 1));
    ProgramLibrary back{TestSession(), TestLibrary(), TestLibrary()};
    ASSERT_TRUE(back.FileLoad(l.FileCollect()));
    EXPECT_EQ(back.CategoryLabels(), l.CategoryLabels());
    // A block cut after the name of 20 keeps the names it holds.
    Bytes cut = l.FileCollect();
    const std::string m21 = "CATEGORY21";
    // The first match is the name of category 20, not the marker of 21. The data then ends in
    // CATEGORY19, CATEGORY20, CATEGORY20: 19 keeps its name, while 20 has a marker with nothing
    // behind it and falls back to its default.
    cut.erase(std::search(cut.begin(), cut.end(), m21.begin(), m21.end()), cut.end());
    ProgramLibrary damaged{TestSession(), TestLibrary(), TestLibrary()};
    ASSERT_TRUE(damaged.FileLoad(cut));
    EXPECT_EQ(damaged.CategoryLabels()[19], "CATEGORY20");
    EXPECT_EQ(damaged.CategoryLabels()[20], "Sequence");
}

TEST_F(LibraryFile, UnknownCategoryIsFiledUnderTheFirstAndTheLoadGoesOn)
{
    Add(1, "A", 1);
    Add(2, "B", 2);
    Add(3, "C", 3);
    Add(4, "D", 4);
    lib.SetCategoryLabel(2, "Named");
    Bytes f = lib.FileCollect();
    // The category byte is at 117 in a record, so record k has it at 13 + 256 * k + 117. Both 40
    // and 255 lie above the last category, 31.
    f[13 + 2 * 256 + 117] = 40; // third record
    f[13 + 3 * 256 + 117] = 255;

    ProgramLibrary back{TestSession(), TestLibrary(), TestLibrary()};
    ASSERT_TRUE(back.FileLoad(f));
    EXPECT_EQ(back.TotalCount(), 4); // nothing dropped
    EXPECT_EQ(back.GetCatSize(0), 2);
    EXPECT_EQ(back.GetName(0, 0), "C               ");
    EXPECT_EQ(back.CategoryLabels()[2], "Named");
    // The two programs are counted and told in one message after the load, not one by one.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "2 programs with an unknown category went to the category - Not Assigned -.");
}

TEST_F(LibraryFile, DamagedFilesLoadWhatTheyHold)
{
    struct Case {
        const char* what;
        Bytes data;
        bool ok;
        int64_t count;
    };
    const Bytes rec = SampleData(7, "R", 6);
    // Builds a library file by hand, so that its body need not be made of whole records and the
    // name block can be missing.
    auto lib1 = [&](const Bytes& body, const std::string& tail) {
        Bytes b = ToBytes(ProgramLibrary::StartMarker);
        b.insert(b.end(), body.begin(), body.end());
        const Bytes t = ToBytes(ProgramLibrary::EndMarker + tail);
        b.insert(b.end(), t.begin(), t.end());
        return b;
    };
    Bytes rec300 = rec;
    // 300 bytes between the markers hold one record of 256; the 44 that remain are ignored.
    rec300.resize(300, 'x');
    Bytes junk = ToBytes("junk junk");
    Bytes withJunk = lib1(rec, "");
    withJunk.insert(withJunk.begin(), junk.begin(), junk.end());
    // Without an end marker the records are counted from the start: 2 * 256 + 100 bytes give two,
    // and the 100 are dropped.
    Bytes cutInThird = ToBytes(ProgramLibrary::StartMarker);
    for (int i = 0; i < 2; ++i)
        cutInThird.insert(cutInThird.end(), rec.begin(), rec.end());
    cutInThird.insert(cutInThird.end(), rec.begin(), rec.begin() + 100);
    // A start marker with 255 bytes is one byte short of a record and is refused. So is a file
    // with both markers and a name but no record.
    const std::vector<Case> cases = {
        {"empty", {}, false, 0},
        {"no end marker, no whole record", ToBytes(ProgramLibrary::StartMarker + std::string(255, 'a')), false, 0},
        {"no end marker, cut in the third record", cutInThird, true, 2},
        {"empty records", lib1({}, "CATEGORY00x"), false, 0},
        {"300-byte stretch", lib1(rec300, ""), true, 1},
        {"junk before, no names", withJunk, true, 1},
    };
    for (const Case& c : cases) {
        ProgramLibrary l{TestSession(), TestLibrary(), TestLibrary()};
        // A changed name shows whether a refused file leaves the library's names alone.
        l.SetCategoryLabel(3, "Kept?");
        EXPECT_EQ(l.FileLoad(c.data), c.ok) << c.what;
        EXPECT_EQ(l.TotalCount(), c.count) << c.what;
        // A file without a name block gives every category its default name.
        EXPECT_EQ(l.CategoryLabels()[3], c.ok ? "Strings" : "Kept?") << c.what;
    }
}

// A file cut short keeps every whole record before the cut, and the reader says it had to
// make do. The last name ends with the file: cut there, it is the default's beginning.
TEST_F(LibraryFile, CutFilesKeepEveryWholeRecordAndSaySo)
{
    // Program i goes to category i, so the file order equals the category order and item 0 of
    // category i is record i.
    for (int i = 0; i < 10; ++i)
        Add(unsigned(i + 1), "Prog " + std::to_string(i), i);
    lib.SetCategoryLabel(4, "Mine");
    const Bytes f = lib.FileCollect();
    const size_t records = 13 + 10 * 256;
    const std::string m20 = "CATEGORY20";
    // No name spells this marker here, so the first match is the real one.
    const size_t atName20 = size_t(std::search(f.begin(), f.end(), m20.begin(), m20.end()) - f.begin());
    // The field kept is the number of whole records before the cut, cut is what LastLoadFellBack
    // must say, and the two names show how far the name block was read. Category 4 is "Mine" only
    // where the cut comes after its name.
    const struct {
        const char* what;
        size_t size;
        int64_t kept;
        bool cut;
        std::string name4, name31;
    } cases[] = {
        {"whole", f.size(), 10, false, "Mine", "Sub Bass"},
        {"inside the fourth record", 13 + 3 * 256 + 100, 3, true, "Soft Lead", "Sub Bass"},
        {"inside the end marker", records + 6, 10, true, "Soft Lead", "Sub Bass"},
        // No name block at all: the names fall back to their defaults, which is told.
        {"after the end marker", records + 13, 10, true, "Soft Lead", "Sub Bass"},
        {"inside the first category marker", records + 13 + 4, 10, true, "Soft Lead", "Sub Bass"},
        {"before the name of category 20", atName20, 10, true, "Mine", "Sub Bass"},
        {"inside the last category name", f.size() - 1, 10, true, "Mine", "Sub Bass"},
        {"right after the last marker", f.size() - 8, 10, true, "Mine", "Sub Bass"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramLibrary back{TestSession(), TestLibrary(), TestLibrary()};
        ASSERT_TRUE(back.FileLoad(Bytes(f.begin(), f.begin() + long(c.size))));
        // The library was empty before the load, so the number added and the total agree.
        EXPECT_EQ(back.LastLoadAdded(), c.kept);
        EXPECT_EQ(back.TotalCount(), c.kept);
        EXPECT_EQ(back.LastLoadFellBack(), c.cut);
        for (int64_t i = 0; i < c.kept; ++i)
            EXPECT_EQ(back.GetItem(0, i), lib.GetItem(0, i));
        EXPECT_EQ(back.CategoryLabels()[4], c.name4);
        EXPECT_EQ(back.CategoryLabels()[31], c.name31);
    }
    // A last name of the user's own reads back as it stands, also one beginning as the default.
    for (const std::string name : {"Pads", "Sub Basses"}) {
        // "Sub Basses" is longer than the default "Sub Bass" and so no shortened form of it. A
        // rule that flagged any shared beginning would wrongly report a cut.
        lib.SetCategoryLabel(31, name);
        ProgramLibrary back{TestSession(), TestLibrary(), TestLibrary()};
        ASSERT_TRUE(back.FileLoad(lib.FileCollect()));
        EXPECT_FALSE(back.LastLoadFellBack()) << name;
        EXPECT_EQ(back.CategoryLabels()[31], name);
    }
}

TEST_F(LibraryFile, SaveOneProgramAndRefuseAnEmptyLibrary)
{
    Bytes written;
    std::string title;
    TestLibrary().File_Save_As_ = [&](const std::vector<ByteSpan>& pieces, const std::string& t, const FileType*,
                                             const std::string&) {
        // The file arrives as separate spans. They are joined inside the hook into bytes that the
        // test owns.
        written = Join(pieces);
        title = t;
        return true;
    };
    EXPECT_FALSE(lib.FileSaveLibraryAs(""));
    EXPECT_EQ(messages, std::vector<std::string>{"Nothing to save."});
    Add(1, "Solo", 30);
    EXPECT_TRUE(lib.FileSaveLibraryAs(""));
    // The empty file's 591 bytes and one record of 256.
    EXPECT_EQ(written.size(), 847u);
    EXPECT_EQ(written, lib.FileCollect()) << "the pieces make the library file";
    EXPECT_EQ(title, "Save Rerez a4 Program Library");
}

TEST_F(LibraryFile, NewLibraryAsksForAnyProgramAndACancelledSaveKeepsIt)
{
    // 1 stands for Yes, 0 for Cancel and 2 for No, as the calls below use them.
    int asked = 0, answer = 1;
    TestLibrary().AskYesNoCancel_ = [&](const std::string& q) {
        ++asked;
        EXPECT_EQ(q, "Would you like to save changes to the library?");
        return answer;
    };
    // False plays a save dialog that the user cancels. The library must then stay, as clearing it
    // would lose the programs.
    bool saveResult = false;
    TestLibrary().File_Save_As_ = [&](const std::vector<ByteSpan>&, const std::string&, const FileType*,
                                             const std::string&) {
        return saveResult;
    };
    Add(1, "High", 28); // only a category above 25
    lib.SetCurrentCategory(28);
    LibraryCommands::FunNewLibrary(lib); // Yes, save dialog cancelled
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(lib.TotalCount(), 1);
    answer = 0; // Cancel
    LibraryCommands::FunNewLibrary(lib);
    EXPECT_EQ(lib.TotalCount(), 1);
    saveResult = true; // Yes, saved
    answer = 1;
    LibraryCommands::FunNewLibrary(lib);
    EXPECT_EQ(lib.TotalCount(), 0);
    // Clearing also moves the current category from 28 back to the first.
    EXPECT_EQ(lib.CurrentCategory(), 0);
    answer = 2;
    Add(2, "Again", 3);
    LibraryCommands::FunNewLibrary(lib); // No
    EXPECT_EQ(lib.TotalCount(), 0);
    // The library held a program at each of the four calls, so each one asked.
    EXPECT_EQ(asked, 4);
}

} // namespace
