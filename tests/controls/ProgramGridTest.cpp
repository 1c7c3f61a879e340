#include "controls/ProgramGrid.h"
#include "support/ModuleState.h"
#include "support/TestGridHooks.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

// The double-click detector: a press completes a double click while `next` is set.
struct Clicks final : DoubleClicks {
    bool next = false;
    bool IsDoubleClick(int64_t, int64_t) override { return next; }
};

// A style-1 grid of the genetics panel's size, filled as the owners fill it, with its events
// recorded. Given an exchange, the grid is grid `index` of a set; given a row drag, it shares
// that one, else it has its own.
struct Grid {
    Clicks clicks;
    GridDrag::State ownDrag;
    TestGridHooks hooks;
    ProgramGrid g;
    std::vector<int64_t>& changed = hooks.Chosen;
    int& repaints = hooks.Repaints;
    int& doubleClicks = hooks.DoubleClicks;

    explicit Grid(int64_t rows, int64_t height = 154, int64_t style = 1, GridDrag::Exchange* set = nullptr, int64_t index = -1,
                  GridDrag::State* drag = nullptr)
        : g(set ? ProgramGrid(clicks, drag ? *drag : ownDrag, index, *set, hooks, hooks)
                : ProgramGrid(clicks, drag ? *drag : ownDrag, hooks, hooks))
    {
        g.SetSize(208, height);
        g.SetStyle(style);
        g.EventOpen();
        std::vector<int64_t> programs(static_cast<size_t>(rows));
        for (int64_t i = 0; i < rows; ++i)
            programs[size_t(i)] = i;
        g.SetRows(std::vector<int64_t>(size_t(rows), 0), programs);
        g.ResetTopIndex();
    }
    void Key(int code) { g.EventKeyDown(std::string(1, char(code))); }
};

class GridTest : public ::testing::Test {
protected:
    void SetUp() override { ModuleState::ResetAll(); }
    Clicks clicks;
    GridDrag::State drag;
};

TEST_F(GridTest, StylesSetColumnsRowsAndColours)
{
    TestGridHooks hooks;
    ProgramGrid g(clicks, drag, hooks, hooks);
    g.SetStyle(0);
    EXPECT_EQ(g.Cols(), 5);
    EXPECT_EQ(g.Rows(), 128);
    EXPECT_EQ(g.RowHeight(), 46);
    EXPECT_EQ(g.ColWidth(), (std::array<int64_t, 6>{40, 140, 140, 20, 20, 20}));
    EXPECT_EQ(g.TextLefts(), (std::array<int64_t, 6>{6, 6, 116, 90, 130, 170}));
    EXPECT_EQ(g.TextTops(), (std::array<int64_t, 6>{13, 27, 41, 13, 13, 13}));
    EXPECT_EQ(g.ForeColoursSelected()[2], 0x61D0DAu);
    EXPECT_EQ(g.BackColourSelected(), 0x4E4E4Eu);
    EXPECT_EQ(g.GridColour(), 0x7C7C7Cu);

    // Style 1 over style 0: entries 2 to 5 keep their style-0 values.
    g.SetStyle(1);
    EXPECT_EQ(g.Cols(), 1);
    EXPECT_EQ(g.Rows(), 127);
    EXPECT_EQ(g.RowHeight(), 22);
    EXPECT_EQ(g.ColWidth(), (std::array<int64_t, 6>{40, 140, 140, 20, 20, 20}));
    EXPECT_EQ(g.TextLefts(), (std::array<int64_t, 6>{4, 64, 116, 90, 130, 170}));
    EXPECT_EQ(g.ForeColours()[1], 0x5BD3F7u);
    EXPECT_EQ(g.ForeColours()[5], 0xE85757u);

    // Any other style changes nothing but Style, and draws no rows.
    g.SetStyle(7);
    EXPECT_EQ(g.Style(), 7);
    EXPECT_EQ(g.Cols(), 1);
    g.SetSize(208, 154);
    EXPECT_TRUE(g.MakeLIst().Rows.empty());
}

