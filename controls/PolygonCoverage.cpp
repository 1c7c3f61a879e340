#include "controls/PolygonCoverage.h"

#include <algorithm>

namespace {
// Positions in 1/256 pixel steps.
constexpr int Bits = 8;
constexpr long One = 1L << Bits;
long Whole(long v) { return v >> Bits; } // the pixel a position lies in (rounded down)

// p / d rounded down, and its remainder (0 to d - 1).
long Divided(long p, long d, long& remainder)
{
    long q = p / d;
    remainder = p % d;
    if (remainder < 0) {
        --q;
        remainder += d;
    }
    return q;
}

// Equal steps of p / d each, rounded down one by one with the remainder carried, so that the
// steps add up as the exact sum rounded down would; mod: the remainder already carried, less d.
class Steps {
public:
    Steps(long p, long d, long mod) : d_(d), mod_(mod) { lift_ = Divided(p, d, rem_); }
    long Next()
    {
        long step = lift_;
        mod_ += rem_;
        if (mod_ >= 0) {
            mod_ -= d_;
            ++step;
        }
        return step;
    }

private:
    long d_, mod_, lift_ = 0, rem_ = 0;
};
}

void PolygonCoverage::Begin(int width, int top, int bottom)
{
    width_ = width;
    top_ = top;
    bottom_ = std::max(top, bottom);
    cells_.clear();
    spans_.clear();
    rowSpans_.assign(std::size_t(bottom_ - top_) + 1, 0);
    area_ = 0;
    cover_ = 0;
    open_ = false;
}

void PolygonCoverage::MoveTo(int x, int y)
{
    if (open_)
        Close();
    Record();
    x_ = startX_ = long(x) << Bits;
    y_ = startY_ = long(y) << Bits;
    lastEy_ = long(y) << Bits;
    cellX_ = Clamped(x);
    cellY_ = y;
    area_ = 0;
    cover_ = 0;
    open_ = true;
}

void PolygonCoverage::LineTo(int x, int y) { RenderLine(long(x) << Bits, long(y) << Bits); }

void PolygonCoverage::Record()
{
    // A cell right of the picture changes none of its pixels.
    if ((area_ != 0 || cover_ != 0) && cellY_ >= top_ && cellY_ < bottom_ && cellX_ < width_)
        cells_.push_back(Cell{cellX_, cellY_, area_, cover_});
    area_ = 0;
    cover_ = 0;
}

void PolygonCoverage::RenderScanline(int row, long x1, long y1, long x2, long y2)
{
    long dx = x2 - x1;
    long ex1 = Whole(x1);
    const long ex2 = Whole(x2);
    const long fx1 = x1 - (ex1 << Bits), fx2 = x2 - (ex2 << Bits);
    if (y1 == y2) {
        SetCell(int(ex2), row);
        return;
    }
    if (ex1 == ex2) {
        const long delta = y2 - y1;
        area_ += (fx1 + fx2) * delta;
        cover_ += int(delta);
        return;
    }
    // Across several cells of the row: the height within each cell worked out as the rasterizer
    // does, rounded down with the remainder carried.
    long p = (One - fx1) * (y2 - y1), first = One;
    int incr = 1;
    if (dx < 0) {
        p = fx1 * (y2 - y1);
        first = 0;
        incr = -1;
        dx = -dx;
    }
    long mod = 0;
    long delta = Divided(p, dx, mod);
    area_ += (fx1 + first) * delta;
    cover_ += int(delta);
    ex1 += incr;
    SetCell(int(ex1), row);
    y1 += delta;
    if (ex1 != ex2) {
        Steps steps(One * (y2 - y1 + delta), dx, mod - dx);
        while (ex1 != ex2) {
            delta = steps.Next();
            area_ += One * delta;
            cover_ += int(delta);
            y1 += delta;
            ex1 += incr;
            SetCell(int(ex1), row);
        }
    }
    delta = y2 - y1;
    area_ += (fx2 + One - first) * delta;
    cover_ += int(delta);
}

