/*
 * Checks how a file of SysEx messages is cut up and turned into one run of 256-byte records.
 * SortSysexFile finds the messages, and GetFromSysexCollection goes through them in file order: a
 * whole dump is unpacked, a cut-off one filled up, a corrupted one replaced by a stand-by record,
 * and a foreign one left out. Whatever is not a whole dump of this model is reported, both in the
 * caller's list and as a shown message.
 */
#include "model/DataFiles.h"
#include "support/TestProgramHooks.h"
#include "support/FreshSession.h"
#include "model/SysexImport.h"
#include "support/TestSession.h"
#include "midi/ProgramSend.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include "model/SysexPacking.h"
#include "support/ProgramFixtures.h"
#include <gtest/gtest.h>
#include "models/RerezA4Model.h"

namespace {
class SysexImportFile : public ::testing::Test {
protected:
    void SetUp() override { ProgramFixtures::BlankPrograms(); }

    // Only byte 2, the model, is overwritten after formatting, so a foreign dump differs from a
    // good one in nothing else. A whole dump has 300 bytes: 6 in front, 293 packed, and the F7.
    static Bytes DumpOf(const Bytes& data, int model = 0x29, int program = 0)
    {
        Program p;
        p.SetData(data);
        Bytes m = ProgramSend::FormatProgramDump(TestSession().Model(), p, 0, program);
        m[2] = uint8_t(model);
        return m;
    }
    static void Append(Bytes& to, const Bytes& b) { to.insert(to.end(), b.begin(), b.end()); }
};
}

TEST_F(SysexImportFile, SplitsOnF0ToFirstF7)
{
    struct Case { Bytes in; std::vector<Bytes> out; };
    for (const Case& c : {
             // In the second row 01 F7, 33 and 44 lie outside any message and are dropped, while
             // F0 F7 with nothing between them still counts as one.
             Case{{}, {}},
             Case{{0x01, 0xF7, 0xF0, 0x05, 0xF7, 0x33, 0xF0, 0xF7, 0x44}, {{0xF0, 0x05, 0xF7}, {0xF0, 0xF7}}},
             // An F0 inside a message is no boundary.
             Case{{0xF0, 0x01, 0xF0, 0x02, 0xF7}, {{0xF0, 0x01, 0xF0, 0x02, 0xF7}}},
             // An F0 with no F7 after it starts nothing.
             Case{{0xF0, 0x01, 0xF7, 0xF0, 0x02}, {{0xF0, 0x01, 0xF7}}},
         }) {
        EXPECT_EQ(SysexImport::SortSysexFile(c.in), c.out);
    }
}

TEST_F(SysexImportFile, ABankWithStrayBytesGives128RecordsSilently)
{
    Bytes file;
    Bytes expected;
    for (int p = 0; p < 128; ++p) {
        Bytes d = ProgramFixtures::SampleData(unsigned(p + 1));
        Append(file, DumpOf(d, 0x29, p));
        // All three stray bytes are below 0x80, so none of them can start or end a message.
        Append(file, {0x00, 0x42, uint8_t(p)});
        Append(expected, d);
    }
    std::vector<std::string> reports;
    int shown = 0;
    TestHooks().Over().ShowMessage_ = [&](const std::string&) { ++shown; };
    Bytes result = SysexImport::GetFromSysexCollection(TestSession(), file, &reports);
    // 128 programs of 256 bytes each.
    EXPECT_EQ(result.size(), 32768u);
    EXPECT_EQ(result, expected);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(shown, 0);
}

