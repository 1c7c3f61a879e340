#include "support/MidiTestSupport.h"
#include "model/EditSession.h"
#include "model/Declaration_Module.h"
#include "midi/MIDI_IO_Core.h"
#include "midi/MIDI_Module.h"
#include "midi/Program_Module.h"
#include "midi/Key_Piano_Module.h"
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Pair = std::pair<int64_t, int64_t>;

// The dispatcher alone: SysEx messages, piano keys and step-editor notes are recorded.
class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        miditest::ResetMidiState();
        MIDI_Module::SysexMessageHook = [this](const Bytes& m) { sysex.push_back(m); };
        MIDI_Module::PianoNoteOnHook = [this](int n) { keys.push_back("on" + std::to_string(n)); };
        MIDI_Module::PianoNoteOffHook = [this](int n) { keys.push_back("off" + std::to_string(n)); };
        MIDI_Module::SeqEditChangeByKeyHook = [this](int n) { steps.push_back(n); };
        Program_Module::Cur_SBn = 0;
        Program_Module::Cur_SPr = 0;
    }
    void TearDown() override
    {
        MIDI_Module::SysexMessageHook = nullptr;
        MIDI_Module::PianoNoteOnHook = nullptr;
        MIDI_Module::PianoNoteOffHook = nullptr;
        MIDI_Module::SeqEditChangeByKeyHook = nullptr;
        miditest::ResetMidiState();
    }

    static void feed(std::initializer_list<Bytes> packets)
    {
        for (const auto& p : packets)
            MIDI_Module::SysexFilter(p);
    }
    static std::vector<Pair> queued()
    {
        std::vector<Pair> out;
        for (int64_t i = 0; i < MIDI_Module::PRMC->Count; ++i)
            out.emplace_back(MIDI_Module::PRMC->A[size_t(i)], MIDI_Module::PRMC->B[size_t(i)]);
        return out;
    }
    static bool armed() { return MIDI_IO_Core::PArMIDITimer().isActive(); }

    std::vector<Bytes> sysex;
    std::vector<std::string> keys;
    std::vector<int> steps;
};

TEST_F(DispatcherTest, NrpnPairIsQueuedWhenController38Completes)
{
    feed({{0xB0, 0x63, 0x00}, {0xB0, 0x62, 0x2A}, {0xB0, 0x06, 0x00}});
    EXPECT_TRUE(queued().empty());
    EXPECT_FALSE(armed());
    feed({{0xB0, 0x26, 0x05}});
    EXPECT_EQ(queued(), std::vector<Pair>{Pair(42, 5)});
    EXPECT_EQ(MIDI_Module::PAR_ON, 1);
    EXPECT_TRUE(armed());

    // Later value halves reuse the last number; any channel counts.
    feed({{0xB1, 0x06, 0x01}, {0xB1, 0x26, 0x07}, {0xB5, 0x26, 0x08}});
    EXPECT_EQ(queued(), (std::vector<Pair>{{42, 5}, {42, 135}, {42, 136}}));
}

TEST_F(DispatcherTest, SeveralControllersInOnePacket)
{
    struct Case {
        const char* name;
        Bytes packet;
        std::vector<Pair> expect;
    };
    const Case cases[] = {
        {"four full messages", {0xB0, 0x63, 0x00, 0xB0, 0x62, 0x2A, 0xB0, 0x06, 0x00, 0xB0, 0x26, 0x05}, {{42, 5}}},
        {"running status", {0xB0, 0x63, 0x03, 0x62, 0x02, 0x06, 0x00, 0x26, 0x05}, {{386, 5}}},
        {"two pairs, running status", {0xB2, 0x63, 0x00, 0x62, 0x01, 0x06, 0x00, 0x26, 0x09, 0x62, 0x02, 0x26, 0x0A},
         {{1, 9}, {2, 10}}},
        {"note inside is no controller", {0xB0, 0x63, 0x00, 0x90, 0x26, 0x40}, {}},
    };
    for (const auto& c : cases) {
        miditest::ResetMidiState();
        MIDI_Module::SysexFilter(c.packet);
        EXPECT_EQ(queued(), c.expect) << c.name;
    }
}

TEST_F(DispatcherTest, IncompleteTrailingGroupIsIgnored)
{
    MIDI_Module::PAR_MSB = 255;
    feed({{0xB0, 0x63, 0x00, 0xB0, 0x62}});
    EXPECT_EQ(MIDI_Module::PAR_MSB, 0);
    EXPECT_EQ(MIDI_Module::PAR_LSB, 0);
    feed({{0xB0, 0x63}}); // a short control change changes nothing
    EXPECT_EQ(MIDI_Module::PAR_MSB, 0);
    EXPECT_TRUE(queued().empty());
}