TEST_F(GridTest, RowsAreDrawnFromCaptionsWithTheSelectionLook)
{
    Grid t(3);
    std::vector<std::pair<int64_t, int64_t>> asked;
    t.hooks.Captions = [&](int64_t r, int64_t c) {
        asked.emplace_back(r, c);
        return "r" + std::to_string(r) + "c" + std::to_string(c);
    };
    t.g.ListIndex(1);
    const auto sel = t.g.FDrawRow(1);
    EXPECT_EQ(sel.Width, 188);
    EXPECT_EQ(sel.Height, 22);
    EXPECT_TRUE(sel.Selected);
    EXPECT_EQ(sel.Background, 0x4E4E4Eu);
    ASSERT_EQ(sel.Cells.size(), 2u);
    EXPECT_EQ(sel.Cells[1].Text, "r1c1");
    EXPECT_TRUE(sel.Cells[1].Bold);
    EXPECT_EQ(sel.Cells[0].Colour, 0xFFFFFFu);
    EXPECT_EQ(sel.Cells[1].Left, 64);
    EXPECT_EQ(sel.Cells[1].Baseline, 13);
    EXPECT_TRUE(sel.Separator);
    EXPECT_EQ(asked, (std::vector<std::pair<int64_t, int64_t>>{{1, 0}, {1, 1}}));

    const auto plain = t.g.FDrawRow(0);
    EXPECT_FALSE(plain.Selected);
    EXPECT_FALSE(plain.Cells[0].Bold);
    EXPECT_EQ(plain.Cells[0].Colour, 0xEFEFEFu);

    // Beyond the last row: background only.
    const auto beyond = t.g.FDrawRow(3);
    EXPECT_TRUE(beyond.Cells.empty());
    EXPECT_FALSE(beyond.Separator);
}

TEST_F(GridTest, ListDrawsOneRowMoreThanFitsAndFillsBelowTheLast)
{
    struct Case {
        int64_t Rows, Height, Style, Top;
        int64_t FirstRow, LastRow;
        bool Fill;
        int64_t FillTop;
        bool FrameFirst;
    };
    const Case cases[] = {
        {128, 154, 1, 0, 0, 7, false, 0, true},      // eighth row starts at 154, unseen
        {128, 222, 1, 5, 5, 15, false, 0, true},     // eleventh row shows its top 2 pixels
        {3, 154, 1, 0, 0, 2, true, 66, true},        // fill covers the frame below the rows
        {3, 154, 0, 0, 0, 2, true, 138, false},      // the frame is drawn over the fill
    };
    for (const auto& c : cases) {
        Grid t(c.Rows, c.Height, c.Style);
        t.g.SetTopIndex(c.Top);
        const auto look = t.g.MakeLIst();
        ASSERT_FALSE(look.Rows.empty());
        EXPECT_EQ(look.Rows.front(), (std::pair<int64_t, int64_t>{c.FirstRow, 0}));
        EXPECT_EQ(look.Rows.back().first, c.LastRow) << c.Rows << "/" << c.Height;
        EXPECT_EQ(look.Fill, c.Fill);
        if (c.Fill) {
            EXPECT_EQ(look.FillTop, c.FillTop);
        }
        EXPECT_EQ(look.FrameFirst, c.FrameFirst);
        EXPECT_TRUE(look.Frame);
    }

    // An empty grid paints nothing at all.
    Grid empty(0);
    EXPECT_FALSE(empty.g.RePaint().Paint);
}

TEST_F(GridTest, HitTests)
{
    Grid t(128);
    EXPECT_EQ(t.g.GetRow(5, -1), 0);
    EXPECT_EQ(t.g.GetRow(5, 21), 0);
    EXPECT_EQ(t.g.GetRow(5, 22), 1);
    t.g.SetTopIndex(5);
    EXPECT_EQ(t.g.GetRow(5, -1), 4);
    EXPECT_EQ(t.g.GetRow(5, 21), 5);
    EXPECT_EQ(t.g.GetRow(5, 22), 6);
    Grid few(3);
    EXPECT_EQ(few.g.GetRow(5, 150), 2);

    for (auto [x, col] : std::vector<std::pair<int64_t, int64_t>>{{-4, 0}, {0, 0}, {39, 0}, {40, 1}, {179, 1}, {180, 1}, {500, 1}})
        EXPECT_EQ(t.g.FindColumn(x), col) << x;
}

