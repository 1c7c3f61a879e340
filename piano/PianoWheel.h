#pragma once
#include <functional>
#include <utility>

// A vertical wheel (a thumb on a track) whose value the user drags: the piano window's
// modulation wheel (kind 30) and pitch wheel (kind 31). This is the logic; the widget
// (piano/view/PianoWheelView) draws the pictures and feeds it the mouse.
class PianoWheel {
public:
    static constexpr int ModulationWheel = 30;
    static constexpr int PitchWheel = 31;

    // kind: ModulationWheel or PitchWheel; valueChanged: raised when a drag changed the value
    // (the holder reads Value).
    explicit PianoWheel(int kind = 0, std::function<void()> valueChanged = {})
        : kind_(kind), valueChanged_(std::move(valueChanged))
    {
    }

    int Kind() const { return kind_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    // The value the thumb was last drawn at (-99: none yet).
    int DrawnValue() const { return drawnValue_; }
    // Values per row of the thumb's travel.
    float Range() const { return range_; }
    // Asks the widget to repaint the whole wheel.
    void OnReDraw(std::function<void()> reDraw) { reDraw_ = std::move(reDraw); }

    // Opening: the control takes the track picture's size; the thumb's height sets the scale.
    void EventOpen(int trackHeight, int thumbHeight);
    void SetMinMax(int min, int max);
    // Sets the value and redraws; raises nothing.
    void SetValue(int v);
    // A drag step at row y of the control.
    void EventMouseDrag(int y);
    // Top of the thumb in the control.
    int ThumbTop() const;
    int Height() const { return height_; }

private:
    int kind_;
    int min_ = 0;
    int max_ = 127;
    int value_ = 0;
    int drawnValue_ = -99;
    float range_ = 0.0f;
    std::function<void()> valueChanged_;
    std::function<void()> reDraw_;
    int height_ = 0;
    int thumbHeight_ = 0;
};
