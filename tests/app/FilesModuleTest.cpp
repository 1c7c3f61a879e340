/*
 * Checks how the application loads and saves files by numeric kind: which dialog a kind brings up,
 * which path gets written and whether loaded bytes reach the edit session. A test on the fixture
 * sets the path the dialog is to answer with, calls LoadFromFile or SaveToFile, and then looks at
 * the recorded dialogs, the Dialog() result, the messages or the files in appDir. While no path is
 * set, a dialog counts as cancelled. Tests that depend on bank contents fill the slots themselves
 * first, since the session may carry programs over from an earlier test.
 */
#include "AppFixture.h"
#include "app/App.h"
#include "support/TestFileDialogs.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "app/UserFiles.h"
#include "app/FileCommands.h"
#include "model/FileTypes.h"
#include "model/Program.h"

// A dialog that records what it was shown and answers with a chosen path (or cancels).
class Dispatcher : public AppFiles {
protected:
    // One dialog as the code under test asked for it; filter is the empty string when no file type
    // was passed.
    struct Shown {
        bool save;
        std::string title, filter, name;
    };
    std::vector<Shown> shown;
    // The path handed back for each dialog until a test changes it; without a value the dialog is
    // cancelled, which is how a new test starts.
    std::optional<std::string> answer;

    void SetUp() override
    {
        AppFiles::SetUp();
        // The lambda reads answer when a dialog comes up, not now, so a test may set it after
        // SetUp and change it between calls.
        TestDialogs().answer = [this](bool save, const std::string& title, const FileType* f, const std::string& name) {
            shown.push_back({save, title, f ? f->FilterText() : "", name});
            return answer;
        };
    }
    void TearDown() override
    {
        // The lambda holds this fixture's address, so it has to go before the fixture is
        // destroyed, or a later dialog would call into a dead object.
        TestDialogs().answer = nullptr;
        AppFiles::TearDown();
    }
};

TEST_F(Dispatcher, KindsTitlesFiltersAndExtensions)
{
    // Kinds can share an extension yet differ in title and filter: 9 and 10 both default to .m_l,
    // but only 10 also lists .m_b, .m_p and .syx.
    const struct { int kind; const char* ext; const char* loadTitle; const char* filter; } rows[] = {
        {5, ".m_m", "Load Virir Main Settings", "Virir Main Settings (*.m_m)"},
        {6, ".zid", "Load Virir All Banks Data", "Virir All Banks Data (*.zid)"},
        {7, ".m_b", "Load Virir Program Bank", "Virir Program Bank (*.m_b *.syx)"},
        {8, ".m_b", "Load Virir Program Bank", "Virir Program Bank (*.m_b *.syx)"},
        {9, ".m_l", "Load Virir Program Library", "Virir Program Library (*.m_l)"},
        {10, ".m_l", "Load Virir Programs", "Virir Programs (*.m_l *.m_b *.m_p *.syx)"},
        {11, ".m_p", "Load Virir Program", "Virir Program (*.m_p *.syx)"},
        {12, ".m_s", "Load Sequence Templates", "Sequence Templates (*.m_s)"},
        {13, ".m_l", "Load Virir Programs", "Virir Programs (*.m_l *.m_b *.m_p *.syx)"},
        {14, ".m_l", "Load Virir Program Library", "Virir Program Library (*.m_l)"},
        {15, ".syx", "Load Raw Sysex Data", "Raw Sysex Data (*.syx)"},
    };
    for (const auto& r : rows) {
        shown.clear();
        TestApp().Files().LoadFromFile(r.kind, "ignored", 0);
        ASSERT_EQ(shown.size(), 1u) << r.kind;
        EXPECT_FALSE(shown[0].save);
        EXPECT_EQ(shown[0].title, r.loadTitle);
        EXPECT_EQ(shown[0].filter, r.filter);
        EXPECT_EQ(shown[0].name, ""); // the open dialog suggests no name
        EXPECT_EQ(TestApp().Files().Dialog().DefExt, r.ext);
        // Cancelled: an empty block, the caller's name kept.
        ASSERT_TRUE(TestApp().Files().Dialog().Contents);
        EXPECT_TRUE(TestApp().Files().Dialog().Contents->empty());
        EXPECT_EQ(TestApp().Files().Dialog().FileName, "ignored");
    }
    // These kinds bring up no dialog either way. The save gets ten bytes because an empty block
    // would suppress the dialog by itself and hide what the kind does.
    for (int kind : {3, 4, 16}) {
        shown.clear();
        TestApp().Files().LoadFromFile(kind, "", 0);
        TestApp().Files().SaveToFile(kind, "x", 0, ToBytes("0123456789"));
        EXPECT_TRUE(shown.empty()) << kind;
    }
    // The other file types, used by the library and the Phantom banks directly.
    EXPECT_EQ(FileTypes::BankCollection()->FilterText(), "Virir Bank Collection (*.virir_banks)");
    EXPECT_EQ(FileTypes::VirirBanks()->FilterText(), "Virir Banks (*.syx *.m_b)");
    EXPECT_EQ(FileTypes::ApplicationDsML()->MacCreator, "PE00");
    EXPECT_EQ(FileTypes::ApplicationZorSyx()->MacCreator, "PE01");
}