TEST_F(GridTest, ScrollModelBarAndWheel)
{
    Grid t(128);
    t.g.SetMax();
    EXPECT_EQ(t.g.VisibleRows(), 7);
    EXPECT_EQ(t.g.Max(), 122);
    EXPECT_TRUE(t.g.ScrollVisible());

    // Bottom arrow: ten rows a press, up to Max.
    for (int i = 0; i < 13; ++i)
        EXPECT_FALSE(t.g.EventMouseDown(200, 150));
    EXPECT_EQ(t.g.Value(), 122);
    EXPECT_EQ(t.g.TopIndex(), 122);
    // Top arrow back by ten.
    t.g.EventMouseDown(200, 3);
    EXPECT_EQ(t.g.TopIndex(), 112);
    EXPECT_TRUE(t.changed.empty()); // scrolling selects nothing

    // Track above and below the thumb move ten as well; the thumb itself is held.
    t.g.ResetTopIndex();
    t.g.EventMouseDown(200, 120); // below the thumb at T 0
    EXPECT_EQ(t.g.Value(), 10);
    const int64_t T = t.g.CalculateTop();
    EXPECT_EQ(T, int64_t(10 * float(double(154 - 74) / 122.0)));
    ASSERT_GT(T, 1);
    t.g.EventMouseDown(200, 16 + T - 1);
    EXPECT_EQ(t.g.Value(), 0);
    EXPECT_TRUE(t.g.EventMouseDown(200, 16 + 20)); // on the thumb
    EXPECT_TRUE(t.g.ThumbHeld());
    // Thumb drag: pointer at 37 is position 0; it follows (y - 37) / s within 0..Max.
    t.g.EventMouseDrag(200, 37 + 40);
    EXPECT_EQ(t.g.Value(), int64_t(40.0f / float(double(80) / 122.0)));
    t.g.EventMouseDrag(200, 37);
    EXPECT_EQ(t.g.Value(), 0);
    t.g.EventMouseDrag(200, 1000);
    EXPECT_EQ(t.g.Value(), 122);
    t.g.EventMouseDrag(200, -50);
    EXPECT_EQ(t.g.Value(), 0);

    // Wheel: over the list it moves the view, over the bar the position, the other way.
    t.g.EventMouseMove(50, 50);
    t.g.EventMouseWheel(0, 0, 0, 1);
    EXPECT_EQ(t.g.TopIndex(), 1);
    t.g.EventMouseWheel(0, 0, 0, -120);
    EXPECT_EQ(t.g.TopIndex(), 0);
    t.g.EventMouseMove(195, 50);
    EXPECT_TRUE(t.g.EventMouseWheel(0, 0, 0, -3));
    EXPECT_EQ(t.g.Value(), 1);
    EXPECT_EQ(t.g.TopIndex(), 1);
    // The wheel reaches Max, both ways.
    for (int i = 0; i < 200; ++i)
        t.g.EventMouseWheel(0, 0, 0, -1);
    EXPECT_EQ(t.g.TopIndex(), 122);
    t.g.EventMouseMove(50, 50);
    for (int i = 0; i < 5; ++i)
        t.g.EventMouseWheel(0, 0, 0, 1);
    EXPECT_EQ(t.g.TopIndex(), 122);

    // Seven rows fit: no scroll bar; strip presses and the wheel do nothing.
    Grid few(7);
    few.g.SetMax();
    EXPECT_EQ(few.g.Max(), 6);
    EXPECT_FALSE(few.g.ScrollVisible());
    EXPECT_FALSE(few.g.EventMouseDown(200, 150));
    EXPECT_TRUE(few.g.EventMouseWheel(0, 0, 0, 1));
    EXPECT_EQ(few.g.TopIndex(), 0);
    EXPECT_EQ(few.g.Value(), 0);
    EXPECT_EQ(few.g.Row(), -1);
}

