#pragma once
#include <vector>

// The pixels an antialiased line one pixel wide between two whole-pixel points covers, with
// square ends, as the toolkit's thin-line drawing works them out: along the longer axis, each
// step's two pixels across the line shared by where it passes between them (in 1/65536 pixel
// steps), the ends half a pixel beyond the points. A line's shape is had without a painter,
// a picture and a scan of it.
class ThinLineCoverage {
public:
    struct Pixel {
        int X, Y, Coverage; // coverage 1 to 255, 255 wholly covered
    };
    // Appends the pixels of the line from (x1, y1) to (x2, y2) to out; a line of no length is
    // its one pixel.
    static void Cover(int x1, int y1, int x2, int y2, std::vector<Pixel>& out);
};
