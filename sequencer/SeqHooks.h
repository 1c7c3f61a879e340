#pragma once
#include <functional>

// What the sequencer panel needs of windows it does not own. The engine includes no
// widget: the windows fill these when they are created; an empty hook is skipped.
namespace SeqHooks {
// Fills the track pop-up's own panel from the edit program, sending nothing
// (the x4 and Keyboard copy, and the Desktop copy).
extern std::function<void()> Display_FlashSQKB;
extern std::function<void()> Display_FlashSQDK;
// Titles, places and shows the track pop-up for a track row 1..4.
extern std::function<void(int track)> TrackPopupWindow_ShowMe;
// Hides the Sequencer Functions window (it stays alive).
extern std::function<void()> HideSeqFun;
// Pops the draw-mode menu ("Sliders" tag 0, "Pen" tag 1) up at a screen point and
// answers the chosen tag, or -1 when it was dismissed.
extern std::function<int(int x, int y)> PenModeMenu;

// Clears every hook (tests, shut-down).
void Reset();
}
