/*
 * Checks the widgets of the generator window: its scroll bar, the filter panel and the dialog that
 * adds a program to the library. The tests press controls with simulated mouse events or direct
 * handler calls, then compare what the widgets show with the state behind them. For the filter
 * panel that state is the engine's exclusion flags and group boxes, together with a count of the
 * Changed signals the host receives. For the dialog, the library and the category pop-up are
 * replaced, so the tests can inspect the exact block and category handed over.
 */
#include "ForwardingGenerators.h"
#include "support/TestProgramHooks.h"
#include "GenFixture.h"
#include "controls/view/LedCheck.h"
#include "controls/view/Listbox.h"
#include "controls/view/CommandButton.h"
#include "generators/view/AddToWin.h"
#include "generators/view/GenFiltersPanel.h"
#include "generators/view/FilterEntryGrid.h"
#include "generators/view/GenScrollBar.h"
#include "generators/ValueCaption.h"
#include "support/ProgramFixtures.h"
#include "models/DesktopModel.h"
#include "support/Child.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QLineEdit>
#include <QApplication>
#include <QTest>

namespace {

class GenWindowView : public GenTest {};

// Counts the thumb captions asked of it.
struct CountedCaption final : ValueCaption {
    // Mutable because Caption is const yet has to count its calls.
    mutable int asked = 0;
    std::string Caption(int64_t value) const override
    {
        ++asked;
        return std::to_string(value) + " %";
    }
};

TEST_F(GenWindowView, MorphSliderPlacesItsThumbAndAnswersPressesDragsAndTheWheel)
{
    CountedCaption caption;
    GenScrollBar bar(nullptr, &caption);
    bar.SetOrient(1);
    bar.resize(280, 16);
    int changed = 0;
    QObject::connect(&bar, &GenScrollBar::Changed, [&] { ++changed; });

    // The expected positions fit 16 + value * 2.05, cut to a whole number: the left arrow takes 16
    // pixels and the thumb travels 205. Value 50 gives 118.5, so 118, and value 100 gives 221.
    const struct {
        int64_t value, thumb;
    } thumbs[] = {{1, 18}, {50, 118}, {100, 221}, {0, 16}};
    for (const auto& t : thumbs) {
        bar.SetPosition(t.value, false);
        EXPECT_EQ(bar.CalculateTop(), t.thumb) << t.value;
    }

    // A drag puts the middle of the thumb under the pointer, so x counts from 37, which is 16 plus
    // half a thumb. The numbers fit (x - 37) / 2.05, cut down: 140 gives 50.2, so 50, and 39 gives
    // 0.97, so 0. Results outside 0 to 100 are held at the ends.
    const struct {
        int64_t x, value;
    } drags[] = {{37, 0}, {140, 50}, {243, 100}, {250, 100}, {30, 0}, {39, 0}};
    for (const auto& d : drags) {
        // Starts from 7, a value no case expects, so a drag that did nothing would be noticed.
        bar.SetPosition(7, false);
        bar.MouseDrag(d.x, 5);
        EXPECT_EQ(bar.Value(), d.value) << d.x;
    }

    bar.SetPosition(50, false);
    // At 50 the thumb covers x 118 to 160, so 160 is its last pixel. A press there returns true
    // and leaves the value alone.
    EXPECT_TRUE(bar.MouseDown(160, 5)); // the thumb itself
    EXPECT_EQ(bar.Value(), 50);
    // One pixel past the thumb pages by 10 towards the press; 117, one pixel before it, pages back
    // by 10 in the same way.
    EXPECT_FALSE(bar.MouseDown(161, 5));
    EXPECT_EQ(bar.Value(), 60);
    bar.SetPosition(50, false);
    bar.MouseDown(117, 5);
    EXPECT_EQ(bar.Value(), 40);
    bar.MouseDown(10, 5);
    EXPECT_EQ(bar.Value(), 39); // an arrow of a horizontal bar steps by 1
    bar.MouseDown(270, 5);
    EXPECT_EQ(bar.Value(), 40);

    changed = 0;
    // Only the sign of the wheel's second argument matters here: -3 moves forward by 1, 5 moves
    // back by 1, and 0 does nothing and raises no event.
    EXPECT_FALSE(bar.MouseWheel(0, -3));
    EXPECT_EQ(bar.Value(), 41);
    bar.MouseWheel(0, 5);
    bar.MouseWheel(0, 0);
    EXPECT_EQ(bar.Value(), 40);
    EXPECT_EQ(changed, 2);
    bar.SetPosition(40, true); // the same position: no event
    bar.SetPosition(-5, true);
    EXPECT_EQ(bar.Value(), 0);
    bar.SetPosition(107, true);
    EXPECT_EQ(bar.Value(), 100);
    // Two events from the wheel and two from the positions -5 and 107, which were clamped to 0 and
    // 100 but still changed the value.
    EXPECT_EQ(changed, 4);

    // The caption is asked at every paint of a horizontal bar, for the bar's position.
    caption.asked = 0;
    // The track is the bar's width of 280 without a 16 pixel arrow at either end.
    const QImage track = bar.FScrollHor();
    EXPECT_EQ(track.size(), QSize(248, 16));
    EXPECT_EQ(caption.asked, 1);
    EXPECT_EQ(bar.Caption(), "100 %");
}

TEST_F(GenWindowView, ALinkedBarTakesItsRangeHeightAndVisibilityFromTheList)
{
    QWidget host;
    Listbox list(&host);
    list.resize(188, 288);
    list.SetDefaultRowHeight(18);
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    GenScrollBar bar(&host, nullptr, &list);
    bar.resize(16, 100);
    // A child widget does not count as visible until its parent is shown, so the visibility checks
    // below depend on this.
    host.show();

    // The list shows 288 / 18 = 16 rows, and Max is rows - 16 + 1: 40 rows give 25, 17 give 2. The
    // bar hides as soon as all rows fit, and Max may then fall below zero, as with 10 rows.
    const struct {
        int rows;
        bool visible;
        int64_t max;
    } cases[] = {{40, true, 25}, {17, true, 2}, {16, false, 1}, {10, false, -5}};
    for (const auto& c : cases) {
        list.DeleteAllRows();
        for (int i = 0; i < c.rows; ++i)
            list.AddRow({std::to_string(i)});
        bar.SetMax(false);
        EXPECT_EQ(bar.isVisible(), c.visible) << c.rows;
        EXPECT_EQ(bar.Max(), c.max) << c.rows;
        EXPECT_EQ(bar.height(), 288);
    }

    list.DeleteAllRows();
    for (int i = 0; i < 40; ++i)
        list.AddRow({std::to_string(i)});
    bar.SetMax(false);
    QApplication::processEvents(); // the list lays its rows out
    // Taken as a baseline because earlier steps may already have asked for repaints.
    const int64_t before = bar.RedrawRequests();
    bar.SetPosition(12, false);
    EXPECT_EQ(bar.RedrawRequests(), before); // no repaint asked
    EXPECT_EQ(list.verticalScrollBar()->value(), 12);
    // A vertical bar's arrows step by LargeChange and stop at 0.
    bar.MouseDown(5, 5);
    // The step is 10: 12 goes to 2, and the next press would reach -8 but is held at 0.
    EXPECT_EQ(bar.Value(), 2);
    bar.MouseDown(5, 5);
    EXPECT_EQ(bar.Value(), 0);
}

// Opens a real filter panel on the shipped services and reads results from the panel's own engine.
// The panel is declared after the window owner it is given, so it is destroyed first.
class FilterPanel : public GenTest {
protected:
    void SetUp() override
    {
        GenTest::SetUp();
        panel = std::make_unique<GenFiltersPanel>(shipped, addTo);
        panel->Open();
        panel->show();
        // Connected after opening, so the count covers just what a test does itself.
        QObject::connect(panel.get(), &GenFiltersPanel::Changed, [this] { ++changed; });
    }
    GeneratorEngine& engine() { return *panel->Engine(); }
    std::vector<int64_t> Excluded()
    {
        std::vector<int64_t> out;
        // LastEntry is an index, not a count, so the loop includes it. Entries come out in
        // ascending order, which lets tests compare whole vectors.
        for (int64_t j = 0; j <= engine().LastEntry(); ++j)
            if (engine().ExcludedEntries()[size_t(j)])
                out.push_back(j);
        return out;
    }
    std::vector<int64_t> EntriesOfGroup(int64_t g)
    {
        std::vector<int64_t> out;
        for (int64_t j = 0; j <= engine().LastEntry(); ++j)
            if (engine().EntryGroup()[size_t(j)] == g)
                out.push_back(j);
        return out;
    }
    // Presses a cell of the entry grid as the mouse would.
    void PressCell(int row, int column)
    {
        FilterEntryGrid* g = &Child<FilterEntryGrid>(*panel, "EntryGrid");
        // One x inside each column: the entry number, the E box and the description. Rows are 18
        // pixels high and the press lands mid-row; the row maths holds while the grid is not
        // scrolled.
        const int xs[] = {10, 39, 100};
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(xs[column], row * 18 + 9));
    }
    WindowOwner<AddToWin> addTo;
    std::unique_ptr<GenFiltersPanel> panel;
    int changed = 0;
};