TEST_F(GridTest, PressSelectsAndRaisesValueChangedEvenForTheSameRow)
{
    Grid t(128);
    t.g.SetTopIndex(0);
    EXPECT_TRUE(t.g.EventMouseDown(30, 50));
    EXPECT_EQ(t.g.Row(), 2);
    EXPECT_TRUE(t.g.EventMouseDown(30, 45));
    EXPECT_EQ(t.changed, (std::vector<int64_t>{2, 2}));
    EXPECT_FALSE(t.g.RowDragArmed());
    EXPECT_TRUE(t.g.EventMouseDown(30, 10, false, true));
    EXPECT_TRUE(t.g.RowDragArmed());

    // Owner selection: limited, silent, no scrolling.
    t.changed.clear();
    t.g.ListIndex(500);
    EXPECT_EQ(t.g.Row(), 127);
    t.g.ListIndex(-5);
    EXPECT_EQ(t.g.Row(), -1);
    EXPECT_EQ(t.g.TopIndex(), 0);
    EXPECT_TRUE(t.changed.empty());

    // Reset after a refill: top, no selection, one repaint, no event.
    t.g.EventMouseMove(195, 0);
    for (int i = 0; i < 60; ++i)
        t.g.EventMouseWheel(0, 0, 0, -1);
    t.g.ListIndex(70);
    ASSERT_EQ(t.g.TopIndex(), 60);
    t.repaints = 0;
    t.g.ResetTopIndex();
    EXPECT_EQ(t.g.TopIndex(), 0);
    EXPECT_EQ(t.g.Value(), 0);
    EXPECT_EQ(t.g.Row(), -1);
    EXPECT_EQ(t.repaints, 1);
    EXPECT_TRUE(t.changed.empty());

    // An empty grid ignores presses.
    Grid empty(0);
    EXPECT_FALSE(empty.g.EventMouseDown(30, 10));
    EXPECT_EQ(empty.g.Row(), -1);
}

TEST_F(GridTest, ArrowKeysStepTheSelectionAndScrollOneRow)
{
    Grid t(128);
    t.Key(30); // up with nothing chosen
    EXPECT_EQ(t.g.Row(), 0);
    EXPECT_EQ(t.changed, std::vector<int64_t>{0});
    t.Key(28); // left acts as up: already on row 0
    EXPECT_EQ(t.changed.size(), 1u);
    t.Key(29); // right acts as down
    EXPECT_EQ(t.g.Row(), 1);

    // Within the view the view stays; on the last visible row it moves along.
    t.g.ListIndex(50);
    t.g.EventMouseMove(195, 0);
    for (int i = 0; i < 50; ++i)
        t.g.EventMouseWheel(0, 0, 0, -1);
    ASSERT_EQ(t.g.TopIndex(), 50);
    t.Key(31);
    EXPECT_EQ(t.g.Row(), 51);
    EXPECT_EQ(t.g.TopIndex(), 50);
    t.g.ListIndex(56); // last whole row of the 7 that fit
    t.Key(31);
    EXPECT_EQ(t.g.Row(), 57);
    EXPECT_EQ(t.g.TopIndex(), 51);
    // Up above the view scrolls back one.
    t.g.ListIndex(51);
    t.Key(30);
    EXPECT_EQ(t.g.Row(), 50);
    EXPECT_EQ(t.g.TopIndex(), 50);

    // The keys scroll no further than Max - 1; the last row does nothing more.
    for (int i = 0; i < 200; ++i)
        t.Key(31);
    EXPECT_EQ(t.g.Row(), 127);
    EXPECT_EQ(t.g.TopIndex(), 121);
    t.changed.clear();
    t.Key(31);
    EXPECT_TRUE(t.changed.empty());

    // Other keys go on to the window; an empty grid ignores the arrows.
    EXPECT_FALSE(t.g.EventKeyDown("a"));
    EXPECT_FALSE(t.g.EventKeyDown(""));
    Grid empty(0);
    empty.Key(31);
    empty.Key(30);
    EXPECT_EQ(empty.g.Row(), -1);
    EXPECT_TRUE(empty.changed.empty());
}

