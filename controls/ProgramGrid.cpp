#include "controls/ProgramGrid.h"

#include <algorithm>
#include <cmath>

ProgramGrid::ProgramGrid(DoubleClicks& clicks, GridDrag::State& drag) : clicks_(&clicks), drag_(&drag) {}

ProgramGrid::ProgramGrid(DoubleClicks& clicks, GridDrag::State& drag, int64_t index, GridDrag::Exchange& exchange)
    : Index(index), clicks_(&clicks), drag_(&drag), exchange_(&exchange)
{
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
    for (int64_t c = 0; c <= Cols && c < int64_t(ColWidth.size()) && c < int64_t(w.size()); ++c)
        ColWidth[size_t(c)] = w[size_t(c)];
}

void ProgramGrid::SetTextSizes(const std::vector<int64_t>& s)
{
    for (size_t c = 0; c < s.size() && c < TextSizes.size(); ++c)
        TextSizes[c] = s[c];
}

void ProgramGrid::SetTextLefts(const std::vector<int64_t>& l)
{
    for (size_t c = 0; c < l.size() && c < TextLefts.size(); ++c)
        TextLefts[c] = l[c];
}

void ProgramGrid::SetTextTops(const std::vector<int64_t>& t)
{
    for (size_t c = 0; c < t.size() && c < TextTops.size(); ++c)
        TextTops[c] = t[c];
}

void ProgramGrid::SetColorsColumns(int64_t column, uint32_t fore, uint32_t foreSel)
{
    if (column < 0 || column >= int64_t(ForeColours.size()))
        return;
    ForeColours[size_t(column)] = fore;
    ForeColoursSelected[size_t(column)] = foreSel;
}

void ProgramGrid::SetColorsBack(uint32_t back, uint32_t backSel, uint32_t grid)
{
    BackColour = back;
    BackColourSelected = backSel;
    GridColour = grid;
}