TEST_F(FilterPanel, OpeningStacksTheGroupBoxesAndListsEveryEntry)
{
    for (int64_t i = 0; i <= 21; ++i) {
        ASSERT_TRUE(panel->FilterLed(i));
        // Boxes stand 20 pixels apart, from 106 for group 0 to 526 for group 21. The box of group
        // 100 follows at 550, with the reset button below it.
        EXPECT_EQ(panel->FilterLed(i)->y(), 106 + 20 * i);
        EXPECT_EQ(panel->FilterLed(i)->GroupType(), i);
        EXPECT_TRUE(panel->FilterLed(i)->isVisible());
    }
    EXPECT_EQ(panel->FilterLed(100)->y(), 550);
    EXPECT_EQ(panel->FilterLed(100)->GroupType(), 100);
    EXPECT_EQ(panel->ResetBut()->y(), 576);
    // Numbers that belong to no box give null, so callers have to check before using the result.
    EXPECT_FALSE(panel->FilterLed(22));
    EXPECT_FALSE(panel->FilterLed(99));
    EXPECT_EQ(panel->ResetBut()->Caption(), "Reset All");
    EXPECT_EQ(Child<CommandButton>(*panel, "ButAdd").Caption(), "Add to Lib");
    EXPECT_EQ(Child<CommandButton>(*panel, "ButWrite").Style(), 112);

    FilterEntryGrid* g = &Child<FilterEntryGrid>(*panel, "EntryGrid");
    ASSERT_EQ(g->ListCount(), 185);
    EXPECT_EQ(g->Cell(0, 0), "000");
    EXPECT_EQ(g->Cell(184, 0), "184");
    EXPECT_EQ(g->Cell(7, 2), engine().EntryDescription()[7]);
    EXPECT_TRUE(engine().LayerSwitches()[0] && engine().LayerSwitches()[1]);
    EXPECT_TRUE(Excluded().empty());
    EXPECT_TRUE(Child<GenScrollBar>(*panel, "EntryScrollBar").isVisible());
    // Same rule as for a linked list with 16 visible rows: 185 entries give a Max of 170.
    EXPECT_EQ(Child<GenScrollBar>(*panel, "EntryScrollBar").Max(), 185 - 16 + 1);
}

