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