void PolygonCoverage::RenderLine(long toX, long toY)
{
    long ey1 = Whole(lastEy_);
    const long ey2 = Whole(toY);
    const long fy1 = y_ - lastEy_, fy2 = toY - (ey2 << Bits);
    const long dx = toX - x_;
    long dy = toY - y_;
    if (ey1 == ey2) {
        RenderScanline(int(ey1), x_, fy1, toX, fy2);
    } else if (dx == 0) {
        // Upright: the same area in each row it crosses.
        const long ex = Whole(x_);
        const long twoFx = (x_ - (ex << Bits)) << 1;
        long first = One;
        int incr = 1;
        if (dy < 0) {
            first = 0;
            incr = -1;
        }
        long delta = first - fy1;
        area_ += twoFx * delta;
        cover_ += int(delta);
        ey1 += incr;
        SetCell(int(ex), int(ey1));
        delta = first + first - One;
        const long area = twoFx * delta;
        while (ey1 != ey2) {
            // Each whole row starts an empty cell. Rows no pixel takes (not worked out, or a
            // column right of the picture) are passed over to the next row that is kept.
            const bool keptAhead = incr > 0 ? ey1 < top_ : ey1 >= bottom_;
            const bool keptBehind = incr > 0 ? ey1 >= bottom_ : ey1 < top_;
            if (cellX_ >= width_ || keptBehind || keptAhead) {
                ey1 = cellX_ < width_ && keptAhead ? (incr > 0 ? std::min(long(top_), ey2) : std::max(long(bottom_) - 1, ey2)) : ey2;
                cellY_ = int(ey1);
                continue;
            }
            area_ += area;
            cover_ += int(delta);
            ey1 += incr;
            SetCell(int(ex), int(ey1));
        }
        delta = fy2 - One + first;
        area_ += twoFx * delta;
        cover_ += int(delta);
    } else {
        // Row by row, where it crosses each row's edge worked out as the rasterizer does.
        long p = (One - fy1) * dx, first = One;
        int incr = 1;
        if (dy < 0) {
            p = fy1 * dx;
            first = 0;
            incr = -1;
            dy = -dy;
        }
        long mod = 0;
        long x = x_ + Divided(p, dy, mod);
        RenderScanline(int(ey1), x_, fy1, x, first);
        ey1 += incr;
        SetCell(int(Whole(x)), int(ey1));
        if (ey1 != ey2) {
            Steps steps(One * dx, dy, mod - dy);
            while (ey1 != ey2) {
                const long x2 = x + steps.Next();
                RenderScanline(int(ey1), x, One - first, x2, first);
                x = x2;
                ey1 += incr;
                SetCell(int(Whole(x)), int(ey1));
            }
        }
        RenderScanline(int(ey1), x, One - first, toX, fy2);
    }
    x_ = toX;
    y_ = toY;
    lastEy_ = ey2 << Bits;
}

inline void PolygonCoverage::Add(int x, long area, int count)
{
    // Twice a pixel's area is 2 * 256 * 256: coverage 0 to 256, folded by the even-odd rule.
    int coverage = int(area >> (Bits * 2 + 1 - 8));
    if (coverage < 0)
        coverage = -coverage;
    coverage &= 511;
    if (coverage > 256)
        coverage = 512 - coverage;
    else if (coverage == 256)
        coverage = 255;
    if (coverage == 0)
        return;
    int end = x + count;
    if (x < 0)
        x = 0;
    if (end > width_)
        end = width_;
    if (x >= end)
        return;
    if (spans_.size() > rowStart_ && spans_.back().X + spans_.back().Length == x && spans_.back().Coverage == coverage)
        spans_.back().Length += end - x;
    else
        spans_.push_back(Span{x, end - x, coverage});
}

void PolygonCoverage::Close()
{
    if (x_ != startX_ || y_ != startY_)
        RenderLine(startX_, startY_);
    open_ = false;
}

void PolygonCoverage::End()
{
    if (open_)
        Close();
    Record();
    // The cells row by row, each row's in order of their columns (they come mostly in order).
    const std::size_t rows = std::size_t(bottom_ - top_);
    rowCells_.assign(rows + 1, 0);
    for (const Cell& c : cells_)
        ++rowCells_[std::size_t(c.Y - top_) + 1];
    for (std::size_t r = 0; r < rows; ++r)
        rowCells_[r + 1] += rowCells_[r];
    sorted_.resize(cells_.size());
    next_.assign(rowCells_.begin(), rowCells_.end() - 1);
    for (const Cell& c : cells_) {
        const std::size_t row = std::size_t(c.Y - top_);
        std::size_t i = next_[row]++;
        for (; i > rowCells_[row] && sorted_[i - 1].X > c.X; --i)
            sorted_[i] = sorted_[i - 1];
        sorted_[i] = c;
    }
    // Each row swept left to right, a cell met again summed.
    for (std::size_t r = 0; r < rows; ++r) {
        rowSpans_[r] = rowStart_ = spans_.size();
        long cover = 0;
        int x = 0;
        for (std::size_t i = rowCells_[r]; i < rowCells_[r + 1];) {
            const int cellX = sorted_[i].X;
            long cellArea = 0;
            int cellCover = 0;
            for (; i < rowCells_[r + 1] && sorted_[i].X == cellX; ++i) {
                cellArea += sorted_[i].Area;
                cellCover += sorted_[i].Cover;
            }
            if (cellX > x && cover != 0)
                Add(x, cover * (One * 2), cellX - x);
            cover += cellCover;
            const long area = cover * (One * 2) - cellArea;
            if (area != 0 && cellX >= 0)
                Add(cellX, area, 1);
            x = cellX + 1;
        }
        if (width_ > x && cover != 0)
            Add(x, cover * (One * 2), width_ - x);
    }
    rowSpans_[rows] = spans_.size();
}