TEST_F(FilterPanel, GroupBoxesExcludeExactlyTheirGroupsEntries)
{
    // Set by hand first, to show that switching a group on leaves exclusions outside that group
    // alone.
    PressCell(2, 1); // an entry excluded by hand
    ASSERT_EQ(Excluded(), (std::vector<int64_t>{2}));
    changed = 0;

    LedCheck* osc1 = panel->FilterLed(0);
    osc1->MouseDown(1, 1);
    // One press raises one signal, however many entries the group holds.
    EXPECT_EQ(changed, 1);
    std::vector<int64_t> want = EntriesOfGroup(0);
    ASSERT_FALSE(want.empty());
    // Entry 2 may or may not belong to group 0. It must appear once, and in order, because
    // Excluded() returns a sorted list without duplicates.
    if (std::find(want.begin(), want.end(), 2) == want.end()) {
        want.push_back(2);
        std::sort(want.begin(), want.end());
    }
    EXPECT_EQ(Excluded(), want);
    EXPECT_EQ(engine().GroupBoxes()[0], 1);
    // The grid has to follow the engine, not just the box that was pressed.
    for (int64_t j : EntriesOfGroup(0))
        EXPECT_TRUE(Child<FilterEntryGrid>(*panel, "EntryGrid").CellCheck(int(j)));

    // The program-name box switches group 100; switching a group off includes all of it.
    panel->FilterLed(100)->MouseDown(1, 1);
    for (int64_t j : EntriesOfGroup(100))
        EXPECT_EQ(engine().ExcludedEntries()[size_t(j)], 1);
    EXPECT_EQ(EntriesOfGroup(100).size(), 16u);
    osc1->MouseDown(1, 1);
    for (int64_t j : EntriesOfGroup(0))
        EXPECT_EQ(engine().ExcludedEntries()[size_t(j)], 0);
    EXPECT_EQ(engine().GroupBoxes()[0], 0);
}

