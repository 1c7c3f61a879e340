/*
 * Runs the bank row menu, the category menu and the exchange of two slots against the shared test
 * session, with a fake in place of the window services. The fixture fills three slots, routes view
 * signals into counters and lists, and answers menus through a popup hook that keeps the menu
 * shown and returns a preset choice. A test sets that choice, runs a command, then compares slot
 * data, recorded calls and the dumps a simulated instrument received. SetUp resets the state
 * before it fills slots and connects.
 */
#include "banks/BankLists.h"
#include "support/TestProgramHooks.h"
#include "support/TestEditorViews.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "support/ModuleState.h"
#include "model/ValueCaptions.h"
#include "model/RunState.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include <gtest/gtest.h>

namespace {
// Records what the bank module asks of the row menu's services and tells the views.
class FakeServices final : public BankModuleServices {
public:
    // written starts at -1 because 0 is a category too, so a test can tell that no category was
    // set.
    int timers = 0, captions = 0, written = -1;
    std::string range; // the copy buffer's text; empty: nothing to paste
    std::vector<std::vector<int>> commands;
    // Both refresh signals go into one list, so a test can check their order as well as their
    // number.
    std::vector<std::string> refreshes;

    void Listen(BankWindows& told)
    {
        QObject::connect(&told, &BankWindows::ExchangeTimerStart, [this] { ++timers; });
        QObject::connect(&told, &BankWindows::RefreshAll, [this] { refreshes.push_back("lists"); });
        QObject::connect(&told, &BankWindows::PrgGridRefreshMe, [this] { refreshes.push_back("librarian"); });
        QObject::connect(&told, &BankWindows::UpdateCaptions, [this] { ++captions; });
        QObject::connect(&told, &BankWindows::WriteDialogSetCategory, [this](int category) { written = category; });
    }
    void ProgramListMenu(int code, int bank, int slot) override { commands.push_back({code, bank, slot}); }
    // The suffix shows which form the caller asked for: with range at Lead, true gives Lead (all).
    // An empty range gives empty text only for false, so whether there is something to paste has
    // to be asked with false.
    std::string CopyRangeString(bool all) override { return all ? range + " (all)" : range; }
};

class BankModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramFixtures::BlankPrograms();
        ModuleState::ResetAll();
        services.Listen(TestSession().BankViews());
        // The blanks around the name test trimming: the exchange text shows only Bright Pad.
        Put(0, 3, "  Bright Pad  ", 4);
        Put(2, 100, "Deep Bass", 9);
        Put(1, 7, "                ", 2);
        NameCategories(TestSession(), [](int n) { return "Cat" + std::to_string(n); });
        // The bank lists redraw from the slots the session announces.
        QObject::connect(&TestSession(), &EditSession::BankSlotChanged, [this](int bank, int program) {
            log.push_back("slot " + std::to_string(bank) + " " + std::to_string(program));
        });
        // Stands in for the popup: it keeps a copy of the menu for the test to inspect and at once
        // returns choice as the tag picked.
        TestViews().ValuePopup = [this](const ValueCaptions::MenuItem& root, int64_t) {
            shown = root;
            return choice;
        };
    }
    void TearDown() override
    {
        // The hook holds this fixture's address, so it has to go before the fixture does.
        TestViews().ValuePopup = nullptr;
    }
    // Puts a new Program into the slot. The first number given to SampleData differs from slot to
    // slot: 0 * 128 + 3 + 1 = 4 for bank 0 slot 3, and 2 * 128 + 100 + 1 = 357 for bank 2 slot
    // 100.
    static void Put(int bank, int slot, const std::string& name, int cat)
    {
        auto p = std::make_shared<Program>();
        p->SetData(ProgramFixtures::SampleData(unsigned(bank * 128 + slot + 1), name, cat));
        TestSession().SetSlot(bank, slot, p);
    }
    static std::vector<std::string> Texts(const ValueCaptions::MenuItem& root)
    {
        std::vector<std::string> t;
        for (const auto& c : root.Children)
            t.push_back(c.Text);
        return t;
    }
    std::vector<std::string> log;
    FakeServices services;
    ValueCaptions::MenuItem shown;
    // A tag of -1 means the menu was dismissed, so a test that sets nothing chooses nothing.
    int64_t choice = -1;
};
}

