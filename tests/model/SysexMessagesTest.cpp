/*
 * Checks the byte layout of the messages that carry a program, and the way back from message to
 * data. The tests wrap sample data through ProgramSend or BankDumps, then compare header, packed
 * body and end byte, or unpack the message into a second Program. Slots and model come from one
 * shared session, so the fixture runs BlankPrograms before each test.
 */
#include "model/RunState.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "midi/ProgramSend.h"
#include "model/Program.h"
#include "model/BankDumps.h"
#include "midi/MidiTrafficLog.h"
#include "midi/InstrumentSysex.h"
#include "model/SysexPacking.h"
#include "support/ProgramFixtures.h"
#include <gtest/gtest.h>

namespace {
class SysexMessages : public ::testing::Test {
protected:
    void SetUp() override { ProgramFixtures::BlankPrograms(); }
};

// Nothing checks the range: from + n must not exceed b.size(), so assert a message's size before
// cutting it.
Bytes Sub(const Bytes& b, size_t from, size_t n) { return Bytes(b.begin() + from, b.begin() + from + n); }
}

TEST_F(SysexMessages, ProgramAndEditBufferDumpLayouts)
{
    Program p;
    p.SetData(ProgramFixtures::SampleData(21, "Layout"));
    Bytes packed = SysexPacking::PackData(*p.Data());

    Bytes dump = ProgramSend::FormatProgramDump(TestSession().Model(), p, 2, 5);
    // 6 header bytes + 293 packed bytes + the closing F7 = 300; bank 2 and program 5 are the last
    // two header bytes.
    ASSERT_EQ(dump.size(), 300u);
    EXPECT_EQ(Sub(dump, 0, 6), (Bytes{0xF0, 0x01, 0x29, 0x02, 0x02, 0x05}));
    EXPECT_EQ(Sub(dump, 6, 293), packed);
    EXPECT_EQ(dump.back(), 0xF7);

    Bytes edit = ProgramSend::FormatProgramEdit(TestSession().Model(), TestSession().Out(), p);
    // Without bank and program bytes the header is 4 long, so the total is 4 + 293 + 1 = 298.
    ASSERT_EQ(edit.size(), 298u);
    EXPECT_EQ(Sub(edit, 0, 4), (Bytes{0xF0, 0x01, 0x29, 0x03}));
    EXPECT_EQ(Sub(edit, 4, 293), packed);
    EXPECT_EQ(edit.back(), 0xF7);

    // Every data byte of a dump is a 7-bit byte.
    for (size_t i = 1; i + 1 < dump.size(); ++i)
        EXPECT_LT(dump[i], 0x80) << i;
}

TEST_F(SysexMessages, SetSyxdataTellsDumpsApartByLength)
{
    Program p;
    p.SetData(ProgramFixtures::SampleData(22, "Parsed"));
    Bytes dump = ProgramSend::FormatProgramDump(TestSession().Model(), p, 1, 9);
    Bytes edit = ProgramSend::FormatProgramEdit(TestSession().Model(), TestSession().Out(), p);

    for (const Bytes& m : {dump, edit}) {
        Program q;
        q.SetSyxdata(m);
        ASSERT_TRUE(q.IsWhole());
        EXPECT_EQ(*q.Data(), *p.Data());
    }
    // One byte short and one byte long. Header and packed bytes stay intact in both, so the length
    // alone makes SetSyxdata refuse them, and the 256 sevens must survive.
    for (size_t n : {299u, 301u}) {
        Program q;
        q.SetData(Bytes(256, 7));
        Bytes m = dump;
        m.resize(n, 0xF7);
        q.SetSyxdata(m);
        EXPECT_EQ(*q.Data(), Bytes(256, 7)) << n;
    }
    Program e;
    e.UnPackE(edit);
    EXPECT_EQ(*e.Data(), *p.Data());
    // Too short to hold the packed bytes: an empty block.
    e.UnPackR(Bytes(dump.begin(), dump.begin() + 200));
    // e was whole after UnPackE, so this also shows that a failed UnPackR drops the old block,
    // where SetSyxdata keeps it.
    EXPECT_FALSE(e.IsWhole());
}

