#include "support/MidiTestSupport.h"
#include "support/FakeEditorCommands.h"
#include "support/TestToolWindows.h"
#include "edit/view/GlobalsWindow.h"
#include "support/FreshSession.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "support/ModuleState.h"
#include "edit/ParameterPaths.h"
#include "midi/InstrumentGlobals.h"
#include "models/RerezA4Globals.h"
#include "midi/MidiSetup.h"
#include "midi/InstrumentSysex.h"
#include "midi/PlayState.h"
#include <gtest/gtest.h>
#include "models/DesktopModel.h"

using miditest::LoopbackRig;

namespace {

Bytes GlobalDump(const std::vector<std::pair<int, int>>& pairs, int model = 0x29)
{
    Bytes m = {0xF0, 0x01, uint8_t(model), 0x0F};
    for (auto [lo, hi] : pairs) {
        m.push_back(uint8_t(lo));
        m.push_back(uint8_t(hi));
    }
    m.push_back(0xF7);
    return m;
}

std::vector<std::pair<int, int>> PairsOf(int count)
{
    std::vector<std::pair<int, int>> p;
    for (int k = 0; k < count; ++k)
        p.push_back({k % 16, k / 16 + 1});
    return p;
}

// The editor on the loopback, its received global NRPN numbers wired as start-up wires them.
class GlobalSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModuleState::ResetAll();
        TestSession().SetQuiet(0);
        TestSession().SetChannel(0);
        TestLink().Ports().OutPortName = "Peer In";
        rig.Start();
    }
    void TearDown() override
    {
        PartsTools().Globals.Delete();
        ModuleState::ResetAll();
    }
    // The global settings window shown, as its owner holds it: a received channel row then
    // moves the sending channel.
    void ShowGlobalsWindow()
    {
        ASSERT_TRUE(GlobalsWindow::Open(PartsTools().Globals, TestSession(), keys));
        ASSERT_TRUE(TestSession().GlobalsShown());
    }
    NoOpWindowServices keys;
    std::vector<Bytes> sent()
    {
        auto r = rig.Received();
        rig.timeline->clear();
        return r;
    }
    static std::vector<Bytes> nrpn(int channel, int number, int value)
    {
        const uint8_t st = uint8_t(0xB0 + channel);
        return {{st, 99, uint8_t(number >> 7)}, {st, 98, uint8_t(number & 127)}, {st, 6, uint8_t(value >> 7)},
                {st, 38, uint8_t(value & 127)}};
    }
    LoopbackRig rig;
};

TEST_F(GlobalSettings, DumpFillsTheTwentyOneValuesFromNibblePairs)
{
    for (size_t i = 21; i <= 24; ++i)
        TestSession().MainPar()[i] = 7;
    // 12 as 0C 00, 100 as 04 06, and the pairs used whole, not masked to four bits.
    auto pairs = PairsOf(21);
    pairs[0] = {0x0C, 0x00};
    pairs[1] = {0x04, 0x06};
    pairs[20] = {0x1C, 0x01};
    InstrumentSysex::MIDIExclRec(TestSession(), GlobalDump(pairs));
    EXPECT_EQ(TestSession().MainPar()[0], 12);
    EXPECT_EQ(TestSession().MainPar()[1], 100);
    for (int k = 2; k < 20; ++k)
        EXPECT_EQ(TestSession().MainPar()[size_t(k)], k % 16 + 16 * (k / 16 + 1)) << k;
    EXPECT_EQ(TestSession().MainPar()[20], 0x1C + 16);
    for (size_t i = 21; i <= 24; ++i)
        EXPECT_EQ(TestSession().MainPar()[i], 7) << i;
    EXPECT_TRUE(sent().empty());

    // A longer message is read as far as the count.
    Bytes longer = GlobalDump(PairsOf(23));
    RerezA4Globals::MainParameter(TestSession(), 21, 7);
    RerezA4Globals::MainParameter(TestSession(), 22, 7);
    InstrumentSysex::MIDIExclRec(TestSession(), longer);
    EXPECT_EQ(TestSession().MainPar()[20], 4 + 16 * 2);
    EXPECT_EQ(TestSession().MainPar()[21], 7);
}

