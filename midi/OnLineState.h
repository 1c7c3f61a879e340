#pragma once

class EditSession;

// Whether the instrument answers: cleared before each edit-buffer and global request, set by
// every program, edit-buffer or global dump that arrives.
namespace OnLineState {
struct State {
    bool OnLine = false;
};
// The session's part.
State& Of(EditSession& session);
// Clears ON_LINE and starts the main window's 500 ms timer that repaints the on-line indicators.
void OnLineTest(EditSession& session);
}
