#pragma once
#include <functional>

class QObject;

class EditSession;
class EditorViews;
class Program;

// Showing a whole program in the editor's views without sending anything.
namespace ProgramDisplay {
// The editor's views showing a program (a model without a program layout shows nothing):
// labels, the panel controls, the three envelope graphs, the sequencer panel's eight knobs,
// key modes and 64 steps, and the pop-up's labels while it is up. On the x4 and the Keyboard
// the panel controls are 0..110; the Desktop's layout of the bytes has controls 0..108, the
// sequencer settings at 95..104 and envelope 3 at 65..68. Sending is off meanwhile and is put
// back to its earlier state afterwards.
void Display(EditSession& session, EditorViews& views, Program& program, bool flag);
// Brings the whole section pop-up panel, and the track pop-up panel, up to date with the
// edit program, sending nothing.
void DisplayFlashEakb(EditSession& session, EditorViews& views);
void DisplayFlashSqkb(EditSession& session, EditorViews& views);
// The views show the session's edit program whenever it announces one to be shown, for as
// long as receiver lives (the start-up's wiring calls this once per session).
void Follow(EditSession& session, EditorViews& views, QObject& receiver);
}
