/*
 * Computes where the Banks, Librarian and Phantom panels stand below a tool bar, from nothing but
 * the view state and the sizes passed in. The bank and librarian views each take the full width
 * alone, while the Phantom view shares the space with whichever of the two was shown before it.
 */
#include "banks/BankWindowLayout.h"

namespace BankWindowLayout {

namespace {
Rect Away(int left, int top) { return Rect{left, top, 0, 0, false}; }
Rect Placed(int left, int top, int width, int height) { return Rect{left, top, width, height, true}; }
}

Placement ResizeMe(const ViewState& view, int toolTop, int toolHeight, int width, int height)
{
    const int top = toolTop + toolHeight;
    const int h = height - top;
    Placement p;
    // A panel put away keeps its size; only its place and visibility matter.
    switch (view.View) {
    case BankView:
        p.Librarian = Away(-10000, -20000);
        p.Phantom = Away(-20000, -30000);
        p.Banks = Placed(0, top, width, h);
        break;
    case LibrarianView:
        p.Banks = Away(-10000, -20000);
        p.Phantom = Away(-20000, -30000);
        p.Librarian = Placed(0, top, width, h);
        break;
    default:
        // Switching to the Phantom view twice in a row makes PreviousView the Phantom view too, so
        // neither neighbour matches and the last branch gives it the full width.
        if (view.PreviousView == BankView) {
            p.Librarian = Away(-10000, -20000);
            p.Phantom = Placed(0, top, PhantomBesideWidth, h);
            p.Banks = Placed(p.Phantom.Left + p.Phantom.Width, top, width, h);
        } else if (view.PreviousView == LibrarianView) {
            p.Banks = Away(-10000, -30000);
            p.Librarian = Placed(LibraryBesideLeft, top, LibraryBesideWidth, h);
            p.Phantom = Placed(p.Librarian.Left + p.Librarian.Width, top, PhantomBesideWidth, h);
        } else {
            p.Banks = Away(-10000, -30000);
            p.Librarian = Away(-10000, -20000);
            p.Phantom = Placed(0, top, width, h);
        }
        break;
    }
    return p;
}
}
