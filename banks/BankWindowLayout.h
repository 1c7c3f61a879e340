#pragma once

// The bank window's view state and where its three view panels stand for it. Panels that a
// view does not use are put far outside the window and hidden, so they keep their contents.
namespace BankWindowLayout {

enum View { BankView = 0, LibrarianView = 1, PhantomView = 2 };

struct Rect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
    bool operator==(const Rect&) const = default;
};

// Panel places for one arrangement (window coordinates).
struct Placement {
    Rect Banks, Librarian, Phantom;
};

// VIEW_TYPE and mVIEW_TYPE of the window.
struct ViewState {
    int View = BankView;
    int PreviousView = BankView;
    // ShowBank / ShowLib / ShowPhan: the old view is remembered, the new one set.
    void Switch(int view)
    {
        PreviousView = View;
        View = view;
    }
};

constexpr int PhantomBesideWidth = 393;
constexpr int LibraryBesideLeft = -420;
constexpr int LibraryBesideWidth = 1010;

// The arrangement that the view state chooses under a tool bar at toolTop/toolHeight, for a
// content area of width x height. Beside the library the Phantom panel stands at 590 with its
// width beside another view, whatever the window's width.
Placement ResizeMe(const ViewState& view, int toolTop, int toolHeight, int width, int height);
}
