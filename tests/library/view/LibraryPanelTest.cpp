/*
 * Drives the librarian panel through the real editor menu and checks what the user sees against
 * what the library holds. The fixture fills a library with three programs in category 24 and one
 * in category 8, and bank 0 with 128 programs, then each panel test opens the panel and works it
 * with clicks, menu choices, drops or an import. Questions and file dialogs are answered by hooks,
 * so nothing waits for a user. Library, session and hooks are shared between tests, so TearDown
 * removes the window and clears what was set. Two tests at the end of their groups draw a category
 * box and a library row straight into an image, without the panel.
 */
#include "support/TestToolWindows.h"
#include "app/App.h"
#include "support/TestFileDialogs.h"
#include "support/TestBankWindows.h"
#include "support/TestLibraryHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/RunFolders.h"
#include "model/AppFolders.h"
#include "app/view/AppView.h"
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindows.h"
#include "edit/PanelFixture.h"
#include "edit/view/EditorWindow.h"
#include "library/ProgramLibrary.h"
#include "library/ProgramDrag.h"
#include "library/view/CategoryBox.h"
#include "library/LibraryPanelRules.h"
#include "library/view/LibraryRows.h"
#include "library/view/LibraryPanel.h"
#include "banks/view/LibrarianBankList.h"
#include "banks/view/BankWindow.h"
#include "controls/view/ArrowButton.h"
#include "controls/view/ToolBarButtonView.h"
#include "model/RunState.h"
#include "app/UserFiles.h"
#include "midi/ProgramSend.h"
#include "model/QuitAndSave.h"
#include <QtCore/QTimer>
#include "midi/ProgramReceive.h"
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include "library/view/LibraryList.h"
#include "support/ProgramFixtures.h"
#include "edit/view/MenuBarView.h"
#include "support/Child.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

using ProgramFixtures::SampleData;