TEST_F(FilterPanel, EBoxesRaiseChangedWhileClicksOnTheRowOnlyFlipTheEntry)
{
    PressCell(3, 1);
    EXPECT_EQ(engine().ExcludedEntries()[3], 1);
    EXPECT_TRUE(Child<FilterEntryGrid>(*panel, "EntryGrid").CellCheck(3));
    EXPECT_EQ(changed, 1);
    PressCell(3, 1);
    EXPECT_EQ(engine().ExcludedEntries()[3], 0);
    EXPECT_EQ(changed, 2);

    // Column 2 is the description. A press there, or on the number in column 0, flips the entry
    // but raises no Changed, so the count stays at 2 below.
    PressCell(5, 2);
    EXPECT_EQ(engine().ExcludedEntries()[5], 1);
    EXPECT_TRUE(Child<FilterEntryGrid>(*panel, "EntryGrid").CellCheck(5));
    PressCell(5, 0);
    EXPECT_EQ(engine().ExcludedEntries()[5], 0);
    EXPECT_EQ(changed, 2);
    // Row -1 means no row was hit; the click is refused and no entry changes.
    EXPECT_FALSE(panel->PpGridCellClick(-1, 2));
    EXPECT_TRUE(Excluded().empty());
}

TEST_F(FilterPanel, ResetAllClearsEveryEntryAndBoxAndTellsTheHostOnce)
{
    // One entry by hand and three group boxes, so the reset has both kinds of exclusion to clear.
    PressCell(1, 1);
    panel->FilterLed(0)->MouseDown(1, 1);
    panel->FilterLed(5)->MouseDown(1, 1);
    panel->FilterLed(100)->MouseDown(1, 1);
    changed = 0;
    // The button is given a full press and release before the result is checked.
    panel->ResetBut()->MouseDown(2, 2);
    panel->ResetBut()->MouseUp(2, 2);
    // Several boxes go off at once, yet the host hears a single signal.
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(Excluded().empty());
    for (int64_t i : {0, 5, 21, 100}) {
        EXPECT_FALSE(panel->FilterLed(i)->Value());
        EXPECT_EQ(engine().GroupBoxes()[size_t(i)], 0);
    }
    for (int r = 0; r < Child<FilterEntryGrid>(*panel, "EntryGrid").ListCount(); ++r)
        ASSERT_FALSE(Child<FilterEntryGrid>(*panel, "EntryGrid").CellCheck(r));
    // The resetting state must be over once the button returns.
    EXPECT_FALSE(panel->Resetting());
}

