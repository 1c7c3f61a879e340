/*
 * Tests the bank window at three levels: where its panels go as views are switched, what its menu
 * commands do, and the table that ties item names to handlers. The layout tests replay switches on
 * a plain view state and compare rectangles. The command tests run actions against the shared
 * session and a fake window that answers from preset fields and logs calls, then look at slot
 * data, the questions asked and the dumps a simulated instrument received. The binding tests walk
 * the table itself and call a few handlers by name.
 */
#include "banks/BankWindowCommands.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "banks/BankWindowLayout.h"
#include "banks/BankWriteViews.h"
#include "midi/BankSelection.h"
#include "support/ModuleState.h"
#include "midi/MidiSetup.h"
#include "model/RunState.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include <gtest/gtest.h>
#include <map>
#include <set>

using BankWindowLayout::Rect;
namespace C = BankWindowCommands;

// ---- layout ----

namespace {
// Views are 0 for the banks, 1 for the librarian and 2 for Phantom. The third number of a Rect is
// a width, not a right edge: the library at -420 with width 1010 ends at 590, where Phantom
// starts.
struct LayoutCase {
    const char* name;
    std::vector<int> switches; // views switched to, in order, from a new window
    int width;
    Rect prx, libw, pcon;      // visible panels; Visible=false means put away
};
const Rect Away{};
}

TEST(BankWindowLayout, ArrangementsFollowTheSwitches)
{
    // Phantom first comes up beside the view it was chosen from, and alone once it is chosen
    // again. Beside the library both panels keep the same places at 600, 1280 and 1600, so part of
    // them may fall outside the window.
    const LayoutCase cases[] = {
        {"new window", {}, 1280, {0, 22, 1280, 718, true}, Away, Away},
        {"librarian", {1}, 1280, Away, {0, 22, 1280, 718, true}, Away},
        {"Phantom beside the banks", {2}, 1280, {393, 22, 1280, 718, true}, Away, {0, 22, 393, 718, true}},
        {"BANKS twice, then Phantom", {0, 0, 2}, 1280, {393, 22, 1280, 718, true}, Away, {0, 22, 393, 718, true}},
        {"library beside Phantom", {1, 2}, 1280, Away, {-420, 22, 1010, 718, true}, {590, 22, 393, 718, true}},
        {"library beside Phantom, 1600 wide", {1, 2}, 1600, Away, {-420, 22, 1010, 718, true}, {590, 22, 393, 718, true}},
        {"Phantom alone", {2, 2}, 1280, Away, Away, {0, 22, 1280, 718, true}},
        {"Phantom stays alone", {2, 2, 2}, 1280, Away, Away, {0, 22, 1280, 718, true}},
        {"librarian from alone, then Phantom", {2, 2, 1, 2}, 1280, Away, {-420, 22, 1010, 718, true}, {590, 22, 393, 718, true}},
        {"library beside Phantom at the minimum width", {1, 2}, 600, Away, {-420, 22, 1010, 718, true}, {590, 22, 393, 718, true}},
        {"bank view narrower", {2, 0}, 800, {0, 22, 800, 718, true}, Away, Away},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BankWindowLayout::ViewState v;
        for (int s : c.switches)
            v.Switch(s);
        // The area runs from 22 down to 740, which gives the height 718 in the table.
        const auto p = BankWindowLayout::ResizeMe(v, 0, 22, c.width, 740);
        // Away gives no place to compare with, so a hidden panel only has to lie beyond a limit.
        auto check = [](const Rect& got, const Rect& want) {
            EXPECT_EQ(got.Visible, want.Visible);
            if (want.Visible) {
                EXPECT_EQ(got, want);
            } else {
                // Put away far outside the window.
                EXPECT_LE(got.Left, -10000);
                EXPECT_LE(got.Top, -20000);
            }
        };
        check(p.Banks, c.prx);
        check(p.Librarian, c.libw);
        check(p.Phantom, c.pcon);
    }
}