namespace {

// The librarian panel as the user reaches it: the editor's librarian menu item, through the
// shipped wiring.
class LibraryPanelTest : public PanelFixture {
protected:
    QTemporaryDir root;
    EditorWindow* editor = nullptr;
    EditorWiring* wiring = nullptr;
    std::vector<std::string> asked;
    int answer = 1;
    void SetUp() override
    {
        WiredSession();
        PanelFixture::SetUp();
        // Set before ReadLibrary, and to a temporary folder that is empty, because the tests count
        // on a library with just the four programs added below.
        RunFolders::OfThisRun().Config = root.path().toStdString() + "/";
        wiring = &CurrentWiring();
        TestApp().Current().ReadLibrary();
        ProgramLibrary& lib = TestApp().Library();
        for (int i = 0; i < 3; ++i) {
            Bytes r = SampleData(unsigned(i), "Pad " + std::to_string(i), 24);
            r[101] = 120;
            // Only the middle pad, "Pad 1", gets a 1 here; the other two get 0.
            r[103] = i == 1 ? 1 : 0;
            lib.AddItem(r, 24);
        }
        Bytes b = SampleData(9, "Bass", 8);
        lib.AddItem(b, 8);
        // The panel opens on the current category, so its list first shows the three pads and not
        // the bass.
        lib.SetCurrentCategory(24);
        TestSession().Reception().SetCurrentBank(0);
        // Fills the whole bank so that the bank list has 128 real rows. Slots 0, 3, 6 and so on
        // carry category 8, the others category 3; the arrow test relies on rows 3 and 4 differing
        // in this way.
        for (int s = 0; s < 128; ++s) {
            auto p = std::make_shared<Program>();
            p->SetData(SampleData(unsigned(50 + s), "Slot " + std::to_string(s), s % 3 == 0 ? 8 : 3));
            TestSession().SetSlot(0, s, p);
        }
    }
    void TearDown() override
    {
        // The librarian panel lives in the bank window: the window goes, and the panel with it.
        delete ShippedBanks().Bank.Window();
        // AnswerWith stores a lambda that captured this fixture, so it must not outlive the test.
        TestLibrary().AskYesNoCancel_ = nullptr;
        RunFolders::OfThisRun().Config = {};
        PanelFixture::TearDown();
    }
    // Triggers the menu item and returns the panel inside the bank window. Events are processed
    // before and after, so that pending work is done before the panel is looked up. The result is
    // null when no bank window exists or its librarian is of another type, which is why the
    // callers assert it first.
    LibraryPanel* OpenFromMenu()
    {
        editor = &wiring->Windows().Main();
        QCoreApplication::processEvents();
        QAction* item = Child<MenuBarView>(*editor, "MenuView").ActionNamed("m_File_ProgramLibrary");
        EXPECT_TRUE(item);
        if (item)
            item->trigger();
        QCoreApplication::processEvents();
        BankWindow* bank = ShippedBanks().Bank.Window();
        return bank ? qobject_cast<LibraryPanel*>(bank->Librarian()) : nullptr;
    }
    // Replaces the yes/no/cancel question with a fixed reply and records the text of each question
    // in asked. As used below, 0 is Cancel, 1 sorts programs into their own categories, and 2 is
    // No.
    void AnswerWith(int a)
    {
        answer = a;
        TestLibrary().AskYesNoCancel_ = [this](const std::string& q) {
            asked.push_back(q);
            return answer;
        };
    }
};

TEST_F(LibraryPanelTest, OpensFromTheEditorMenuAndFollowsTheCategoryBoxes)
{
    LibraryPanel* w = OpenFromMenu();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->LibGrid()->ListCount(), 3);
    EXPECT_EQ(w->CategoryLabel()->text(), "Pads");
    EXPECT_EQ(Child<CategoryBox>(*w, "CatBox", 8).ItemCount(), "(1)");
    // A category without programs shows a dash and not "(0)".
    EXPECT_EQ(Child<CategoryBox>(*w, "CatBox", 9).ItemCount(), "-");
    // The bank side is the bank window's program list with the current bank's 128 rows.
    EXPECT_TRUE(dynamic_cast<LibrarianBankList*>(w->PrgGrid()));
    EXPECT_EQ(w->PrgGrid()->ListCount(), 128);
    // The caption letter is counted up from 'A', so i = 2 must read "BANK C".
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->BankNo(i)->Model()->Caption(), "BANK " + std::string(1, char('A' + i)));
    EXPECT_EQ(Child<ToolBarButtonView>(*w, "ButTrans").Model()->Caption(), "TRANSMIT");
    EXPECT_EQ(Child<ToolBarButtonView>(*w, "AddCurrentButton").Model()->Caption(), "ADD CURRENT");
    EXPECT_EQ(Child<ToolBarButtonView>(*w, "ButRecv").toolTip(), "Receive A from Rerez a4");

    // A click on the name of box 8 shows that category.
    QTest::mouseClick(&Child<CategoryBox>(*w, "CatBox", 8), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(TestApp().Library().CurrentCategory(), 8);
    EXPECT_EQ(w->LibGrid()->ListCount(), 1);
    EXPECT_EQ(w->CategoryLabel()->text(), "Soft Bass");
    // The current box is drawn highlighted.
    EXPECT_EQ(Child<CategoryBox>(*w, "CatBox", 8).DrawLab().pixelColor(50, 2), QColor::fromRgb(0x0078D7));
    // Box 24 was current until the click, so this shows that the old box is redrawn without the
    // highlight, not just that the new one gains it.
    EXPECT_EQ(Child<CategoryBox>(*w, "CatBox", 24).DrawLab().pixelColor(50, 2), QColor::fromRgb(0x000000));
}

