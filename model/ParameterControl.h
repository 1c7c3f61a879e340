#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EditSession;
namespace EditorPrefs {
struct State;
}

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
    // Control types (ControlType()).
    enum : int { TypeList = 0, TypeSwitch = 1, TypeKnob = 3, TypeSlider = 4, TypeToggle = 5,
                 TypeArmed = 9, TypeLed = 101, TypeHidden = -1 };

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
    // Sends the requested value, limited to the range, unless it is the value shown.
    virtual void SendChange(EditSession& session);

    // The descriptor, as InitializeMe or InitializePAR set it. Read on every value a panel
    // receives, so kept inline.
    int ControlType() const { return controlType_; }
    const std::string& Caption() const { return caption_; } // drawn as the label
    int CaptionKind() const { return captionKind_; }        // picks the value text and value menu
    int LabelWidth() const { return labelWidth_; }
    int Index() const { return index_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Group() const { return group_; }
    int Nrpn() const { return nrpn_; }
    // The table gives the NRPN apart from the rest of the row.
    void SetNrpn(int nrpn) { nrpn_ = nrpn; }
    // The rectangle the table gives, before any scale.
    float UnscaledLeft() const { return unscaledLeft_; }
    float UnscaledTop() const { return unscaledTop_; }
    float UnscaledWidth() const { return unscaledWidth_; }
    float UnscaledHeight() const { return unscaledHeight_; }

    int CurrentValue() const { return currentValue_; }
    const std::string& ValueText() const { return valueText_; } // the text of the value shown
    // The value the last edit asked for; SendChange limits and sends it.
    int RequestedValue() const { return requestedValue_; }
    void RequestValue(int value) { requestedValue_ = value; }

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
        return {int(scale * unscaledLeft_), int(scale * unscaledTop_), int(scale * unscaledWidth_), int(scale * unscaledHeight_)};
    }

    // An edit goes to the EditSession as a request (source, index, caption kind, NRPN, value,
    // flag); the editor's send path answers it.
    static void SendParamChange(EditSession& session, int source, int index, int kind, int nrpn, int value, bool flag);
    // The editor's preference switches (0: wheel step, 1: knob drag mode).
    static int PrefControl(const EditorPrefs::State& prefs, int element);

    static std::shared_ptr<ZeltPicture> NewPicture(int width, int height)
    {
        return std::make_shared<ZeltPicture>(width, height);
    }

private:
    // What both definitions set: the value unknown until shown.
    void Describe(int index, const std::string& caption, int min, int max, int group);
    int controlType_ = 0;
    std::string caption_;
    int captionKind_ = 0;
    int labelWidth_ = 0;
    int index_ = 0;
    int min_ = 0;
    int max_ = 0;
    int group_ = 0;
    int nrpn_ = 0;
    float unscaledLeft_ = 0, unscaledTop_ = 0, unscaledWidth_ = 0, unscaledHeight_ = 0;
    int currentValue_ = 0;
    std::string valueText_;
    int requestedValue_ = 0;
    unsigned definitions_ = 0;
    unsigned valuesShown_ = 0;
    void ShowValue(int value);
};