TEST_F(GlobalSettings, ShortForeignOrBrokenDumpsChangeNothing)
{
    Bytes cutShort = GlobalDump(PairsOf(21));
    cutShort.erase(cutShort.end() - 2); // 46 bytes: the F7 would be the last value's high nibble
    Bytes statusInside = GlobalDump(PairsOf(21));
    statusInside[10] = 0x90;
    const Bytes cases[] = {
        cutShort,
        GlobalDump(PairsOf(20)),
        Bytes{0xF0, 0x01, 0x29, 0x0F, 0x05, 0xF7},
        Bytes{0xF0, 0x01, 0x29, 0x0F, 0x05},       // ends after the first byte of a pair
        GlobalDump(PairsOf(21), 0x27),              // another model's dump
        GlobalDump(PairsOf(21), 0x25),
        statusInside,
    };
    for (const Bytes& m : cases) {
        TestSession().MainPar().fill(-1);
        InstrumentSysex::MIDIExclRec(TestSession(), m);
        for (int k = 0; k < 51; ++k)
            ASSERT_EQ(TestSession().MainPar()[size_t(k)], -1) << "size " << m.size() << " index " << k;
    }
    // On a session of the Desktop model its 37-byte dump fills 0..16.
    FreshSession(std::make_shared<DesktopModel>());
    TestSession().MainPar().fill(-1);
    InstrumentSysex::MIDIExclRec(TestSession(), GlobalDump(PairsOf(17), 0x25));
    EXPECT_EQ(TestSession().MainPar()[16], 16 % 16 + 16 * 2);
    EXPECT_EQ(TestSession().MainPar()[17], -1);
}

// Index to NRPN on the way out; the user's change is stored and sent on the sending channel.
TEST_F(GlobalSettings, SendTableGivesEachSettingItsNumber)
{
    const int numbers[] = {384, 385, 386, 388, 390, 391, 394, 395, 406, 387,
                           389, 400, 404, 397, 396, 393, 399, 398, 414};
    TestSession().SetChannel(2);
    for (int i = 0; i <= 18; ++i) {
        EXPECT_EQ(RerezA4Globals::SendNumber(i), numbers[i]) << i;
        RerezA4Globals::MainParameter(TestSession(), i, i == 0 ? 24 : 1);
        EXPECT_EQ(TestSession().MainPar()[size_t(i)], i == 0 ? 24 : 1);
        EXPECT_EQ(sent(), nrpn(2, numbers[i], i == 0 ? 24 : 1)) << i;
    }
    // No number: stored, nothing sent. Outside the table: refused.
    for (int i : {19, 20, 21, 24, 25, 50}) {
        EXPECT_EQ(RerezA4Globals::SendNumber(i), -1) << i;
        RerezA4Globals::MainParameter(TestSession(), i, 3);
        EXPECT_EQ(TestSession().MainPar()[size_t(i)], 3);
    }
    RerezA4Globals::MainParameter(TestSession(), -1, 3);
    RerezA4Globals::MainParameter(TestSession(), 51, 3);
    EXPECT_TRUE(sent().empty());
    // Sending suppressed: stored only.
    TestSession().SetQuiet(1);
    RerezA4Globals::MainParameter(TestSession(), 15, 0);
    EXPECT_EQ(TestSession().MainPar()[15], 0);
    EXPECT_TRUE(sent().empty());
}

