/*
 * Drags programs between bank lists, the library, the top offspring list and the Phantom bank, and
 * runs the commands that copy between library and banks. A drag begins with one of the DragRow
 * calls, which holds copies of the rows; SourceB then names the target row and a Drop method
 * carries the change out. The results are read from the session's slots, the library, the Phantom
 * rows and the dumps that a loopback MIDI rig received. Session, hooks and link are shared between
 * tests, so the fixture resets and refills them before each one.
 */
#include "model/RunState.h"
#include "support/TestLibraryHooks.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "support/ModuleState.h"
#include "library/ProgramLibrary.h"
#include "library/LibraryCommands.h"
#include "library/ProgramDrag.h"
#include "midi/KeyNoteScan.h"
#include "midi/MidiSetup.h"
#include "model/LibrarySink.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include <gtest/gtest.h>

using ProgramFixtures::SampleData;

namespace {

// The other windows' lists as plain fields: one child, the Phantom bank's rows and selection,
// and what the controller asked of them.
struct FakeDragTargets final : ProgramDragTargets {
    const Program* kid = nullptr;
    std::vector<std::string> addedToTop;
    // Borrowed from the test, and null until one lends its rows. The drag writes through it, so
    // the test sees changes directly in its own vector.
    std::vector<Program>* phantom = nullptr;
    bool phantomActive = false;
    // -1 means that no row is selected, which AssertBp reports as false.
    int64_t phantomSelected = -1;
    std::vector<int64_t> updated;
    int refreshes = 0;

    const Program* TopKid(int64_t) override { return nullptr; }
    const Program* Kid(int64_t) override { return kid; }
    void AddToTopOf(const Program& p) override { addedToTop.push_back(p.TrimName()); }
    bool PhantomActive() override { return phantomActive; }
    // Both outputs are written even when the result is false, so row may come back as -1 and is
    // usable only after a true result.
    bool AssertBp(int64_t& bank, int64_t& row) override
    {
        bank = 0;
        row = phantomSelected;
        return phantomSelected >= 0;
    }
    // The range is checked before the cast to size_t: with 128 rows, -1 and 128 both give null and
    // never reach the index.
    Program* PhantomProgram(int64_t row) override
    {
        return phantom && row >= 0 && row < int64_t(phantom->size()) ? &(*phantom)[size_t(row)] : nullptr;
    }
    void UpdateRow(int64_t row) override { updated.push_back(row); }
    void LibListRefresh() override { ++refreshes; }
};

// Members are built in the order of declaration, so targets has to stand before drag, whose
// constructor receives it.
class DragDrop : public ::testing::Test {
protected:
    ProgramLibrary lib{TestApp().Session(), TestLibrary(), TestLibrary()};
    FakeDragTargets targets;
    ProgramDrag drag{TestSession(), targets};
    std::unique_ptr<miditest::LoopbackRig> rig;
    std::vector<std::string> asked, messages;
    // The reply to the next yes/no question; a test sets it to false to play a No.
    bool yes = true;

