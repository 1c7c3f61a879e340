#pragma once
#include <cstddef>
#include <span>
#include <vector>

// How much of each pixel a polygon with its corners on whole pixels covers, as the toolkit's
// antialiasing rasterizer works it out for a solid fill (even-odd rule): each edge's area and
// crossing per pixel cell in 1/256 pixel steps, summed along each row. The same sums give the
// same coverage, so a filled shape is had without a painter, a picture and a scan of it.
// Kept by its user and begun again for each polygon: its lists keep their room.
class PolygonCoverage {
public:
    // A run of pixels of one coverage (1 to 255, 255 wholly covered).
    struct Span {
        int X, Length, Coverage;
    };

    // Starts a polygon in a picture width pixels wide, of which rows top to bottom - 1 are
    // worked out.
    void Begin(int width, int top, int bottom);
    // The polygon's corners in order, the first by a move; the last is joined to the first.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Closes the polygon and works out its rows.
    void End();
    // Row y's covered pixels (top <= y < bottom), left to right, within the picture.
    std::span<const Span> Row(int y) const
    {
        const std::size_t row = std::size_t(y - top_);
        return std::span<const Span>(spans_).subspan(rowSpans_[row], rowSpans_[row + 1] - rowSpans_[row]);
    }

private:
    struct Cell {
        int X, Y;
        long Area;
        int Cover;
    };
    void Close();
    void RenderLine(long toX, long toY);
    void RenderScanline(int row, long x1, long y1, long x2, long y2);
    // A cell's column: those beyond the picture's edges at its edges (left of it: -1).
    int Clamped(int x) const { return x > width_ ? width_ : x < 0 ? -1 : x; }
    // Moves to cell (x, y) (columns beyond the picture's clamped to its edges), keeping what the
    // last one gathered.
    void SetCell(int x, int y)
    {
        x = Clamped(x);
        if (x == cellX_ && y == cellY_)
            return;
        Record();
        cellX_ = x;
        cellY_ = y;
    }
    void Record();
    void Add(int x, long area, int count);

    int width_ = 0, top_ = 0, bottom_ = 0;
    long x_ = 0, y_ = 0, lastEy_ = 0;
    long startX_ = 0, startY_ = 0;
    int cellX_ = 0, cellY_ = 0;
    long area_ = 0;
    int cover_ = 0;
    bool open_ = false;
    // The cells as met, then sorted by row (rowCells_: where each row's start) and column.
    std::vector<Cell> cells_, sorted_;
    std::vector<std::size_t> rowCells_, next_;
    // The spans row by row; rowSpans_: where each row's start, and the end.
    std::vector<Span> spans_;
    std::vector<std::size_t> rowSpans_;
    std::size_t rowStart_ = 0;
};