TEST_F(SysexImportFile, ReportsForeignCutOffAndCorruptedMessages)
{
    Bytes init = ProgramFixtures::InstallInitialProgram();
    ProgramFixtures::BlankPrograms(); // the fixture's, on the fresh session
    Bytes a = ProgramFixtures::SampleData(1, "First"), c = ProgramFixtures::SampleData(3, "Third");
    Bytes cutData = ProgramFixtures::SampleData(4, " Cut Off ");
    Bytes cut = DumpOf(cutData);
    // 279 bytes and the F7 make 280, 20 fewer than a whole dump.
    cut.resize(279);
    cut.push_back(0xF7); // 280 bytes ending in F7

    Bytes file;
    Append(file, DumpOf(a));
    Append(file, DumpOf(ProgramFixtures::SampleData(2), 0x25)); // a Rodud Ovuvovo dump
    Append(file, DumpOf(c));
    Append(file, cut);
    Append(file, {0xF0, 0xF7});
    // The right model but far too short for a program, so it counts as corrupted and not as
    // foreign.
    Append(file, {0xF0, 0x01, 0x29, 0x02, 0x00, 0x00, 0x11, 0xF7}); // 8 bytes of this model

    std::vector<std::string> reports, shown;
    TestHooks().Over().ShowMessage_ = [&](const std::string& t) { shown.push_back(t); };
    Bytes result = SysexImport::GetFromSysexCollection(TestSession(), file, &reports);
    // The numbers count messages in the file, not records in the result: the foreign second
    // message is counted, so the cut-off one is No. 4 although it becomes the third record.
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "SysEx Data No: 2 is not Virir data -  size( 300 )",
                           "Program No: 4 Cut Off is incomplete - size( 280 )",
                           "SysEx Data No: 5 is not Virir data -  size( 2 )",
                           "Program No: 6 is corrupted - size( 8 )",
                       }));
    EXPECT_EQ(shown, reports);
    // Six messages give four records, since the two foreign ones take no place.
    ASSERT_EQ(result.size(), 4u * 256);
    EXPECT_EQ(Bytes(result.begin(), result.begin() + 256), a);
    EXPECT_EQ(Bytes(result.begin() + 256, result.begin() + 512), c);
    // The 274 bytes after the first 6, the closing F7 among them, are filled with 19 zeros to the
    // 293 that unpack to 256.
    Bytes padded(cut.begin() + 6, cut.end());
    padded.resize(293, 0);
    EXPECT_EQ(Bytes(result.begin() + 512, result.begin() + 768), SysexPacking::UnPackData(padded));
    // The corrupted message gets the initial program in its place.
    EXPECT_EQ(Bytes(result.begin() + 768, result.end()), init);
}

TEST_F(SysexImportFile, DumpMissingItsF7RunsIntoTheNext)
{
    Bytes a = ProgramFixtures::SampleData(5), b = ProgramFixtures::SampleData(6);
    Bytes first = DumpOf(a);
    first.pop_back();
    // The zero takes the place of the F7, so the first message ends only at the F7 of the second
    // dump: 300 and 300 bytes make one message of 600.
    first.push_back(0x00); // 300 bytes, no F7
    Bytes file = first;
    Append(file, DumpOf(b));
    Append(file, {0x10, 0xF0, 0x01}); // after the last F7
    std::vector<std::string> reports;
    Bytes result = SysexImport::GetFromSysexCollection(TestSession(), file, &reports);
    const std::vector<Bytes> split = SysexImport::SortSysexFile(file);
    ASSERT_EQ(split.size(), 1u);
    EXPECT_EQ(split[0].size(), 600u);
    EXPECT_TRUE(reports.empty());
    // Only the first program of the joined message is read; the second is lost without a report.
    EXPECT_EQ(result, a);
}

TEST_F(SysexImportFile, CorruptedMessageKeepsRecordsAlignedWithoutAnInitialProgram)
{
    FreshSession(std::make_shared<RerezA4Model>(Bytes{}));
    // Blanked again because the fixture did it for the session that has just been replaced.
    ProgramFixtures::BlankPrograms();
    Bytes b = ProgramFixtures::SampleData(8);
    // This model's byte but no program data, so the message is corrupted, and here there is no
    // initial program to put in its place.
    Bytes file = {0xF0, 0x01, 0x29, 0xF7};
    Append(file, DumpOf(b));
    Bytes result = SysexImport::GetFromSysexCollection(TestSession(), file);
    // The corrupted message still takes up 256 bytes, so the good program starts at 256 and not at
    // 0. What fills the gap is not checked.
    ASSERT_EQ(result.size(), 512u);
    EXPECT_EQ(Bytes(result.begin() + 256, result.end()), b);
}
