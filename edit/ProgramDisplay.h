#pragma once
#include <functional>

class TQ_Program;

// Showing a whole program in the editor's views without sending anything.
namespace ProgramDisplay {
// TQ_Program::Display: by the model byte, the x4/Keyboard update or the Desktop one.
void Display(TQ_Program& program, bool flag);
// The x4/Keyboard update: labels, the 111 panel controls, the three envelope graphs, the
// sequencer panel's eight knobs, key modes and 64 steps (each step gets sendSteps as its
// send argument), and the pop-up's labels while it is up. Sending is off meanwhile and is
// put back to its earlier state afterwards.
void Display_SoundKB(TQ_Program& program, bool sendSteps);
// The Desktop copy of the update (never selected in this build); empty: nothing.
extern std::function<void(TQ_Program&)> DisplayDK;
// Makes TQ_Program::Display run Display.
void Register();
}
