#pragma once
#include "controls/DoubleClicks.h"
#include "controls/GridDrag.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The scrolling program grid: one row per stored program (bank Banks()[row], program
// Programs()[row]), cells whose texts its Owner gives, a narrow scroll bar of its own at the
// right edge, selection by mouse and arrow keys, the wheel, double clicks and the drag of a
// row onto another grid. This is the grid's whole behaviour; ProgramGridView paints it and
// feeds it the mouse and keys, and every Event_ call can be made directly as the widget would.
//
// Filling, by the owner: SetRows with one bank and one program a row, then ResetTopIndex.
// Reading the choice: on Owner::RowChosen(row), Banks()[Row()] and Programs()[Row()].
//
// Style 0 (46-pixel rows, six columns on three lines) is meant for a grid that is one of a
// set over the banks, its Index the bank: it raises LastColumnPressed and ContextMenu, takes row drops and
// makes a clicked row the first program of the set's exchange. Style 1 (22-pixel rows,
// number and name on one line) only selects, and starts drags that no style-1 grid takes.
class ProgramGrid {
public:
    // What the grid asks of and tells the one who fills it.
    class Owner {
    public:
        virtual ~Owner() = default;
        // The text of a cell of a row that exists.
        virtual std::string Caption(const ProgramGrid& grid, int64_t row, int64_t column) const = 0;
        // A row chosen by press or arrow key.
        virtual void RowChosen(ProgramGrid&, int64_t /*row*/) {}
        virtual void DoubleClicked(ProgramGrid&) {}
        // Style 0: a press on the last column, and the contextual press.
        virtual void LastColumnPressed(ProgramGrid&, int64_t /*row*/, int64_t /*column*/, int64_t /*x*/, int64_t /*y*/) {}
        virtual void ContextMenu(ProgramGrid&, int64_t /*row*/, int64_t /*column*/, int64_t /*x*/, int64_t /*y*/) {}
    };
    // What the grid asks of the widget that shows it.
    class Widget {
    public:
        virtual ~Widget() = default;
        virtual void Invalidate(bool erase) = 0;
        virtual void SetFocus() = 0;
        virtual void ClearHelpTag() = 0;
        virtual void AcceptTextDrop() = 0;
        // Starts the platform drag of the row (picture: FDrawRow(item.Row)); may return at once.
        virtual void StartDrag(const GridDrag::DragItem& item) = 0;
    };

    // A grid alone (Index -1): its row drags exchange nothing.
    // drag: the row drag it shares with the grids its row drags may reach; widget: the one
    // that shows the grid, which outlives it.
    ProgramGrid(DoubleClicks& clicks, GridDrag::State& drag, Owner& owner, Widget& widget);
    // Grid `index` (its bank) of a set over the banks, sharing the set's exchange.
    ProgramGrid(DoubleClicks& clicks, GridDrag::State& drag, int64_t index, GridDrag::Exchange& exchange, Owner& owner,
                Widget& widget);

    // ---- Model (every size in pixels, every colour 0xRRGGBB) ----
    int64_t Rows() const { return rows_; }
    int64_t RowHeight() const { return rowHeight_; }
    uint32_t GridColour() const { return gridColour_; }  // separator under each row, frame of the list
    int64_t Row() const { return row_; }                 // selected row, -1 none
    int64_t Cols() const { return cols_; }               // last column drawn (0..Cols)
    const std::array<int64_t, 6>& ColWidth() const { return colWidth_; }
    uint32_t BackColour() const { return backColour_; }  // below the last row
    uint32_t BackColourSelected() const { return backColourSelected_; }
    const std::array<uint32_t, 6>& ForeColours() const { return foreColours_; }
    const std::array<uint32_t, 6>& ForeColoursSelected() const { return foreColoursSelected_; }
    int64_t TopIndex() const { return topIndex_; }       // first visible row
    int64_t Max() const { return max_; }                 // highest scroll position
    int64_t Value() const { return value_; }             // scroll position; TopIndex follows it
    bool ScrollVisible() const { return scrollVisible_; } // more rows than fit: the scroll bar works
    int64_t Style() const { return style_; }
    const std::array<int64_t, 6>& TextTops() const { return textTops_; }   // baselines, from the row's top
    const std::array<int64_t, 6>& TextLefts() const { return textLefts_; } // text left edges
    const std::vector<int64_t>& Banks() const { return banks_; }
    const std::vector<int64_t>& Programs() const { return programs_; }
    bool ThumbHeld() const { return thumbHeld_; }        // the scroll thumb is held
    bool RowDragArmed() const { return rowDragArmed_; }  // a row drag is armed for the coming mouse drag
    // Element index in a set of grids (the bank of a style-0 grid); -1 outside a set.
    int64_t Index() const { return index_; }
    // Control size; the view keeps it in step.
    int64_t Width() const { return width_; }
    int64_t Height() const { return height_; }
    void SetSize(int64_t width, int64_t height)
    {
        width_ = width;
        height_ = height;
    }
    // The rows: bank and program of each, as many rows as programs.
    void SetRows(std::vector<int64_t> banks, std::vector<int64_t> programs);

    static constexpr int64_t ScrollStrip = 20;  // right strip that belongs to the scroll bar
    static constexpr int64_t ArrowSize = 16;
    static constexpr int64_t ThumbHeight = 42;
    static constexpr uint32_t TrackColour = 0x454545, TrackFrame = 0x858585;

    // ---- Events from the widget ----
    // Sets the style chosen with SetStyle up and, in style 0, takes text drops.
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
    // Scrolls row i to the top as far as the rows allow, without moving the scroll position.
    void SetTopIndex(int64_t i);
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
    // One row; asks the owner's Caption for each column of a row that exists.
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
    Owner* owner_;
    Widget* widget_;

    int64_t rows_ = 0;
    int64_t rowHeight_ = 0;
    uint32_t gridColour_ = 0;
    int64_t row_ = -1;
    int64_t cols_ = 0;
    std::array<int64_t, 6> colWidth_{};
    uint32_t backColour_ = 0;
    uint32_t backColourSelected_ = 0;
    std::array<uint32_t, 6> foreColours_{};
    std::array<uint32_t, 6> foreColoursSelected_{};
    int64_t topIndex_ = 0;
    std::array<int64_t, 6> textSizes_{};
    int64_t largeChange_ = 10;
    int64_t max_ = 100;
    int64_t value_ = 0;
    bool scrollVisible_ = false;
    int64_t style_ = 0;
    std::array<int64_t, 6> textTops_{};
    std::array<int64_t, 6> textLefts_{};
    std::vector<int64_t> banks_ = std::vector<int64_t>(128);
    std::vector<int64_t> programs_ = std::vector<int64_t>(128);
    bool thumbHeld_ = false;
    bool rowDragArmed_ = false;
    int64_t mouseX_ = 0; // x of the last mouse move
    int64_t index_ = -1;
    int64_t width_ = 0, height_ = 0;
    std::optional<TrackLook> lastTrack_;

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
