/*
 * Checks how an import tells what kind of data it was given and where the programs end up.
 * ImportData takes a library file, a single program, a bank of 128 dumps or any mix of SysEx
 * messages; of these, the mix leads to the question about sorting by category. Yes files each
 * program by its own category byte, No puts them into the current category and Cancel adds
 * nothing. The tests build their input with Dump and Append, and the fixture's hooks supply the
 * answer and record questions, messages and category changes.
 */
#include "support/ProgramFixtures.h"
#include "support/TestLibraryHooks.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "midi/ProgramSend.h"
#include "support/ModuleState.h"
#include "library/ProgramLibrary.h"
#include "library/LibraryCommands.h"
#include "library/SysexLibraryImport.h"
#include "model/FileTypes.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include <gtest/gtest.h>
#include <random>

using ProgramFixtures::SampleData;

namespace {

// Uses the program's own formatter, so the tests read the same 300-byte form that is sent. The
// slot goes into the dump's header and has no part in where the library files it.
Bytes Dump(unsigned seed, const std::string& name, int category, int slot = 0)
{
    Program p;
    p.SetData(SampleData(seed, name, category));
    return ProgramSend::FormatProgramDump(TestSession().Model(), p, 0, slot);
}

void Append(Bytes& to, const Bytes& b) { to.insert(to.end(), b.begin(), b.end()); }

class LibraryImport : public ::testing::Test {
protected:
    ProgramLibrary lib{TestApp().Session(), TestLibrary(), TestLibrary()};
    std::vector<std::string> messages, questions;
    // 1 is Yes, 2 is No and 0 is Cancel.
    int answer = 1;
    int changes = 0;
    void SetUp() override
    {
        ModuleState::ResetAll();
        TestLibrary().Reset();
        TestLibrary().AskYesNoCancel_ = [this](const std::string& q) {
            questions.push_back(q);
            return answer;
        };
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
        TestLibrary().ChangeCategory_ = [this] { ++changes; };
    }
    void TearDown() override
    {
        TestHooks().Over().ShowMessage_ = nullptr;
        TestLibrary().Reset();
    }
};

TEST_F(LibraryImport, DumpsAmongOtherMessagesGoByTheirByteOrToTheCurrentCategory)
{
    // Text before, between and after the messages must be skipped without losing the dump next to
    // it.
    Bytes file = ToBytes("text before");
    Append(file, Dump(1, "First", 4));
    Append(file, {0xF0, 0x01, 0x29, 0x03, 0x10, 0xF7});          // short message
    Bytes edit(298, 0x10);                                         // an edit-buffer dump
    edit.front() = 0xF0;
    edit.back() = 0xF7;
    Append(file, edit);
    Append(file, Dump(2, "Second", 12));
    Bytes other = Dump(3, "Global", 1);
    // Byte 3 is the command, 0x02 in a program dump. Length and end bytes still fit, so the
    // command alone rules this message out.
    other[3] = 0x05;                                               // 300 bytes, not a program dump
    Append(file, other);
    Append(file, ToBytes("tail"));

    ASSERT_TRUE(LibraryCommands::ImportData(lib, file));
    EXPECT_EQ(questions, std::vector<std::string>{"Sort bank programs into corresponding library categories?"});
    EXPECT_EQ(lib.GetCatSize(4), 1);
    EXPECT_EQ(lib.GetCatSize(12), 1);
    EXPECT_EQ(lib.GetName(12, 0), "Second          ");
    // The 256-byte record comes back unchanged from the 300-byte dump.
    EXPECT_EQ(lib.GetItem(0, 4), SampleData(1, "First", 4));
    EXPECT_EQ(changes, 1);

    answer = 2; // No: the current category
    lib.SetCurrentCategory(20);
    ASSERT_TRUE(LibraryCommands::ImportData(lib, file));
    EXPECT_EQ(lib.GetCatSize(20), 2);
    EXPECT_EQ(lib.GetName(20, 0), "First           ");
    // A No also rewrites the category byte: "Second" came with 12 and now holds 20.
    EXPECT_EQ(lib.GetCat(20, 1), 20);
    EXPECT_EQ(lib.CurrentCategory(), 20);

    answer = 0; // Cancel
    EXPECT_FALSE(LibraryCommands::ImportData(lib, file));
    // Two programs from the Yes and two from the No; the cancelled import added none.
    EXPECT_EQ(lib.TotalCount(), 4);
    EXPECT_TRUE(messages.empty());
}

TEST_F(LibraryImport, MoreThan1001DumpsAllArrive)
{
    Bytes file;
    for (int i = 0; i < 1500; ++i)
        Append(file, Dump(unsigned(i), "P" + std::to_string(i), i % 32, i % 128));
    SysexLibraryImport sx(lib);
    // Calls the importer directly, which files by category byte without a question.
    ASSERT_TRUE(sx.LoadToPrgLibrary(file));
    EXPECT_EQ(sx.Count(), 1500);
    EXPECT_EQ(lib.TotalCount(), 1500);

    // Category 5 receives the programs 5, 37, 69 and so on, in file order, since the category is i
    // % 32.
    EXPECT_EQ(lib.GetName(5, 0), "P5              ");
    EXPECT_EQ(lib.GetName(5, 1), "P37             ");
}

// What each kept message is stays known after the file's bytes are gone.
TEST_F(LibraryImport, KindsOfKeptMessagesOutliveTheData)
{
    SysexLibraryImport sx(lib);
    {
        // The data lives only in this block, so the checks after it would fail if the importer
        // looked the kinds up in the file again.
        Bytes file = Dump(1, "First", 4);
        Bytes other = Dump(2, "Global", 1);
        other[3] = 0x05; // 300 bytes, not a program dump
        Append(file, other);
        Append(file, Dump(3, "Third", 7));
        sx.Extract(file);
    }
    ASSERT_EQ(sx.Count(), 3);
    // 5 marks a program dump. Another message of 300 bytes is kept and counted but gives 0, as
    // does index 3, which is past the end.
    EXPECT_EQ(sx.SyxType(0), 5);
    EXPECT_EQ(sx.SyxType(1), 0);
    EXPECT_EQ(sx.SyxType(2), 5);
    EXPECT_EQ(sx.SyxType(3), 0);
}

// Only a file that holds programs asks where they go.
TEST_F(LibraryImport, FilesThatImportNothingSaySoWithoutAsking)
{
    Bytes noF7 = Dump(1, "Cut", 2);
    noF7.pop_back();
    Bytes notDumps;
    Bytes g = Dump(1, "G", 1);
    g[3] = 0x06;
    for (int i = 0; i < 4; ++i)
        Append(notDumps, g);
    // Program dumps' length and command, but a byte that no SysEx message carries (two of
    // them: a file of one dump alone is a single program file).
    Bytes high, h = Dump(2, "High", 3);
    // Data bytes inside a SysEx message are below 0x80, so this one makes the stretch no message
    // at all.
    h[150] = 0x80;
    Append(high, h);
    Append(high, h);
    // 50 MB of random bytes: a few hundred F0..F7 stretches of 300 bytes among them.
    std::mt19937 rng(52);
    // The generator has a fixed seed, so each run tests the same bytes.
    Bytes noise(50'000'000);
    for (auto& b : noise)
        b = uint8_t(rng());
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}}, {"tiny", {0xF0, 0xF7}}, {"text", ToBytes(std::string(2000, 'a'))}, {"no F7", noF7},
        {"no program dump", notDumps}, {"a byte of 80", high}, {"random bytes", noise}};
    for (const auto& [what, data] : cases) {
        messages.clear();
        EXPECT_FALSE(LibraryCommands::ImportData(lib, data)) << what;
        EXPECT_EQ(messages, std::vector<std::string>{"No programs found in this file."}) << what;
        // The questions are not cleared between cases, so one asked in an earlier round would
        // still be seen.
        EXPECT_TRUE(questions.empty()) << what;
    }
    EXPECT_EQ(lib.TotalCount(), 0);
}