TEST_F(LibraryPanelTest, EveryCategoryBoxIsReachableAtTheSmallestHeight)
{
    LibraryPanel* w = OpenFromMenu();
    ASSERT_TRUE(w);
    w->resize(1010, 566);
    QCoreApplication::processEvents();
    // Makes sure that the panel really took the small size. A minimum size that held it taller
    // would make the checks below pass without testing anything.
    ASSERT_EQ(w->height(), 566);
    int rightmost = 0;
    for (int i = 0; i < 32; ++i) {
        const QRect g = Child<CategoryBox>(*w, "CatBox", i).geometry();
        EXPECT_TRUE(w->rect().contains(g)) << "box " << i;
        // Collects the right edge over the 32 boxes, so that the library list can be checked to
        // start beyond the widest column.
        rightmost = std::max(rightmost, g.right());
    }
    EXPECT_GT(w->LibGrid()->x(), rightmost);
    // The bank list shows whole rows above the status line.
    EXPECT_EQ(w->PrgGrid()->height() % w->PrgGrid()->DefaultRowHeight(), 0);
    EXPECT_LE(w->PrgGrid()->geometry().bottom(), Child<QLabel>(*w, "Stat").y());
    // QRect::bottom() is top + height - 1, so 565 is the last pixel row of a panel 566 high: the
    // status line sits flush with the lower edge.
    EXPECT_EQ(Child<QLabel>(*w, "Stat").geometry().bottom(), 565);
    // A box of the second column takes a click like any other.
    QTest::mouseClick(&Child<CategoryBox>(*w, "CatBox", 30), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(TestApp().Library().CurrentCategory(), 30);
}

TEST_F(LibraryPanelTest, CopyPasteDeleteThroughTheMenus)
{
    LibraryPanel* w = OpenFromMenu();
    ASSERT_TRUE(w);
    ProgramLibrary& lib = TestApp().Library();
    // Rows 0 and 2 leave a gap on purpose. The menu text names the first and last selected row,
    // while the copy must leave out row 1.
    w->LibGrid()->SetSelected(0, true);
    w->LibGrid()->SetSelected(2, true);
    // Names are padded to 16 characters, so the 5 of "Pad 0" need 11 spaces. The number in front
    // is the row counted from 1.
    const std::string pad0 = "1  Pad 0" + std::string(11, ' '), pad2 = "3  Pad 2" + std::string(11, ' ');
    const auto items = w->ListMenuItems();
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[0], "Copy: " + pad0 + " ... " + pad2);
    EXPECT_EQ(items[1], ""); // nothing to paste yet
    EXPECT_EQ(items[3], "Delete: " + pad0 + " ... " + pad2);
    EXPECT_EQ(items[6], "Select All");
    // The number is the position in ListMenuItems, so 0, 3 and 6 here match the texts checked
    // above. Moving a menu entry means changing these calls too.
    w->ListMenuChoice(0); // Copy
    EXPECT_EQ(lib.CopyRangeString(true), "Pad 0 and Pad 2");
    const auto catItems = w->CatMenuItems(3);
    EXPECT_EQ(catItems[1], "Paste: Pad 0 and Pad 2");
    EXPECT_EQ(catItems[2], ""); // nothing to clear
    EXPECT_EQ(catItems[6], "Rename -Strings- Category");
    w->CatMenuChoice(3, 1);
    EXPECT_EQ(lib.GetCatSize(3), 2);
    EXPECT_EQ(lib.CurrentCategory(), 24); // several pasted: the shown category stays
    EXPECT_EQ(Child<CategoryBox>(*w, "CatBox", 3).ItemCount(), "(2)");
    w->CatMenuChoice(3, 2); // Clear, no question
    EXPECT_EQ(Child<CategoryBox>(*w, "CatBox", 3).ItemCount(), "-");

    EXPECT_TRUE(w->LibGrid()->SelectedRows().empty()); // a command leaves the list rebuilt
    // The delete needs a new selection, because the earlier commands emptied it. Selecting the
    // whole list also shows that the copy had left the three pads in place.
    w->ListMenuChoice(6); // Select All
    w->ListMenuChoice(3); // Delete
    EXPECT_EQ(lib.GetCatSize(24), 0);
    EXPECT_EQ(w->LibGrid()->ListCount(), 0);
}

