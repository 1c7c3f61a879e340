#pragma once
#include <functional>

// A vertical wheel (a thumb on a track) whose value the user drags: the piano window's
// modulation wheel (kind 30) and pitch wheel (kind 31). This is the logic; the widget
// (piano/view/PianoWheelView) draws the pictures and feeds it the mouse.
class PianoWheel {
public:
    static constexpr int ModulationWheel = 30;
    static constexpr int PitchWheel = 31;

    int CntType = 0;
    int Min = 0;
    int Max = 127;
    int Value = 0;
    int DrawnValue = -99;
    float Range = 0.0f;

    // Raised when a drag changed the value; the holder reads Value.
    std::function<void()> ValueChanged;
    // Asks the widget to repaint the whole wheel.
    std::function<void()> ReDraw;

    // Opening: the control takes the track picture's size; the thumb's height sets the scale.
    void EventOpen(int trackHeight, int thumbHeight);
    void SetMinMax(int min, int max);
    // Sets the value and redraws; raises nothing.
    void SetValue(int v);
    void Increment(int delta);
    // A drag step at row y of the control.
    void EventMouseDrag(int y);
    // Top of the thumb in the control.
    int ThumbTop() const;
    int Height() const { return height_; }

private:
    int height_ = 0;
    int thumbHeight_ = 0;
};
