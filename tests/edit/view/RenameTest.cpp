/*
 * Drives the rename dialog through its child widgets and checks what OK stores and which send
 * follows, for the edit program, a bank slot, a library entry and a Phantom row. The fixture opens
 * the dialog directly or through a list menu command that Targets routes back to it. Targets notes
 * program sends as text, so a test compares plain strings, and ScriptedMenus answers the category
 * menu. The session comes from TestSession(), so SetUp writes a known name and category before
 * each test.
 */
#include "edit/PanelFixture.h"
#include "support/TestRenameTargets.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "support/FakeEditorCommands.h"
#include "model/EditSession.h"
#include "edit/RenameRules.h"
#include "edit/view/EditorCommandsView.h"
#include "edit/view/RenameWindow.h"
#include "support/Child.h"
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtTest/QTest>

namespace {

class Rename : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        links = std::make_unique<EditorLinks>(targets, menus, services);
        NameCategories(TestSession(), [](int c) { return "Cat" + std::to_string(c); });
        auto& d = *TestSession().EditProgram()->Data();
        // Cat() reads this byte back: with 2 here the dialog shows "Cat2", the label the lambda
        // above gives category 2.
        d[117] = 2;
        // The two leading blanks are kept in the stored name, which lets the tests tell a trimmed
        // field from an untouched program.
        TestSession().EditProgram()->SetName("  Old Name");
    }
    void TearDown() override
    {
        // A test may end with the dialog still open, as the dismissed menu case does, so it is
        // closed before the rename hooks it was opened with are reset.
        if (RenameWindow* w = dialog.Window())
            w->close();
        TestRenames().Reset();
        PanelFixture::TearDown();
    }
    RenameWindow* OpenOnEdit()
    {
        return RenameWindow::SetRename(dialog, TestSession(), *links, TestRenames(), TestSession().EditProgram(), 0, 0, ProgramPlace::EditProgram);
    }
    // The rename dialog as the start-up connects it; the sends are noted.
    struct Targets : NoOpCommandTargets {
        std::vector<std::string>& sends;
        WindowOwner<RenameWindow>& dialog;
        // Refers to the owning pointer, not to the links: it is still null when Targets is
        // constructed and is filled in SetUp.
        std::unique_ptr<EditorLinks>& links;
        Targets(std::vector<std::string>& s, WindowOwner<RenameWindow>& d, std::unique_ptr<EditorLinks>& l) : sends(s), dialog(d), links(l) {}
        void SendEditProgram(std::shared_ptr<Program>, bool shown) override
        {
            sends.push_back(shown ? "edit shown" : "edit");
        }
        void SendWriteProgram(std::shared_ptr<Program>, int bank, int program) override
        {
            sends.push_back("write " + std::to_string(bank) + ":" + std::to_string(program));
        }
        void SetRename(std::shared_ptr<Program> p, int bank, int index, ProgramPlace place) override
        {
            EditorCommandsView::OpenRename(dialog, TestSession(), *links, TestRenames(), p, bank, index, place);
        }
        // The category picked in the menu comes back as a command and reaches the open dialog
        // through its owner.
        void RenameWindowSetCategory(int category) override { EditorCommandsView::RenameCategory(dialog, category); }
    };
    std::vector<std::string> sends;
    WindowOwner<RenameWindow> dialog;
    std::unique_ptr<EditorLinks> links;
    Targets targets{sends, dialog, links};
    ScriptedMenus menus;
    NoOpWindowServices services;
};

} // namespace

TEST_F(Rename, NameIsCutToSixteenOrPaddedWithBlanks)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {"", "                "},
        {" Lead ", " Lead           "}, // taken as typed, not trimmed
    };
    for (const auto& [typed, stored] : cases) {
        // OK ends the dialog, so each case opens a new one.
        RenameWindow* w = OpenOnEdit();
        ASSERT_NE(w, nullptr);
        Child<QLineEdit>(*w, "NameEdit").setText(QString::fromLatin1(typed));
        w->OkClicked();
        EXPECT_EQ(TestSession().EditProgram()->Name(), stored) << "typed \"" << typed << "\"";
    }
    // One send for each OK: the empty name is accepted too and stored as sixteen blanks.
    EXPECT_EQ(sends, (std::vector<std::string>{"edit shown", "edit shown", "edit shown"}));
}

