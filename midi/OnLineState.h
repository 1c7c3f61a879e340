#pragma once

class EditorViewEvents;
class ReceiveState;

// Whether the instrument answers (ReceiveState::OnLine()): cleared before each edit-buffer and
// global request, set by every program, edit-buffer or global dump that arrives.
namespace OnLineState {
// Clears ON_LINE and starts the main window's 500 ms timer that repaints the on-line indicators.
void OnLineTest(ReceiveState& reception, EditorViewEvents& views);
// A dump arrived: the instrument answers.
void Answered(ReceiveState& reception);
}
