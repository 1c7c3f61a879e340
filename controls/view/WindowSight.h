#pragma once

class QWidget;

// Whether the user can see a top-level window. A window that is minimized, not on screen, or
// wholly covered by other windows paints nothing: its widgets' updates wait, and it paints what
// changed meanwhile, once, when it is seen again. Whether a window is wholly covered is known
// where the window system tells it (X11 without a compositor); elsewhere a covered window
// counts as seen.
namespace WindowSight {
// Starts watching the application's top-level windows, those on screen now and those shown
// later. Once, on the GUI thread, after the first window is up (a later call does nothing).
void Install();
// Whether the top-level widget window cannot be seen now.
bool Unseen(const QWidget* window);
// Whether the window system reported window as wholly covered (tests may set it).
bool Covered(const QWidget* window);
void SetCovered(QWidget* window, bool covered);
}