TEST_F(GridTest, DoubleClickReplacesEverythingThePressWouldDo)
{
    Grid t(128);
    t.g.EventMouseDown(30, 10);
    t.clicks.next = true;
    EXPECT_FALSE(t.g.EventMouseDown(30, 50));
    EXPECT_FALSE(t.g.EventMouseDown(200, 150)); // on the bottom arrow
    EXPECT_EQ(t.doubleClicks, 2);
    EXPECT_EQ(t.changed, std::vector<int64_t>{0});
    EXPECT_EQ(t.g.TopIndex(), 0);
    EXPECT_FALSE(t.g.EventMouseDown(30, 50));
    EXPECT_EQ(t.g.Row(), 0);
}

// The bank memory as the exchange sees it: programs by (bank, program), the exchange
// behaving as the bank panels' one does, every first program given recorded.
struct BankMemory final : GridDrag::Exchange {
    std::map<std::pair<int64_t, int64_t>, std::string> slots;
    int64_t bankA = -1, progA = 0, bankB = -1, progB = 0;
    int executed = 0;
    std::vector<std::pair<int64_t, int64_t>> sourcesA;

    BankMemory()
    {
        for (int64_t b = 0; b < 4; ++b)
            for (int64_t p = 0; p < 128; ++p)
                slots[{b, p}] = std::string(1, char('A' + b)) + std::to_string(p);
    }
    void SetSourceA(int64_t b, int64_t p) override
    {
        sourcesA.emplace_back(b, p);
        bankA = b;
        progA = p;
    }
    void SetSourceB(int64_t b, int64_t p) override
    {
        bankB = b;
        progB = p;
    }
    void Execute() override
    {
        ++executed;
        if (bankA < 0 || progA < 0 || bankB < 0 || progB < 0 || (bankA == bankB && progA == progB))
            return;
        std::swap(slots[{bankA, progA}], slots[{bankB, progB}]);
        bankA = bankB = progA = progB = -1;
    }
};

TEST_F(GridTest, StyleZeroPopEventsAndClickSource)
{
    BankMemory mem;
    Grid t(128, 154, 0, &mem, 2);
    const auto& pops = t.hooks.LastColumnPresses;
    const auto& menus = t.hooks.ContextMenus;
    const auto& sourceA = mem.sourcesA;

    EXPECT_FALSE(t.g.EventMouseDown(45, 46 + 10, true));
    EXPECT_EQ(menus, (std::vector<std::array<int64_t, 4>>{{1, 1, 45, 56}}));
    EXPECT_EQ(t.g.Row(), -1);

    EXPECT_FALSE(t.g.EventMouseDown(100, 46 + 35));
    EXPECT_EQ(pops, (std::vector<std::array<int64_t, 4>>{{1, 2, 100, 81}}));
    EXPECT_EQ(t.g.Row(), -1);

    // 30 pixels down, or at x 90, selects instead; the release makes it exchange source A.
    EXPECT_TRUE(t.g.EventMouseDown(100, 46 + 30));
    t.g.EventMouseUp(100, 76);
    EXPECT_TRUE(t.g.EventMouseDown(90, 46 * 3 + 40));
    t.g.EventMouseUp(90, 178);
    EXPECT_EQ(t.changed, (std::vector<int64_t>{1, 3}));
    EXPECT_EQ(pops.size(), 1u);
    EXPECT_EQ(sourceA, (std::vector<std::pair<int64_t, int64_t>>{{2, 1}, {2, 3}}));

    // Style 1 raises neither pop event and takes no source at a click.
    Grid s1(128);
    EXPECT_TRUE(s1.g.EventMouseDown(100, 10, true));
    s1.g.EventMouseUp(100, 10);
    EXPECT_TRUE(s1.hooks.ContextMenus.empty());
    EXPECT_EQ(menus.size(), 1u);
    EXPECT_EQ(sourceA.size(), 2u);
}