TEST(BankWindowLayout, SwitchRemembersThePreviousView)
{
    BankWindowLayout::ViewState v;
    v.Switch(1);
    v.Switch(2);
    EXPECT_EQ(v.View, 2);
    EXPECT_EQ(v.PreviousView, 1);
    // Switching to the view already shown makes both fields equal; this is the state behind
    // "Phantom alone" in the table above.
    v.Switch(2);
    EXPECT_EQ(v.PreviousView, 2);
}

// ---- commands ----

namespace {
// The window's services as the commands see them: answers set by the test, every other call
// written to a log as "Name args".
class FakeBankWindow final : public BankWindowServices {
public:
    int view = 0;
    std::vector<int> selection;
    // With three rows, 0 to 2 are asserted; -1 stands for no row chosen.
    int libRow = -1, libRows = 3;
    int answer = 0;    // AskYesNoCancel: 1 Yes, 2 No, 0 Cancel
    bool saved = false; // SaveBankAsked
    std::vector<std::string> log;
    // Programs handed over for copying are kept here and not logged, so a test can compare their
    // data.
    std::vector<std::shared_ptr<Program>> copied;

    int ViewType() override { return view; }
    void Close() override { Note("Close"); }
    void HideAndShowEditor() override { Note("HideAndShowEditor"); }
    void CopyFromTopToLib() override { Note("CopyFromTopToLib"); }
    void LibrarianRenameB() override { Note("Librarian_RenameB"); }
    std::vector<int> LibrarianPrgGridGetSelected() override { return selection; }
    // Rows are joined by commas: 2 and 3 give "set_Selected 2,3".
    void LibrarianPrgGridSetSelected(const std::vector<int>& rows) override
    {
        std::string r;
        for (int row : rows)
            r += (r.empty() ? "" : ",") + std::to_string(row);
        Note("set_Selected " + r);
    }
    // Only function 3, the one initialising uses, has a question text. It is fixed and does not
    // follow selection, so a test has to select rows 2 and 3 for the text to fit.
    std::string LibrarianPrgGridGetFunctionString(int k) override
    {
        return k == 3 ? "Initialize: B: 003  Name2... to B: 004  Name3?" : "";
    }
    void LibrarianPrgGridExecuteMe(int k) override { Note("ExecuteMe " + std::to_string(k)); }
    void LibrarianLibGridFunCopyProgramsFromLib() override { Note("CopyProgramsFromLib"); }
    void LibrarianAddCopiedToLibrary() override { Note("Add_FromCopyToLib"); }
    void LibrarianLibGridFunDeleteSelected() override { Note("DeleteSelected"); }
    void LibrarianLibGridFunDeleteCurrentCat() override { Note("DeleteCurrentCat"); }
    void LibrarianLibGridRenameItem() override { Note("RenameItem"); }
    void LibrarianLibGridFunNewLibrary() override { Note("New_Library"); }
    void LibrarianLibGridLoadLibraryPrgImportAs() override { Note("Import_As"); }
    void LibrarianLibGridFunAddBankToLib() override { Note("Add_BankToLib"); }
    int LibrarianLibGridListIndex() override { return libRow; }
    // True means the row cannot be used: with libRows at 3, both -1 and 3 are refused.
    bool LibrarianLibGridNotAsserted(int row) override { return row < 0 || row >= libRows; }
    void LibrarianLibGridSend(int row) override { Note("send " + std::to_string(row)); }
    void PlibCopyAddOneProgram(std::shared_ptr<Program> program) override { copied.push_back(program); }
    void PlibCopyPasteToBank(int bank, int program) override { Note("PasteToBank " + at(bank, program)); }
    void PlibFileSaveLibraryAs() override { Note("Save_Library_As"); }
    void PhantomOperation(const std::string& operation, int bank) override { Note(operation + " " + std::to_string(bank)); }
    // The program itself is left out of the log; place is written as its number.
    void SetRename(std::shared_ptr<Program>, int bank, int slot, ProgramPlace place) override
    {
        Note("Set_Rename " + at(bank, slot) + " " + std::to_string(int(place)));
    }
    void ShowSearch() override { Note("ShowSearch"); }
    void ShowGen(bool morpher) override { Note(morpher ? "ShowGen morpher" : "ShowGen genetics"); }
    void ShowVPiano() override { Note("ShowVPiano"); }
    void ShowMousePad() override { Note("ShowMousePad"); }
    void ShowAbout() override { Note("ShowAbout"); }
    void OpenHelpPage() override { Note("OpenHelpPage"); }
    void ShowOSUpdate() override { Note("OSUPDATER"); }
    void ShowMidiSetup() override { Note("Show_MIDI_Setup"); }
    void ShowGlobal() override { Note("ShowGlobal"); }
    void EditorsListMenu(const std::string& name) override { Note("EditorsListMenu " + name); }
    void LoadFromFile(int kind, int bank) override { Note("F_LOAD " + at(kind, bank)); }
    void SaveToFile(int kind, int bank) override { Note("F_SAVE " + at(kind, bank)); }
    // Logged before it answers, so a test sees that saving was offered even when saved is false.
    bool SaveBankAsked(int bank) override
    {
        Note("SaveBankAsked " + std::to_string(bank));
        return saved;
    }
    int AskYesNoCancel(const std::string& text) override
    {
        Note("AskYesNoCancel " + text);
        return answer;
    }
    // The list view modes, written to the log too.
    struct Lists final : BankWriteViews {
        explicit Lists(FakeBankWindow& w) : owner(w) {}
        FakeBankWindow& owner;
        // The work passed in is not run; only the call is noted.
        void RunSpool(const std::function<void(WriteSpool&)>&) override { owner.Note("RunSpool"); }
        void ApplyListViewMode(int mode) override { owner.Note("ApplyListViewMode " + std::to_string(mode)); }
    } lists{*this};
    BankWriteViews& WriteViews() override { return lists; }

