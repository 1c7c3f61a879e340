/*
 * Checks that program data survives the trip into SysEx files and back, and that files which do
 * not fit are refused. Prog makes recognisable 256-byte programs, the two dump helpers wrap them
 * as messages, and FillBank puts them into the session's slots. The bank tests save a filled bank,
 * alter the session or the file, load again and compare slot data with the seed formula. The last
 * test feeds the message splitter directly and needs no session.
 */
#include "model/SysexImport.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "AppFixture.h"
#include "model/Program.h"
#include "model/SysexPacking.h"

namespace {
// The bytes depend only on the seed modulo 256: seeds 0 and 128 differ, seeds 0 and 256 give equal
// data.
Bytes Prog(int seed)
{
    Bytes b(256);
    for (int i = 0; i < 256; ++i)
        b[size_t(i)] = uint8_t((seed * 13 + i * 5) & 0xFF);
    return b;
}
// Packing turns 256 bytes into 293, so with six header bytes and the closing F7 the dump is 300
// bytes long.
Bytes ProgramDump(const Bytes& data, int bank = 0, int p = 0)
{
    Bytes m = {0xF0, 0x01, 0x29, 0x02, uint8_t(bank), uint8_t(p)};
    const Bytes packed = SysexPacking::PackData(data);
    m.insert(m.end(), packed.begin(), packed.end());
    m.push_back(0xF7);
    return m;
}
// The header names no bank or slot, which makes this dump two bytes shorter: 298.
Bytes EditDump(const Bytes& data)
{
    Bytes m = {0xF0, 0x01, 0x29, 0x03};
    const Bytes packed = SysexPacking::PackData(data);
    m.insert(m.end(), packed.begin(), packed.end());
    m.push_back(0xF7);
    return m;
}
// Each call puts new Program objects into the slots, so a slot pointer taken earlier no longer
// matches.
void FillBank(int bank)
{
    for (int p = 0; p < 128; ++p) {
        auto prg = std::make_shared<Program>();
        prg->SetBlock(std::make_shared<Bytes>(Prog(bank * 128 + p)));
        TestSession().SetSlot(bank, p, prg);
    }
}
}

class SysexFiles : public AppFiles {};

TEST_F(SysexFiles, SingleProgramFileLengths)
{
    const Bytes data = Prog(3);
    const Bytes pd = ProgramDump(data, 2, 77), ed = EditDump(data);
    Bytes missingByte = pd;
    // This leaves 299 bytes, the length of an edit-buffer dump with one stray byte, so length
    // alone cannot decide.
    missingByte.erase(missingByte.begin() + 100);
    Bytes stray1 = pd, stray2 = ed, stray3 = pd;
    stray1.insert(stray1.begin(), 0x20);
    stray2.push_back(0x00);
    stray3.push_back(0x00);
    stray3.push_back(0x00);
    Bytes raw(256, 0x10);
    Bytes raw256 = raw;
    raw256.front() = 0xF0;
    raw256.back() = 0xF7;
    const struct { const char* what; Bytes file; bool loads; } cases[] = {
        {"program dump", pd, true},
        {"edit-buffer dump", ed, true},
        {"program dump + stray byte (301)", stray1, true},
        {"edit-buffer dump + stray byte (299)", stray2, true},
        {"program dump missing a byte (299)", missingByte, false},
        {"302 bytes", stray3, false},
        {"256 bytes without F0", raw, false},
        {"9 bytes", Bytes(9, 0xF0), false},
    };
    for (const auto& c : cases) {
        const std::optional<Bytes> program = DataFiles::FilterProgramSingle(c.file);
        ASSERT_EQ(program.has_value(), c.loads) << c.what;
        if (c.loads) {
            EXPECT_EQ(*program, data) << c.what;
        }
    }
    const std::optional<Bytes> program = DataFiles::FilterProgramSingle(raw256);
    ASSERT_TRUE(program);
    EXPECT_EQ(*program, raw256); // a 256-byte message is the program itself
}