    void SetUp() override
    {
        ModuleState::ResetAll();
        TestLibrary().Reset();
        // The lambdas capture this fixture while the hook table outlives it, which is why TearDown
        // sets both back to null.
        TestHooks().Over().AskYesNo_ = [this](const std::string& q) {
            asked.push_back(q);
            return yes;
        };
        TestHooks().Over().ShowMessage_ = [this](const std::string& m) { messages.push_back(m); };
        // Fills 4 banks of 128 slots with programs that differ in seed and name: bank 2 slot 7
        // gets seed 2 * 128 + 7 = 263 and the name "Bank 2/7". A program that lands in the wrong
        // slot therefore shows up in a comparison.
        for (int b = 0; b < 4; ++b)
            for (int s = 0; s < 128; ++s) {
                auto p = std::make_shared<Program>();
                p->SetData(SampleData(unsigned(b * 128 + s), "Bank " + std::to_string(b) + "/" + std::to_string(s), 1));
                TestSession().SetSlot(b, s, p);
            }
        rig = std::make_unique<miditest::LoopbackRig>();
        rig->Start();
        // The port number has to be in place before ActivateOut is called. The timeline is emptied
        // last, so that Dumps starts from what the test itself sends.
        TestLink().Ports().OutPortNumber = 0;
        TestLink().ActivateOut();
        rig->timeline->clear();
    }
    void TearDown() override
    {
        rig.reset();
        TestHooks().Over().AskYesNo_ = nullptr;
        TestHooks().Over().ShowMessage_ = nullptr;
    }
    // (bank, slot) of every program dump the instrument received, in order.
    std::vector<std::pair<int, int>> Dumps() const
    {
        Bytes all;
        // The received messages are joined first, so it does not matter how the stream was divided
        // on arrival.
        for (const Bytes& m : rig->Received())
            all.insert(all.end(), m.begin(), m.end());
        std::vector<std::pair<int, int>> out;
        // Walks in steps of 300 bytes, the length of one program dump, and so relies on nothing of
        // another length being sent in between, as that would shift the later offsets. Byte 3 is
        // the command, byte 4 the bank and byte 5 the slot. An incomplete tail is left out.
        for (size_t p = 0; p + 300 <= all.size(); p += 300)
            if (all[p] == 0xF0 && all[p + 3] == 0x02)
                out.emplace_back(all[p + 4], all[p + 5]);
        return out;
    }
    void AddLib(int n, int category)
    {
        // Seeds from 900 on stay clear of the slots' seeds 0 to 511, so a library record cannot be
        // taken for a bank program.
        for (int i = 0; i < n; ++i) {
            Bytes r = SampleData(unsigned(900 + i), "Lib " + std::to_string(i), category);
            lib.AddItem(r, category);
        }
    }
    // Returns a copy, so bytes fetched before a drop can still be compared after it.
    Bytes slot(int b, int s) const { return TestSession().Slot(b, s)->GetData(); }
};

TEST_F(DragDrop, DragStartsHoldCopiesOfTheSelectedRows)
{
    std::string text = DragText::Prx;
    EXPECT_FALSE(drag.DragRowPrg({}, text, 0, 4));      // nothing selected
    EXPECT_FALSE(drag.DragRowPrg({4}, text, 0, -1));    // no row
    // The last argument is the row the drag was started on, which becomes ProgramA even when it is
    // not the first selected row: here 3 out of 2, 3 and 4.
    ASSERT_TRUE(drag.DragRowPrg({2, 3, 4}, text, 1, 3));
    EXPECT_EQ(text, "drag prx prg");
    EXPECT_EQ(drag.DragCount(), 3);
    EXPECT_EQ(drag.BankA(), 1);
    EXPECT_EQ(drag.ProgramA(), 3);
    // The picture names just the first and the last program of a longer selection; a single
    // program gets one line, as with "Lib 1" below.
    EXPECT_EQ(drag.PictureLines(), (std::vector<std::string>{"Bank 1/2", "... Bank 1/4"}));
    TestSession().Slot(1, 2)->SetName("Edited"); // edits after the start stay out
    EXPECT_EQ(drag.Dragged()[0].TrimName(), "Bank 1/2");

    AddLib(2, 6);
    ASSERT_TRUE(drag.DragRowLiblist(lib, {1}, text, 6, 1));
    EXPECT_EQ(text, "drag lib  prg");
    EXPECT_EQ(drag.PictureLines(), std::vector<std::string>{"Lib 1"});

    Program kid;
    kid.SetData(SampleData(5, "Kid", 2));
    targets.kid = &kid;
    ASSERT_TRUE(drag.DragRowKids({0}, text));
    EXPECT_EQ(text, "drag kid  prg");
    // An offspring has no slot of its own in a bank, hence -1.
    EXPECT_EQ(drag.ProgramA(), -1);
}

TEST_F(DragDrop, LibraryRowsOnABankListAskThenReplaceFromTheTargetRow)
{
    AddLib(3, 6);
    std::string text;
    ASSERT_TRUE(drag.DragRowLiblist(lib, {0, 1, 2}, text, 6, 0));
    // Sets the target, bank 0 row 9, apart from the drop itself. In the program the row follows
    // the pointer.
    drag.SourceB(0, 9);
    drag.SourceB(0, -1); // over no row: the last row stays
    const Bytes before = slot(0, 9);
    yes = false;
    drag.DropToBanks(text, 0, DragText::Bank);
    // The question counts slots from 1 and the rows from 0. Three programs from row 9 end at row 9
    // + 3 - 1 = 11, so it reads 010 to 012.
    ASSERT_EQ(asked, std::vector<std::string>{"Replace Presets: A: 010 Bank 0/9... to  A: 012 Bank 0/11?"});
    EXPECT_EQ(slot(0, 9), before);
    EXPECT_EQ(drag.DragCount(), 3); // No keeps the drag
    yes = true;
    // The same drop can be repeated without a new start because the No left the three programs in
    // the drag.
    drag.DropToBanks(text, 0, DragText::Bank);
    EXPECT_EQ(slot(0, 10), lib.GetItem(1, 6));
    EXPECT_EQ(Dumps(), (std::vector<std::pair<int, int>>{{0, 9}, {0, 10}, {0, 11}}));
    EXPECT_EQ(drag.DragCount(), 0);

    // Near the end the range stops at slot 128.
    ASSERT_TRUE(drag.DragRowLiblist(lib, {0, 1, 2}, text, 6, 0));
    // Three programs from row 126 would need rows 126 to 128, but the last row is 127, so two are
    // written and the third is left out.
    drag.SourceB(2, 126);
    // Without this the three dumps of the first drop would still be counted below.
    rig->timeline->clear();
    drag.DropToBanks(text, 2, DragText::Prx);
    EXPECT_EQ(asked.back(), "Replace Presets: C: 127 Bank 2/126... to  C: 128 Bank 2/127?");
    EXPECT_EQ(Dumps(), (std::vector<std::pair<int, int>>{{2, 126}, {2, 127}}));
}

TEST_F(DragDrop, OneProgramWithinBankListsExchangesSlots)
{
    // Both sides are copied before the drop, since afterwards each slot holds the other's bytes.
    const Bytes a = slot(0, 3), b = slot(2, 7);
    std::string text = DragText::Prx;
    ASSERT_TRUE(drag.DragRowPrg({3}, text, 0, 3));
    drag.SourceB(2, 7);
    // Source text and target kind are both Prx. That pairing makes a single program an exchange,
    // done without a question, where library rows would replace.
    drag.DropToBanks(text, 2, DragText::Prx);
    EXPECT_EQ(slot(2, 7), a);
    EXPECT_EQ(slot(0, 3), b);
    EXPECT_EQ(Dumps(), (std::vector<std::pair<int, int>>{{2, 7}, {0, 3}})); // target first
    EXPECT_TRUE(asked.empty());

    // Several within the same kind of list: refused.
    ASSERT_TRUE(drag.DragRowPrg({1, 2}, text, 0, 1));
    drag.SourceB(0, 50);
    rig->timeline->clear();
    drag.DropToBanks(text, 0, DragText::Prx);
    EXPECT_TRUE(Dumps().empty());
    // A refused drop ends the drag, unlike a No to the question, which keeps it.
    EXPECT_EQ(drag.DragCount(), 0);
}

TEST_F(DragDrop, DropsIntoTheLibrary)
{
    int redraws = 0;
    const int& refreshes = targets.refreshes;
    TestLibrary().DisplayCats_ = [&] { ++redraws; };
    std::string text = DragText::Bank;
    ASSERT_TRUE(drag.DragRowPrg({5, 6}, text, 3, 5));
    // The two programs came from slots filled with category 1 and take on category 14, the one
    // they are dropped on. Two added programs cause a single redraw.
    drag.DropToLibList(lib, text, 14, DragText::Lib);
    EXPECT_EQ(lib.GetCatSize(14), 2);
    EXPECT_EQ(lib.GetCat(14, 1), 14);
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(Dumps().empty());

    // One library row onto another: the two items exchange.
    const Bytes first = lib.GetItem(0, 14), second = lib.GetItem(1, 14);
    ASSERT_TRUE(drag.DragRowLiblist(lib, {0}, text, 14, 0));
    // For a library target the first number is the category, not a bank: category 14, row 1.
    drag.SourceB(14, 1);
    drag.DropToLibList(lib, text, 14, DragText::Lib);
    EXPECT_EQ(lib.GetItem(0, 14), second);
    EXPECT_EQ(lib.GetItem(1, 14), first);
    // The exchange refreshes the list through the targets, so the count is read there and not from
    // the redraw hook.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(DragDrop, TopOffspringListTakesOnlyTheOtherKnownTexts)
{
    std::vector<std::string>& added = targets.addedToTop;
    // "drag lib prg" has one space, while the text a library drag writes has two, so it counts as
    // unknown and is refused along with Prx and Top.
    const std::vector<std::pair<std::string, bool>> cases = {
        {DragText::Prx, false}, {DragText::Top, false}, {"drag lib prg", false},
        {DragText::Bank, true}, {DragText::Lib, true}, {DragText::Phan, true}, {DragText::Kid, true}};
    for (const auto& [t, takes] : cases) {
        std::string text = DragText::Prx;
        added.clear();
        // The drag is the same in each round; only the text given to the drop differs, so that
        // text alone decides whether the program is taken.
        ASSERT_TRUE(drag.DragRowPrg({8}, text, 0, 8));
        drag.DropToTopKids(t);
        EXPECT_EQ(added.size(), takes ? 1u : 0u) << t;
        EXPECT_EQ(drag.DragCount(), 0) << t;
    }
}

TEST_F(DragDrop, PhantomDropsAskAndWriteFromTheSelectedRow)
{
    std::vector<Program> phan(128);
    for (int i = 0; i < 128; ++i)
        phan[size_t(i)].SetData(SampleData(unsigned(2000 + i), "Ph " + std::to_string(i), 0));
    targets.phantom = &phan;
    bool& active = targets.phantomActive;
    int64_t& selected = targets.phantomSelected;
    std::vector<int64_t>& updated = targets.updated;

    std::string text = DragText::Prx;
    // ASSERT_TRUE inside the lambda leaves the lambda and not the test, so a failed start is
    // reported but the test runs on.
    auto start = [&] { ASSERT_TRUE(drag.DragRowPrg({0, 1, 2}, text, 1, 0)); };
    start();
    drag.DropToPhantom(text); // factory banks shown
    EXPECT_TRUE(asked.empty());
    active = true;
    start();
    drag.DropToPhantom(text);
    // With the Phantom bank shown but no row selected, the user gets a message in place of a
    // question.
    EXPECT_EQ(messages, std::vector<std::string>{"Select destination."});
    selected = 126;
    start();
    drag.DropToPhantom(text);
    // Three programs from row 126 are cut to rows 126 and 127, written as 127 and 128 in the
    // question, which counts from 1.
    ASSERT_EQ(asked, std::vector<std::string>{"Replace: 127 Ph 126...  ...128 Ph 127?"});
    EXPECT_EQ(phan[126].GetData(), slot(1, 0));
    EXPECT_EQ(phan[127].GetData(), slot(1, 1));
    EXPECT_EQ(updated, (std::vector<int64_t>{126, 127}));

    // One Phantom row onto another exchanges them without a question.
    updated.clear();
    const Bytes r3 = phan[3].GetData(), r9 = phan[9].GetData();
    ASSERT_TRUE(drag.DragRowPhan({3}, text, 3));
    EXPECT_EQ(text, "drag phan prg");
    // An exchange goes to the row set here. The selected row is still 126 and is left alone.
    drag.SourceB(0, 9);
    drag.DropToPhantom(text);
    EXPECT_EQ(phan[3].GetData(), r9);
    EXPECT_EQ(phan[9].GetData(), r3);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(drag.DragCount(), 0);
}

// The library-to-bank arrow: selected library rows go to the write spool for the bank from its
// selected slot on, headed by the question; nothing is sent here.
TEST_F(DragDrop, LibraryRowsWrittenIntoTheBankStopAtTheLastSlot)
{
    struct Spooled {
        int bank, first, last;
        std::string line1, line2;
        std::vector<Bytes> programs;
    };
    std::vector<Spooled> spooled;
    TestLibrary().WriteToBank_ = [&](int bank, int first, int last, const std::string& l1, const std::string& l2,
                                             const std::vector<Program>& programs) {
        // The entry is added with an empty program list first and then filled through back(),
        // which keeps plain bytes that can be compared.
        spooled.push_back({bank, first, last, l1, l2, {}});
        for (const Program& p : programs)
            spooled.back().programs.push_back(p.GetData());
    };
    AddLib(3, 6);
    // The call below passes row numbers without a category; they are looked up in the current one,
    // so it must be 6 first.
    lib.SetCurrentCategory(6);
    // Slots 126 and 127 take rows 0 and 1; row 2 would need slot 128 and is dropped.
    EXPECT_TRUE(LibraryCommands::FunWriteProgramsFromLib(TestSession(), lib, 0, 126, {0, 1, 2}));
    ASSERT_EQ(spooled.size(), 1u);
    EXPECT_EQ((std::vector<int>{spooled[0].bank, spooled[0].first, spooled[0].last}), (std::vector<int>{0, 126, 127}));
    EXPECT_EQ(spooled[0].line1, "Write/Replace Programs: ");
    EXPECT_EQ(spooled[0].line2, "A: 127  . . . A: 128 in the Bank?");
    EXPECT_EQ(spooled[0].programs, (std::vector<Bytes>{lib.GetItem(0, 6), lib.GetItem(1, 6)}));
    // One slot is left from 127 on, and it goes to the first row in the order given, row 2, not to
    // the lowest number. A single program also changes the question to the singular and adds the
    // name it replaces.
    EXPECT_TRUE(LibraryCommands::FunWriteProgramsFromLib(TestSession(), lib, 2, 127, {2, 0}));
    ASSERT_EQ(spooled.size(), 2u);
    EXPECT_EQ(spooled[1].line1, "Write/Replace Program: ");
    EXPECT_EQ(spooled[1].line2, "C: 128 " + TestSession().Slot(2, 127)->TrimName() + " in the Bank?");
    EXPECT_EQ(spooled[1].programs, std::vector<Bytes>{lib.GetItem(2, 6)});
    // A negative start slot or an empty selection returns false and puts nothing in the spool.
    EXPECT_FALSE(LibraryCommands::FunWriteProgramsFromLib(TestSession(), lib, 0, -1, {0}));
    EXPECT_FALSE(LibraryCommands::FunWriteProgramsFromLib(TestSession(), lib, 0, 3, {}));
    EXPECT_EQ(spooled.size(), 2u);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(Dumps().empty());
    // The hook refers to the local list, so it has to be gone before that list is.
    TestLibrary().WriteToBank_ = nullptr;
}

TEST_F(DragDrop, BankProgramsIntoTheLibrary)
{
    // In these tests 1 stands for Yes, 2 for No and 0 for Cancel.
    int answer = 1, changes = 0;
    TestLibrary().AskYesNoCancel_ = [&](const std::string&) { return answer; };
    TestLibrary().ChangeCategory_ = [&] { ++changes; };
    TestSession().Slot(2, 5)->SetCat(7);
    TestSession().Slot(2, 6)->SetCat(200); // no such category: filed under the first
    // Category -1 files each program by its own category byte, so slot 5 goes to 7. A real
    // category, as in the next call, overrides that byte and becomes the current one.
    LibraryCommands::FunAddProgramsFromBankToLib(TestSession(), lib, {5, 6}, 2, -1);
    EXPECT_EQ(lib.GetCatSize(7), 1);
    EXPECT_EQ(lib.GetCatSize(0), 1);
    LibraryCommands::FunAddProgramsFromBankToLib(TestSession(), lib, {5}, 2, 12);
    EXPECT_EQ(lib.CurrentCategory(), 12);
    answer = 2;
    EXPECT_TRUE(LibraryCommands::FunAddBankToLib(TestSession(), lib, 3));
    // After a No the whole bank goes under category 0, though its programs carry 1 and the current
    // category is 12: 1 already there + 128 = 129.
    EXPECT_EQ(lib.GetCatSize(0), 129);
    EXPECT_EQ(lib.CurrentCategory(), 12);
    answer = 0;
    EXPECT_FALSE(LibraryCommands::FunAddBankToLib(TestSession(), lib, 3));
    // Two additions and one bank make three; the cancelled call reports no change.
    EXPECT_EQ(changes, 3);
    TestLibrary().Reset();
}

} // namespace
