#pragma once
#include "model/ParameterControl.h"

#include <memory>

class ControlPaintCache;
class EditSession;

// The drawn control of a parameter (a knob, value list, switch or LED toggle): its mouse
// handling, knob geometry and picture (which ParameterControlPaint draws). Not a widget:
// its panel routes the mouse and the wheel to it (coordinates relative to Left()/Top()) and copies
// the picture into its buffer. It is made with the session its edits go to and whose value
// texts and preference switches it follows, what drawing the session's controls keeps, and the
// parameter it shows; a new definition or value of the parameter is drawn when the picture is
// next asked for.
class ParameterControlView {
public:
    ParameterControlView(EditSession& session, ControlPaintCache& paint, std::shared_ptr<ParameterControl> value);

    ParameterControl& Value() const { return *value_; }
    const std::shared_ptr<ParameterControl>& Shared() const { return value_; }
    EditSession& Session() const { return *session_; }
    // What drawing the session's controls keeps between values (one per session).
    ControlPaintCache& PaintCache() const { return *paint_; }

    int KnobIndex() const { return knobIndex_; }       // frame of the knob film strip shown
    // The frame drawn instead of the one the value gives (a copy that draws another value).
    void SetKnobIndex(int frame) { knobIndex_ = frame; }
    int PressX() const { return pressX_; }
    int PressY() const { return pressY_; }
    int ThumbPosition() const { return thumbPosition_; } // slider thumb position computed by MoveSlider
    int Range() const { return range_; }                 // knob: Max - Min; slider: value units per pixel
    int SliderZone() const { return sliderZone_; }
    int ThumbSize() const { return thumbSize_; }
    int LedType() const { return ledType_; }             // 1: switches and LED toggles draw their LED
    bool DragOn() const { return dragOn_; }              // a press armed dragging
    bool DownOn() const { return downOn_; }              // a press landed in a value list's label box
    float Scale() const { return scale_; }               // current scale factor
    // The scaled rectangle.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The picture the control is drawn into; a copy of the view shares it until scaled.
    const std::shared_ptr<ZeltPicture>& Picture() const { return picture_; }

    // A new size: a blank picture of it, to be drawn.
    void ScaleMe(float scale);

    // Takes a new definition or value of the parameter into the geometry (knob frame, slider
    // thumb). A new value, definition or size marks the picture out of date instead of drawing
    // it: whoever copies the picture asks ParameterControlPaint::Picture for it, which draws it
    // then, so a burst of values draws the control once.
    void Follow();
    bool Stale() const { return stale_; }
    // The painter's marks: the picture drawn whole; the control part drawn (counted).
    void Painted() { stale_ = false; }
    void CntPainted() { ++paintings_; }
    unsigned Paintings() const { return paintings_; }

    // Mouse, in control coordinates. MouseDown's answer says whether the control
    // claims this press: only then may its panel pass it the drags and the release.
    bool MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    // delta in the framework's sense: positive when scrolling down. Always false.
    bool MouseWheel(int delta);

    // Maths.
    int GetValueK(int value) const;
    int ValueAtY(int y) const;
    void MoveSlider(int value);
    int KnobImgTurn(int x, int y, int centre) const;
    // Pointer angle around the knob's centre in degrees, 0 straight down, growing clockwise
    // (90 left, 180 up, 270 right); the knob's travel is 35 to 325.
    static double KnobAngle(int x, int y, int centre);

    // Scaled-rectangle hit test of the panels: strict on every edge.
    bool Contains(int x, int y) const { return left_ < x && x < left_ + width_ && top_ < y && y < top_ + height_; }

    // Qt's vertical angle delta is positive when scrolling up; ours is the opposite.
    static int WheelDeltaFromQt(int angleDeltaY) { return -angleDeltaY; }

private:
    EditSession* session_;
    ControlPaintCache* paint_;
    std::shared_ptr<ParameterControl> value_;
    unsigned definitions_ = 0;
    unsigned valuesShown_ = 0;
    bool stale_ = false;
    unsigned paintings_ = 0;
    int knobIndex_ = 0;
    int pressY_ = 0;
    int pressX_ = 0;
    int thumbPosition_ = 0;
    int range_ = 0;
    int sliderZone_ = 0;
    int thumbSize_ = 0;
    int ledType_ = 0;
    bool dragOn_ = false;
    bool downOn_ = false;
    int dragStartValue_ = 0;
    // Circular drag: the last pointer angle (-1 before the first move) and the end held
    // while the pointer is past the gap under the knob (0 none, 1 highest, -1 lowest).
    double dragAngle_ = -1;
    int dragHeldEnd_ = 0;
    float scale_ = 0;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::shared_ptr<ZeltPicture> picture_;
    // The geometry of the parameter's definition, at scale 1 with a blank picture.
    void Define();
    void Toggle();
};