TEST_F(DispatcherTest, BankSelectAndProgramChange)
{
    feed({{0xB0, 0x00, 0x00, 0xB0, 0x20, 0x02}});
    EXPECT_EQ(Program_Module::Cur_SBn, 2);
    EXPECT_EQ(MIDI_Module::PAR_ON, 2);
    EXPECT_TRUE(armed());

    feed({{0xC3, 0x10}});
    EXPECT_EQ(Program_Module::Cur_SPr, 16);

    // A bank beyond the bank memory is not taken.
    MIDI_Module::PAR_ON = 0;
    feed({{0xB0, 0x20, 0x09}, {0xB0, 0x20, 0x7F}});
    EXPECT_EQ(Program_Module::Cur_SBn, 2);
    EXPECT_EQ(MIDI_Module::PAR_ON, 0);
    feed({{0xB0, 0x20, Declaration_Module::BankBound}});
    EXPECT_EQ(Program_Module::Cur_SBn, Declaration_Module::BankBound);
}

TEST_F(DispatcherTest, SysexAssembledAcrossPackets)
{
    feed({{0xF0, 0x01, 0x29, 0x06, 0xF7}});
    ASSERT_EQ(sysex.size(), 1u);
    EXPECT_EQ(sysex[0], Bytes({0xF0, 0x01, 0x29, 0x06, 0xF7}));

    Bytes dump(298, 0x15);
    dump[0] = 0xF0, dump[1] = 0x01, dump[2] = 0x29, dump[3] = 0x03, dump[297] = 0xF7;
    feed({Bytes(dump.begin(), dump.begin() + 100), Bytes(dump.begin() + 100, dump.begin() + 256)});
    EXPECT_EQ(sysex.size(), 1u);
    feed({Bytes(dump.begin() + 256, dump.end())});
    ASSERT_EQ(sysex.size(), 2u);
    EXPECT_EQ(sysex[1], dump);

    // A new F0 drops an unfinished message.
    feed({{0xF0, 0x01, 0x29}, {0xF0, 0x7E, 0x00}, {0x06, 0x02, 0xF7}});
    ASSERT_EQ(sysex.size(), 3u);
    EXPECT_EQ(sysex[2], Bytes({0xF0, 0x7E, 0x00, 0x06, 0x02, 0xF7}));

    // A packet is never split, even when it holds two messages.
    feed({{0xF0, 0x01, 0xF7, 0xF0, 0x02, 0xF7}});
    ASSERT_EQ(sysex.size(), 4u);
    EXPECT_EQ(sysex[3].size(), 6u);
}

TEST_F(DispatcherTest, BufferStartsEmptyAfterEachCompleteMessage)
{
    feed({{0x26, 0x05}}); // continuation before any F0
    feed({{0xF0, 0x01, 0x29, 0x06, 0xF7}});
    feed({{0x26, 0x05}, {0x01, 0xF7}, {0xF7}}); // stray data after a complete message
    ASSERT_EQ(sysex.size(), 1u);
    EXPECT_EQ(sysex[0], Bytes({0xF0, 0x01, 0x29, 0x06, 0xF7}));
}

TEST_F(DispatcherTest, NotesShowOnThePianoAndReachTheStepEditor)
{
    feed({{0x90, 0x3C, 0x00}}); // piano window never opened
    EXPECT_TRUE(keys.empty());

    Key_Piano_Module::VPiano_Win = 1;
    EditSession::Current().SetChannel(0);
    feed({{0x90, 0x3C, 0x00}, {0x80, 0x3C, 0x40}, {0x91, 0x3E, 0x40}});
    EXPECT_EQ(keys, (std::vector<std::string>{"on60", "off60"}));
    EXPECT_TRUE(steps.empty());

    Program_Module::SeqEdit_Win = true;
    feed({{0x91, 0x3E, 0x40}, {0x81, 0x3E, 0x40}});
    EXPECT_EQ(steps, std::vector<int>{62}); // any channel, note-ons only
}

TEST_F(DispatcherTest, ClockAndOtherMessagesChangeNothing)
{
    feed({{0xF8}, {0xFA}, {0xFC}, {0xFE}, {0xA0, 0x3C, 0x10}, {0xE0, 0x00, 0x40}, {0xD0, 0x10}});
    EXPECT_TRUE(sysex.empty());
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(MIDI_Module::PAR_ON, 0);
    EXPECT_FALSE(armed());
}

TEST_F(DispatcherTest, FullQueueIsAppliedBeforeMoreIsQueuedSoNothingIsLost)
{
    std::vector<Pair> applied;
    QObject::connect(&EditSession::Current(), &EditSession::parameterReceived, [&](int64_t i, int64_t v) { applied.emplace_back(i, v); });
    const int total = int(ColClass::Capacity) + 10;
    for (int k = 0; k < total; ++k) {
        const int v = k % 128;
        feed({{0xB0, 0x63, 0x01}, {0xB0, 0x62, 0x00}, {0xB0, 0x06, 0x00}, {0xB0, 0x26, uint8_t(v)}});
    }
    MIDI_IO_Core::PArMIDITimer_Action();
    ASSERT_EQ(applied.size(), size_t(total));
    for (int k = 0; k < total; ++k)
        ASSERT_EQ(applied[size_t(k)], Pair(128, k % 128)) << k;
    EXPECT_EQ(MIDI_Module::PRMC->Count, 0);
}

} // namespace