TEST_F(LibraryPanelTest, RenameInPlaceAppliesOnReturnAndRefusesCategoryZero)
{
    LibraryPanel* w = OpenFromMenu();
    ASSERT_TRUE(w);
    ProgramLibrary& lib = TestApp().Library();
    // Entry 6 is Rename. For category 0 it must do nothing, so no edit field may appear.
    w->CatMenuChoice(0, 6);
    EXPECT_FALSE(Child<QLineEdit>(*w, "CatText").isVisible());

    w->CatMenuChoice(24, 6);
    ASSERT_TRUE(Child<QLineEdit>(*w, "CatText").isVisible());
    EXPECT_EQ(Child<QLineEdit>(*w, "CatText").geometry(), QRect(Child<CategoryBox>(*w, "CatBox", 24).pos(), QSize(170, 20)));
    EXPECT_EQ(Child<QLineEdit>(*w, "CatText").text(), "Pads");
    // The field already holds "Pads" and nothing clears it here, so the old name must be replaced
    // by typing. If the cursor merely stood behind it, the label would become "PadsEvening Pads".
    QTest::keyClicks(&Child<QLineEdit>(*w, "CatText"), "Evening Pads");
    QTest::keyClick(&Child<QLineEdit>(*w, "CatText"), Qt::Key_Return);
    EXPECT_FALSE(Child<QLineEdit>(*w, "CatText").isVisible());
    EXPECT_EQ(lib.CategoryLabels()[24], "Evening Pads");
    EXPECT_EQ(w->CategoryLabel()->text(), "Evening Pads");
    // Entry 7 is filled while the name differs from the default one, and is blank again after the
    // reset further down.
    EXPECT_EQ(w->CatMenuItems(24)[7], "Reset Category Name to -Pads-");

    // A one-letter name closes the field and keeps the name; a plain click on another box ends it too.
    w->CatMenuChoice(24, 6);
    QTest::keyClicks(&Child<QLineEdit>(*w, "CatText"), "X");
    // This one click does two things: it ends the edit without taking over "X", and it makes
    // category 8 the current one.
    QTest::mouseClick(&Child<CategoryBox>(*w, "CatBox", 8), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_FALSE(Child<QLineEdit>(*w, "CatText").isVisible());
    EXPECT_EQ(lib.CategoryLabels()[24], "Evening Pads");
    EXPECT_EQ(lib.CurrentCategory(), 8);

    w->CatMenuChoice(24, 7); // Reset
    EXPECT_EQ(lib.CategoryLabels()[24], "Pads");
    EXPECT_EQ(w->CatMenuItems(24)[7], "");
}

TEST_F(LibraryPanelTest, ArrowCopiesSelectedBankProgramsAndItsTagNamesTheTarget)
{
    LibraryPanel* w = OpenFromMenu();
    ASSERT_TRUE(w);
    ProgramLibrary& lib = TestApp().Library();
    auto* bankList = dynamic_cast<LibrarianBankList*>(w->PrgGrid());
    ASSERT_TRUE(bankList);
    // Row 3 has 3 % 3 == 0 and therefore category 8, which the tag must name as the target.
    bankList->SetListIndexQuietly(3); // slot 4: a bass
    // Called directly in place of a real mouse entry. The tag is checked after this handler has
    // run, so each change of the selection is followed by a new call.
    w->ButArrowToLibMouseEnter();
    EXPECT_EQ(Child<ArrowButton>(*w, "ButArrowToLib").toolTip(), "Copy selected Presets from Bank to SOFT BASS category.");
    QTest::mouseClick(&Child<ArrowButton>(*w, "ButArrowToLib"), Qt::LeftButton, {}, QPoint(17, 70));
    // The bass from SetUp plus the copied slot. With a single program the panel also switches from
    // category 24 to the target, unlike the paste of several programs.
    EXPECT_EQ(lib.GetCatSize(8), 2);
    EXPECT_EQ(lib.CurrentCategory(), 8);
    EXPECT_EQ(w->LibGrid()->ListCount(), 2);
    // Index 1 is the second entry, so the copy was placed behind "Bass". The name is cut to 6
    // characters to leave out the padding.
    EXPECT_EQ(lib.GetName(8, 1).substr(0, 6), "Slot 3");

    // Two rows of different categories: the question decides; Cancel adds nothing.
    w->PrgGrid()->SetSelected(4, true);
    w->ButArrowToLibMouseEnter();
    EXPECT_NE(Child<ArrowButton>(*w, "ButArrowToLib").toolTip().indexOf("their own categories"), -1);
    AnswerWith(0);
    w->ButArrowToLibAction();
    ASSERT_EQ(asked.size(), 1u);
    // Three pads, the bass and the one slot copied before make 5, so Cancel added nothing.
    EXPECT_EQ(lib.TotalCount(), 5);
    AnswerWith(1);
    w->ButArrowToLibAction();
    // Each program went to its own category: row 3 to category 8 and row 4 to category 3. Row 3
    // had been copied once already and is added a second time, so duplicates are kept.
    EXPECT_EQ(lib.GetCatSize(8), 3);
    EXPECT_EQ(lib.GetCatSize(3), 1);

    // Nothing selected in the bank list: the tag says so and a click adds nothing.
    bankList->SetListIndexQuietly(-1);
    w->PrgGrid()->clearSelection();
    w->ButArrowToLibMouseEnter();
    EXPECT_EQ(Child<ArrowButton>(*w, "ButArrowToLib").toolTip(), "Copy Presets from Bank to Library. No presets selected.");
    w->ButArrowToLibAction();
    // 5 plus the two programs from the answered question; the click without a selection changed
    // nothing.
    EXPECT_EQ(lib.TotalCount(), 7);
    w->ButArrowToBankMouseEnter();
    EXPECT_EQ(Child<ArrowButton>(*w, "ButArrowToBank").toolTip(), "Copy selected Library Presets to A - no Presets selected.");
}

TEST_F(LibraryPanelTest, BankButtonsChangeTheCurrentBank)
{
    LibraryPanel* w = OpenFromMenu();
    ASSERT_TRUE(w);
    QTest::mouseClick(w->BankNo(2), Qt::LeftButton, {}, QPoint(20, 9));
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 2);
    EXPECT_TRUE(w->BankNo(2)->Model()->Value());
    // The buttons act as one group: choosing C must also release A, which was set for bank 0.
    EXPECT_FALSE(w->BankNo(0)->Model()->Value());
    EXPECT_EQ(Child<ToolBarButtonView>(*w, "ButRecv").toolTip(), "Receive C from Rerez a4");
    EXPECT_EQ(Child<ToolBarButtonView>(*w, "ButTrans").toolTip(), "Transmit C to Rerez a4");
}

