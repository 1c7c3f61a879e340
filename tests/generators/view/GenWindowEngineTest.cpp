/*
 * Checks the generator window's logic without any widgets: listing source programs, breeding
 * children from two parent slots, auditioning a chosen child and keeping copies in a top list. A
 * services object stands between the engine and the session, recording messages and sent programs
 * and answering the category pop-up from a script. A run writes its children into the session's
 * generated results, and the later steps (bank copy, row list, audition, top list) read them from
 * there, so those tests run the generator first.
 */
#include "ForwardingGenerators.h"
#include "support/TestSession.h"
#include "GenFixture.h"
#include "generators/GenSources.h"
#include "generators/GeneticsCore.h"

#include <stdexcept>
#include <utility>

namespace {

using GeneratorResults::SourceRows;

// The services object is built with a reference to this fixture while the fixture is still under
// construction; that works because its constructor just stores the reference. Its overrides touch
// the recording fields later, once they exist.
class GenWindowEngine : public GenTest {
protected:
    void SetUp() override
    {
        // The base starts the fresh session, so it has to run before slots are filled or an engine
        // is made.
        GenTest::SetUp();
        // Banks 0 to 3 get a zero-filled program in every slot, so tests can dereference any of
        // them, and arp mode and category start at 0 until a test sets them.
        for (int b = 0; b <= 3; ++b)
            for (int p = 0; p < 128; ++p)
                TestSession().SetSlot(b, p, program(0));
        engine = NewEngine(*links);
    }

    std::vector<std::pair<int64_t, int64_t>> Pairs(const SourceRows& r)
    {
        std::vector<std::pair<int64_t, int64_t>> out;
        // Banks and Programs are parallel vectors: index i in both describes one row, so Banks
        // must be at least as long as Programs.
        for (size_t i = 0; i < r.Programs.size(); ++i)
            out.emplace_back(r.Banks[i], r.Programs[i]);
        return out;
    }

    // The message box, the audition send and the category pop-up are faked.
    struct Links : ForwardingGenerators {
        explicit Links(GenWindowEngine& t) : t(t) {}
        void ShowMessage(const std::string& text) override { t.messages.push_back(text); }
        void SendEditProgram(const Program& p) override
        {
            // The throw comes before the recording, so a failed send leaves the sent list as it
            // was.
            if (t.failSends)
                throw std::runtime_error("port gone");
            t.sent.push_back(p.Data);
            // The hook is emptied before it is called, so a send made from inside it would not run
            // it again.
            if (auto once = std::exchange(t.onceDuringSend, nullptr))
                once();
        }
        std::optional<int64_t> PopupTagMenu(const std::vector<std::pair<std::string, int64_t>>& items) override
        {
            // Without a scripted answer the request goes on to the base class.
            return t.tagMenu ? t.tagMenu(items) : ForwardingGenerators::PopupTagMenu(items);
        }
        GenWindowEngine& t;
    };
    std::shared_ptr<Links> links = std::make_shared<Links>(*this);
    std::function<std::optional<int64_t>(const std::vector<std::pair<std::string, int64_t>>&)> tagMenu;
    std::vector<std::string> messages;
    std::vector<MemoryBlock> sent;
    bool failSends = false;
    std::function<void()> onceDuringSend; // runs inside the next send
    std::unique_ptr<GeneratorEngine> engine;
    // Initialised from *links, so it must stay declared after links.
    GeneticsCore core{*links};
};

TEST_F(GenWindowEngine, FormatPrgNamesUserBanksWithLettersAndOthersWithPlainNumbers)
{
    // Banks 0 to 3 give a letter and the program number plus one, padded to three digits: bank 1,
    // program 9 is "B: 010". Any other bank, negative ones included, gives the bare number.
    // Padding never cuts: program 999 becomes "A: 1000", and program -1 becomes "A: 000".
    const struct {
        int bank, program;
        const char* text;
    } cases[] = {{0, 0, "A: 001"}, {1, 9, "B: 010"}, {3, 127, "D: 128"}, {4, 0, "1"}, {8, 127, "128"},
                 {8, 9, "10"},     {2, 998, "C: 999"}, {0, 999, "A: 1000"}, {-1, 4, "5"}, {0, -1, "A: 000"}};
    for (const auto& c : cases)
        EXPECT_EQ(GeneratorResults::FormatPrg(c.bank, c.program), c.text) << c.bank << "," << c.program;
}

TEST_F(GenWindowEngine, SourcesListBanksArpsAndCategoriesInBankThenProgramOrder)
{
    const SourceRows bank2 = GeneratorResults::PopulateBank(2);
    ASSERT_EQ(bank2.Programs.size(), 128u);
    EXPECT_EQ(Pairs(bank2).front(), std::make_pair(int64_t(2), int64_t(0)));
    EXPECT_EQ(Pairs(bank2).back(), std::make_pair(int64_t(2), int64_t(127)));

    (*slot(3, 5)->Data)[Program::OffArpMode] = 2;
    (*slot(1, 0)->Data)[Program::OffArpMode] = 1;
    (*slot(2, 7)->Data)[Program::OffArpMode + 1] = 9; // other arp settings alone do not count
    // Bank 3 was marked before bank 1, so this order shows that the list follows the banks and not
    // the order of marking. Modes 1 and 2 both count.
    EXPECT_EQ(Pairs(GeneratorResults::PopulateArp(*links)), (std::vector<std::pair<int64_t, int64_t>>{{1, 0}, {3, 5}}));

    (*slot(0, 3)->Data)[Program::OffCategory] = 12;
    (*slot(2, 100)->Data)[Program::OffCategory] = 12;
    EXPECT_EQ(Pairs(GeneratorResults::PopulateCat(*links, 12)), (std::vector<std::pair<int64_t, int64_t>>{{0, 3}, {2, 100}}));
    // A category that no program carries gives an empty list, not a failure.
    EXPECT_TRUE(GeneratorResults::PopulateCat(*links, 31).Programs.empty());

    // The category pop-up offers all 32 categories by number; dismissing lists nothing.
    std::vector<std::pair<std::string, int64_t>> offered;
    std::optional<int64_t> answer = 12;
    // Captures by reference, so changing answer later changes the reply without installing a new
    // function.
    tagMenu = [&](const std::vector<std::pair<std::string, int64_t>>& items) {
        offered = items;
        return answer;
    };
    const auto chosen = GeneratorResults::PopulateCatMenu(*links);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Programs.size(), 2u);
    ASSERT_EQ(offered.size(), 32u);
    EXPECT_EQ(offered[28].second, 28);
    answer.reset();
    // A dismissed pop-up gives no result at all, which callers can tell apart from a category with
    // no programs.
    EXPECT_FALSE(GeneratorResults::PopulateCatMenu(*links));
}