// NRPN to index on the way in, through the received-NRPN path for the whole 384..414.
TEST_F(GlobalSettings, ReceivedNumbersReachTheirSettingsAndAreNotEchoed)
{
    struct Case {
        int number, value, index; // index -1: ignored
    };
    const Case cases[] = {
        {384, 24, 0}, {385, 0, 1}, {386, 16, 2}, {405, 1, 8}, {406, 1, -1}, {392, 1, -1}, {403, 1, -1},
        {401, 1, -1}, {407, 1, -1}, {413, 1, -1}, {414, 1, 18}, {391, 2, 5}, {387, 6, 9}, {404, 2, 12},
    };
    for (const Case& c : cases) {
        TestSession().MainPar().fill(-1);
        TestSession().ReceiveNrpn(c.number, c.value);
        EXPECT_EQ(TestSession().Quiet(), 0);
        for (int k = 0; k < 51; ++k)
            EXPECT_EQ(TestSession().MainPar()[size_t(k)], k == c.index ? c.value : -1) << c.number << " " << k;
        EXPECT_EQ(RerezA4Globals::ReceivedIndex(c.number), c.index) << c.number;
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(GlobalSettings, ReceivedValuesOutsideTheirRangeAreRefused)
{
    const std::pair<int, int> refused[] = {{384, 25}, {385, 101}, {386, 17}, {386, 127}, {388, 4},
                                           {387, 7},  {396, 6},   {389, 2},  {414, 2}};
    ShowGlobalsWindow(); // the channel row would move the sending channel
    TestSession().SetChannel(3);
    for (auto [number, value] : refused) {
        TestSession().MainPar().fill(-1);
        TestSession().ReceiveNrpn(number, value);
        const int index = RerezA4Globals::ReceivedIndex(number);
        EXPECT_EQ(TestSession().MainPar()[size_t(index)], -1) << number << " " << value;
        EXPECT_EQ(TestSession().Channel(), 3);
    }
    // The ends of the ranges are taken; a received channel moves the sending channel.
    TestSession().ReceiveNrpn(386, 16);
    EXPECT_EQ(TestSession().Channel(), 15);
    TestSession().ReceiveNrpn(386, 0);
    EXPECT_EQ(TestSession().Channel(), 0);
    TestSession().ReceiveNrpn(385, 100);
    EXPECT_EQ(TestSession().MainPar()[1], 100);
    EXPECT_TRUE(sent().empty());
}

// A received channel becomes the sending channel only while the global settings window is shown,
// as its owner answers: not before it opens, nor after it closed.
TEST_F(GlobalSettings, ReceivedChannelMovesTheSendingChannelOnlyWhileTheWindowIsShown)
{
    TestSession().ReceiveNrpn(386, 5);
    EXPECT_EQ(TestSession().MainPar()[2], 5);
    EXPECT_EQ(TestSession().Channel(), 0);
    ShowGlobalsWindow();
    TestSession().ReceiveNrpn(386, 9);
    EXPECT_EQ(TestSession().Channel(), 8);
    GlobalsWindow::Live(PartsTools().Globals)->close();
    EXPECT_FALSE(TestSession().GlobalsShown());
    TestSession().ReceiveNrpn(386, 12);
    EXPECT_EQ(TestSession().MainPar()[2], 12);
    EXPECT_EQ(TestSession().Channel(), 8);
}

// A dump whose channel is out of range, shown in the open window, keeps the sending channel:
// nothing sent afterwards leaves B0..BF.
TEST_F(GlobalSettings, ChannelAboveSixteenNeverMakesAStatusOutsideTheControlChanges)
{
    ShowGlobalsWindow();
    TestSession().SetChannel(6);
    auto pairs = PairsOf(21);
    pairs[2] = {0x04, 0x01}; // 20
    InstrumentSysex::MIDIExclRec(TestSession(), GlobalDump(pairs));
    EXPECT_EQ(TestSession().MainPar()[2], 20);
    EXPECT_EQ(TestSession().Channel(), 6);
    RerezA4Globals::MainParameter(TestSession(), 3, 1);
    InstrumentGlobals::SetMidiChan(TestSession(), 17);
    InstrumentGlobals::SetMidiChan(TestSession(), -1);
    EXPECT_EQ(sent(), nrpn(6, 388, 1));
}

TEST_F(GlobalSettings, ChannelChangeSendsOnTheOldChannelThenOnAllSixteen)
{
    TestSession().SetChannel(2);
    InstrumentGlobals::SetMidiChan(TestSession(), 16);
    EXPECT_EQ(TestSession().Channel(), 15);
    auto got = sent();
    ASSERT_EQ(got.size(), 36u);
    const auto head = nrpn(2, 386, 16);
    EXPECT_EQ(std::vector<Bytes>(got.begin(), got.begin() + 4), head);
    for (int ch = 0; ch < 16; ++ch) {
        EXPECT_EQ(got[size_t(4 + 2 * ch)], Bytes({uint8_t(0xB0 + ch), 6, 0}));
        EXPECT_EQ(got[size_t(5 + 2 * ch)], Bytes({uint8_t(0xB0 + ch), 38, 16}));
    }
    // The stored channel waits for the instrument.
    EXPECT_EQ(TestSession().MainPar()[2], 0);
}

TEST(GlobalSettingsText, PopupRowsAndValueLabels)
{
    const auto channels = RerezA4Globals::PopupItems(2);
    ASSERT_EQ(channels.size(), 17u);
    EXPECT_EQ(channels.front(), "All Channels");
    EXPECT_EQ(channels.back(), "Channel 16");
    EXPECT_EQ(RerezA4Globals::PopupItems(14).back(), "LP Filter Half");
    EXPECT_EQ(RerezA4Globals::PopupItems(9).back(), "Out 16");
    EXPECT_EQ(RerezA4Globals::PopupItems(18), (std::vector<std::string>{"Normal", "ReLatch"}));
    for (int none : {0, 1, 6, 7, 10, 15, 19, 20})
        EXPECT_TRUE(RerezA4Globals::PopupItems(none).empty()) << none;
    EXPECT_EQ(RerezA4Globals::ValueText(0, 0), "-12");
    EXPECT_EQ(RerezA4Globals::ValueText(0, 24), "12");
    EXPECT_EQ(RerezA4Globals::ValueText(1, 50), "0");
    EXPECT_EQ(RerezA4Globals::ValueText(22, 0), "-14");
}
}
