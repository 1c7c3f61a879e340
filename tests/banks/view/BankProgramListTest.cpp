#include "model/RunState.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "banks/BankWriteCommands.h"
#include "banks/WriteSpool.h"
#include "banks/view/LibrarianBankList.h"
#include "controls/view/ListHolder.h"
#include "support/ModuleState.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "midi/PlayState.h"
#include "support/FakeWriteSpoolView.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
// Declared early because the services point to the fixture while the fixture holds them by value;
// the method bodies that use it must therefore follow its definition.
class BankProgramList;
// The copy buffer and the menu, recorded by the fixture.
struct RecordingServices final : LibrarianBankList::Hooks {
    // Set in SetUp before the list is made; the recording methods use it without a null check.
    BankProgramList* test = nullptr;
    void CopyClear() override;
    void CopyAdd(const Program& p) override;
    int CopyCount() override;
    std::string CopyRangeString() override;
    void CopyPasteToBank(int, int) override {}
    void Rename(std::shared_ptr<Program>, int, int) override {}
    // Keeps the offered items and answers with the fixture's choice, so no real menu waits for
    // input.
    int PopMenu(const std::vector<std::string>& items, int, int) override;
    // The spool a test puts in; none: nothing is queued.
    BankWriteViews* spool = nullptr;
    BankWriteViews& WriteViews() override;
};

// The panel the list is shown in: its auto-load switch, at the screen's corner.
struct SwitchHolder final : ListHolder {
    bool autoLoad = false;
    bool IsAuto() const override { return autoLoad; }
    int ParentLeft() const override { return 0; }
    int ParentTop() const override { return 0; }
};

// The list is given references to the services and the holder, so both are declared before it and
// outlive it.
class BankProgramList : public ::testing::Test {
protected:
    // The recorded members are protected, and the services do not derive from the fixture as the
    // tests do.
    friend struct RecordingServices;
    RecordingServices services;
    SwitchHolder holder;
    std::unique_ptr<SimLoopback> link;
    std::unique_ptr<LibrarianBankList> list;
    std::vector<std::string> copied;
    int cleared = 0;
    std::vector<std::vector<std::string>> menus;
    int choice = -1;

    void SetUp() override
    {
        ProgramFixtures::InstallInitialProgram();
        ProgramFixtures::BlankPrograms();
        ModuleState::ResetAll();
        NameCategories(TestSession(), [](int c) { return "Cat " + std::to_string(c); });
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p) {
                TestSession().SetSlot(b, p, std::make_shared<Program>());
                // The trailing blank shows whether names are trimmed: "P5 " must appear as "P5" in
                // menus and copies.
                TestSession().Slot(b, p)->SetData(ProgramFixtures::SampleData(unsigned(b * 128 + p + 1), "P" + std::to_string(p) + " "));
            }
        // Bank 1 is the "B:" of the expected texts, and program 0 is what the instrument returns
        // to after an initialize.
        TestSession().Reception().SetCurrentBank(1);
        TestSession().Reception().SetCurrentProgram(0);
        TestSession().SetChannel(0);
        link = std::make_unique<SimLoopback>();
        services.test = this;
        list = std::make_unique<LibrarianBankList>(TestSession(), services, holder, Listbox::RowDrag{});
        list->resize(352, 544);
        list->show();
        list->Open();
        // Drops whatever opening the list sent, so a test sees just the messages it causes itself.
        link->sim.Received.clear();
    }
    void TearDown() override
    {
        // The list goes first, while the link it was opened on still exists.
        list.reset();
        link.reset();
    }
    // Removes the empty entries of a menu, so a position in the result need not be the index that
    // PopMenu answers with.
    static std::vector<std::string> shown(const std::vector<std::string>& items)
    {
        std::vector<std::string> r;
        for (const auto& s : items)
            if (!s.empty())
                r.push_back(s);
        return r;
    }
};

// Counting the calls reveals a clear even when the buffer was already empty.
void RecordingServices::CopyClear() { ++test->cleared, test->copied.clear(); }
void RecordingServices::CopyAdd(const Program& p) { test->copied.push_back(p.TrimName()); }
int RecordingServices::CopyCount() { return int(test->copied.size()); }
std::string RecordingServices::CopyRangeString() { return test->copied.empty() ? std::string() : test->copied.front(); }
int RecordingServices::PopMenu(const std::vector<std::string>& items, int, int)
{
    test->menus.push_back(items);
    return test->choice;
}
}

TEST_F(BankProgramList, ChoosingARowSelectsItOnTheInstrumentSettingItFromCodeDoesNot)
{
    EXPECT_EQ(list->ListCount(), 128);
    EXPECT_EQ(list->DefaultRowHeight(), 48);
    // The quiet setter moves the row without sending, and the current program stays 0.
    list->SetListIndexQuietly(7);
    EXPECT_TRUE(link->sim.Received.empty());
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 0);

    list->SetListIndex(10); // as a click does
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 10);
    EXPECT_EQ(link->sim.Received, (std::vector<Bytes>{{0xB0, 0x20, 0x01}, {0xC0, 0x0A}, {0xF0, 0x01, 0x29, 0x05, 0x01, 0x0A, 0xF7}}));

    // "Use Loaded Data": the stored program goes to the edit buffer, no selection is sent.
    link->sim.Received.clear();
    holder.autoLoad = true;
    list->SetListIndex(12);
    ASSERT_EQ(link->sim.Received.size(), 1u);
    // The selection message above has 0x05 in this place, which tells the two kinds of message
    // apart.
    EXPECT_EQ(link->sim.Received[0][3], 0x03);
    EXPECT_EQ(link->sim.EditBuffer, *TestSession().Slot(1, 12)->Data());
}