TEST_F(GenWindowEngine, FromKidsCopiesTheChildrenOfThatRunIntoBankEight)
{
    // Before a run there are no children, so nothing is returned and bank 8 stays empty.
    EXPECT_FALSE(GeneratorResults::PopulateFromKids(*links));
    EXPECT_FALSE(slot(8, 0));

    TestSession().SetSlot(0, 1, program(10));
    TestSession().SetSlot(0, 2, program(10));
    // Both parents hold 10 in every byte, which makes the children's bytes predictable whatever
    // the random source draws.
    ASSERT_TRUE(core.Generate(*engine, GeneratorFunctionCode::Mix, GeneticsCore::Slot{0, 1}, GeneticsCore::Slot{0, 2}));
    const auto rows = GeneratorResults::PopulateFromKids(*links);
    ASSERT_TRUE(rows);
    EXPECT_EQ(Pairs(*rows).front(), std::make_pair(int64_t(8), int64_t(0)));
    EXPECT_EQ(rows->Programs.size(), 128u);
    ASSERT_TRUE(slot(8, 127));
    EXPECT_NE(slot(8, 5), TestSession().Generated().BredChildren[5]); // a copy, not the child itself
    EXPECT_EQ(*slot(8, 5)->Data, *TestSession().Generated().BredChildren[5]->Data);

    TestSession().SetSlot(0, 1, program(40));
    TestSession().SetSlot(0, 2, program(40));
    ASSERT_TRUE(core.Generate(*engine, GeneratorFunctionCode::Mix, GeneticsCore::Slot{0, 1}, GeneticsCore::Slot{0, 2}));
    EXPECT_EQ((*slot(8, 5)->Data)[0], 10); // the older run's children stay until "From Kids" again
}

TEST_F(GenWindowEngine, ARunNeedsBothParentsAndListsOneToOneHundredTwentyEight)
{
    TestSession().SetSlot(0, 1, program(20));
    TestSession().SetSlot(0, 2, program(30));
    // A missing parent stops the run before any child is made, and the user gets a message.
    EXPECT_FALSE(core.Generate(*engine, GeneratorFunctionCode::Mix, std::nullopt, GeneticsCore::Slot{0, 2}));
    EXPECT_EQ(messages, (std::vector<std::string>{"Please select Parent 1 and 2!"}));
    EXPECT_FALSE(TestSession().Generated().BredChildren[0]);

    ASSERT_TRUE(core.Generate(*engine, GeneratorFunctionCode::Morph, GeneticsCore::Slot{0, 1}, GeneticsCore::Slot{0, 2}));
    EXPECT_TRUE(sent.empty()); // a run sends nothing
    const auto rows = core.KidsRows();
    ASSERT_EQ(rows.size(), 128u);
    // Labels are the row index plus one, padded to two digits: row 0 is "01", row 99 is "100".
    EXPECT_EQ(rows[0].first, "01");
    EXPECT_EQ(rows[98].first, "99");
    EXPECT_EQ(rows[99].first, "100");
    EXPECT_EQ(rows[127].first, "128");
    EXPECT_EQ(rows[3].second, TestSession().Generated().BredChildren[3]->Name());
}

