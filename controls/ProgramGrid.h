#pragma once
#include "controls/DoubleClicks.h"
#include "controls/GridDrag.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The scrolling program grid: one row per stored program (bank BN(row), program PR(row)),
// cells whose texts the owner gives through GetCaption, a narrow scroll bar of its own at
// the right edge, selection by mouse and arrow keys, the wheel, double clicks and the drag
// of a row onto another grid. This is the grid's whole behaviour; ProgramGridView paints
// it and feeds it the mouse and keys, and every Event_ call can be made directly as the
// widget would.
//
// Filling, by the owner: rebuild BN and PR with one entry per row, set Rows to their length
// and call ResetTopIndex. Reading the choice: on ValueChanged(row), BN[Row] and PR[Row].
//
// Style 0 (46-pixel rows, six columns on three lines) is meant for a grid that is one of a
// set over the banks, its Index the bank: it raises LastColumnPressed and ContextMenu, takes row drops and
// makes a clicked row the first program of the set's exchange. Style 1 (22-pixel rows,
// number and name on one line) only selects, and starts drags that no style-1 grid takes.
class ProgramGrid {
public:
    // A grid alone (Index -1): its row drags exchange nothing.
    // drag: the row drag it shares with the grids its row drags may reach.
    ProgramGrid(DoubleClicks& clicks, GridDrag::State& drag);
    // Grid `index` (its bank) of a set over the banks, sharing the set's exchange.
    ProgramGrid(DoubleClicks& clicks, GridDrag::State& drag, int64_t index, GridDrag::Exchange& exchange);

    // ---- Model (every size in pixels, every colour 0xRRGGBB) ----
    int64_t Rows = 0;          // number of rows
    int64_t RowHeight = 0;
    uint32_t GridColour = 0;   // separator under each row, frame of the list
    int64_t Row = -1;          // selected row, -1 none
    int64_t Cols = 0;          // last column drawn (0..Cols)
    std::array<int64_t, 6> ColWidth{};
    uint32_t BackColour = 0;   // below the last row
    uint32_t BackColourSelected = 0;
    std::array<uint32_t, 6> ForeColours{};
    std::array<uint32_t, 6> ForeColoursSelected{};
    int64_t TopIndex = 0;      // first visible row
    std::array<int64_t, 6> TextSizes{};
    int64_t LargeChange = 10;  // step of the arrow buttons
    int64_t Max = 100;         // highest scroll position
    int64_t Value = 0;         // scroll position; TopIndex follows it
    bool ScrollVisible = false; // more rows than fit: the scroll bar works
    int64_t Style = 0;
    std::array<int64_t, 6> TextTops{};  // baselines, from the row's top
    std::array<int64_t, 6> TextLefts{}; // text left edges
    std::vector<int64_t> Banks = std::vector<int64_t>(128);
    std::vector<int64_t> Programs = std::vector<int64_t>(128);
    bool ThumbHeld = false;      // the scroll thumb is held
    bool RowDragArmed = false;     // a row drag is armed for the coming mouse drag
    int64_t MouseX = 0;        // x of the last mouse move

    // Element index in a set of grids (the bank of a style-0 grid); -1 outside a set.
    int64_t Index = -1;
    // Control size; the view keeps it in step.
    int64_t Width = 0, Height = 0;

    static constexpr int64_t ScrollStrip = 20;  // right strip that belongs to the scroll bar
    static constexpr int64_t ArrowSize = 16;
    static constexpr int64_t ThumbHeight = 42;
    static constexpr uint32_t TrackColour = 0x454545, TrackFrame = 0x858585;

    // ---- Events to the owner; an empty one is skipped (empty text, False) ----
    std::function<std::string(int64_t row, int64_t column)> GetCaption;
    std::function<void(int64_t row)> ValueChanged;      // a row chosen by press or arrow key
    std::function<void(int64_t row, int64_t column, int64_t x, int64_t y)> LastColumnPressed; // style 0: a press on the last column
    std::function<void(int64_t row, int64_t column, int64_t x, int64_t y)> ContextMenu; // style 0
    std::function<bool()> OpenMe;                       // True: the owner set the grid up
    std::function<void()> DoubleClicked;