    // The log entries that start with prefix.
    std::vector<std::string> Calls(const std::string& prefix) const
    {
        std::vector<std::string> r;
        // rfind with start 0 can match only at the beginning, so the same text later in an entry
        // does not count.
        for (const auto& l : log)
            if (l.rfind(prefix, 0) == 0)
                r.push_back(l);
        return r;
    }

private:
    void Note(const std::string& s) { log.push_back(s); }
    static std::string at(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }
};

// Starts with bank 1 slot 4 as the current program and the bank view shown. Tests set the answers
// and the selection first, run a command, then read the window's log, the questions and the dumps.
class BankWindowCommandsTest : public ::testing::Test {
protected:
    // Held by pointer so that it can be made after the reset in SetUp and dropped in TearDown
    // while the rest of the fixture still stands.
    std::unique_ptr<SimLoopback> link;
    // The data a slot must hold once it is initialised.
    Bytes initial;
    std::vector<std::string> questions;
    bool yes = true;
    // Counts slot announcements of bank 1 only.
    int displays = 0;
    FakeBankWindow w;

    void SetUp() override
    {
        initial = ProgramFixtures::InstallInitialProgram();
        ModuleState::ResetAll();
        ProgramFixtures::BlankPrograms();
        link = std::make_unique<SimLoopback>();
        // Bank 1 keeps its Program objects and only gets new data, with the slot number in the
        // name: slot 4 is Name4, made from sample 5.
        for (int p = 0; p < 128; ++p)
            TestSession().Slot(1, p)->SetData(ProgramFixtures::SampleData(unsigned(p + 1), "Name" + std::to_string(p)));
        TestSession().Reception().SetCurrentBank(1);
        TestSession().Reception().SetCurrentProgram(4);
        TestHooks().Over().AskYesNo_ = [this](const std::string& t) {
            questions.push_back(t);
            return yes;
        };
        // The bank lists redraw from the slots the session announces.
        QObject::connect(&TestSession(), &EditSession::BankSlotChanged, [this](int bank, int) { displays += bank == 1; });
    }
    void TearDown() override
    {
        link.reset();
    }
    // (bank, slot) of each program dump the instrument received.
    std::vector<std::pair<int, int>> Written() const
    {
        std::vector<std::pair<int, int>> r;
        // The length is tested first, so bytes 3 to 5 exist when read; requests and the 298-byte
        // edit-buffer dump are passed over.
        for (const Bytes& m : link->sim.Received)
            if (m.size() == 300 && m[3] == 0x02)
                r.emplace_back(m[4], m[5]);
        return r;
    }
};
}