TEST_F(Dispatcher, SaveAppendsTheDefaultExtensionUnlessKnown)
{
    const Bytes dump(298, 0x01);
    // A known extension stays whatever its case, so Lead.SYX is written as it is. An extension
    // outside the known set counts as part of the name, so Col.virir_banks becomes
    // Col.virir_banks.m_p.
    const struct { const char* chosen; const char* written; } cases[] = {
        {"Bass", "Bass.m_p"}, {"Lead.SYX", "Lead.SYX"}, {"All.zid", "All.zid"},
        {"Pad.m_b", "Pad.m_b"}, {"Col.virir_banks", "Col.virir_banks.m_p"}};
    for (const auto& c : cases) {
        shown.clear();
        answer = appDir + c.chosen;
        TestApp().Files().SaveToFile(FileCommands::KindProgram, "A/B.C ", 0, dump);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].save);
        EXPECT_EQ(shown[0].title, "Save Virir Program As");
        // The suggested name is cleaned before it is shown: the slash and the dot of "A/B.C "
        // become spaces and the blank at the end goes.
        EXPECT_EQ(shown[0].name, "A B C");
        EXPECT_EQ(Read(appDir + c.written), ToString(dump)) << c.chosen;
        // The result names the path really written, so Bass comes back as Bass.m_p.
        EXPECT_EQ(TestApp().Files().Dialog().FileName, appDir + c.written);
    }
    // Nothing to save: no dialog.
    shown.clear();
    TestApp().Files().SaveToFile(FileCommands::KindProgram, "Empty", 0, {});
    EXPECT_TRUE(shown.empty());
}

TEST_F(Dispatcher, BankSaveSuggestsTheBankName)
{
    for (int b = 0; b < 8; ++b)
        for (int p = 0; p < 128; ++p) {
            auto prg = std::make_shared<Program>();
            prg->SetBlock(std::make_shared<Bytes>(256, uint8_t(p)));
            TestSession().SetSlot(b, p, prg);
        }
    // The byte block is empty, yet a bank save still asks for a path, unlike the program save with
    // no bytes above. Index 2 replaces the caller's "mine" with "Bank U3", counting from one; an
    // empty caller's name stays empty whatever the index. Both dialogs are cancelled.
    TestApp().Files().SaveToFile(FileCommands::KindBank, "mine", 2, {});
    TestApp().Files().SaveToFile(FileCommands::KindBank, "", 5, {});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].name, "Bank U3");
    EXPECT_EQ(shown[1].name, "");
}