TEST_F(Rename, OpeningShowsTheTrimmedNameAndTheCategory)
{
    RenameWindow* w = OpenOnEdit();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rename "));
    EXPECT_EQ(Child<QLineEdit>(*w, "NameEdit").text(), QStringLiteral("Old Name"));
    // The whole name is selected, so typing replaces it.
    EXPECT_EQ(Child<QLineEdit>(*w, "NameEdit").selectedText(), QStringLiteral("Old Name"));
    EXPECT_EQ(Child<QLabel>(*w, "Categ").text(), QStringLiteral("Cat2"));
    EXPECT_FALSE(Child<QLabel>(*w, "Categ").isHidden());
    EXPECT_FALSE(w->CategoryLabel()->isHidden());

    // OK without editing stores the name left-aligned.
    w->OkClicked();
    // OK stores what the field shows, so the two leading blanks are lost: eight letters and blank,
    // then eight blanks of padding.
    EXPECT_EQ(TestSession().EditProgram()->Name(), "Old Name        ");
}

TEST_F(Rename, CategoryIsWrittenOnOkOnly)
{
    menus.choose = [](const std::vector<EditorCommands::MenuItem>& items) {
        EXPECT_EQ(items.size(), 32u);
        EXPECT_EQ(items[9].Text, "Cat9");
        // The menu answers with the item's tag, not its row; -1 stands for a dismissed menu.
        return items[9].Tag;
    };
    RenameWindow* w = OpenOnEdit();
    w->CategMouseDown();
    EXPECT_EQ(Child<QLabel>(*w, "Categ").text(), QStringLiteral("Cat9"));
    EXPECT_EQ(TestSession().EditProgram()->Cat(), 2) << "nothing changes before OK";
    w->CancelClicked(); // Cancel
    EXPECT_EQ(TestSession().EditProgram()->Cat(), 2);
    EXPECT_TRUE(sends.empty());

    w = OpenOnEdit();
    EXPECT_EQ(Child<QLabel>(*w, "Categ").text(), QStringLiteral("Cat2")) << "a new opening forgets the cancelled choice";
    // The caption opens the same menu as the category label, and the script still picks item 9.
    w->CategoryCaptionMouseDown();
    w->OkClicked();
    EXPECT_EQ(TestSession().EditProgram()->Cat(), 9);

    menus.choose = [](const std::vector<EditorCommands::MenuItem>&) { return -1; }; // dismissed
    w = OpenOnEdit();
    w->CategMouseDown();
    // Cat9 is now the stored category, written by the OK before; the dismissed menu leaves it as
    // it was.
    EXPECT_EQ(Child<QLabel>(*w, "Categ").text(), QStringLiteral("Cat9"));
}

TEST_F(Rename, BankProgramIsWrittenToItsSlot)
{
    auto p = std::make_shared<Program>();
    p->SetBlock(std::make_shared<Bytes>(256, 0));
    p->SetName("Bank Sound");
    TestSession().SetSlot(1, 5, p);
    // Goes through the list menu so that the place, bank and slot come from the command itself;
    // Targets then opens the dialog with them.
    EditorCommands::ProgramListMenu(TestSession(), *links, 9, 1, 5);
    RenameWindow* w = dialog.Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->State().Place, ProgramPlace::BankMemory);
    Child<QLineEdit>(*w, "NameEdit").setText(QStringLiteral("New"));
    w->OkClicked();
    EXPECT_EQ(p->Name(), "New             ");
    EXPECT_EQ(sends, std::vector<std::string>{"write 1:5"});
    // Takes the program out again, so that it does not stay in the session after this test.
    TestSession().SetSlot(1, 5, nullptr);

    EditorCommands::ProgramListMenu(TestSession(), *links, 9, 4, 5); // factory banks are not renamed
    EXPECT_EQ(dialog.Window(), nullptr);
}

