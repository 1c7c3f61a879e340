/*
 * Works out a scrolling program list without painting it: drawing calls return look structures,
 * and events come in as plain coordinates and key text. The owner supplies captions and hears of
 * choices; the widget takes focus, redraw requests and drag starts. SetPosition brings the scroll
 * position value_ and the first row topIndex_ together and asks for a redraw. The scroll range
 * max_ follows row count and height only when SetMax runs, as RePaint has it do before each
 * drawing. A row drag passes through the shared GridDrag state, from BankDragStart in the source
 * grid to BankDragEnd in the one taking the drop.
 */
#include "controls/ProgramGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

// The references are kept as pointers, so clicks, drag, owner and widget must outlive the grid.
ProgramGrid::ProgramGrid(DoubleClicks& clicks, GridDrag::State& drag, Owner& owner, Widget& widget)
    : clicks_(&clicks), drag_(&drag), owner_(&owner), widget_(&widget)
{
}

// A grid of a set: it gives index to the exchange as the bank of its rows.
ProgramGrid::ProgramGrid(DoubleClicks& clicks, GridDrag::State& drag, int64_t index, GridDrag::Exchange& exchange,
                         Owner& owner, Widget& widget)
    : clicks_(&clicks), drag_(&drag), exchange_(&exchange), owner_(&owner), widget_(&widget), index_(index)
{
}

void ProgramGrid::SetRows(std::vector<int64_t> banks, std::vector<int64_t> programs)
{
    banks_ = std::move(banks);
    programs_ = std::move(programs);
    // The row count follows programs alone; selection, top row and scroll range stay as they were.
    rows_ = int64_t(programs_.size());
}

namespace {
// Truncation toward zero; a quotient by zero (a grid without row height or scroll range)
// counts as 0 rather than an undefined conversion.
int64_t Trunc(double v)
{
    if (!std::isfinite(v))
        return 0;
    return int64_t(std::trunc(v));
}

struct StyleColumn {
    int64_t Width, Size, Left, Top;
    uint32_t Fore, ForeSel;
};
// Three text lines in a row 46 high, with baselines at 13, 27 and 41; columns 3 to 5 share the
// first line.
constexpr std::array<StyleColumn, 6> Style0 = {{
    {40, 12, 6, 13, 0xEFEFEF, 0xFFFFFF},
    {140, 12, 6, 27, 0xEFEFEF, 0xFFFFFF},
    {140, 11, 116, 41, 0x61D0DA, 0x61D0DA},
    {20, 10, 90, 13, 0xF0D6B3, 0xFFFFFF},
    {20, 10, 130, 13, 0x009FEC, 0x009FEC},
    {20, 10, 170, 13, 0xE85757, 0xE85757},
}};
constexpr std::array<StyleColumn, 2> Style1 = {{
    {40, 12, 4, 13, 0xEFEFEF, 0xFFFFFF},
    {140, 12, 64, 13, 0x5BD3F7, 0x5BD3F7},
}};
}

// ---- Styles ----

void ProgramGrid::SetWidths(const std::vector<int64_t>& w)
{
    for (int64_t c = 0; c <= cols_ && c < int64_t(colWidth_.size()) && c < int64_t(w.size()); ++c)
        colWidth_[size_t(c)] = w[size_t(c)];
}

void ProgramGrid::SetTextSizes(const std::vector<int64_t>& s)
{
    for (size_t c = 0; c < s.size() && c < textSizes_.size(); ++c)
        textSizes_[c] = s[c];
}

void ProgramGrid::SetTextLefts(const std::vector<int64_t>& l)
{
    for (size_t c = 0; c < l.size() && c < textLefts_.size(); ++c)
        textLefts_[c] = l[c];
}

void ProgramGrid::SetTextTops(const std::vector<int64_t>& t)
{
    for (size_t c = 0; c < t.size() && c < textTops_.size(); ++c)
        textTops_[c] = t[c];
}

void ProgramGrid::SetColorsColumns(int64_t column, uint32_t fore, uint32_t foreSel)
{
    if (column < 0 || column >= int64_t(foreColours_.size()))
        return;
    foreColours_[size_t(column)] = fore;
    foreColoursSelected_[size_t(column)] = foreSel;
}

void ProgramGrid::SetColorsBack(uint32_t back, uint32_t backSel, uint32_t grid)
{
    backColour_ = back;
    backColourSelected_ = backSel;
    gridColour_ = grid;
}

