#pragma once
#include <cstdint>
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
    // Every pixel is opaque: the view painted the picture whole (a panel may then copy its
    // pixels instead of laying the picture over its own).
    bool Opaque = false;
};

// One program parameter as the editor holds it: its descriptor (caption, range, caption kind,
// NRPN, the place the table gives it on the panel) and its value. The drawn control that
// shows and edits it is controls/view/ParameterControlView. The value never follows a user
// edit by itself: an edit clamps the requested value and hands it to the send path, which
// calls setValue back.
class ParameterControl {
public:
    // Control types (CntType).
    enum : int { TypeList = 0, TypeSwitch = 1, TypeKnob = 3, TypeSlider = 4, TypeToggle = 5,
                 TypeArmed = 9, TypeLed = 101, TypeHidden = -1 };

    int CntType = 0;
    std::string ValueText;    // value text of the present value
    int LabWidth = 0;
    std::string Caption;     // the parameter's caption, drawn as label
    int Param = 0;           // caption kind: value text and value menu
    int CurrentValue = 0;          // current value
    int Index = 0;          // parameter index
    int RequestedValue = 0;         // value requested by the last edit
    int Min = 0;
    int Max = 0;
    int Nrpn = 0;
    float UnscaledLeft = 0, UnscaledTop = 0, UnscaledWidth = 0, UnscaledHeight = 0; // unscaled rectangle
    int Group = 0;

    virtual ~ParameterControl() = default;

    // Definition.
    virtual void InitializeMe(int index, const std::string& caption, int left, int top, int width, int height,
                              int min, int max, int type, int kind, int labelWidth, int group);
    virtual void InitializePAR(int index, const std::string& caption, int min, int max, int group);

    // Values.
    // The value limited to the range, its text the session's value text of the value as given.
    // The calls that may send take the session the edit goes to.
    virtual void SetValue(EditSession& session, int value, bool send);
    virtual void ValueChanging(int value, const std::string& text);
    // Sends RequestedValue, limited to the range, unless it is the value shown.
    virtual void SendChange(EditSession& session);

    // Counts the definitions (InitializeMe) and the values shown: a view that drew for other
    // counts defines or draws itself again.
    unsigned Definitions() const { return definitions_; }
    unsigned ValuesShown() const { return valuesShown_; }

    // The rectangle at a scale, as the panels place and hit-test it.
    struct Place {
        int Left = 0, Top = 0, Width = 0, Height = 0;
        // Strict on every edge.
        bool Contains(int x, int y) const { return Left < x && x < Left + Width && Top < y && y < Top + Height; }
    };
    Place At(float scale) const
    {
        return {int(scale * UnscaledLeft), int(scale * UnscaledTop), int(scale * UnscaledWidth), int(scale * UnscaledHeight)};
    }

    // An edit goes to the EditSession as a request (source, index, caption kind, NRPN, value,
    // flag); the editor's send path answers it.
    static void SendParamChange(EditSession& session, int source, int index, int kind, int nrpn, int value, bool flag);
    // The editor's preference switches of the session (0: wheel step, 1: knob drag mode).
    static int PrefControl(EditSession& session, int element);

    static std::shared_ptr<ZeltPicture> NewPicture(int width, int height)
    {
        return std::make_shared<ZeltPicture>(width, height);
    }

private:
    unsigned definitions_ = 0;
    unsigned valuesShown_ = 0;
    void ShowValue(int value);
};
