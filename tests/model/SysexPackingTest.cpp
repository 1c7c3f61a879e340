/*
 * Pins down how PackData turns 256 bytes into 293 seven-bit ones and how UnPackData reverses it.
 * Each group of up to seven bytes becomes a flag byte, holding their top bits, followed by their
 * low seven bits; shorter input is padded with zeros.
 */
#include "model/SysexPacking.h"
#include <gtest/gtest.h>
#include <random>

TEST(SysexPacking, PacksTheWorkedGroup)
{
    Bytes data = {0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0x86};
    Bytes packed = SysexPacking::PackData(data);
    ASSERT_EQ(packed.size(), 293u);
    // Bytes 0 and 6 have their top bit set, so the flag is 0x01 + 0x40 = 0x41.
    EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 8), (Bytes{0x41, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}));
    EXPECT_TRUE(std::all_of(packed.begin() + 8, packed.end(), [](uint8_t b) { return b == 0; }));
    Bytes back = SysexPacking::UnPackData(packed);
    ASSERT_EQ(back.size(), 256u);
    EXPECT_EQ(Bytes(back.begin(), back.begin() + 7), data);
}

TEST(SysexPacking, ZeroAndEmptyPackToZeros)
{
    for (const Bytes& in : {Bytes(256, 0), Bytes{}}) {
        Bytes packed = SysexPacking::PackData(in);
        EXPECT_EQ(packed, Bytes(293, 0));
    }
}

TEST(SysexPacking, AllFFPacksToSevenBitGroupsAndShortLastFlag)
{
    Bytes packed = SysexPacking::PackData(Bytes(256, 0xFF));
    // 256 is 36 * 7 + 4: the full groups give 36 * 8 = 288 bytes of 0x7F, and the last flag has
    // four bits to set, 0x0F.
    Bytes expected(288, 0x7F);
    expected.push_back(0x0F);
    expected.insert(expected.end(), 4, 0x7F);
    EXPECT_EQ(packed, expected);
    EXPECT_EQ(SysexPacking::UnPackData(packed), Bytes(256, 0xFF));
}

TEST(SysexPacking, RandomBlocksRoundTripAndStaySevenBit)
{
    std::mt19937 rng(1234);
    for (int round = 0; round < 200; ++round) {
        Bytes data(256);
        for (auto& b : data)
            b = uint8_t(rng());
        Bytes packed = SysexPacking::PackData(data);
        ASSERT_EQ(packed.size(), 293u);
        EXPECT_TRUE(std::all_of(packed.begin(), packed.end(), [](uint8_t b) { return b < 0x80; }));
        EXPECT_EQ(SysexPacking::UnPackData(packed), data);
    }
}

TEST(SysexPacking, LongDataShowsBytesPast256OnlyInLastFlag)
{
    Bytes data(300, 0x11);
    // The last group starts at byte 252, so bytes 256 to 258 would be its fifth to seventh, and
    // their top bits land in bits 4 to 6, 0x70.
    data[256] = data[257] = data[258] = 0x80;
    Bytes packed = SysexPacking::PackData(data);
    Bytes first = SysexPacking::PackData(Bytes(data.begin(), data.begin() + 256));
    EXPECT_EQ(packed[288], first[288] | 0x70);
    packed[288] = first[288];
    EXPECT_EQ(packed, first);
    // Bits 4 to 6 of the last flag change nothing when unpacking.
    Bytes withBits = first;
    withBits[288] |= 0x70;
    EXPECT_EQ(SysexPacking::UnPackData(withBits), SysexPacking::UnPackData(first));
}

TEST(SysexPacking, UnpackRefusesOtherLengths)
{
    for (size_t n : {0u, 292u, 294u, 300u})
        EXPECT_TRUE(SysexPacking::UnPackData(Bytes(n, 0)).empty()) << n;
}

TEST(SysexPacking, FlagOf128OrMoreMarksTheWholeGroup)
{
    Bytes packed(293, 0);
    // Group 1 yields bytes 7 to 13; all seven get the top bit though flag bits 0 to 6 are clear.
    packed[8] = 0x80; // group 1
    Bytes out = SysexPacking::UnPackData(packed);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(out[i], i >= 7 ? 0x80 : 0x00) << i;
}