TEST_F(BankProgramList, SelectionIsReadInRowOrder)
{
    // Given out of order on purpose: copying and queueing rely on ascending rows, not on the order
    // of selection.
    list->SelectRowsQuietly({8, 3, 7});
    EXPECT_EQ(list->GetSelected(), (std::vector<int>{3, 7, 8}));
    EXPECT_TRUE(link->sim.Received.empty());
}

TEST_F(BankProgramList, MenuFollowsTheSelectionAndNothingRunsWithoutOne)
{
    // No row selected: no menu, no command, the copy buffer untouched.
    copied = {"Kept"};
    EXPECT_FALSE(list->PopUp(10, 10));
    EXPECT_EQ(list->GetFunctionString(0), "");
    list->ExeCopyFromBank();
    list->ExeInitializeInBank();
    EXPECT_EQ(copied, std::vector<std::string>{"Kept"});
    // Together with the kept name this shows that the selection is checked before the buffer is
    // cleared.
    EXPECT_EQ(cleared, 0);
    EXPECT_TRUE(menus.empty());

    copied.clear();
    list->SelectRowsQuietly({5});
    TestSession().Reception().SetCurrentProgram(5);
    EXPECT_TRUE(list->PopUp(10, 10));
    // Slot numbers are shown from one with three digits, so program 5 reads 006. Rename is offered
    // here for one row and is gone below, where two are selected.
    EXPECT_EQ(shown(menus.back()), (std::vector<std::string>{"Copy: B: 006  P5", "Rename: B: 006  P5", "Initialize: B: 006  P5"}));
    EXPECT_EQ(list->GetFunctionString(1), "?");
    EXPECT_EQ(list->GetFunctionString(4), "");

    list->SelectRowsQuietly({5, 6});
    choice = 0; // Copy
    EXPECT_TRUE(list->PopUp(10, 10));
    EXPECT_EQ(shown(menus.back()), (std::vector<std::string>{"Copy: B: 006  P5 and B: 007  P6", "Initialize: B: 006  P5 and B: 007  P6"}));
    // Choice 0 runs the copy from within PopUp, adding one program per selected row.
    EXPECT_EQ(copied, (std::vector<std::string>{"P5", "P6"}));
    EXPECT_EQ(list->GetSelected(), (std::vector<int>{5, 6}));
}

namespace {
// A spool that only queues: its headings and queue lines are kept, nothing is sent. The list's
// services hand it out while it lives.
class QueueOnly final : public BankWriteViews {
public:
    // Registers itself for its own lifetime; afterwards the services fall back to the spool that
    // does nothing. The destructor does not restore an earlier one, so use one at a time.
    explicit QueueOnly(RecordingServices& services) : services_(services) { services_.spool = this; }
    ~QueueOnly() override { services_.spool = nullptr; }
    std::vector<std::string> lines;
    std::string first, second;

    // The view and the spool live only during this call, so headings and lines are copied out
    // before it returns. A second run overwrites the headings but appends its lines.
    void RunSpool(const std::function<void(WriteSpool&)>& fill) override
    {
        FakeWriteSpoolView view;
        WriteSpool spool(TestSession(), view);
        fill(spool);
        first = view.labelA;
        second = view.labelB;
        for (int64_t k = 0; k < spool.DumpCount(); ++k)
            lines.push_back(spool.Name(k));
    }
    void ApplyListViewMode(int) override {}

private:
    RecordingServices& services_;
};

// Nothing queued, nothing sent.
struct NoSpool final : BankWriteViews {
    // The fill function is not called, so the commands inside it do not run either.
    void RunSpool(const std::function<void(WriteSpool&)>&) override {}
    void ApplyListViewMode(int) override {}
};
}

BankWriteViews& RecordingServices::WriteViews()
{
    // Static because a reference is returned; it has no state, so tests can share it.
    static NoSpool none;
    return spool ? *spool : none;
}

TEST_F(BankProgramList, InitializeQueuesTheInitialProgramForEachSelectedSlot)
{
    // Must exist before the command runs, or the services would hand out the empty spool and no
    // lines would be kept.
    QueueOnly spool(services);
    const std::vector<std::string>& lines = spool.lines;
    const std::string &first = spool.first, &second = spool.second;
    list->SelectRowsQuietly({5, 9, 10});
    list->ExeInitializeInBank();
    EXPECT_EQ(first, "Write/Replace Programs: ");
    // The heading names just the first and last slot, rows 5 and 10; row 9 between them appears as
    // 010 in the queue lines.
    EXPECT_EQ(second, "B: 006  . . . B: 011 in the Bank?");
    EXPECT_EQ(lines, (std::vector<std::string>{"Transmitting... B: 006  Init Program", "Transmitting... B: 010  Init Program",
                                               "Transmitting... B: 011  Init Program"}));
    // Afterwards the instrument is set back to the current program.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->sim.Received.size() >= 3; }, 2000));
    // Bank 1 and program 0 are the fixture's current ones, not the last slot queued. The messages
    // may arrive after the command returns, hence the wait of up to two seconds.
    EXPECT_EQ(link->sim.Received, (std::vector<Bytes>{{0xB0, 0x00, 0x00}, {0xB0, 0x20, 0x01}, {0xC0, 0x00}}));
}