TEST_F(BankWindowCommandsTest, NewBankAsksAndACancelledSaveCancelsTheCommand)
{
    struct Case {
        const char* name;
        int answer;      // 1 Yes, 2 No, 0 Cancel
        bool saved;      // the save dialog's outcome
        bool saveOffered, initialised;
    };
    const Case cases[] = {
        {"Cancel", 0, false, false, false},
        {"Yes, save dialog cancelled", 1, false, true, false},
        {"Yes, saved", 1, true, true, true},
        {"No", 2, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto slot0 = TestSession().Slot(1, 0);
        // Copied bytes, since the command changes the data of the same object.
        const Bytes before = *slot0->Data();
        questions.clear();
        displays = 0;
        w.log.clear();
        // Refuses the question asked after initialising, whether to send the bank, so no dump goes
        // out in any row.
        yes = false;
        w.answer = c.answer;
        w.saved = c.saved;
        // The command reports true even when it was cancelled.
        EXPECT_TRUE(C::MBankNewBankAction(TestSession(), w));
        EXPECT_EQ(w.Calls("AskYesNoCancel"),
                  std::vector<std::string>{"AskYesNoCancel Would you like to save changes to the  Rerez a4  Bank?"});
        EXPECT_EQ(w.Calls("SaveBankAsked"), c.saveOffered ? std::vector<std::string>{"SaveBankAsked 1"} : std::vector<std::string>{});
        // The objects stay in place; only their data changes.
        EXPECT_EQ(TestSession().Slot(1, 0), slot0);
        if (c.initialised) {
            EXPECT_EQ(*TestSession().Slot(1, 0)->Data(), initial);
            EXPECT_EQ(*TestSession().Slot(1, 127)->Data(), initial);
            // One announcement for each of the 128 slots.
            EXPECT_EQ(displays, 128);
            EXPECT_EQ(questions, std::vector<std::string>{"Send to Rerez a4 Bank B?"});
            // Puts slot 0 back, as otherwise the next row would begin with initialised data there
            // and its data check would prove nothing.
            TestSession().Slot(1, 0)->SetData(before);
        } else {
            EXPECT_EQ(*TestSession().Slot(1, 0)->Data(), before);
            EXPECT_EQ(displays, 0);
            EXPECT_TRUE(questions.empty());
        }
        EXPECT_TRUE(Written().empty());
    }
}

TEST_F(BankWindowCommandsTest, InitializeInTheBankViewAsksThenWritesTheCurrentSlot)
{
    const auto old = TestSession().Slot(1, 4);
    yes = false;
    C::MBankInitializeAction(TestSession(), w);
    // The question counts from 1 without leading zeros: slot 4 reads as 5.
    EXPECT_EQ(questions, std::vector<std::string>{"Initialize B: 5  Name4 ?"});
    EXPECT_EQ(TestSession().Slot(1, 4), old);
    EXPECT_TRUE(link->packets.empty());

    yes = true;
    C::MBankInitializeAction(TestSession(), w);
    // Unlike New Bank, this puts a new Program in the slot instead of changing the data of the old
    // one.
    EXPECT_NE(TestSession().Slot(1, 4), old);
    EXPECT_EQ(*TestSession().Slot(1, 4)->Data(), initial);
    EXPECT_EQ(Written(), (std::vector<std::pair<int, int>>{{1, 4}}));
}

TEST_F(BankWindowCommandsTest, InitializeInTheLibrarianViewWorksOnTheSelectedRows)
{
    w.view = 1;

    // Nothing selected: nothing asked, nothing written.
    C::MBankInitializeAction(TestSession(), w);
    EXPECT_TRUE(questions.empty());

    w.selection = {2, 3};
    // Refused: asked once, then no dump and no call that sets the selection.
    yes = false;
    C::MBankInitializeAction(TestSession(), w);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(Written().empty());
    EXPECT_TRUE(w.Calls("set_Selected").empty());

    yes = true;
    C::MBankInitializeAction(TestSession(), w);
    EXPECT_EQ(questions.back(), "Initialize: B: 003  Name2... to B: 004  Name3?");
    EXPECT_EQ(Written(), (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}}));
    EXPECT_EQ(*TestSession().Slot(1, 2)->Data(), initial);
    // Slot 4 is the current one but not selected, so it keeps its data.
    EXPECT_EQ(*TestSession().Slot(1, 4)->Data(), ProgramFixtures::SampleData(5, "Name4"));
    // The same rows are selected again once the command has run.
    EXPECT_EQ(w.Calls("set_Selected"), std::vector<std::string>{"set_Selected 2,3"});
}