TEST_F(SysexMessages, IncompleteDumpReadsMissingBytesAsZero)
{
    Program p;
    p.SetData(ProgramFixtures::SampleData(23, "Cut"));
    Bytes dump = ProgramSend::FormatProgramDump(TestSession().Model(), p, 0, 0);
    // 280 bytes keep the header and 274 packed bytes: 34 whole groups of 8 (272), then a flag and
    // one data byte. The expected result pads them with 19 zeros to 293.
    Bytes cut(dump.begin(), dump.begin() + 280);
    Program q;
    q.UnPackRIncomplete(cut);
    ASSERT_TRUE(q.IsWhole());
    Bytes packed(cut.begin() + 6, cut.end());
    packed.resize(293, 0);
    EXPECT_EQ(*q.Data(), SysexPacking::UnPackData(packed));
    // The first 7 * 34 bytes come from complete groups.
    EXPECT_EQ(Sub(*q.Data(), 0, 238), Sub(*p.Data(), 0, 238));
}

TEST_F(SysexMessages, HexTextAndDeviceInquiryReplies)
{
    EXPECT_EQ(MidiTrafficLog::DisplayExcl({0xF0, 0x01, 0x29, 0x02, 0xF7}), "F0 1 29 2 F7");
    EXPECT_EQ(MidiTrafficLog::DisplayExcl({}), "");

    auto reply = [](uint8_t model, uint8_t main, uint8_t v11, uint8_t v12) {
        return Bytes{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x01, model, 0x00, 0x00, 0x00, main, v11, v12, 0x00, 0xF7};
    };
    Bytes cut = reply(0x29, 1, 1, 1);
    cut.resize(12);
    struct Case { Bytes msg; std::optional<std::string> text; };
    for (const Case& c : {
             // For models 0x29 and 0x27 a main of 0x12 reads high digit first, 1.2; for 0x25 it
             // reads 2.1. The voice version is v12 before v11 in decimal, so 4, 3 gives 3.4 and 0,
             // 10 gives 10.0.
             Case{reply(0x29, 0x12, 4, 3), " ZOR - Rerez a4 - Main Software version: 1.2 Voice Software version: 3.4"},
             Case{reply(0x27, 0x12, 0, 10), " ZOR - Vudor Idovazav - Main Software version: 1.2 Voice Software version: 10.0"},
             Case{reply(0x25, 0x12, 5, 1), " ZOR - Rodud Ovuvovo - Main Software version: 2.1 Voice Software version: 1.5"},
             Case{reply(0x40, 0x12, 5, 1), "Connected - Device Unknown"},
             Case{InstrumentSysex::DeviceInquiry, std::nullopt},
             Case{cut, std::nullopt}}) {
        EXPECT_EQ(InstrumentSysex::DeviceInqText(TestSession().Instrument(), c.msg), c.text);
    }
}

TEST_F(SysexMessages, BankQueueHoldsOneDumpPerSlot)
{
    for (int p = 0; p < 128; ++p) {
        TestSession().Slot(1, p)->SetData(ProgramFixtures::SampleData(unsigned(p), "B" + std::to_string(p)));
        TestSession().Slot(2, p)->SetData(ProgramFixtures::SampleData(unsigned(p + 500)));
    }
    std::vector<Bytes> queue;
    BankDumps::FormatProgramBank(TestSession().Model(), TestSession().BankSlots(1), 1, queue, true);
    // With true as the last argument earlier entries go: 128 remain after two calls, not 256.
    // Passing false below appends, so bank 2 starts at index 128.
    BankDumps::FormatProgramBank(TestSession().Model(), TestSession().BankSlots(1), 1, queue, true);
    ASSERT_EQ(queue.size(), 128u);
    size_t total = 0;
    for (int k = 0; k < 128; ++k) {
        const Bytes& item = queue[size_t(k)];
        ASSERT_EQ(item.size(), 300u);
        EXPECT_EQ(Sub(item, 0, 6), (Bytes{0xF0, 0x01, 0x29, 0x02, 0x01, uint8_t(k)}));
        EXPECT_EQ(item, ProgramSend::FormatProgramDump(TestSession().Model(), *TestSession().Slot(1, k), 1, k));
        total += item.size();
    }
    EXPECT_EQ(total, 38400u);
    BankDumps::FormatProgramBank(TestSession().Model(), TestSession().BankSlots(2), 2, queue, false);
    ASSERT_EQ(queue.size(), 256u);
    EXPECT_EQ(queue[0][4], 1);
    EXPECT_EQ(queue[128][4], 2);
}
