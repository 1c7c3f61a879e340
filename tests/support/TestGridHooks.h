/*
 * Serves a grid as owner and widget at once, so a test can drive the grid and then read back what
 * it asked for. Calls are appended to vectors or counted, and nothing here clears them: a test
 * compares with earlier values or takes a new object.
 */
#pragma once
#include "controls/ProgramGrid.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// A program grid's owner and widget for tests: cell texts from Captions (none: empty), every
// event and request recorded.
struct TestGridHooks : ProgramGrid::Owner, ProgramGrid::Widget {
    std::function<std::string(int64_t row, int64_t column)> Captions;
    // Holds rows in call order, repeats included: choosing 2, 5, 2 leaves {2, 5, 2}.
    std::vector<int64_t> Chosen;
    int DoubleClicks = 0;
    std::vector<std::array<int64_t, 4>> LastColumnPresses, ContextMenus; // row, column, x, y
    int Repaints = 0;
    int TextDropsAccepted = 0;
    std::vector<GridDrag::DragItem> Drags;

    std::string Caption(const ProgramGrid&, int64_t row, int64_t column) const override
    {
        return Captions ? Captions(row, column) : std::string();
    }
    void RowChosen(ProgramGrid&, int64_t row) override { Chosen.push_back(row); }
    void DoubleClicked(ProgramGrid&) override { ++DoubleClicks; }
    void LastColumnPressed(ProgramGrid&, int64_t row, int64_t column, int64_t x, int64_t y) override
    {
        LastColumnPresses.push_back({row, column, x, y});
    }
    void ContextMenu(ProgramGrid&, int64_t row, int64_t column, int64_t x, int64_t y) override
    {
        ContextMenus.push_back({row, column, x, y});
    }
    // The flag is dropped, so both kinds of request add one.
    void Invalidate(bool) override { ++Repaints; }
    // Focus and help-tag calls leave no record.
    void SetFocus() override {}
    void ClearHelpTag() override {}
    void AcceptTextDrop() override { ++TextDropsAccepted; }
    void StartDrag(const GridDrag::DragItem& item) override { Drags.push_back(item); }
};