TEST_F(BankModule, ExchangeSwapsMemoryWritesSlotBFirstAndResetsReadiness)
{
    SimLoopback link;
    // Copies taken before the exchange, since afterwards the slots hold each other's data.
    const Bytes a = TestSession().Slot(0, 3)->GetData(), b = TestSession().Slot(2, 100)->GetData();
    Program* slotA = TestSession().Slot(0, 3).get();
    const int& timers = services.timers;

    BankLists::ExchangeSetSourceA(TestSession().Exchange(), 0, 3);
    BankLists::ExchangeSetSourceB(TestSession().Exchange(), 2, 100);
    ASSERT_TRUE(BankLists::IsExchangeReady(TestSession().Exchange()));
    EXPECT_EQ(BankLists::ExchangeTwoProgNames(TestSession()), "Exchange Bright Pad <-> Deep Bass");
    BankLists::ExchangeExecute(TestSession());

    EXPECT_EQ(TestSession().Slot(0, 3)->GetData(), b);
    EXPECT_EQ(TestSession().Slot(2, 100)->GetData(), a);
    ASSERT_EQ(link.sim.Received.size(), 2u);
    // Byte 4 of a dump is the bank and byte 5 the slot: 2 and 100 come first, then 0 and 3.
    EXPECT_EQ(link.sim.Received[0].size(), 300u);
    EXPECT_EQ(link.sim.Received[0][4], 2);
    EXPECT_EQ(link.sim.Received[0][5], 100);
    EXPECT_EQ(link.sim.Received[1][4], 0);
    EXPECT_EQ(link.sim.Received[1][5], 3);
    // The dump for slot B carries what stood at A.
    Program sentToB;
    sentToB.SetSyxdata(link.sim.Received[0]);
    EXPECT_EQ(sentToB.GetData(), a);
    EXPECT_EQ(log, (std::vector<std::string>{"slot 2 100", "slot 0 3"}));
    EXPECT_EQ(timers, 1);
    EXPECT_TRUE(TestSession().Exchange().ExchangeJustDone);
    // The exchanged copies go by the slot each program came from: ExchangedProgramA holds a, which
    // now stands in bank 2 slot 100.
    EXPECT_EQ(TestSession().Exchange().ExchangedProgramA->GetData(), a);
    EXPECT_EQ(TestSession().Exchange().ExchangedProgramB->GetData(), b);
    // The four source fields go back to -1, so a second ExchangeExecute does nothing until both
    // sources are set again.
    for (int v : {TestSession().Exchange().ExchangeBankA, TestSession().Exchange().ExchangeProgramA, TestSession().Exchange().ExchangeBankB, TestSession().Exchange().ExchangeProgramB})
        EXPECT_EQ(v, -1);
    EXPECT_FALSE(BankLists::IsExchangeReady(TestSession().Exchange()));
    // Edits of the exchange copies never reach the bank memory.
    (void)slotA;
    // The category there was 4, from the program put at bank 0 slot 3; were the data shared, 20
    // would show in the slot too.
    TestSession().Exchange().ExchangedProgramA->SetCat(20);
    EXPECT_NE(TestSession().Slot(2, 100)->Cat(), 20);
}