TEST_F(SysexFiles, BankFileLayoutAndRoundTrip)
{
    FillBank(2);
    const Bytes file = DataFiles::SaveProgramBank(TestSession(), 2);
    ASSERT_EQ(file.size(), 38400u);
    for (int i : {0, 1, 127}) {
        EXPECT_EQ(file[size_t(300 * i)], 0xF0);
        EXPECT_EQ(file[size_t(300 * i + 2)], 0x29);
        EXPECT_EQ(file[size_t(300 * i + 3)], 0x02);
        EXPECT_EQ(file[size_t(300 * i + 4)], 2);
        EXPECT_EQ(file[size_t(300 * i + 5)], i);
        EXPECT_EQ(file[size_t(300 * i + 299)], 0xF7);
    }
    auto keep = TestSession().Slot(2, 5);
    // Blanking through the existing objects means the data checked below can only come from the
    // load.
    for (int p = 0; p < 128; ++p)
        TestSession().Slot(2, p)->SetBlock(std::make_shared<Bytes>(256, 0));
    DataFiles::LoadProgramBank(TestSession(), file, 2);
    EXPECT_EQ(TestSession().Slot(2, 5), keep); // the slot keeps its object
    for (int p = 0; p < 128; ++p)
        ASSERT_EQ(*TestSession().Slot(2, p)->Data(), Prog(256 + p));
}

TEST_F(SysexFiles, BankFileThatDoesNotFitChangesNothing)
{
    FillBank(1);
    const Bytes file = DataFiles::SaveProgramBank(TestSession(), 1);
    FillBank(0);
    // A copy of the bytes, so a load that changed the slot would show.
    const Bytes before = *TestSession().Slot(0, 0)->Data();

    const Bytes truncated(file.begin(), file.end() - 150); // last dump cut off: 127 messages
    DataFiles::LoadProgramBank(TestSession(), truncated, 0);
    EXPECT_EQ(*TestSession().Slot(0, 0)->Data(), before);

    // The count of 128 messages is right here; only their kind is wrong for a bank.
    Bytes edits;
    for (int p = 0; p < 128; ++p) {
        const Bytes e = EditDump(Prog(900 + p));
        edits.insert(edits.end(), e.begin(), e.end());
    }
    DataFiles::LoadProgramBank(TestSession(), edits, 0);
    EXPECT_EQ(*TestSession().Slot(0, 0)->Data(), before);

    // 256 dumps: the first 128 fill the bank.
    Bytes twice = file;
    FillBank(3);
    const Bytes other = DataFiles::SaveProgramBank(TestSession(), 3);
    twice.insert(twice.end(), other.begin(), other.end());
    DataFiles::LoadProgramBank(TestSession(), twice, 0);
    EXPECT_EQ(*TestSession().Slot(0, 0)->Data(), Prog(128));
}

TEST_F(SysexFiles, IncompleteBankIsNotSaved)
{
    FillBank(1);
    // One byte short of a full program in a single slot is enough to stop the whole save.
    TestSession().Slot(1, 9)->SetBlock(std::make_shared<Bytes>(255, 0));
    EXPECT_TRUE(DataFiles::SaveProgramBank(TestSession(), 1).empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Program Bank not complete!");
}

TEST(SysexSplitter, SkipsStrayBytes)
{
    // The leading F7, the 00 between messages and the unfinished F0 02 are all dropped.
    EXPECT_EQ(SysexImport::SortSysexFile({0xF7, 0xF0, 0x01, 0xF7, 0x00, 0xF0, 0x02}), (std::vector<Bytes>{{0xF0, 0x01, 0xF7}}));
    // An F0 inside an open message is kept as content and does not start a new one.
    EXPECT_EQ(SysexImport::SortSysexFile({0xF0, 0xF0, 0x05, 0xF7}), (std::vector<Bytes>{{0xF0, 0xF0, 0x05, 0xF7}}));
}
