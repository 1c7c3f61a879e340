#include "banks/BankWindowLayout.h"

#include <algorithm>

namespace BankWindowLayout {

namespace {
Rect away(int left, int top) { return Rect{left, top, 0, 0, false}; }
Rect placed(int left, int top, int width, int height) { return Rect{left, top, width, height, true}; }
}

Placement ResizeMe(const ViewState& view, int toolTop, int toolHeight, int width, int height, int librarySideShift)
{
    const int top = toolTop + toolHeight;
    const int h = height - top;
    Placement p;
    // A panel put away keeps its size; only its place and visibility matter.
    switch (view.VIEW_TYPE) {
    case BankView:
        p.LIBW = away(-10000, -20000);
        p.PCON = away(-20000, -30000);
        p.PRX = placed(0, top, width, h);
        break;
    case LibrarianView:
        p.PRX = away(-10000, -20000);
        p.PCON = away(-20000, -30000);
        p.LIBW = placed(0, top, width, h);
        break;
    default:
        if (view.mVIEW_TYPE == BankView) {
            p.LIBW = away(-10000, -20000);
            p.PCON = placed(0, top, PhantomBesideWidth, h);
            p.PRX = placed(p.PCON.Left + p.PCON.Width, top, width, h);
        } else if (view.mVIEW_TYPE == LibrarianView) {
            p.PRX = away(-10000, -30000);
            p.LIBW = placed(LibraryBesideLeft, top, LibraryBesideWidth + std::max(librarySideShift, 0), h);
            p.PCON = placed(p.LIBW.Left + p.LIBW.Width, top, PhantomBesideWidth, h);
        } else {
            p.PRX = away(-10000, -30000);
            p.LIBW = away(-10000, -20000);
            p.PCON = placed(0, top, width, h);
        }
        break;
    }
    return p;
}
}
