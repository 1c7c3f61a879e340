/*
 * Checks the name search over the stored programs: preparing the rows, looking a name up, and
 * choosing a row on the instrument. The fixture names eight banks of 128 programs by position,
 * then replaces five of them with special cases. A test calls PrepareSearch first, passes a text
 * to FindSelected for its row, and gives that row to Search, which selects the program. A row
 * number is bank * 128 + program.
 */
#include "banks/ProgramSearchList.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "support/ModuleState.h"
#include "model/RunState.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include <gtest/gtest.h>

namespace {
class SearchList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramFixtures::BlankPrograms();
        ModuleState::ResetAll();
        for (int b = 0; b <= 7; ++b)
            for (int p = 0; p < 128; ++p)
                Put(b, p, "P" + std::to_string(b) + "-" + std::to_string(p));
        // These two land on rows 4 and 2 * 128 + 16 = 272, so a lookup has a duplicate to decide
        // between.
        Put(0, 4, "Shared Name");
        Put(2, 16, "Shared Name");
        Put(1, 9, "Short   ");
        Put(3, 50, "                ");
        Put(5, 1, "Factory Only");
    }
    static void Put(int bank, int program, const std::string& name)
    {
        auto p = std::make_shared<Program>();
        // The seed differs for each slot: bank 3, program 50 gets 435.
        p->SetData(ProgramFixtures::SampleData(unsigned(bank * 128 + program + 1), name));
        TestSession().SetSlot(bank, program, p);
    }
    // Built with the fixture, before SetUp fills the slots, so a test must prepare the rows
    // itself.
    ProgramSearchList list{TestSession()};
};
}

TEST_F(SearchList, PreparedRowsCoverTheUserBanksInOrder)
{
    auto rows = list.PrepareSearch(ProgramSearchList::Scope::UserBanks);
    ASSERT_EQ(rows.size(), 512u);
    EXPECT_EQ(list.ListUBound(), 511);
    EXPECT_EQ(rows[0], "P0-0");
    EXPECT_EQ(rows[128], "P1-0");
    EXPECT_EQ(rows[128 + 9], "Short"); // trailing blanks dropped
    EXPECT_EQ(rows[3 * 128 + 50], "");
    EXPECT_EQ(rows[511], "P3-127");
    // A key is bank * 1000 + program, unlike the row number: row 511 is bank 3, program 127, hence
    // 3127.
    EXPECT_EQ(list.RowKeys()[511], 3127);
    // The name exists, but in bank 5, outside the four banks prepared.
    EXPECT_EQ(list.FindSelected("Factory Only"), -1);

    // Preparing again gives the same rows, not twice as many.
    EXPECT_EQ(list.PrepareSearch(ProgramSearchList::Scope::UserBanks).size(), 512u);
    EXPECT_EQ(list.ListUBound(), 511);

    // Searching off: nothing listed, found or selected.
    EXPECT_TRUE(list.PrepareSearch(ProgramSearchList::Scope::Off).empty());
    EXPECT_EQ(list.ListUBound(), -1);
    EXPECT_EQ(list.SearchScope(), ProgramSearchList::Scope::Off);
    EXPECT_EQ(list.FindSelected("P0-1"), -1);
    EXPECT_FALSE(list.Search(1));
}

TEST_F(SearchList, LookupIsExactCaseInsensitiveAndFirstMatchWins)
{
    list.PrepareSearch(ProgramSearchList::Scope::UserBanks);
    struct Case {
        std::string text;
        int64_t row;
    } cases[] = {
        {"Shared Name", 4},   // A 5 before C 17
        {"shared name", 4},
        {"SHARED NAME", 4},
        {"Shared", -1},       // a beginning is not a match
        {"short", 128 + 9},
        {"", -1},             // never matches, not even the blank row
        {" Short", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.FindSelected(c.text), c.row) << c.text;
}

TEST_F(SearchList, SearchSelectsOnTheInstrumentAndReportsTheNameNow)
{
    SimLoopback link;
    list.PrepareSearch(ProgramSearchList::Scope::UserBanks);
    // A failed lookup's -1 may go straight to Search: it finds nothing and sends nothing.
    EXPECT_FALSE(list.Search(-1));
    EXPECT_TRUE(link.sim.Received.empty());

    auto found = list.Search(list.FindSelected("shared name"));
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (ProgramSearchList::Found{0, 4, "Shared Name"}));
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 0);
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 4);
    EXPECT_EQ(link.sim.Received, (std::vector<Bytes>{{0xB0, 0x20, 0x00}, {0xC0, 0x04}, {0xF0, 0x01, 0x29, 0x05, 0x00, 0x04, 0xF7}}));

    // A name changed after the preparation: the row keeps its text, the report the new name.
    TestSession().Slot(3, 127)->SetName("Renamed");
    found = list.Search(511);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (ProgramSearchList::Found{3, 127, "Renamed"}));
    EXPECT_EQ(list.RowTexts()[511], "P3-127");

    // The blank row is reached by choosing it.
    found = list.Search(3 * 128 + 50);
    // An empty name is still a result, so callers must test the optional and not the name.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Name, "");
}

TEST(SearchListKeys, ClosingKeys)
{
    // The closing range ends at 19, and 127 closes although its neighbour 126 does not.
    for (int c : {0, 3, 8, 9, 13, 19, 127})
        EXPECT_TRUE(ProgramSearchList::ClosesSearch(c)) << c;
    for (int c : {20, 27, 28, 29, 30, 31, int('a'), int(' '), 126, -1})
        EXPECT_FALSE(ProgramSearchList::ClosesSearch(c)) << c;
}