TEST_F(LibraryPanelTest, ProgramsDroppedOnACategoryBoxGoThere)
{
    LibraryPanel* w = OpenFromMenu();
    ASSERT_TRUE(w);
    std::string text = DragText::Bank;
    // Takes rows 0 and 1 of the bank, whose own categories are 8 and 3. The same string is then
    // handed to the box, as a real drag would do.
    ASSERT_TRUE(TestApp().DragController().DragRowPrg({0, 1}, text, 0, 0));
    emit Child<CategoryBox>(*w, "CatBox", 17).DropObject(text);
    // Both programs land in 17, so the box they are dropped on wins over the categories stored in
    // them.
    EXPECT_EQ(TestApp().Library().GetCatSize(17), 2);
    EXPECT_EQ(Child<CategoryBox>(*w, "CatBox", 17).ItemCount(), "(2)");
    // A drop fills another category but leaves the shown one alone.
    EXPECT_EQ(TestApp().Library().CurrentCategory(), 24);
    // Dragging over a box names it in the notice line.
    emit Child<CategoryBox>(*w, "CatBox", 17).Notify("Drag to ");
    EXPECT_EQ(Child<QLabel>(*w, "NotifyText").text().toStdString(), "Drag to " + TestApp().Library().CategoryLabel(17));
    // Moving on past the box leaves its bare name there: the notice names the last box
    // pointed at, not the current category (that is the caption over the library list).
    QEvent leave(QEvent::Leave);
    // Sent by hand because no real pointer moves in the test.
    QApplication::sendEvent(&Child<CategoryBox>(*w, "CatBox", 17), &leave);
    EXPECT_EQ(Child<QLabel>(*w, "NotifyText").text().toStdString(), TestApp().Library().CategoryLabel(17));
    EXPECT_EQ(w->CategoryLabel()->text().toStdString(), TestApp().Library().CategoryLabel(24));
}

