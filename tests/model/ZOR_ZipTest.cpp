/*
 * Holds ZOR_Zip to the same fixed results as the SysexPacking tests: 256 bytes pack to 293, with
 * one flag byte ahead of each seven data bytes and four data bytes in the last group. Packing
 * accepts shorter and longer input, while unpacking gives an empty result for the wrong lengths
 * tried here.
 */
#include "model/ZOR_Zip.h"
#include <gtest/gtest.h>
#include <random>

TEST(ZOR_Zip, PacksTheWorkedGroup)
{
    Bytes data = {0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0x86};
    Bytes packed = ZOR_Zip::PackData(data);
    ASSERT_EQ(packed.size(), 293u);
    EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 8), (Bytes{0x41, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}));
    EXPECT_TRUE(std::all_of(packed.begin() + 8, packed.end(), [](uint8_t b) { return b == 0; }));
    // The seven input bytes come back at the front of a full 256-byte block; the input's own
    // length is not kept.
    Bytes back = ZOR_Zip::UnPackData(packed);
    ASSERT_EQ(back.size(), 256u);
    EXPECT_EQ(Bytes(back.begin(), back.begin() + 7), data);
}

TEST(ZOR_Zip, ZeroAndEmptyPackToZeros)
{
    for (const Bytes& in : {Bytes(256, 0), Bytes{}}) {
        Bytes packed = ZOR_Zip::PackData(in);
        EXPECT_EQ(packed, Bytes(293, 0));
    }
}

TEST(ZOR_Zip, AllFFPacksToSevenBitGroupsAndShortLastFlag)
{
    Bytes packed = ZOR_Zip::PackData(Bytes(256, 0xFF));
    Bytes expected(288, 0x7F);
    expected.push_back(0x0F);
    expected.insert(expected.end(), 4, 0x7F);
    EXPECT_EQ(packed, expected);
    EXPECT_EQ(ZOR_Zip::UnPackData(packed), Bytes(256, 0xFF));
}

TEST(ZOR_Zip, RandomBlocksRoundTripAndStaySevenBit)
{
    // A fixed seed gives the same 200 blocks on every run, so a failure can be repeated.
    std::mt19937 rng(1234);
    for (int round = 0; round < 200; ++round) {
        Bytes data(256);
        for (auto& b : data)
            b = uint8_t(rng());
        Bytes packed = ZOR_Zip::PackData(data);
        ASSERT_EQ(packed.size(), 293u);
        EXPECT_TRUE(std::all_of(packed.begin(), packed.end(), [](uint8_t b) { return b < 0x80; }));
        EXPECT_EQ(ZOR_Zip::UnPackData(packed), data);
    }
}

TEST(ZOR_Zip, LongDataShowsBytesPast256OnlyInLastFlag)
{
    Bytes data(300, 0x11);
    data[256] = data[257] = data[258] = 0x80;
    Bytes packed = ZOR_Zip::PackData(data);
    Bytes first = ZOR_Zip::PackData(Bytes(data.begin(), data.begin() + 256));
    EXPECT_EQ(packed[288], first[288] | 0x70);
    // With the flag put back the outputs match, so the 44 bytes past 256 leave no other trace.
    packed[288] = first[288];
    EXPECT_EQ(packed, first);
    // Bits 4 to 6 of the last flag change nothing when unpacking.
    Bytes withBits = first;
    withBits[288] |= 0x70;
    EXPECT_EQ(ZOR_Zip::UnPackData(withBits), ZOR_Zip::UnPackData(first));
}

TEST(ZOR_Zip, UnpackRefusesOtherLengths)
{
    for (size_t n : {0u, 292u, 294u, 300u})
        EXPECT_TRUE(ZOR_Zip::UnPackData(Bytes(n, 0)).empty()) << n;
}

TEST(ZOR_Zip, FlagOf128OrMoreMarksTheWholeGroup)
{
    Bytes packed(293, 0);
    // Index 8 is the flag of the second group, as each full group takes 8 packed bytes.
    packed[8] = 0x80; // group 1
    Bytes out = ZOR_Zip::UnPackData(packed);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(out[i], i >= 7 ? 0x80 : 0x00) << i;
}