    // ---- What the grid asks of its widget ----
    std::function<void(bool erase)> Invalidate;
    std::function<void()> SetFocus;
    std::function<void()> ClearHelpTag;
    std::function<void()> AcceptTextDrop;
    // Starts the platform drag of Dragged (picture: FDrawRow(item.Row)); may return at once.
    std::function<void(const GridDrag::DragItem& item)> StartDrag;

    // ---- Events from the widget ----
    void EventOpen();
    // contextual: the secondary button (or the platform's contextual press);
    // dragKeys: Option, Shift or Command held at this moment. True keeps the mouse.
    bool EventMouseDown(int64_t x, int64_t y, bool contextual = false, bool dragKeys = false);
    void EventMouseDrag(int64_t x, int64_t y);
    void EventMouseUp(int64_t x, int64_t y);
    void EventMouseMove(int64_t x, int64_t y);
    // deltaY > 0 turns toward the end of the list. Always used up.
    bool EventMouseWheel(int64_t x, int64_t y, int64_t deltaX, int64_t deltaY);
    // The key's text: its first byte 28..31 are the arrow keys (left, right, up, down).
    // False leaves the key to the window.
    bool EventKeyDown(const std::string& key);
    // True would refuse the drop.
    bool EventDragOver(int64_t x, int64_t y, const std::string& text);
    void EventDropObject(const std::string& text);

    // ---- Operations ----
    void SetStyle(int64_t style);
    void SetMax();
    bool ScrollMouseDown(int64_t y);
    int64_t FindColumn(int64_t x) const;
    // Selects row i (limited to -1..Rows-1) without an event or scrolling.
    void ListIndex(int64_t i);
    // Clears the selection and scrolls to the top; after every refill.
    void ResetTopIndex();
    void Action();
    int64_t GetRow(int64_t x, int64_t y) const;
    void BankDragEnd();
    void BankDragStart(int64_t x, int64_t y, int64_t bank, int64_t row);
    void ReDraw(bool erase);

    // Number of whole rows that fit.
    int64_t VisibleRows() const;
    // Thumb offset inside the track.
    int64_t CalculateTop() const;

    // ---- Drawing, as data the widget paints ----
    struct CellLook {
        std::string Text;
        int64_t Size = 0;      // points
        uint32_t Colour = 0;
        bool Bold = false;
        int64_t Left = 0, Baseline = 0;
    };
    struct RowLook {
        int64_t Width = 0, Height = 0;
        bool Selected = false;  // solid background; else the row picture stretched
        uint32_t Background = 0;
        std::vector<CellLook> Cells; // empty for a row beyond the last
        bool Separator = false;
        uint32_t SeparatorColour = 0;
    };
    // One row; raises GetCaption for each column of a row that exists.
    RowLook FDrawRow(int64_t row) const;

    struct ListLook {
        int64_t Width = 0, Height = 0;
        std::vector<std::pair<int64_t, int64_t>> Rows; // (row, y) in drawing order
        bool FrameFirst = false;
        bool Frame = false;
        bool Fill = false;       // below the last row
        int64_t FillTop = 0;
        uint32_t FillColour = 0, FrameColour = 0;
    };
    // The visible rows composed into the list picture.
    ListLook MakeLIst() const;

    // The scroll track picture made by the last paint that had a working scroll bar.
    struct TrackLook {
        int64_t Height = 0;
        int64_t ThumbTop = 0;
    };
    std::optional<TrackLook> LastTrack;

    struct PaintLook {
        bool Paint = false;  // nothing at all is painted for an empty grid
        ListLook List;
        std::optional<TrackLook> Track;
    };
    // What one paint draws; recomputes the scroll model and the track as a paint does.
    PaintLook RePaint();

private:
    DoubleClicks* clicks_;
    GridDrag::State* drag_;
    // The set's exchange; null for a grid alone.
    GridDrag::Exchange* exchange_ = nullptr;

    void SetTopIndex(int64_t i);
    void SetPosition(int64_t p);
    void Increase(int64_t n);
    void MakeScroll();
    void Increment(int64_t d);
    float ThumbStep() const;
    void SetWidths(const std::vector<int64_t>& w);
    void SetTextSizes(const std::vector<int64_t>& s);
    void SetTextLefts(const std::vector<int64_t>& l);
    void SetTextTops(const std::vector<int64_t>& t);
    void SetColorsColumns(int64_t column, uint32_t fore, uint32_t foreSel);
    void SetColorsBack(uint32_t back, uint32_t backSel, uint32_t grid);
};