// A category's count is drawn whole in the box's count part, clear of the name part and of
// the box's right edge, also with six digits.
TEST(CategoryBoxTest, ASixDigitCountShowsWholeInItsPart)
{
    struct Shown : CategoryBox::Source {
        // Set anew for each case, so the same stub can supply a dash, a short count and a
        // six-digit one.
        std::string Count;
        std::string Caption(int) const override { return "Instruments"; }
        std::string ItemCount(int) const override { return Count; }
        // A dark background, with lightness 40, lies well below the limit of 128 used in the scan,
        // so the pixels found there are text.
        uint32_t BackColor() const override { return 0x282828u; }
        int CurrentCategory() const override { return 0; }
    };
    for (const char* count : {"-", "(7)", "(100000)"}) {
        Shown shown;
        shown.Count = count;
        CategoryBox box(3, shown);
        const QImage picture = box.DrawLab();
        // Start values for an empty range. If no bright pixel is found, right stays -1 and the
        // ASSERT_GE below reports it, before the edge checks could pass or fail on meaningless
        // values.
        int left = picture.width(), right = -1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = LibraryPanelRules::NameWidth; x < picture.width(); ++x)
                if (QColor(picture.pixel(x, y)).lightness() > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, 0) << count;
        EXPECT_GT(left, LibraryPanelRules::NameWidth + 1) << count;
        // The two rightmost columns, width - 2 and width - 1, must stay free of text.
        EXPECT_LT(right, picture.width() - 2) << count;
    }
}

