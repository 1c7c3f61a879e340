#include "support/SimInstrument.h"
#include <gtest/gtest.h>

// The simulated instrument must see the wire as an instrument does, or the end-to-end tests
// would pass on faulty bytes.
TEST(SimInstrument, ParsesTheWireLikeAnInstrument)
{
    SimInstrument sim;
    std::vector<Bytes> out;
    sim.Output = [&](const Bytes& m) { out.push_back(m); };

    // A three-byte program change is two program changes under running status.
    sim.Receive({0xC0, 0x05, 0x05});
    EXPECT_EQ(sim.Received, (std::vector<Bytes>{{0xC0, 0x05}, {0xC0, 0x05}}));
    sim.Received.clear();

    // A request cut across two packets, with a clock byte inside, is answered once.
    sim.Receive({0xF0, 0x01, 0x29, 0xF8, 0x05});
    sim.Receive({0x01, 0x02, 0xF7});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], sim.ProgramDump(1, 2));
    out.clear();

    // Requests outside its memory, foreign models and broken SysEx get no answer.
    for (const Bytes& m : {Bytes{0xF0, 0x01, 0x29, 0x05, 0x04, 0x00, 0xF7}, Bytes{0xF0, 0x01, 0x25, 0x06, 0xF7},
                           Bytes{0xF0, 0x01, 0x29, 0x06, 0x90, 0x40, 0x40}, Bytes{0x05, 0x06, 0xF7}})
        sim.Receive(m);
    EXPECT_TRUE(out.empty());

    // Bank select + program change load the stored program into the edit buffer.
    sim.Receive({0xB0, 0x20, 0x03, 0xC0, 0x7F});
    EXPECT_EQ(sim.EditBuffer, sim.Memory[3][127]);
    // The device inquiry names model 0x29.
    sim.Receive({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0][6], 0x29);
}

// Global settings: the request gets the 47-byte dump, and a global NRPN sets the value of the
// global index it stands for (MIDI out select is taken as 406, not as the 405 it reports).
TEST(SimInstrument, AnswersTheGlobalRequestAndAppliesGlobalNrpns)
{
    SimInstrument sim;
    std::vector<Bytes> out;
    sim.Output = [&](const Bytes& m) { out.push_back(m); };
    sim.Globals[1] = 100;
    sim.Receive({0xF0, 0x01, 0x29, 0x0E, 0xF7});
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].size(), 47u);
    EXPECT_EQ(Bytes(out[0].begin(), out[0].begin() + 4), (Bytes{0xF0, 0x01, 0x29, 0x0F}));
    EXPECT_EQ(out[0][6], 0x04);
    EXPECT_EQ(out[0][7], 0x06);
    EXPECT_EQ(out[0].back(), 0xF7);

    auto nrpn = [&sim](int number, int value) {
        sim.Receive({0xB3, 99, uint8_t(number >> 7), 98, uint8_t(number & 127), 6, 0, 38, uint8_t(value)});
    };
    const auto before = sim.Globals;
    nrpn(406, 1);
    nrpn(388, 2);
    nrpn(414, 1);
    nrpn(405, 1); // not a number it takes
    nrpn(392, 1);
    auto expected = before;
    expected[8] = 1;
    expected[3] = 2;
    expected[18] = 1;
    EXPECT_EQ(sim.Globals, expected);
}
