#pragma once

// The main window's panel arithmetic as plain functions: the window applies the
// rectangles and scales; ParameterPaths::SwitchPrgSeq and ScaleALL only pass them on.
namespace MainWindowLayout {
struct Rect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const Rect&) const = default;
};

// Sequencer view: the sequencer panel fills the window, the program panel sits small
// in its lower right. Program view: only the program panel, filling the window.
struct Panels {
    Rect Sequencer;        // sequencer view only
    Rect Program;
    float SequencerScale = 0;
    float ProgramScale = 0;
};

// Switching views at scale S; woodLeft is the left side panel's width at that scale (0 without).
Panels ForSwitch(bool sequencerView, double scale, int woodLeft);

// Scale factor for a window width: the panel is 1150 wide, plus both wood panels when on.
float ScaleFor(float windowWidth, bool wood, int woodWidth);

// Rescaling at scale s in the current view; woodWidth counts only when wood is on.
Panels ForScale(bool sequencerView, float scale, bool wood, int woodWidth);

// Left edge of the right wood panel at scale s.
int RightWoodLeft(float scale, int woodWidth);
}