void ProgramGrid::SetStyle(int64_t style)
{
    Style = style;
    auto apply = [this](const auto& table, int64_t rows, int64_t rowHeight) {
        Cols = int64_t(table.size()) - 1;
        Rows = rows;
        RowHeight = rowHeight;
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
    if (style == 0)
        apply(Style0, 128, 46);
    else if (style == 1)
        apply(Style1, 127, 22);
}

// ---- Drawing ----

ProgramGrid::RowLook ProgramGrid::FDrawRow(int64_t row) const
{
    RowLook look;
    look.Width = Width - ScrollStrip;
    look.Height = RowHeight;
    look.Selected = row == Row;
    look.Background = BackColourSelected;
    if (row > Rows - 1)
        return look;
    for (int64_t c = 0; c <= Cols && c < 6; ++c) {
        CellLook cell;
        cell.Size = TextSizes[size_t(c)];
        cell.Colour = look.Selected ? ForeColoursSelected[size_t(c)] : ForeColours[size_t(c)];
        cell.Bold = look.Selected;
        cell.Left = TextLefts[size_t(c)];
        cell.Baseline = TextTops[size_t(c)];
        if (GetCaption)
            cell.Text = GetCaption(row, c);
        look.Cells.push_back(std::move(cell));
    }
    look.Separator = true;
    look.SeparatorColour = GridColour;
    return look;
}

ProgramGrid::ListLook ProgramGrid::MakeLIst() const
{
    ListLook look;
    look.Width = Width - ScrollStrip;
    look.Height = Height;
    look.FillColour = BackColour;
    look.FrameColour = GridColour;
    const int64_t v = VisibleRows();
    const int64_t last = std::min(TopIndex + v, Rows - 1);
    if (Style != 0 && Style != 1)
        return look;
    int64_t y = 0;
    for (int64_t i = TopIndex; i <= last; ++i) {
        look.Rows.emplace_back(i, y);
        y += RowHeight;
    }
    look.Frame = true;
    look.FrameFirst = Style == 1;
    look.Fill = y < Height;
    look.FillTop = y;
    return look;
}

ProgramGrid::PaintLook ProgramGrid::RePaint()
{
    PaintLook look;
    if (Rows <= 0)
        return look;
    look.Paint = true;
    SetMax();
    look.List = MakeLIst();
    MakeScroll();
    look.Track = LastTrack;
    return look;
}

int64_t ProgramGrid::GetRow(int64_t, int64_t y) const
{
    int64_t r = RowHeight > 0 ? Trunc(double(TopIndex) + double(y) / double(RowHeight)) : TopIndex;
    if (r < 0)
        r = 0;
    if (r > Rows - 1)
        r = Rows - 1;
    return r;
}

int64_t ProgramGrid::FindColumn(int64_t x) const
{
    int64_t sum = 0;
    for (int64_t c = 0; c <= Cols && c < int64_t(ColWidth.size()); ++c) {
        sum += ColWidth[size_t(c)];
        if (x < sum)
            return c;
    }
    return Cols;
}

// ---- Scroll model ----

int64_t ProgramGrid::VisibleRows() const
{
    return RowHeight > 0 ? Trunc(double(Height) / double(RowHeight)) : 0;
}

void ProgramGrid::SetMax()
{
    const int64_t v = VisibleRows();
    Max = Rows - 1;
    if (Max < v) {
        ScrollVisible = false;
        return;
    }
    ScrollVisible = true;
    Max = Rows - v + 1;
}

void ProgramGrid::SetTopIndex(int64_t i)
{
    const int64_t v = VisibleRows();
    if (Rows < v || i < 0)
        TopIndex = 0;
    else
        TopIndex = std::min(i, Rows - v + 1);
    SetMax();
}

void ProgramGrid::SetPosition(int64_t p)
{
    if (p == Value)
        return;
    if (p < 0)
        p = 0;
    if (p > Max)
        p = Max;
    if (p == Value)
        return;
    if (p < 0)
        p = 0;
    Value = p;
    SetMax();
    TopIndex = Value;
    Action();
}

void ProgramGrid::Increase(int64_t n)
{
    const int64_t p = Value + n;
    if (p < 0)
        SetPosition(0);
    else if (p > Max)
        SetPosition(Max);
    else
        SetPosition(p);
}

float ProgramGrid::ThumbStep() const
{
    return float(double(Height - 74) / double(Max));
}

int64_t ProgramGrid::CalculateTop() const
{
    return Trunc(double(Value) * double(ThumbStep()));
}

void ProgramGrid::MakeScroll()
{
    if (!ScrollVisible)
        return;
    LastTrack = TrackLook{Height - 2 * ArrowSize, CalculateTop()};
}

bool ProgramGrid::ScrollMouseDown(int64_t y)
{
    if (!ScrollVisible)
        return false;
    SetMax();
    const int64_t t = CalculateTop();
    if (y < ArrowSize)
        Increase(-LargeChange);
    else if (y > Height - ArrowSize)
        Increase(LargeChange);
    else if (y < ArrowSize + t)
        Increase(-10);
    else if (y > ArrowSize + t + ThumbHeight)
        Increase(10);
    else {
        ThumbHeld = true;
        return true;
    }
    return false;
}

// ---- Mouse, wheel and keys ----

bool ProgramGrid::EventMouseDown(int64_t x, int64_t y, bool contextual, bool dragKeys)
{
    ThumbHeld = false;
    RowDragArmed = false;
    drag_->RowDragBegun = false;
    if (clicks_->IsDoubleClick(x, y)) {
        if (DoubleClicked)
            DoubleClicked();
        return false;
    }
    if (SetFocus)
        SetFocus();
    if (Rows <= 0)
        return false;
    if (x > Width - ScrollStrip)
        return ScrollMouseDown(y);
    if (ClearHelpTag)
        ClearHelpTag();
    const int64_t row = GetRow(x, y);
    const int64_t yIn = RowHeight > 0 ? y - RowHeight * Trunc(double(y) / double(RowHeight)) : y;
    if (Style == 0) {
        if (contextual) {
            if (ContextMenu)
                ContextMenu(row, FindColumn(x), x, y);
            Action();
            return false;
        }
        if (x > TextLefts[3] && yIn > 30) {
            if (LastColumnPressed)
                LastColumnPressed(row, 2, x, y);
            return false;
        }
    }
    Row = row;
    if (ValueChanged)
        ValueChanged(row);
    Action();
    if (dragKeys)
        RowDragArmed = true;
    return true;
}

void ProgramGrid::EventMouseDrag(int64_t x, int64_t y)
{
    if (ThumbHeld) {
        const float offset = float(y - 21 - ArrowSize);
        const float p = offset / ThumbStep();
        SetPosition(Trunc(double(p)));
    } else if (RowDragArmed) {
        drag_->RowDragBegun = true;
        BankDragStart(x, y, Index, Row);
        RowDragArmed = false;
    }
}

void ProgramGrid::EventMouseUp(int64_t, int64_t)
{
    if (Style == 0 && !drag_->RowDragBegun && exchange_)
        exchange_->SetSourceA(Index, Row);
}

void ProgramGrid::EventMouseMove(int64_t x, int64_t)
{
    MouseX = x;
}

bool ProgramGrid::EventMouseWheel(int64_t, int64_t, int64_t, int64_t deltaY)
{
    if (!ScrollVisible)
        return true;
    if (MouseX > Width - ScrollStrip) {
        if (deltaY < 0)
            Increase(1);
        else if (deltaY > 0)
            Increase(-1);
    } else {
        if (deltaY < 0)
            SetTopIndex(TopIndex - 1);
        else if (deltaY > 0)
            SetTopIndex(TopIndex + 1);
        SetPosition(TopIndex);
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
    int64_t r = Row + d;
    if (r < 0)
        r = 0;
    if (r > Rows - 1)
        r = r - 1;
    if (r == Row)
        return;
    Row = r;
    if (ValueChanged)
        ValueChanged(r);
    if (d < 0) {
        if (r < TopIndex && TopIndex > 0)
            SetPosition(TopIndex - 1);
    } else {
        const int64_t lastVisible = RowHeight > 0 ? Trunc(double(Height) / double(RowHeight) - 1.0) : 0;
        if ((r - TopIndex > lastVisible || r < TopIndex) && TopIndex + 1 < Max)
            SetPosition(TopIndex + 1);
    }
    ReDraw(false);
}

// ---- Selection by the owner ----

void ProgramGrid::ListIndex(int64_t i)
{
    if (i < 0)
        Row = -1;
    else if (i > Rows - 1)
        Row = Rows - 1;
    else
        Row = i;
    ReDraw(false);
}

void ProgramGrid::ResetTopIndex()
{
    Row = -1;
    Value = -999;
    SetTopIndex(0);
    SetPosition(TopIndex);
    Row = -1;
}

void ProgramGrid::Action()
{
    ReDraw(false);
}

void ProgramGrid::ReDraw(bool erase)
{
    if (Invalidate)
        Invalidate(erase);
}

// ---- Opening ----

void ProgramGrid::EventOpen()
{
    const bool ownSetUp = OpenMe && OpenMe();
    if (!ownSetUp)
        SetStyle(Style);
    if (Style == 0 && AcceptTextDrop)
        AcceptTextDrop();
}

// ---- Row drag ----

void ProgramGrid::BankDragStart(int64_t x, int64_t y, int64_t bank, int64_t row)
{
    if (exchange_)
        exchange_->SetSourceA(bank, row);
    drag_->Dragged.reset();
    auto item = std::make_shared<GridDrag::DragItem>();
    item->Text = GridDrag::DragText;
    item->Left = x;
    item->Top = y;
    item->Width = Width - ScrollStrip;
    item->Height = RowHeight;
    item->Row = Row;
    item->Set = exchange_;
    drag_->Dragged = item;
    if (StartDrag)
        StartDrag(*item);
}

bool ProgramGrid::EventDragOver(int64_t x, int64_t y, const std::string& text)
{
    if (text == GridDrag::DragText && exchange_)
        exchange_->SetSourceB(Index, GetRow(x, y));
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
    if (exchange_ && drag_->Dragged->Set == exchange_)
        exchange_->Execute();
    drag_->Dragged.reset();
}
