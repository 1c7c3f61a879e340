/*
 * Turns a line between two pixels into weighted pixels by fixed-point stepping. Cover picks the
 * longer axis and walks it from the lesser end; each step splits its share between the two pixels
 * the line passes between, and Put appends those above zero, leaving what out already holds.
 */
#include "controls/ThinLineCoverage.h"

#include <cstdlib>
#include <utility>

namespace {
// a / b in 1/65536 steps, rounded toward zero.
int Divided(int a, int b)
{
    // Up to 0x7fff the product is at most 2147418112 and fits an int; beyond that it needs 64
    // bits.
    if (std::abs(a) > 0x7fff)
        return int(static_cast<long long>(a) * (1 << 16) / b);
    return a * (1 << 16) / b;
}

void Put(std::vector<ThinLineCoverage::Pixel>& out, int x, int y, int coverage)
{
    if (coverage > 0)
        out.push_back({x, y, coverage});
}
}

void ThinLineCoverage::Cover(int px1, int py1, int px2, int py2, std::vector<Pixel>& out)
{
    // Positions in 1/64 pixel steps.
    int x1 = px1 * 64, y1 = py1 * 64, x2 = px2 * 64, y2 = py2 * 64;
    const int dx = x2 - x1, dy = y2 - y1;
    // Returning here also keeps the divisor below from being 0.
    if (dx == 0 && dy == 0) {
        out.push_back({px1, py1, 255});
        return;
    }
    // Stepped along the longer axis (a, the step's axis; b, across it), from the lesser end.
    const bool upright = std::abs(dx) < std::abs(dy);
    int a1 = upright ? y1 : x1, a2 = upright ? y2 : x2, b1 = upright ? x1 : y1;
    const int increment = upright ? Divided(dx, dy) : Divided(dy, dx);
    if (a1 > a2) {
        std::swap(a1, a2);
        // The slope survives the swap, since both differences would change sign; only the starting
        // cross position moves.
        b1 = upright ? x2 : y2;
    }
    // For a level line at 5, b is 4.5 pixels, so a full step gives pixel 4 a coverage of 127 and
    // pixel 5 one of 128.
    int b = (b1 - 32) * (1 << 10);
    b -= (((a1 & 63) - 32) * increment) >> 6;
    // The square ends: half a pixel more at each.
    a1 -= 32;
    b -= increment >> 1;
    a2 += 32;
    int a = a1 >> 6;
    const int last = a2 >> 6;
    // Shares are 64ths of a step; whole-pixel points give 32 at either end.
    int startShare = 64 - (a1 & 63), endShare = a2 & 63;
    if (a == last) {
        startShare = a2 - a1;
        endShare = 0;
    }
    auto step = [&](int share) {
        const int alpha = (b >> 8) & 0xff;
        const int across = b >> 16;
        if (upright) {
            Put(out, across, a, (255 - alpha) * share >> 6);
            Put(out, across + 1, a, alpha * share >> 6);
        } else {
            Put(out, a, across, (255 - alpha) * share >> 6);
            Put(out, a, across + 1, alpha * share >> 6);
        }
    };
    step(startShare);
    b += increment;
    ++a;
    for (; a < last; ++a) {
        step(64);
        b += increment;
    }
    if (endShare)
        step(endShare);
}
