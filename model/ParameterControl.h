#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class EditSession;

// The picture a parameter control draws itself into: 32-bit premultiplied ARGB pixels,
// row after row. The view side paints into it and panels copy it to their buffers.
struct ZeltPicture {
    ZeltPicture(int width, int height)
        : Width(width), Height(height), Pixels(size_t(width > 0 ? width : 0) * size_t(height > 0 ? height : 0), 0u) {}
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
};

// One program parameter: its descriptor and the drawn control that edits it (a knob,
// value list, switch or LED toggle). Not a widget: its panel routes the mouse and the
// wheel to it (coordinates relative to Left/Top) and copies ImageX into its buffer.
// The control never shows a user edit by itself: it clamps the requested value and
// hands it to the send path, which calls setValue back.
class ParameterControl {
public:
    // Control types (CntType).
    enum : int { TypeList = 0, TypeSwitch = 1, TypeKnob = 3, TypeSlider = 4, TypeToggle = 5,
                 TypeArmed = 9, TypeLed = 101, TypeHidden = -1 };

    int KnobIndex = 0;       // frame of the knob film strip shown
    int Y_onMouseDown = 0;
    int X_onMouseDown = 0;
    int ThumbPosition = 0;   // slider thumb position computed by MoveSlider
    int Range = 0;           // knob: Max - Min; slider: value units per pixel
    int SliderZone = 0;
    int THUMBSize = 0;
    int LedType = 0;         // 1: switches and LED toggles draw their LED
    bool DragOn = false;     // a press armed dragging
    bool DownOn = false;     // a press landed in a value list's label box
    int CntType = 0;
    std::string xCaption;    // value text drawn inside the control
    int LabWidth = 0;
    std::string Caption;     // the parameter's caption, drawn as label
    int Param = 0;           // caption kind: value text and value menu
    int xValue = 0;          // current value
    int xIndex = 0;          // parameter index
    int chValue = 0;         // value requested by the last edit
    int Min = 0;
    int Max = 0;
    int NRPN = 0;
    float mLeft = 0, mTop = 0, mWidth = 0, mHeight = 0; // unscaled rectangle
    int bValue = 0;          // value when the current drag began
    // Circular drag: the last pointer angle (-1 before the first move) and the end held
    // while the pointer is past the gap under the knob (0 none, 1 highest, -1 lowest).
    double dragAngle = -1;
    int dragHeldEnd = 0;
    float ScaleWN = 0;       // current scale factor
    int Left = 0, Top = 0, Width = 0, Height = 0;       // scaled rectangle
    std::shared_ptr<ZeltPicture> ImageX;
    int Group = 0;

    virtual ~ParameterControl() = default;

    // Definition.
    virtual void InitializeMe(int index, const std::string& caption, int left, int top, int width, int height,
                              int min, int max, int type, int kind, int labelWidth, int group);
    virtual void InitializePAR(int index, const std::string& caption, int min, int max, int group);
    virtual void ScaleMe(float scale);

    // Values.
    // The calls that may send take the session the edit goes to.
    virtual void setValue(EditSession& session, int value, bool send);
    virtual void ValueChanged(int value, const std::string& text);
    virtual void ValueChanging(int value, const std::string& text);
    virtual void SendChange(EditSession& session);

    // Drawing into ImageX (through the view's paint hooks).
    virtual void Paint();
    virtual void PaintCnt();
    virtual void PaintCap();
    // A new value marks the picture out of date instead of drawing it: ImageX as drawn for
    // the present value, drawn now when a value came after the last drawing. Whoever copies
    // the picture asks for it here, so a burst of values draws the control once.
    const std::shared_ptr<ZeltPicture>& Picture();

    // Mouse, in control coordinates. MouseDown's answer says whether the control
    // claims this press: only then may its panel pass it the drags and the release.
    virtual bool MouseDown(EditSession& session, int x, int y);
    virtual void MouseDrag(EditSession& session, int x, int y);
    virtual void MouseUp(EditSession& session, int x, int y);
    // delta in the framework's sense: positive when scrolling down. Always false.
    virtual bool MouseWheel(EditSession& session, int delta);

    // Maths.
    virtual int GetValueK(int value) const;
    virtual int GetValueV(int y) const;
    virtual void MoveSlider(int value);
    virtual int KnobImgTurn(int x, int y, int centre) const;
    // Pointer angle around the knob's centre in degrees, 0 straight down, growing clockwise
    // (90 left, 180 up, 270 right); the knob's travel is 35 to 325.
    static double KnobAngle(int x, int y, int centre);

    // Scaled-rectangle hit test of the panels: strict on every edge.
    bool Contains(int x, int y) const { return Left < x && x < Left + Width && Top < y && y < Top + Height; }

    // Qt's vertical angle delta is positive when scrolling up; ours is the opposite.
    static int WheelDeltaFromQt(int angleDeltaY) { return -angleDeltaY; }

    // ---- Hooks, filled at start-up; tests put fakes here. ----
    // The value text of a caption kind and value.
    static std::function<std::string(int, int)> ValueTextHook;
    // Stands in for the editor's preference switches when set (0: wheel step, 1: knob drag mode).
    static std::function<int(int)> PrefControlHook;
    // The view's painters of the control part and of the caption.
    static std::function<void(ParameterControl&)> PaintCntHook;
    static std::function<void(ParameterControl&)> PaintCapHook;

    // An edit goes to the EditSession as a request (source, index, caption kind, NRPN, value,
    // flag); the editor's send path answers it.
    static void SendParamChange(EditSession& session, int source, int index, int kind, int nrpn, int value, bool flag);
    // The values the hooks give when nothing else is connected.
    static std::string ValueText(int kind, int value);
    static int PrefControl(EditSession& session, int element);

    static std::shared_ptr<ZeltPicture> NewPicture(int width, int height)
    {
        return std::make_shared<ZeltPicture>(width, height);
    }

private:
    bool stale_ = false;
    // The value limited to the range, with the knob frame or slider thumb that shows it.
    void ShowValue(int value);
    void Toggle(EditSession& session);
};
