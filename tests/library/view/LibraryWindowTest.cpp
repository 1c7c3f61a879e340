/*
 * Opens the library window from the editor's menu and checks that its lists, boxes and menus
 * follow the library. The fixture sets up the hooks and services, puts three programs in category
 * 24 and one in category 8, and the window tests then click, copy, paste, delete and drop. Library
 * and drag service are held in global pointers, so TearDown has to release them for the next test.
 * A last test draws one library row into an image and looks at single pixels.
 */
#include "app/App.h"
#include "model/PrefFolder_Module.h"
#include "app/view/AppView.h"
#include "edit/PanelFixture.h"
#include "edit/view/EditX.h"
#include "library/Library_Class.h"
#include "library/drag_Class_Prg.h"
#include "library/new_sup_module.h"
#include "library/view/CatBox_Class.h"
#include "library/view/LibraryRows.h"
#include "library/view/LibraryWindow.h"
#include "library/view/ListBox_ProgLib_Class.h"
#include "support/ProgramFixtures.h"
#include "edit/view/MenuBarView.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

using ProgramFixtures::sampleData;

namespace {

// The library window as the user reaches it: the editor's librarian menu item, through the
// shipped wiring.
class LibraryWindowTest : public PanelFixture {
protected:
    QTemporaryDir root;
    EditX* editor = nullptr;
    void SetUp() override
    {
        PanelFixture::SetUp();
        // Points the configuration at the temporary folder before the services are created, and
        // TearDown sets it back to empty.
        PrefFolder_Module::SetConfigFolderOverride(root.path().toStdString() + "/");
        EditX::RegisterHooks();
        AppView::InstallHooks();
        App::Instance().Services.New_DRAG_P();
        App::Instance().Services.New_PLIB();
        // A plain reference to the object that PLIB owns, so it is good only until TearDown resets
        // that pointer.
        Library_Class& lib = *new_sup_module::PLIB;
        for (int i = 0; i < 3; ++i) {
            Bytes r = sampleData(unsigned(i), "Pad " + std::to_string(i), 24);
            r[101] = 120;
            r[103] = i == 1 ? 1 : 0;
            lib.AddItem(r, 24);
        }
        Bytes b = sampleData(9, "Bass", 8);
        lib.AddItem(b, 8);
        // The window opens on this category, which is why its list starts with three rows.
        lib.Current_Cat = 24;
    }
    void TearDown() override
    {
        // The windows are deleted first, while the library and the drag service they work with
        // still exist. Deleting a null pointer does nothing, so a test that never opened the
        // editor is fine too.
        delete LibraryWindow::Instance(false);
        delete editor;
        new_sup_module::PLIB.reset();
        Additions_Module::DRAG_P.reset();
        PrefFolder_Module::SetConfigFolderOverride({});
        PanelFixture::TearDown();
    }
    // Goes through the menu action and not straight to the window, so the wiring is tested as
    // well. Pending events are processed on both sides of the trigger. The result can be null, and
    // callers assert it before use.
    LibraryWindow* openFromMenu()
    {
        editor = EditX::Instance();
        QCoreApplication::processEvents();
        QAction* item = editor->MenuView()->action("m_File_ProgramLibrary");
        EXPECT_TRUE(item);
        if (item)
            item->trigger();
        QCoreApplication::processEvents();
        return LibraryWindow::Instance(false);
    }
};

TEST_F(LibraryWindowTest, OpensFromTheEditorMenuAndFollowsTheCategoryBoxes)
{
    LibraryWindow* w = openFromMenu();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->LibGrid->ListCount(), 3);
    EXPECT_EQ(w->CurCLab->text(), "Pads");
    EXPECT_EQ(w->CatBox[8]->getNumOfItems(), "(1)");
    EXPECT_EQ(w->CatBox[9]->getNumOfItems(), "-");