void ProgramGrid::SetStyle(int64_t style)
{
    style_ = style;
    auto apply = [this](const auto& table, int64_t rows, int64_t rowHeight) {
        // The last column's index, not a count (1 for Style1). It must be set before SetWidths,
        // which stops at it.
        cols_ = int64_t(table.size()) - 1;
        rows_ = rows;
        rowHeight_ = rowHeight;
        std::vector<int64_t> list(table.size());
        auto fill = [&](auto field) {
            for (size_t c = 0; c < table.size(); ++c)
                list[c] = table[c].*field;
        };
        fill(&StyleColumn::Width);
        SetWidths(list);
        fill(&StyleColumn::Size);
        SetTextSizes(list);
        fill(&StyleColumn::Left);
        SetTextLefts(list);
        fill(&StyleColumn::Top);
        SetTextTops(list);
        for (size_t c = 0; c < table.size(); ++c)
            SetColorsColumns(int64_t(c), table[c].Fore, table[c].ForeSel);
        SetColorsBack(0x000000, 0x4E4E4E, 0x7C7C7C);
    };
    // Any other style keeps the columns and rows it finds, and MakeLIst then lists no rows.
    if (style == 0)
        apply(Style0, 128, 46);
    else if (style == 1)
        apply(Style1, 127, 22);
}

// ---- Drawing ----

ProgramGrid::RowLook ProgramGrid::FDrawRow(int64_t row) const
{
    RowLook look;
    look.Width = width_ - ScrollStrip;
    look.Height = rowHeight_;
    look.Selected = row == row_;
    look.Background = backColourSelected_;
    // A row past the last gets its size and background but no cells or separator.
    if (row > rows_ - 1)
        return look;
    for (int64_t c = 0; c <= cols_ && c < 6; ++c) {
        CellLook cell;
        cell.Size = textSizes_[size_t(c)];
        cell.Colour = look.Selected ? foreColoursSelected_[size_t(c)] : foreColours_[size_t(c)];
        cell.Bold = look.Selected;
        cell.Left = textLefts_[size_t(c)];
        cell.Baseline = textTops_[size_t(c)];
        cell.Text = owner_->Caption(*this, row, c);
        look.Cells.push_back(std::move(cell));
    }
    look.Separator = true;
    look.SeparatorColour = gridColour_;
    return look;
}

ProgramGrid::ListLook ProgramGrid::MakeLIst() const
{
    ListLook look;
    look.Width = width_ - ScrollStrip;
    look.Height = height_;
    look.FillColour = backColour_;
    look.FrameColour = gridColour_;
    const int64_t v = VisibleRows();
    // One row more than fits whole, so that a part row at the bottom is drawn: height 480 with
    // rows of 46 gives v = 10 and, from the top, rows 0 to 10.
    const int64_t last = std::min(topIndex_ + v, rows_ - 1);
    if (style_ != 0 && style_ != 1)
        return look;
    int64_t y = 0;
    for (int64_t i = topIndex_; i <= last; ++i) {
        look.Rows.emplace_back(i, y);
        y += rowHeight_;
    }
    look.Frame = true;
    look.FrameFirst = style_ == 1;
    // With 128 rows and top row 119, nine rows of 46 end at 414, so a height of 480 is filled from
    // there.
    look.Fill = y < height_;
    look.FillTop = y;
    return look;
}

ProgramGrid::PaintLook ProgramGrid::RePaint()
{
    PaintLook look;
    if (rows_ <= 0)
        return look;
    look.Paint = true;
    // Comes first because MakeScroll depends on scrollVisible_ and max_, and the rows may have
    // changed since the last paint.
    SetMax();
    look.List = MakeLIst();
    MakeScroll();
    look.Track = lastTrack_;
    return look;
}

int64_t ProgramGrid::GetRow(int64_t, int64_t y) const
{
    // With topIndex_ 5 and rows of 46, y = 100 gives 5 + 2.17, so row 7.
    int64_t r = rowHeight_ > 0 ? Trunc(double(topIndex_) + double(y) / double(rowHeight_)) : topIndex_;
    if (r < 0)
        r = 0;
    // Tested after the lower limit, so an empty grid gives -1, which the exchange takes as not
    // set.
    if (r > rows_ - 1)
        r = rows_ - 1;
    return r;
}

int64_t ProgramGrid::FindColumn(int64_t x) const
{
    int64_t sum = 0;
    for (int64_t c = 0; c <= cols_ && c < int64_t(colWidth_.size()); ++c) {
        sum += colWidth_[size_t(c)];
        if (x < sum)
            return c;
    }
    return cols_;
}

// ---- Scroll model ----

int64_t ProgramGrid::VisibleRows() const
{
    return rowHeight_ > 0 ? Trunc(double(height_) / double(rowHeight_)) : 0;
}

void ProgramGrid::SetMax()
{
    const int64_t v = VisibleRows();
    // With 10 visible rows, 5 rows give 4 and hide the bar; 128 rows show it with a range of 0 to
    // 119.
    max_ = rows_ - 1;
    if (max_ < v) {
        scrollVisible_ = false;
        return;
    }
    scrollVisible_ = true;
    max_ = rows_ - v + 1;
}

