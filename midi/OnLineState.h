#pragma once
#include <functional>

// Whether the instrument answers: cleared before each edit-buffer and global request, set by
// every program, edit-buffer or global dump that arrives.
namespace OnLineState {
struct State {
    bool ON_LINE = false;
};
extern State state;
inline bool& ON_LINE = state.ON_LINE;
// Clears ON_LINE and starts the main window's 500 ms timer that repaints the on-line indicators.
void OnLine_test();
}