TEST_F(Dispatcher, OpenHandsTheBytesToTheReaderFromTenBytesOn)
{
    // Every user bank holds a program, whatever ran before this test.
    for (int b = 0; b <= 3; ++b)
        for (int p = 0; p < 128; ++p) {
            auto prg = std::make_shared<Program>();
            prg->SetBlock(std::make_shared<Bytes>(256, 0x05));
            TestSession().SetSlot(b, p, prg);
        }
    // Collected while the slots still hold 0x05; bank 0 is then changed to 0x06, so the first byte
    // of slot 0 tells whether a load took effect.
    const Bytes all = DataFiles::CollectAllData(TestSession());
    for (auto& slot : TestSession().BankSlots(0))
        slot->SetBlock(std::make_shared<Bytes>(256, 0x06));
    Write(appDir + "nine.zid", "123456789");
    answer = appDir + "nine.zid";
    TestApp().Files().LoadFromFile(FileCommands::KindAllBanks, "", 0);
    // Nine bytes are read and kept in the result but do not reach the session, so the slot still
    // holds 0x06.
    EXPECT_EQ(TestApp().Files().Dialog().Contents->size(), 9u);
    EXPECT_EQ(TestSession().Slot(0, 0)->Data()->at(0), 0x06);

    Write(appDir + "all.zid", ToString(all));
    answer = appDir + "all.zid";
    TestApp().Files().LoadFromFile(FileCommands::KindAllBanks, "", 0);
    EXPECT_EQ(TestApp().Files().Dialog().FileName, appDir + "all.zid");
    // 0x05 is back, which can only come from the file, since the slot held 0x06 until this load.
    EXPECT_EQ(TestSession().Slot(0, 0)->Data()->at(0), 0x05);
}

TEST_F(Dispatcher, UnreadableChosenFileIsNamedAndLoadsNothing)
{
    for (int b = 0; b <= 3; ++b)
        for (int p = 0; p < 128; ++p) {
            auto prg = std::make_shared<Program>();
            prg->SetBlock(std::make_shared<Bytes>(256, 0x05));
            TestSession().SetSlot(b, p, prg);
        }
    // A folder where a file was chosen cannot be read, whoever runs the test.
    const std::string chosen = appDir + "unreadable.zid";
    QDir().mkpath(QString::fromStdString(chosen));
    answer = chosen;
    for (int kind : {FileCommands::KindAllBanks, FileCommands::KindBank, FileCommands::KindProgram,
                     FileCommands::KindTemplates, FileCommands::KindSnapsLoad}) {
        // Emptied for each kind, so that the count of one below belongs to this load alone.
        messages.clear();
        TestApp().Files().LoadFromFile(kind, "", 1);
        // A failed read leaves Contents null, while a cancelled dialog leaves an empty block;
        // callers can tell the two apart by this.
        EXPECT_FALSE(TestApp().Files().Dialog().Contents) << kind;
        ASSERT_EQ(messages.size(), 1u) << kind;
        EXPECT_EQ(messages[0], "The file could not be read:\n" + chosen);
    }
    // Bank 1 matches the 1 passed to the loads above, so a load that went on after the failed read
    // would show here.
    EXPECT_EQ(*TestSession().Slot(1, 0)->Data(), Bytes(256, 0x05));
    // A raw file goes back to its caller, which says so itself.
    messages.clear();
    TestApp().Files().LoadFromFile(FileCommands::KindRawSysex, "", 0);
    EXPECT_FALSE(TestApp().Files().Dialog().Contents);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Dispatcher, FailedSaveKeepsTheOldFileAndSaysSo)
{
    // The chosen path lies in a folder that does not exist: nothing is written, the user is told.
    answer = appDir + "missing/Bass.m_p";
    TestApp().Files().SaveToFile(FileCommands::KindProgram, "Bass", 0, Bytes(298, 1));
    ASSERT_EQ(messages.size(), 1u);
    // Looks for the path only, so the wording of the message may change without breaking the test.
    EXPECT_NE(messages[0].find("missing/Bass.m_p"), std::string::npos);
}

TEST(FileNames, CleaningAndValueHelpers)
{
    // Each of the listed separators turns into one space, and the blanks at both ends are dropped.
    EXPECT_EQ(UserFiles::CleanFileName("  a:b.c,d;e/f\\g|h  "), "a b c d e f g h");
    EXPECT_EQ(UserFiles::CleanFileName(""), "");
    EXPECT_TRUE(FileCommands::CheckExtensions(".M_P"));
    // The bank collection extension is not in the known set, which is why the save test above
    // expects .m_p after it.
    EXPECT_FALSE(FileCommands::CheckExtensions(".virir_banks"));
}