void ProgramGrid::SetTopIndex(int64_t i)
{
    // Moves the list alone: value_ and the redraw are left to a SetPosition call after it.
    const int64_t v = VisibleRows();
    if (rows_ < v || i < 0)
        topIndex_ = 0;
    else
        topIndex_ = std::min(i, rows_ - v + 1);
    SetMax();
}

void ProgramGrid::SetPosition(int64_t p)
{
    if (p == value_)
        return;
    if (p < 0)
        p = 0;
    if (p > max_)
        p = max_;
    if (p == value_)
        return;
    // An empty grid has max_ -1, so the clamp above can turn 0 into -1; this brings it back.
    if (p < 0)
        p = 0;
    value_ = p;
    SetMax();
    topIndex_ = value_;
    Action();
}

void ProgramGrid::Increase(int64_t n)
{
    const int64_t p = value_ + n;
    if (p < 0)
        SetPosition(0);
    else if (p > max_)
        SetPosition(max_);
    else
        SetPosition(p);
}

float ProgramGrid::ThumbStep() const
{
    // Pixels of thumb travel per position: height 460 and max_ 119 give 386 / 119, about 3.24.
    // CalculateTop multiplies by it, EventMouseDrag divides by it.
    return float(double(height_ - 74) / double(max_));
}

int64_t ProgramGrid::CalculateTop() const
{
    return Trunc(double(value_) * double(ThumbStep()));
}

void ProgramGrid::MakeScroll()
{
    if (!scrollVisible_)
        return;
    lastTrack_ = TrackLook{height_ - 2 * ArrowSize, CalculateTop()};
}

bool ProgramGrid::ScrollMouseDown(int64_t y)
{
    if (!scrollVisible_)
        return false;
    // Refreshes max_ before CalculateTop uses it, so the thumb is looked for where the present row
    // count puts it.
    SetMax();
    const int64_t t = CalculateTop();
    if (y < ArrowSize)
        Increase(-largeChange_);
    else if (y > height_ - ArrowSize)
        Increase(largeChange_);
    else if (y < ArrowSize + t)
        Increase(-10);
    else if (y > ArrowSize + t + ThumbHeight)
        Increase(10);
    else {
        thumbHeld_ = true;
        return true;
    }
    return false;
}

// ---- Mouse, wheel and keys ----

bool ProgramGrid::EventMouseDown(int64_t x, int64_t y, bool contextual, bool dragKeys)
{
    // Cleared before the double-click test, so nothing armed by an earlier press outlives this
    // one, whichever way it returns.
    thumbHeld_ = false;
    rowDragArmed_ = false;
    drag_->RowDragBegun = false;
    if (clicks_->IsDoubleClick(x, y)) {
        owner_->DoubleClicked(*this);
        return false;
    }
    widget_->SetFocus();
    if (rows_ <= 0)
        return false;
    // A press on the strip never chooses a row, even while the scroll bar is hidden.
    if (x > width_ - ScrollStrip)
        return ScrollMouseDown(y);
    widget_->ClearHelpTag();
    const int64_t row = GetRow(x, y);
    // Height within the pressed row: y = 130 with rows of 46 gives 130 - 92 = 38. In style 0 that
    // is below 30, so right of column 3's left edge the owner is told and the selection stays.
    const int64_t yIn = rowHeight_ > 0 ? y - rowHeight_ * Trunc(double(y) / double(rowHeight_)) : y;
    if (style_ == 0) {
        if (contextual) {
            owner_->ContextMenu(*this, row, FindColumn(x), x, y);
            Action();
            return false;
        }
        if (x > textLefts_[3] && yIn > 30) {
            owner_->LastColumnPressed(*this, row, 2, x, y);
            return false;
        }
    }
    row_ = row;
    owner_->RowChosen(*this, row);
    Action();
    // Only arms the drag; it begins at the first drag event, so a plain click makes no drag item.
    if (dragKeys)
        rowDragArmed_ = true;
    return true;
}

void ProgramGrid::EventMouseDrag(int64_t x, int64_t y)
{
    if (thumbHeld_) {
        const float offset = float(y - 21 - ArrowSize);
        const float p = offset / ThumbStep();
        // SetPosition clamps, so a pointer pulled past either end of the track holds the list at
        // that end.
        SetPosition(Trunc(double(p)));
    } else if (rowDragArmed_) {
        drag_->RowDragBegun = true;
        BankDragStart(x, y, index_, row_);
        // Disarmed so that further drag events of the same press start no second drag.
        rowDragArmed_ = false;
    }
}

void ProgramGrid::EventMouseUp(int64_t, int64_t)
{
    // After a row drag this is skipped, as BankDragStart has already given the first program.
    if (style_ == 0 && !drag_->RowDragBegun && exchange_)
        exchange_->SetSourceA(index_, row_);
}