TEST_F(BankWindowCommandsTest, CopyDependsOnTheView)
{
    const auto& copied = w.copied;
    // Bank view: successive copies gather, each sharing its program's data.
    C::MBankCopyAction(TestSession(), w);
    TestSession().Reception().SetCurrentProgram(7);
    C::MBankCopyAction(TestSession(), w);
    ASSERT_EQ(copied.size(), 2u);
    // Data gives a pointer, so equality here means one shared block and not just equal bytes.
    EXPECT_EQ(copied[0]->Data(), TestSession().Slot(1, 4)->Data());
    EXPECT_EQ(copied[1]->Data(), TestSession().Slot(1, 7)->Data());
    EXPECT_TRUE(w.Calls("ExecuteMe").empty());
    w.view = 1;
    C::MBankCopyAction(TestSession(), w);
    EXPECT_EQ(w.Calls("ExecuteMe"), std::vector<std::string>{"ExecuteMe 0"});
    // In the Phantom view the command makes neither kind of copy: both counts stay.
    w.view = 2;
    C::MBankCopyAction(TestSession(), w);
    EXPECT_EQ(copied.size(), 2u);
    EXPECT_EQ(w.Calls("ExecuteMe").size(), 1u);
}

TEST_F(BankWindowCommandsTest, LibrarianItemsActOnlyInTheLibrarianView)
{
    for (int v : {0, 2}) {
        w.view = v;
        C::LibrarianCutAction(w);
        C::LibrarianClearCategoryAction(w);
        C::LibrarianSaveAction(w);
    }
    // Cut and clear are ignored in views 0 and 2, while Save runs there too, once for each pass.
    EXPECT_EQ(w.log, (std::vector<std::string>{"Save_Library_As", "Save_Library_As"}));
    w.log.clear();
    w.view = 1;
    C::LibrarianCutAction(w); // copy, then delete
    C::LibrarianClearCategoryAction(w);
    EXPECT_EQ(w.log, (std::vector<std::string>{"CopyProgramsFromLib", "DeleteSelected", "DeleteCurrentCat"}));
}

TEST_F(BankWindowCommandsTest, EditProgramFromLibSendsOnlyAnAssertedRowThenShowsTheEditor)
{
    C::LibrarianEditProgramFromLibAction(w);
    EXPECT_TRUE(w.log.empty());
    w.libRow = 3; // one past the last row
    C::LibrarianEditProgramFromLibAction(w);
    EXPECT_TRUE(w.log.empty());
    w.libRow = 2;
    C::LibrarianEditProgramFromLibAction(w);
    // The row is sent before the editor shows.
    EXPECT_EQ(w.log, (std::vector<std::string>{"send 2", "HideAndShowEditor"}));
}