// A long import tells the view how many programs are in, as they come; each category makes
// room for its new programs once, so the library holds no spare room after it.
TEST_F(LibraryImport, ALongImportReportsItsCountAsItGoes)
{
    Bytes file;
    for (int i = 0; i < 10000; ++i)
        Append(file, Dump(unsigned(i), "P" + std::to_string(i), i % 32, i % 128));
    std::vector<std::pair<int64_t, int64_t>> seen;
    TestLibrary().ImportProgress_ = [&](int64_t done, int64_t total) {
        seen.emplace_back(done, total);
        // The report must come after the programs are in: at a count of 4096 the library already
        // holds 4096.
        EXPECT_EQ(lib.TotalCount(), done);
    };
    answer = 2; // No: all into the current category
    lib.SetCurrentCategory(7);
    ASSERT_TRUE(LibraryCommands::ImportData(lib, file));
    // Reports come after each 4096 programs and once more at the end, so the last step is the
    // shorter one from 8192 to 10000.
    EXPECT_EQ(seen, (std::vector<std::pair<int64_t, int64_t>>{{4096, 10000}, {8192, 10000}, {10000, 10000}}));
    EXPECT_EQ(lib.GetCatSize(7), 10000);
    EXPECT_EQ(lib.GetName(7, 9999), "P9999           ");
    // Equal capacity and size show that the room was reserved once and to measure; growing step by
    // step would normally leave some spare.
    EXPECT_EQ(lib.CategoryData()[7].capacity(), lib.CategoryData()[7].size());
}