void ProgramGrid::EventMouseMove(int64_t x, int64_t)
{
    // Kept for the wheel, which uses it to tell the scroll strip from the rows.
    mouseX_ = x;
}

bool ProgramGrid::EventMouseWheel(int64_t, int64_t, int64_t, int64_t deltaY)
{
    if (!scrollVisible_)
        return true;
    if (mouseX_ > width_ - ScrollStrip) {
        if (deltaY < 0)
            Increase(1);
        else if (deltaY > 0)
            Increase(-1);
    } else {
        if (deltaY < 0)
            SetTopIndex(topIndex_ - 1);
        else if (deltaY > 0)
            SetTopIndex(topIndex_ + 1);
        // SetTopIndex has clamped the row; this brings value_ level with it and redraws if it
        // moved.
        SetPosition(topIndex_);
    }
    return true;
}

bool ProgramGrid::EventKeyDown(const std::string& key)
{
    if (key.empty())
        return false;
    switch (static_cast<unsigned char>(key[0])) {
    case 28:
    case 30:
        Increment(-1);
        return true;
    case 29:
    case 31:
        Increment(1);
        return true;
    default:
        return false;
    }
}

void ProgramGrid::Increment(int64_t d)
{
    int64_t r = row_ + d;
    if (r < 0)
        r = 0;
    // For a step of one past the end this is row_ again, so the next test returns and the owner
    // hears nothing.
    if (r > rows_ - 1)
        r = r - 1;
    if (r == row_)
        return;
    row_ = r;
    owner_->RowChosen(*this, r);
    if (d < 0) {
        if (r < topIndex_ && topIndex_ > 0)
            SetPosition(topIndex_ - 1);
    } else {
        // Height 460 with rows of 46 gives 9. Of 128 rows (max_ 119), stepping down stops the list
        // at top row 118, where row 127 is the tenth shown.
        const int64_t lastVisible = rowHeight_ > 0 ? Trunc(double(height_) / double(rowHeight_) - 1.0) : 0;
        if ((r - topIndex_ > lastVisible || r < topIndex_) && topIndex_ + 1 < max_)
            SetPosition(topIndex_ + 1);
    }
    ReDraw(false);
}

// ---- Selection by the owner ----

void ProgramGrid::ListIndex(int64_t i)
{
    // Sets the selection without telling the owner or scrolling to it; in an empty grid it ends as
    // -1.
    if (i < 0)
        row_ = -1;
    else if (i > rows_ - 1)
        row_ = rows_ - 1;
    else
        row_ = i;
    ReDraw(false);
}

void ProgramGrid::ResetTopIndex()
{
    row_ = -1;
    // A value SetPosition never stores, so it does not return early and a redraw follows even if
    // the list was already at the top.
    value_ = -999;
    SetTopIndex(0);
    SetPosition(topIndex_);
    row_ = -1;
}

void ProgramGrid::Action()
{
    ReDraw(false);
}

void ProgramGrid::ReDraw(bool erase)
{
    widget_->Invalidate(erase);
}

// ---- Opening ----

void ProgramGrid::EventOpen()
{
    // Styles 0 and 1 also put rows_ back to their own count, so a count from SetRows holds only if
    // set afterwards.
    SetStyle(style_);
    if (style_ == 0)
        widget_->AcceptTextDrop();
}

// ---- Row drag ----

void ProgramGrid::BankDragStart(int64_t x, int64_t y, int64_t bank, int64_t row)
{
    if (exchange_)
        exchange_->SetSourceA(bank, row);
    // A drag that no grid took leaves its item behind; it is dropped here.
    drag_->Dragged.reset();
    auto item = std::make_shared<GridDrag::DragItem>();
    item->Text = GridDrag::DragText;
    item->Left = x;
    item->Top = y;
    item->Width = width_ - ScrollStrip;
    item->Height = rowHeight_;
    item->Row = row_;
    item->Set = exchange_;
    // Shared before the widget starts the drag, so that the grid taking the drop finds it.
    drag_->Dragged = item;
    widget_->StartDrag(*item);
}

bool ProgramGrid::EventDragOver(int64_t x, int64_t y, const std::string& text)
{
    // Set again at each move, so the row last passed over is the one exchanged at the drop.
    if (text == GridDrag::DragText && exchange_)
        exchange_->SetSourceB(index_, GetRow(x, y));
    return false;
}

void ProgramGrid::EventDropObject(const std::string& text)
{
    if (text == GridDrag::DragText)
        BankDragEnd();
}

void ProgramGrid::BankDragEnd()
{
    if (!drag_->Dragged)
        return;
    // A drag from another set, or from a grid without an exchange, is used up here without
    // exchanging anything.
    if (exchange_ && drag_->Dragged->Set == exchange_)
        exchange_->Execute();
    drag_->Dragged.reset();
}