TEST_F(GridTest, RowDraggedOntoAnotherBankGridSwapsTwoPrograms)
{
    BankMemory mem;
    Grid a(128, 154, 0, &mem, 0, &drag), b(128, 154, 0, &mem, 2, &drag);
    const auto& started = a.hooks.Drags;

    // A Shift press on row 3 arms the drag; the first mouse drag starts it, once.
    ASSERT_TRUE(a.g.EventMouseDown(20, 46 * 3 + 5, false, true));
    a.g.EventMouseDrag(22, 46 * 3 + 9);
    a.g.EventMouseDrag(40, 46 * 3 + 20);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].Text, "Obj_Bank");
    EXPECT_EQ(started[0].Row, 3);
    EXPECT_EQ(started[0].Width, 188);
    EXPECT_EQ(started[0].Height, 46);
    EXPECT_EQ(started[0].Left, 22);
    ASSERT_TRUE(drag.Dragged);
    EXPECT_TRUE(drag.RowDragBegun);
    EXPECT_EQ(mem.bankA, 0);
    EXPECT_EQ(mem.progA, 3);

    // Over the other grid: the row under the pointer at the drop counts.
    EXPECT_FALSE(b.g.EventDragOver(30, 46 * 9 + 1, "Obj_Bank"));
    EXPECT_FALSE(b.g.EventDragOver(30, 46 * 1 + 1, "Obj_Bank"));
    b.g.EventDropObject("Obj_Bank");
    EXPECT_EQ(mem.slots[(std::pair<int64_t, int64_t>{0, 3})], "C1");
    EXPECT_EQ(mem.slots[(std::pair<int64_t, int64_t>{2, 1})], "A3");
    EXPECT_FALSE(drag.Dragged);
    // The release after a drag is not a click: no new source A.
    a.g.EventMouseUp(40, 46 * 3 + 20);
    EXPECT_EQ(mem.bankA, -1);

    // Dropped on its own place: nothing changes.
    a.g.EventMouseDown(20, 46 * 5 + 5, false, true);
    a.g.EventMouseDrag(22, 46 * 5 + 9);
    a.g.EventDragOver(20, 46 * 5 + 5, "Obj_Bank");
    a.g.EventDropObject("Obj_Bank");
    EXPECT_EQ(mem.slots[(std::pair<int64_t, int64_t>{0, 5})], "A5");
    EXPECT_FALSE(drag.Dragged);

    // Other drag texts change nothing; a drop without a drag under way runs no exchange.
    const int before = mem.executed;
    b.g.EventDragOver(30, 10, "drag prx prg");
    b.g.EventDropObject("drag prx prg");
    b.g.EventDropObject("Obj_Bank");
    EXPECT_EQ(mem.executed, before);

    // Without a drag key a press never starts a drag.
    a.g.EventMouseDown(20, 46 * 2 + 5);
    a.g.EventMouseDrag(30, 46 * 2 + 30);
    EXPECT_EQ(started.size(), 2u);
}

TEST_F(GridTest, StyleOneGridStartsDragsButTakesNoDrop)
{
    Grid g1(128, 154, 1, nullptr, -1, &drag);
    g1.g.EventOpen();
    EXPECT_EQ(g1.hooks.TextDropsAccepted, 0);
    TestGridHooks s0Hooks;
    ProgramGrid s0(clicks, drag, s0Hooks, s0Hooks);
    s0.SetStyle(0);
    s0.EventOpen();
    EXPECT_EQ(s0Hooks.TextDropsAccepted, 1);

    g1.g.EventMouseDown(20, 5, false, true);
    g1.g.EventMouseDrag(20, 30);
    EXPECT_EQ(g1.hooks.Drags.size(), 1u);
    // A grid alone has no exchange: its drag dropped on a grid of a set exchanges nothing.
    BankMemory mem;
    Grid bank(128, 154, 0, &mem, 1, &drag);
    bank.g.EventMouseDown(20, 5); // a click makes program (1, 0) the first one
    bank.g.EventMouseUp(20, 5);
    ASSERT_EQ(mem.sourcesA, (std::vector<std::pair<int64_t, int64_t>>{{1, 0}}));
    g1.g.EventMouseDown(20, 50, false, true);
    g1.g.EventMouseDrag(20, 60);
    ASSERT_TRUE(drag.Dragged);
    bank.g.EventDragOver(30, 46 * 4 + 1, "Obj_Bank");
    bank.g.EventDropObject("Obj_Bank");
    EXPECT_EQ(mem.executed, 0);
    EXPECT_EQ(mem.slots[(std::pair<int64_t, int64_t>{1, 0})], "B0");
    EXPECT_EQ(mem.slots[(std::pair<int64_t, int64_t>{1, 4})], "B4");
    EXPECT_FALSE(drag.Dragged);
}

} // namespace