TEST_F(GenWindowEngine, ChoosingKidsAndEntriesAuditionsThemAndAFailedSendSwallowsNothing)
{
    TestSession().SetSlot(0, 1, program(20));
    TestSession().SetSlot(0, 2, program(30));
    ASSERT_TRUE(core.Generate(*engine, GeneratorFunctionCode::Morph, GeneticsCore::Slot{0, 1}, GeneticsCore::Slot{0, 2}));

    EXPECT_TRUE(core.KidsChange(36, 128, "37"));
    EXPECT_EQ(core.KidRow(), 36);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*sent[0], *TestSession().Generated().BredChildren[36]->Data);
    EXPECT_FALSE(core.SendingOwnProgram());

    core.SetAutoA(false);
    // With auto audition off the row is still remembered, but nothing is sent and the result is
    // false.
    EXPECT_FALSE(core.KidsChange(4, 128, "05"));
    EXPECT_EQ(core.KidRow(), 4);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_FALSE(core.KidsChange(-1, 128, ""));

    core.SetAutoA(true);
    failSends = true;
    EXPECT_THROW(core.KidsChange(9, 128, "10"), std::runtime_error);
    EXPECT_FALSE(core.SendingOwnProgram()); // the next choice is heard, not swallowed
    failSends = false;
    EXPECT_TRUE(core.KidsChange(10, 128, "11"));
    // The top list needs an entry before a choice in it can be sent.
    ASSERT_TRUE(core.AddToTopOf(*TestSession().Generated().BredChildren[2]));
    failSends = true;
    EXPECT_THROW(core.TopListChange(0, 1), std::runtime_error);
    failSends = false;
    EXPECT_TRUE(core.TopListChange(0, 1));
    EXPECT_EQ(core.TopKidRow(), 0);

    // A change that arrives while the panel's own send is under way is consumed, not sent again.
    const size_t before = sent.size();
    // Starts as true so that the check below fails if the hook never runs.
    bool nestedSent = true;
    // Runs inside the outer send, while the own-program flag is still raised; that flag is what
    // makes the inner change return false.
    onceDuringSend = [&] {
        EXPECT_TRUE(core.SendingOwnProgram());
        nestedSent = core.TopListChange(0, 1);
    };
    EXPECT_TRUE(core.TopListChange(0, 1));
    EXPECT_FALSE(nestedSent);
    EXPECT_EQ(sent.size(), before + 1);
    EXPECT_FALSE(core.SendingOwnProgram());
}

TEST_F(GenWindowEngine, TopOffspringKeepsCopiesAndNumbersThem)
{
    // The number is the index plus one, padded to three digits, and it grows past 999 without
    // being cut.
    EXPECT_EQ(GeneticsCore::TopNumber(0), "001");
    EXPECT_EQ(GeneticsCore::TopNumber(999), "1000");

    // The arrow before any choice adds child 0; the same child twice gives two entries.
    TestSession().SetSlot(0, 1, program(20));
    TestSession().SetSlot(0, 2, program(30));
    EXPECT_FALSE(core.AddKidToTopList()); // no run yet
    ASSERT_TRUE(core.Generate(*engine, GeneratorFunctionCode::Mix, GeneticsCore::Slot{0, 1}, GeneticsCore::Slot{0, 2}));
    EXPECT_TRUE(core.AddKidToTopList());
    EXPECT_TRUE(core.AddKidToTopList());
    EXPECT_EQ(TestSession().Generated().TopKidsCount, 2);
    // Compares pointers: the kept entry must be a separate object, so that editing the child
    // afterwards cannot alter it.
    EXPECT_NE(TestSession().Generated().TopKids[0], TestSession().Generated().BredChildren[0]);
    (*TestSession().Generated().BredChildren[0]->Data)[3] = 99;
    EXPECT_NE((*TestSession().Generated().TopKids[0]->Data)[3], 99);

    Program bad;
    // A block of 10 bytes, where the fixture's programs have 256, is refused.
    bad.Data = std::make_shared<Bytes>(10, 0);
    EXPECT_FALSE(core.AddToTopOf(bad));

    // Clear empties the count; the next add is entry 0 again.
    core.ButCtChanged();
    EXPECT_EQ(TestSession().Generated().TopKidsCount, 0);
    EXPECT_TRUE(core.AddKidToTopList());
    EXPECT_EQ(TestSession().Generated().TopKidsCount, 1);

    // A full list takes nothing more.
    TestSession().Generated().TopKidsCount = GeneratorResults::TopKidsBound + 1;
    // TopKidsBound is the highest index, so a count of TopKidsBound + 1 means full. Setting the
    // count directly avoids adding that many entries.
    EXPECT_FALSE(core.AddKidToTopList());
    EXPECT_EQ(TestSession().Generated().TopKidsCount, GeneratorResults::TopKidsBound + 1);
}

}