TEST_F(BankModule, ExchangeNotReadyChangesAndSendsNothing)
{
    SimLoopback link;
    struct Case {
        int bA, pA, bB, pB;
        bool enaAfter;
    } cases[] = {
        {-1, 0, -1, 0, true}, // the values at start
        {0, 3, 0, 3, false},  // one slot twice: ExchangeJustDone drops
        {0, -1, 2, 100, true},
        {0, 3, 9, 0, true},   // past the bank memory
    };
    const Bytes a = TestSession().Slot(0, 3)->GetData();
    for (const auto& c : cases) {
        // Set again for each row, since the row with one slot twice drops it and would hide what
        // the next rows do.
        TestSession().Exchange().ExchangeJustDone = true;
        BankLists::ExchangeSetSourceA(TestSession().Exchange(), c.bA, c.pA);
        BankLists::ExchangeSetSourceB(TestSession().Exchange(), c.bB, c.pB);
        EXPECT_EQ(BankLists::ExchangeTwoProgNames(TestSession()), "");
        BankLists::ExchangeExecute(TestSession());
        EXPECT_EQ(TestSession().Exchange().ExchangeJustDone, c.enaAfter) << c.bA << "," << c.pA << " " << c.bB << "," << c.pB;
    }
    EXPECT_TRUE(link.sim.Received.empty());
    EXPECT_EQ(TestSession().Slot(0, 3)->GetData(), a);
    EXPECT_FALSE(TestSession().Exchange().ExchangedProgramA);
}

TEST_F(BankModule, BlankNameGivesEmptyPartOfExchangeText)
{
    BankLists::ExchangeSetSourceA(TestSession().Exchange(), 1, 7);
    BankLists::ExchangeSetSourceB(TestSession().Exchange(), 2, 100);
    // The name at bank 1 slot 7 is all blanks and trims to nothing, which leaves two blanks before
    // the arrow. The pair still counts as ready, so the text itself is not empty.
    EXPECT_EQ(BankLists::ExchangeTwoProgNames(TestSession()), "Exchange  <-> Deep Bass");
}

TEST_F(BankModule, CurrentBankChangeAndRefreshReachTheViews)
{
    const int& captions = services.captions;
    TestSession().Reception().SetCurrentBank(1);
    ProgramReceive::ChooseCurrentBank(TestSession().Reception(), TestSession().BankViews(), 1);
    // Choosing the bank that is already current tells the views nothing; only the change from 1 to
    // 2 counts.
    EXPECT_EQ(captions, 0);
    ProgramReceive::ChooseCurrentBank(TestSession().Reception(), TestSession().BankViews(), 2);
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 2);
    EXPECT_EQ(captions, 1);
    BankLists::DisplayBanks(TestSession().BankViews());
    EXPECT_EQ(services.refreshes, (std::vector<std::string>{"lists", "librarian"}));
}

TEST_F(BankModule, RowMenuItemsFollowCopyBufferAndExchange)
{
    std::string& range = services.range; // empty buffer at first
    const std::vector<std::string> plain = {"Copy Deep Bass", "Rename Deep Bass", "-", "Save Deep Bass",
                                            "Load Program", "-", "Initialize "};

    // Empty buffer, source A unset: no paste, no exchange; the row still becomes source B.
    EXPECT_EQ(Texts(BankLists::BuildProgBankMenu(TestSession(), services, "  Deep Bass ", 2, 100)), plain);
    EXPECT_EQ(TestSession().Exchange().ExchangeBankB, 2);
    EXPECT_EQ(TestSession().Exchange().ExchangeProgramB, 100);

    // Source A on this very row: no exchange and ExchangeJustDone drops.
    BankLists::ExchangeSetSourceA(TestSession().Exchange(), 2, 100);
    TestSession().Exchange().ExchangeJustDone = true;
    EXPECT_EQ(Texts(BankLists::BuildProgBankMenu(TestSession(), services, "Deep Bass", 2, 100)), plain);
    EXPECT_FALSE(TestSession().Exchange().ExchangeJustDone);

    // Source A elsewhere: the exchange item stands second without a paste item...
    BankLists::ExchangeSetSourceA(TestSession().Exchange(), 0, 3);
    auto items = Texts(BankLists::BuildProgBankMenu(TestSession(), services, "Deep Bass", 2, 100));
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[1], "Exchange Bright Pad <-> Deep Bass");

    // ...and third with one; the paste item shows the whole range.
    range = "Lead";
    items = Texts(BankLists::BuildProgBankMenu(TestSession(), services, "Deep Bass", 2, 100));
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[1], "Paste Lead (all)");
    EXPECT_EQ(items[2], "Exchange Bright Pad <-> Deep Bass");
    const auto root = BankLists::BuildProgBankMenu(TestSession(), services, "Deep Bass", 2, 100);
    std::vector<int64_t> tags;
    for (const auto& c : root.Children)
        tags.push_back(c.Tag);
    // Tags are not positions: 77 is the exchange item in third place, 4 follows it, and both
    // separators carry -1, the same value as a dismissed menu.
    EXPECT_EQ(tags, (std::vector<int64_t>{1, 2, 77, 4, -1, 5, 6, -1, 7}));
}