TEST_F(FilterPanel, LoadPrefShowsTheEngineAndResizeFitsTheGrid)
{
    // Filters as a settings file leaves them: group box 3, entries 19..25 (20 as 7).
    Bytes file(2100, 0);
    // Group box 3 sits at byte 1003, while an entry's flag sits at the byte with its own number.
    file[1003] = 1;
    for (int j = 19; j <= 25; ++j)
        file[size_t(j)] = j == 20 ? 7 : 1;
    shipped->PrefSaveBin("soundGen.prfn", file);
    // Loading fills the engine alone; LoadPref then carries its state over to the boxes and the
    // grid, without raising Changed.
    ASSERT_TRUE(engine().LoadChannelSettings(GeneratorEngine::GeneticsChannel));
    panel->LoadPref();
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(panel->FilterLed(3)->Value());
    EXPECT_FALSE(panel->FilterLed(4)->Value());
    // Rows 18 and 26 lie just outside the excluded range and must stay unchecked.
    for (int j = 18; j <= 26; ++j)
        EXPECT_EQ(Child<FilterEntryGrid>(*panel, "EntryGrid").CellCheck(j), j >= 19 && j <= 25) << j;
    PressCell(20, 2); // any value other than 0 counts as on: the click includes it
    EXPECT_EQ(engine().ExcludedEntries()[20], 0);

    // A height of 9 is not taken as given, the panel measuring 585 afterwards, whereas 110 is.
    panel->ResizeMe(9);
    EXPECT_EQ(panel->height(), 585);
    panel->ResizeMe(110);
    EXPECT_EQ(panel->height(), 110);
    // The grid stays at 288, which is 16 rows of 18, even though the panel is now shorter than
    // that.
    EXPECT_EQ(Child<FilterEntryGrid>(*panel, "EntryGrid").height(), 288);
    panel->ResizeMe(556);
    // With enough room the grid is 116 less than the panel: 556 - 116 = 440. The scroll bar beside
    // it follows.
    EXPECT_EQ(Child<FilterEntryGrid>(*panel, "EntryGrid").height(), 440);
    EXPECT_EQ(Child<GenScrollBar>(*panel, "EntryScrollBar").height(), 440);
}

// A model whose entries never reach the last filter group (the unison) offers no box for it;
// every other box stays.
TEST_F(FilterPanel, AGroupTheModelsListNeverReachesHasNoBox)
{
    EXPECT_TRUE(panel->FilterLed(21)->isVisible()); // the a4's list reaches it
    // Replaces just the generator list; all other requests go through the base class.
    struct DesktopList : ForwardingGenerators {
        DesktopModel model;
        const GeneratorList& Generators() override { return model; }
    };
    WindowOwner<AddToWin> desktopAddTo;
    GenFiltersPanel desktop(std::make_shared<DesktopList>(), desktopAddTo);
    desktop.Open();
    desktop.show();
    for (int64_t i = 0; i <= 20; ++i)
        EXPECT_TRUE(desktop.FilterLed(i)->isVisible()) << i;
    // The box still exists, so the pointer is valid, but it is hidden.
    EXPECT_FALSE(desktop.FilterLed(21)->isVisible());
}