TEST_F(LibraryImport, BankFileIsKnownByItsLengthAlone)
{
    Bytes bank;
    // Categories 0 and 1 get 43 programs each and category 2 gets 42, together 128.
    for (int i = 0; i < 128; ++i)
        Append(bank, Dump(unsigned(i), "B" + std::to_string(i), i % 3, i));
    ASSERT_EQ(bank.size(), 38400u);
    ASSERT_TRUE(LibraryCommands::ImportData(lib, bank));
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(lib.GetCatSize(0) + lib.GetCatSize(1) + lib.GetCatSize(2), 128);
    EXPECT_EQ(lib.GetName(2, 0), "B2              ");

    // Same length with a dump's status, command and end bytes gone: still a bank file, no question.
    Bytes odd = bank;
    // Dump 5 starts at 300 * 5 = 1500. Its first, command and last bytes are spoiled, yet it is
    // still taken because the length of 38400 decides.
    odd[300 * 5] = 0x00;
    odd[300 * 5 + 3] = 0x05;
    odd[300 * 5 + 299] = 0x00;
    ASSERT_TRUE(LibraryCommands::ImportData(lib, odd));
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(lib.TotalCount(), 256);
    // Indexes 0 to 41 belong to the first file; of the second, B2 comes at 42 and B5 at 43.
    EXPECT_EQ(lib.GetName(2, 42 + 1), "B5              "); // after the first file's 42

    // 130 dumps are not a bank file: the splitter takes them, after its question.
    Bytes more = bank;
    Append(more, Dump(200, "X", 1, 0));
    Append(more, Dump(201, "Y", 1, 1));
    ASSERT_TRUE(LibraryCommands::ImportData(lib, more));
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(lib.TotalCount(), 256 + 130);
}

TEST_F(LibraryImport, UnknownCategoryInADumpIsKept)
{
    Bytes file = Dump(1, "Odd", 3);
    Bytes rec = SampleData(2, "Wild", 0);
    // 77 is above the last category, 31, so the program is filed under category 0 and a message
    // tells the user.
    rec[117] = 77;
    Program p;
    p.SetData(rec);
    Append(file, ProgramSend::FormatProgramDump(TestSession().Model(), p, 0, 1));
    ASSERT_TRUE(LibraryCommands::LoadLibraryPrgSysexFile(lib, file));
    EXPECT_EQ(lib.GetCatSize(0), 1);
    EXPECT_EQ(lib.GetCatSize(3), 1);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(LibraryImport, LibraryAndSingleProgramFiles)
{
    ProgramLibrary source{TestSession(), TestLibrary(), TestLibrary()};
    Bytes r = SampleData(1, "Lib", 7);
    source.AddItem(r, 7);
    source.SetCategoryLabel(7, "Mine");
    // A library file brings its category names along, not just its programs.
    ASSERT_TRUE(LibraryCommands::ImportData(lib, source.FileCollect()));
    EXPECT_EQ(lib.GetCatSize(7), 1);
    EXPECT_EQ(lib.CategoryLabels()[7], "Mine");

    // A dump alone and, below, a bare record of 256 bytes both count as a single program. It goes
    // to its own category, which then becomes the current one.
    ASSERT_TRUE(LibraryCommands::ImportData(lib, Dump(5, "Single", 9)));
    EXPECT_EQ(lib.CurrentCategory(), 9);
    EXPECT_EQ(lib.GetCatSize(9), 1);
    ASSERT_TRUE(LibraryCommands::ImportData(lib, SampleData(6, "Raw", 10)));
    EXPECT_EQ(lib.CurrentCategory(), 10);
    EXPECT_TRUE(questions.empty());
}

TEST_F(LibraryImport, DialogCommandsTakeOnlyFilesOf1000BytesOrMore)
{
    Bytes chosen;
    std::string title, filter;
    TestLibrary().File_Load_As_ = [&](const std::string& t, const FileType* f,
                                             const std::string&) -> std::optional<ProgramLibrary::Chosen> {
        // Keeps what the dialog was asked to show, so that the two commands can be told apart by
        // their filters.
        title = t;
        filter = f ? f->FilterText() : "";
        return ProgramLibrary::Chosen{"/tmp/chosen.m_l", chosen};
    };
    Bytes three, four;
    for (int i = 0; i < 4; ++i)
        Append(i < 3 ? three : four, Dump(unsigned(i), "D", 2));
    // Gives 4 * 300 = 1200 bytes against the 900 of three, one on either side of the limit of
    // 1000.
    Append(four, three);
    chosen = three;
    // Returns true even though the 900 bytes are not imported, so the result alone does not say
    // that programs were added.
    EXPECT_TRUE(LibraryCommands::LoadLibraryPrgImportAs(lib));
    EXPECT_EQ(title, "Load Rerez a4 Programs");
    // IMPORT names its four file types one by one.
    EXPECT_EQ(filter, "Virir Program Bank (*.m_b *.syx);;Virir Program (*.m_p *.syx);;"
                      "Virir Program Library (*.m_l);;Raw Sysex Data (*.syx)");
    EXPECT_EQ(lib.TotalCount(), 0);
    chosen = four;
    EXPECT_TRUE(LibraryCommands::LoadLibraryPrgAs(lib));
    EXPECT_EQ(filter, "Virir Program Library (*.m_l)");
    EXPECT_EQ(lib.GetCatSize(2), 4);
    EXPECT_EQ(questions.size(), 1u);
}

} // namespace
