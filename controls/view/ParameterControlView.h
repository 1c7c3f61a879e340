#pragma once
#include "model/ParameterControl.h"

#include <memory>

class ControlPaintCache;
class EditSession;

// The drawn control of a parameter (a knob, value list, switch or LED toggle): its mouse
// handling, knob geometry and picture (ImageX, which ParameterControlPaint draws). Not a widget:
// its panel routes the mouse and the wheel to it (coordinates relative to Left/Top) and copies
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

    int KnobIndex = 0;       // frame of the knob film strip shown
    int PressY = 0;
    int PressX = 0;
    int ThumbPosition = 0;   // slider thumb position computed by MoveSlider
    int Range = 0;           // knob: Max - Min; slider: value units per pixel
    int SliderZone = 0;
    int ThumbSize = 0;
    int LedType = 0;         // 1: switches and LED toggles draw their LED
    bool DragOn = false;     // a press armed dragging
    bool DownOn = false;     // a press landed in a value list's label box
    int DragStartValue = 0;          // value when the current drag began
    // Circular drag: the last pointer angle (-1 before the first move) and the end held
    // while the pointer is past the gap under the knob (0 none, 1 highest, -1 lowest).
    double DragAngle = -1;
    int DragHeldEnd = 0;
    float ScaleWN = 0;       // current scale factor
    int Left = 0, Top = 0, Width = 0, Height = 0;       // scaled rectangle
    std::shared_ptr<ZeltPicture> ImageX;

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
    bool Contains(int x, int y) const { return Left < x && x < Left + Width && Top < y && y < Top + Height; }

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
    // The geometry of the parameter's definition, at scale 1 with a blank picture.
    void Define();
    void Toggle();
};