// Gives the categories names and replaces the library's adding and the pop-up, so tests can see
// what the dialog would store.
class AddToLibDialog : public GenTest {
protected:
    void SetUp() override
    {
        GenTest::SetUp();
        // Category 3 is left without a name, so tests can check that the pop-up skips it.
        NameCategories(TestSession(), [](int c) { return c == 3 ? std::string() : "Cat" + std::to_string(c); });
    }
    void TearDown() override
    {
        // The dialog goes before the base teardown clears the session it was opened on.
        dialog.Delete();
        GenTest::TearDown();
    }
    // The library's adding and the category pop-up are faked.
    struct Links : ForwardingGenerators {
        explicit Links(AddToLibDialog& t) : t(t) {}
        // Stores a copy of the block, so it can be checked after the dialog has moved on.
        void LibraryAddItem(const Bytes& block, int64_t category) override { t.added.emplace_back(block, category); }
        std::optional<int64_t> PopupTagMenu(const std::vector<std::pair<std::string, int64_t>>& items) override
        {
            return t.tagMenu ? t.tagMenu(items) : ForwardingGenerators::PopupTagMenu(items);
        }
        AddToLibDialog& t;
    };
    std::shared_ptr<Links> links = std::make_shared<Links>(*this);
    WindowOwner<AddToWin> dialog;
    std::function<std::optional<int64_t>(const std::vector<std::pair<std::string, int64_t>>&)> tagMenu;
    std::vector<std::pair<Bytes, int64_t>> added;
};

TEST_F(AddToLibDialog, ShowsTheEditProgramAndOkAddsItUnderTheNameAndCategoryShown)
{
    Program p;
    p.SetBlock(std::make_shared<Bytes>(ProgramFixtures::SampleData(3, "  Warm Pad   ", 24)));
    AddToWin* w = AddToWin::Open(dialog, links);
    w->AddToLib(p);
    // Opening again returns the window that is already there.
    EXPECT_EQ(AddToWin::Open(dialog, links), w);
    EXPECT_EQ(w->size(), QSize(291, 110));
    EXPECT_EQ(Child<QLabel>(*w, "TitleLabel").text(), "Add To Librarian:");
    // The stored name has blanks on both sides; the edit field shows it trimmed.
    EXPECT_EQ(Child<QLineEdit>(*w, "NameEdit").text(), "Warm Pad");
    EXPECT_EQ(Child<QLabel>(*w, "Categ").text(), "Cat24");
    EXPECT_EQ(w->Category(), 24);
    (*p.Data())[0] = 77; // the dialog holds its own copy
    EXPECT_NE((*w->Copy()->Data())[0], 77);

    // The pop-up offers the named categories by number; a choice sets label and number.
    std::vector<std::pair<std::string, int64_t>> offered;
    tagMenu = [&](const std::vector<std::pair<std::string, int64_t>>& items) {
        offered = items;
        return std::optional<int64_t>(28);
    };
    QTest::mouseClick(w->CategoryLabel(), Qt::LeftButton);
    EXPECT_EQ(offered.size(), 31u); // category 3 has no name
    // Skipping category 3 shifts the list, so position 3 holds category 4. The number paired with
    // the text identifies the category, not the position.
    EXPECT_EQ(offered[3].second, 4);
    EXPECT_EQ(w->Category(), 28);
    EXPECT_EQ(Child<QLabel>(*w, "Categ").text(), "Cat28");

    Child<QLineEdit>(*w, "NameEdit").setText("Brassy");
    QTest::mouseClick(&Child<QPushButton>(*w, "OkButton"), Qt::LeftButton);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].second, 28);
    Program out;
    out.SetBlock(std::make_shared<Bytes>(added[0].first));
    // The typed name is padded with blanks to 16 characters when written into the block.
    EXPECT_EQ(out.Name(), "Brassy          ");
    // The chosen category is also written into the program itself, besides being passed as an
    // argument.
    EXPECT_EQ(out.Cat(), 28);
}

TEST_F(AddToLibDialog, ACategoryByteBeyondTheNamesStillAdds)
{
    Program p;
    p.SetBlock(std::make_shared<Bytes>(ProgramFixtures::SampleData(4, "Odd", 200)));
    AddToWin::Open(dialog, links)->AddToLib(p);
    AddToWin::Open(dialog, links)->OkClicked();
    ASSERT_EQ(added.size(), 1u);
    // Category 200 has no name to show, so the program is added under category 0 instead of being
    // refused.
    EXPECT_EQ(added[0].second, 0);
}

}