TEST_F(BankModule, RowMenuChoiceRunsItsCommand)
{
    std::vector<std::vector<int>>& commands = services.commands;
    services.range = "Lead";
    // The tag returned by the popup and the code passed to ProgramListMenu differ for two items:
    // Paste has tag 2 and code 4, Rename has tag 4 and code 9.
    struct Case {
        int64_t tag;
        int code;
    } cases[] = {{1, 1}, {2, 4}, {4, 9}, {5, 5}, {6, 6}, {7, 7}};
    for (const auto& c : cases) {
        commands.clear();
        choice = c.tag;
        BankLists::ProgBankMenu(TestSession(), services, "Deep Bass", 2, 100);
        EXPECT_EQ(commands, (std::vector<std::vector<int>>{{c.code, 2, 100}})) << c.tag;
    }
    commands.clear();
    choice = -1; // dismissed
    BankLists::ProgBankMenu(TestSession(), services, "Deep Bass", 2, 100);
    EXPECT_TRUE(commands.empty());

    // The exchange item runs the exchange.
    SimLoopback link;
    const Bytes a = TestSession().Slot(0, 3)->GetData();
    BankLists::ExchangeSetSourceA(TestSession().Exchange(), 0, 3);
    // Only source A is set here, as the menu makes its own row source B.
    choice = BankLists::TagExchange;
    BankLists::ProgBankMenu(TestSession(), services, "Deep Bass", 2, 100);
    EXPECT_EQ(TestSession().Slot(2, 100)->GetData(), a);
    EXPECT_EQ(link.sim.Received.size(), 2u);
}

TEST_F(BankModule, CategoryMenuOffersTwentySixAndWritesTheChoice)
{
    SimLoopback link;
    const int& written = services.written;

    choice = 9; // the category the program already has: still written
    BankLists::PopCatMenu(TestSession(), CategoryTarget::BankProgram, 2, 100);
    // Categories run from 0 to 25 and the tag is the category itself, so the last of the 26 has
    // tag 25.
    ASSERT_EQ(shown.Children.size(), 26u);
    EXPECT_EQ(shown.Children.back().Text, "Cat25");
    EXPECT_EQ(shown.Children.back().Tag, 25);
    EXPECT_EQ(TestSession().Slot(2, 100)->Cat(), 9);
    ASSERT_EQ(link.sim.Received.size(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"slot 2 100"}));

    choice = 12;
    BankLists::PopCatMenu(TestSession(), CategoryTarget::BankProgram, 0, 3);
    EXPECT_EQ(TestSession().Slot(0, 3)->Cat(), 12);
    // Received adds up over the test, so 2 here means one more dump, and the same 2 further down
    // means none.
    EXPECT_EQ(link.sim.Received.size(), 2u);

    // The write window: only its category changes; nothing is sent.
    choice = 5;
    BankLists::PopCatMenu(TestSession(), CategoryTarget::WriteDialog, 0, 0);
    EXPECT_EQ(written, 5);
    EXPECT_EQ(link.sim.Received.size(), 2u);

    choice = -1;
    BankLists::PopCatMenu(TestSession(), CategoryTarget::BankProgram, 0, 3);
    EXPECT_EQ(TestSession().Slot(0, 3)->Cat(), 12);
    EXPECT_EQ(link.sim.Received.size(), 2u);
}