    // A click on the name of box 8 shows that category.
    QTest::mouseClick(w->CatBox[8], Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(new_sup_module::PLIB->Current_Cat, 8);
    EXPECT_EQ(w->LibGrid->ListCount(), 1);
    EXPECT_EQ(w->CurCLab->text(), "Soft Bass");
    // The current box is drawn highlighted.
    EXPECT_EQ(w->CatBox[8]->DrawLab().pixelColor(50, 2), QColor::fromRgb(0x0078D7));
    // The box that was current before the click must lose its highlight.
    EXPECT_EQ(w->CatBox[24]->DrawLab().pixelColor(50, 2), QColor::fromRgb(0x000000));
}

TEST_F(LibraryWindowTest, CopyPasteDeleteThroughTheMenus)
{
    LibraryWindow* w = openFromMenu();
    ASSERT_TRUE(w);
    Library_Class& lib = *new_sup_module::PLIB;
    w->LibGrid->SetSelected(0, true);
    // Row 1 is left out, so the copy has to follow the selection and not the range between the
    // first and last row.
    w->LibGrid->SetSelected(2, true);
    // Names fill 16 characters: 5 for "Pad 0" and 11 spaces, behind a row number that starts at 1.
    const std::string pad0 = "1  Pad 0" + std::string(11, ' '), pad2 = "3  Pad 2" + std::string(11, ' ');
    const auto items = w->ListMenuItems();
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[0], "Copy: " + pad0 + " ... " + pad2);
    EXPECT_EQ(items[1], ""); // nothing to paste yet
    EXPECT_EQ(items[3], "Delete: " + pad0 + " ... " + pad2);
    EXPECT_EQ(items[6], "Select All");
    w->Execute_Com("COPY");
    EXPECT_EQ(lib.Copy_RangeString(true), "Pad 0 and Pad 2");
    const auto catItems = w->CatMenuItems(3);
    EXPECT_EQ(catItems[0], "Paste: Pad 0 and Pad 2");
    EXPECT_EQ(catItems[2], "Rename -Strings- Category");
    // Choice 0 is the Paste entry checked just above; the number is a position in CatMenuItems.
    w->CatMenuChoice(3, 0);
    EXPECT_EQ(lib.getCatSize(3), 2);
    EXPECT_EQ(w->CatBox[3]->getNumOfItems(), "(2)");

    EXPECT_TRUE(w->LibGrid->SelectedRows().empty()); // a command leaves the list rebuilt
    // Needed because the copy emptied the selection; without it the delete would have no rows to
    // work on.
    w->Execute_Com("selectall");
    w->ListMenuChoice(3); // Delete
    EXPECT_EQ(lib.getCatSize(24), 0);
    EXPECT_EQ(w->LibGrid->ListCount(), 0);
}

TEST_F(LibraryWindowTest, ProgramsDroppedOnACategoryBoxGoThere)
{
    LibraryWindow* w = openFromMenu();
    ASSERT_TRUE(w);
    // Puts programs into the first two slots of bank 0, since the fixture fills only the library.
    // They carry category 1, so finding them in 17 shows that the box they were dropped on
    // decides.
    for (int s = 0; s < 2; ++s) {
        auto p = std::make_shared<TQ_Program>();
        p->SetData(sampleData(unsigned(50 + s), "Slot " + std::to_string(s), 1));
        Declaration_Module::ZID_PROG[0][size_t(s)] = p;
    }
    std::string text = DragText::Bank;
    ASSERT_TRUE(Additions_Module::DRAG_P->drag_row_PRG({0, 1}, text, 0, 0));
    w->CatBox[17]->DropObject(text);
    EXPECT_EQ(new_sup_module::PLIB->getCatSize(17), 2);
    EXPECT_EQ(w->CatBox[17]->getNumOfItems(), "(2)");
}

TEST(LibraryRowsTest, ExpandedRowShowsTagsFromTheRightEdge)
{
    Library_Class lib;
    Bytes r = sampleData(1, "Warm Pad", 24);
    r[101] = 120;
    r[103] = 1;
    lib.AddItem(r, 24);
    QImage img(400, 48, QImage::Format_RGB32);
    // The image starts with undefined contents, so it is painted black before the row is drawn.
    img.fill(Qt::black);
    QPainter g(&img);
    LibraryRows::Draw(LibraryRows::View::Expanded, lib, g, true, 24, 0, img.size());
    g.end();
    EXPECT_EQ(img.pixelColor(2, 2), QColor::fromRgb(0x0078D7));
    // The lowest of the 48 pixel rows holds a line in its own colour, not the selection colour
    // found at (2, 2).
    EXPECT_EQ(img.pixelColor(200, 47), QColor::fromRgb(0x8F8F8F));
    // Some text pixel of the tempo in its selected colour right of x = 346.
    bool tempo = false;
    // Searches columns 346 to 399 and pixel rows 32 to 43, and stops at the first pixel that is
    // not the selection colour. The exact glyph shapes do not matter, so another font can still
    // pass.
    for (int x = 346; x < 400 && !tempo; ++x)
        for (int y = 32; y < 44 && !tempo; ++y)
            tempo = img.pixelColor(x, y) != QColor::fromRgb(0x0078D7);
    EXPECT_TRUE(tempo);
    EXPECT_EQ(LibraryRows::RowHeight(LibraryRows::View::Names), 20);
}

} // namespace
