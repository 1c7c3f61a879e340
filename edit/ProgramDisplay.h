#pragma once
#include <functional>

class EditSession;
class Program;

// Showing a whole program in the editor's views without sending anything.
namespace ProgramDisplay {
// The editor's views showing a program: by the model byte, the x4/Keyboard update or the Desktop one.
void Display(EditSession& session, Program& program, bool flag);
// The x4/Keyboard update: labels, the 111 panel controls, the three envelope graphs, the
// sequencer panel's eight knobs, key modes and 64 steps (each step gets sendSteps as its
// send argument), and the pop-up's labels while it is up. Sending is off meanwhile and is
// put back to its earlier state afterwards.
void DisplaySoundKb(EditSession& session, Program& program, bool sendSteps);
// The same update on the Desktop, where the Desktop's layout of the bytes holds: panel
// controls 0..108, the sequencer settings at 95..104, envelope 3 at 65..68.
void DisplaySoundDk(EditSession& session, Program& program, bool sendSteps);
// Brings the whole section pop-up panel, and the track pop-up panel, up to date with the
// edit program, sending nothing.
void DisplayFlashEakb(EditSession& session);
void DisplayFlashSqkb(EditSession& session);
// The views show the session's edit program whenever it announces one to be shown
// (the start-up's wiring calls this once per session).
void Follow(EditSession& session);
}