TEST(LibraryRowsTest, ExpandedRowShowsTagsFromTheRightEdge)
{
    // A library of its own, so the row drawn does not depend on the programs that the panel
    // fixture adds.
    ProgramLibrary lib{TestApp().Session(), TestLibrary(), TestLibrary()};
    Bytes r = SampleData(1, "Warm Pad", 24);
    r[101] = 120;
    r[103] = 1;
    lib.AddItem(r, 24);
    QImage img(400, 48, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled before pixels are compared.
    img.fill(Qt::black);
    QPainter g(&img);
    LibraryRows::Draw(TestSession().Profile(), LibraryRows::View::Expanded, lib, g, true, 24, 0, img.size());
    // Painting is ended before the image is read.
    g.end();
    EXPECT_EQ(img.pixelColor(2, 2), QColor::fromRgb(0x0078D7));
    // Row 47 is the last of the 48 pixel rows, where the entry closes with a line in a colour
    // other than the selection's.
    EXPECT_EQ(img.pixelColor(200, 47), QColor::fromRgb(0x8F8F8F));
    // Some text pixel of the tempo in its selected colour right of x = 346.
    bool tempo = false;
    for (int x = 346; x < 400 && !tempo; ++x)
        for (int y = 32; y < 44 && !tempo; ++y)
            tempo = img.pixelColor(x, y) != QColor::fromRgb(0x0078D7);
    EXPECT_TRUE(tempo);
    EXPECT_EQ(LibraryRows::ViewFor(20), LibraryRows::View::Names);
    EXPECT_EQ(LibraryRows::ViewFor(48), LibraryRows::View::Expanded);
    // Only the exact heights 20 and 48 have views of their own. Others fall back to NamesCategory,
    // even 22, which is close to 20, and 0.
    for (int other : {32, 22, 0})
        EXPECT_EQ(LibraryRows::ViewFor(other), LibraryRows::View::NamesCategory) << other;
}

// IMPORT of a SysEx file through the shipped wiring: the status line counts the programs as
// they come in (the window keeps drawing meanwhile), then the list holds every one of them;
// Select All takes them all at once.
TEST_F(LibraryPanelTest, ALongImportCountsInTheStatusLineAndTheListShowsEveryProgram)
{
    LibraryPanel* w = OpenFromMenu();
    ASSERT_TRUE(w);
    Bytes file;
    Program p;
    // Each dump names a slot from 0 to 127, so i % 128 wraps round: program 128 uses slot 0 again.
    // The import must still keep the 10000 programs apart.
    for (int i = 0; i < 10000; ++i) {
        // The programs carry category 5, while the test answers No, so they must end up in
        // category 24 in spite of it.
        p.SetData(SampleData(unsigned(i), "Imp " + std::to_string(i), 5));
        const Bytes d = ProgramSend::FormatProgramDump(TestSession().Model(), p, 0, i % 128);
        file.insert(file.end(), d.begin(), d.end());
    }
    const std::string path = root.filePath("many.syx").toStdString();
    QuitAndSave::SaveFile(TestSession().Damaged(), TestSession().QuitSave(), path, file);
    // The lambda refers to the local path, so the hook is cleared again right after the import and
    // not left for TearDown.
    TestDialogs().answer = [&](bool, const std::string&, const FileType*, const std::string&) { return path; };
    AnswerWith(2); // No: into the current category, which holds three
    std::vector<QString> shown;
    // The timer can fire only when events are processed. The emit below runs the import in the
    // same call, so a text is recorded during the import only if the import itself lets events
    // through.
    QTimer::singleShot(0, w, [&] { shown.push_back(Child<QLabel>(*w, "Stat").text()); });

    emit Child<ToolBarButtonView>(*w, "ButLibImport").Model()->Changed();
    TestDialogs().answer = nullptr;

    // One entry, since the timer fires once. Its text shows that the count had reached 4096 when
    // events were first let through.
    EXPECT_EQ(shown, std::vector<QString>{"Importing programs: 4096 of 10000"});
    EXPECT_EQ(Child<QLabel>(*w, "Stat").text(), "-");
    EXPECT_EQ(asked, std::vector<std::string>{"Sort bank programs into corresponding library categories?"});
    // The 10000 imported programs join the three pads. An ASSERT, as the checks below use the last
    // row, 10002.
    ASSERT_EQ(w->LibGrid()->ListCount(), 10003);
    EXPECT_EQ(TestApp().Library().GetName(24, 10002), "Imp 9999        ");
    w->LibGrid()->SetListIndex(10002);
    EXPECT_EQ(w->LibGrid()->ListIndex(), 10002);
    // Setting the index must also scroll the list, so the rectangle of the last row has to overlap
    // the visible area.
    EXPECT_TRUE(w->LibGrid()->viewport()->rect().intersects(w->LibGrid()->visualRect(w->LibGrid()->model()->index(10002, 0))));
    w->ListMenuChoice(6); // Select All
    EXPECT_EQ(w->LibGrid()->SelectedRows().size(), 10003u);
    // Select All moves the current row from the last one back to the first.
    EXPECT_EQ(w->LibGrid()->ListIndex(), 0);
}

} // namespace