TEST_F(BankWindowCommandsTest, BankNumbersComeFromTheItemIndexOrTheCurrentBank)
{
    std::vector<int> receiveTypes;
    QObject::connect(&TestSession().BankViews(), &BankWindows::ShowReceive, [&](int kind) { receiveTypes.push_back(kind); });
    // Refuses the transmit questions, as only their texts are checked here.
    yes = false;

    C::MBanksLoadAction(w, 2);
    C::MBankLoadAction(TestSession(), w);
    C::MFileLoadAllAction(w);
    C::MBanksSaveAction(w, 3);
    C::MBankSaveAction(TestSession(), w);
    C::MFileSaveAllAction(w);
    // The first number is the file kind, 8 for one bank and 6 for all; the second is the bank,
    // taken from the item index 2, then from the current bank 1.
    EXPECT_EQ(w.Calls("F_LOAD"), (std::vector<std::string>{"F_LOAD 8,2", "F_LOAD 8,1", "F_LOAD 6,0"}));
    EXPECT_EQ(w.Calls("F_SAVE"), (std::vector<std::string>{"F_SAVE 8,3", "F_SAVE 8,1", "F_SAVE 6,0"}));

    C::MMidiTransmitBanksAction(TestSession(), 2);
    C::MMidiTransmitBankAction(TestSession());
    C::TransmitBankAllBanksAction(TestSession());
    EXPECT_EQ(questions, (std::vector<std::string>{"Send to Rerez a4 Bank C?", "Send to Rerez a4 Bank B?",
                                                   "Send All Banks to Rerez a4?"}));

    C::MMidiReceiveBanksAction(TestSession(), 0);
    C::MMidiReceiveBankAction(TestSession());
    C::ReceiveBankAllBanksAction(TestSession());
    // The kind for one bank is the bank plus 1, so 0 gives 1 and the current bank 1 gives 2; 7 is
    // all banks.
    EXPECT_EQ(receiveTypes, (std::vector<int>{1, 2, 7}));
}

TEST_F(BankWindowCommandsTest, ProgramCommandsSendWhatTheySay)
{
    // Receive Current Program: the edit-buffer request and nothing else.
    C::ReceiveEditBufferAction(TestSession());
    // A reference, so the later size includes what the next command sends.
    const auto& got = link->sim.Received;
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (Bytes{0xF0, 0x01, 0x29, 0x06, 0xF7}));

    // Edit Program From Bank: the current program as an edit-buffer dump; not "handled".
    EXPECT_FALSE(C::MBankEditProgramFromBankAction(TestSession()));
    ASSERT_EQ(got.size(), 2u);
    // Two bytes shorter than the 300 of a dump to a bank slot.
    EXPECT_EQ(got[1].size(), 298u);
    // The session's edit program now holds the data of slot 4, the current one.
    EXPECT_EQ(*TestSession().EditProgram()->Data(), ProgramFixtures::SampleData(5, "Name4"));
}

TEST(BankWindowBindings, EveryNameOnceAndTheSevenArraysTakeAnIndex)
{
    FakeBankWindow w;
    std::set<std::string> names, indexed;
    for (const auto& b : C::Bindings(TestSession(), w)) {
        // insert reports false for a name already there, so a binding listed twice fails with its
        // name.
        EXPECT_TRUE(names.insert(b.Name).second) << b.Name;
        if (b.Indexed)
            indexed.insert(b.Name);
    }
    EXPECT_EQ(names.size(), 73u);
    EXPECT_EQ(indexed, (std::set<std::string>{"m_Banks_Load", "m_Banks_Save", "m_MIDI_Receive_Banks", "m_MIDI_Transmit_Banks",
                                              "ph_UserBankBank", "ph_ExportBankSyx", "ph_DumptoUserBank"}));
}

TEST(BankWindowBindings, PhantomItemsReachTheirCollectionOperationWithTheIndex)
{
    FakeBankWindow w;
    std::map<std::string, std::function<bool(int)>> byName;
    // Handlers are copied out under their item names, so the test can call one without a menu.
    for (const auto& b : C::Bindings(TestSession(), w))
        byName[b.Name] = b.Handler;
    byName.at("ph_DumptoUserBank")(3);
    byName.at("ph_UserBankBank")(1);
    // An item that takes no index is called with -1, which reaches the operation unchanged.
    byName.at("ph_EditCopy")(-1);
    EXPECT_EQ(w.log, (std::vector<std::string>{"menu_MIDIDumpBanktoBank 3", "menu_LoadFromProgramBank 1", "menu_EditCopyX -1"}));
}