TEST_F(Rename, LibraryAndPhantomChangeTheNameOnly)
{
    std::vector<std::string> calls;
    auto phan = std::make_shared<Program>();
    phan->SetBlock(std::make_shared<Bytes>(256, 0));
    phan->SetName(" Phantom");
    // A category other than zero, so a write from the hidden category label would show.
    phan->SetCat(6);
    auto& h = TestRenames();
    // Only category 3, index 8 has a name; a dialog that passed other numbers would show an empty
    // field. The Phantom hook below answers for row 11 alone in the same way.
    h.Library_get_Name_ = [](int cat, int index) { return cat == 3 && index == 8 ? std::string("  Lib Entry     ") : std::string(); };
    h.Library_set_Name_ = [&](int cat, int index, const std::string& n) {
        calls.push_back("set " + std::to_string(cat) + "," + std::to_string(index) + " " + n);
    };
    h.LibraryListRedraw_ = [&] { calls.push_back("redraw"); };
    h.PhantomProgram_ = [&](int row) { return row == 11 ? phan : nullptr; };
    h.Phantom_Update_Row_ = [&](int row) { calls.push_back("row " + std::to_string(row)); };

    RenameWindow* w = RenameWindow::SetRenameLib(dialog, TestSession(), *links, TestRenames(), 3, 8);
    EXPECT_EQ(Child<QLineEdit>(*w, "NameEdit").text(), QStringLiteral("Lib Entry"));
    EXPECT_TRUE(Child<QLabel>(*w, "Categ").isHidden());
    EXPECT_TRUE(w->CategoryLabel()->isHidden());
    Child<QLineEdit>(*w, "NameEdit").setText(QStringLiteral("Lib New"));
    w->OkClicked();

    w = RenameWindow::SetRenamePhan(dialog, TestSession(), *links, TestRenames(), 11);
    EXPECT_EQ(Child<QLineEdit>(*w, "NameEdit").text(), QStringLiteral("Phantom"));
    EXPECT_TRUE(Child<QLabel>(*w, "Categ").isHidden());
    Child<QLineEdit>(*w, "NameEdit").setText(QStringLiteral("Ph New"));
    w->OkClicked();
    EXPECT_EQ(phan->Name(), "Ph New          ");
    EXPECT_EQ(phan->Cat(), 6);
    // The order counts: the library name is set before its list is redrawn. The library hook gets
    // the name as typed, without padding, while the Phantom program holds it padded to sixteen.
    EXPECT_EQ(calls, (std::vector<std::string>{"set 3,8 Lib New", "redraw", "row 11"}));
    EXPECT_TRUE(sends.empty()) << "library and Phantom renames send nothing";
}

// Return presses OK; Escape is bound to no button and leaves the dialog open.
TEST_F(Rename, ReturnIsOkAndEscapeEndsNothing)
{
    RenameWindow* w = OpenOnEdit();
    Child<QLineEdit>(*w, "NameEdit").setText(QStringLiteral("Typed"));
    QTest::keyClick(&Child<QLineEdit>(*w, "NameEdit"), Qt::Key_Escape);
    // The same window is still open, and the checks below show that Escape neither stored the
    // typed text nor sent anything.
    EXPECT_EQ(dialog.Window(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(TestSession().EditProgram()->Name(), "  Old Name      ");
    EXPECT_TRUE(sends.empty());

    QTest::keyClick(&Child<QLineEdit>(*w, "NameEdit"), Qt::Key_Return);
    // The owner holds no window after Return, so w must not be used from here on.
    EXPECT_EQ(dialog.Window(), nullptr);
    EXPECT_EQ(TestSession().EditProgram()->Name(), "Typed           ");
    EXPECT_EQ(sends, (std::vector<std::string>{"edit shown"}));
}
