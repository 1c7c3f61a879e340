/*
 * Checks the texts made for banks and program ranges, what selecting a bank program changes and
 * sends, and the receive kind a bank opens. The fixture names a few slots, some with blanks around
 * the name, and the range texts are built from them through the session. The other tests collect
 * signal arguments from the bank views, and the selection test also compares the MIDI bytes a
 * simulated instrument got.
 */
#include "model/RunState.h"
#include <tuple>
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "midi/BankNaming.h"
#include "midi/BankSelection.h"
#include "support/ModuleState.h"
#include "midi/MidiSetup.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "midi/PlayState.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include <gtest/gtest.h>

namespace {
class BankNamingTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramFixtures::BlankPrograms();
        ModuleState::ResetAll();
        Name(0, 5, "  Six  ");
        Name(0, 6, "Seven   ");
        Name(0, 9, "Ten");
        Name(0, 2, "Three");
        Name(0, 127, "Last A");
        Name(3, 0, "First D");
        Name(0, 4, "");
    }
    static void Name(int bank, int program, const std::string& n)
    {
        auto p = std::make_shared<Program>();
        p->SetData(ProgramFixtures::SampleData(unsigned(bank * 128 + program + 1), n));
        TestSession().SetSlot(bank, program, p);
    }
};
}

TEST_F(BankNamingTexts, ProgramRangeTexts)
{
    // Banks and programs count from 0 in the call and programs from 1 in the text, so 5 reads 006.
    // In the last row -4 and 300 become bank 0 and program 127, while 9 and -1 become bank 3 and
    // program 0.
    struct Case {
        int b1, p1, b2, p2;
        std::string text;
    } cases[] = {
        {0, 5, 0, 5, "A: 006  Six"},          // one program: not trimmed at the end
        {0, 4, 0, 4, "A: 005  "},              // empty name keeps the two blanks
        {0, 5, 0, 6, "A: 006  Six and A: 007  Seven"},
        {0, 9, 0, 2, "A: 010  Ten... to A: 003  Three"}, // second before first: not ordered
        {-4, 300, 9, -1, "A: 128  Last A... to D: 001  First D"}, // clamped to A..D, 0..127
    };
    for (const auto& c : cases)
        EXPECT_EQ(BankNaming::StringProgramRange(TestSession(), c.b1, c.p1, c.b2, c.p2), c.text) << c.text;
}

TEST_F(BankNamingTexts, BanksAreLetters)
{
    EXPECT_EQ(BankNaming::FormatBank(0), "A");
    EXPECT_EQ(BankNaming::FormatBank(3), "D");
    // Letters go on past D here, unlike the range texts, which clamp the bank.
    EXPECT_EQ(BankNaming::FormatBank(8), "I");
}

TEST_F(BankNamingTexts, SelectBankProgramSendsBankProgramChangeAndRequestOnly)
{
    SimLoopback link;
    TestSession().SetChannel(0);
    // (bank, program, only in a bank window already made)
    std::vector<std::tuple<int, int, bool>> marked;
    QObject::connect(&TestSession().BankViews(), &BankWindows::SelectInBankWindow, [&](int b, int p, bool onlyIfMade) { marked.emplace_back(b, p, onlyIfMade); });

    // A program of -1 is no selection: nothing is sent or marked even with the last argument true.
    BankSelection::SelectBankProgram(TestSession(), 2, -1, true);
    EXPECT_TRUE(link.sim.Received.empty());

    // With the last argument false the session and the views follow, but the instrument gets
    // nothing.
    BankSelection::SelectBankProgram(TestSession(), 1, 10, false);
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 1);
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 10);
    EXPECT_TRUE(link.sim.Received.empty());

    BankSelection::SelectBankProgram(TestSession(), 1, 10, true);
    // Bank 1 goes out as controller 0x20, program 10 as 0x0A, then a request that names both
    // again.
    EXPECT_EQ(link.sim.Received, (std::vector<Bytes>{{0xB0, 0x20, 0x01}, {0xC0, 0x0A}, {0xF0, 0x01, 0x29, 0x05, 0x01, 0x0A, 0xF7}}));
    // Selecting never makes the bank window to mark the row in it.
    EXPECT_EQ(marked, (std::vector<std::tuple<int, int, bool>>{{1, 10, true}, {1, 10, true}}));
}

TEST_F(BankNamingTexts, ReceiveEntryPointOpensTheWindowWithTheBanksKind)
{
    std::vector<int> kinds;
    QObject::connect(&TestSession().BankViews(), &BankWindows::ShowReceive, [&](int kind) { kinds.push_back(kind); });
    BankSelection::ReceiveBank(TestSession().BankViews(), 0);
    BankSelection::ReceiveBank(TestSession().BankViews(), 6);
    // The kind is the bank plus 1: 0 gives 1 and 6 gives 7.
    EXPECT_EQ(kinds, (std::vector<int>{1, 7}));
}
