#pragma once

class EditSession;

// Whether the instrument answers (the session's Reception().OnLine()): cleared before each
// edit-buffer and global request, set by every program, edit-buffer or global dump that arrives.
namespace OnLineState {
// Clears ON_LINE and starts the main window's 500 ms timer that repaints the on-line indicators.
void OnLineTest(EditSession& session);
}
