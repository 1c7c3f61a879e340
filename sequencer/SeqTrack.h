#pragma once
#include "model/ParameterControl.h"
#include "model/EditViews.h"

#include <array>
#include <functional>
#include <memory>

class EditSession;
class EditorViews;

// One sequencer track of the edit program (16 steps): its values, the mouse and wheel
// editing of them, and the place and size of each step's picture. Not a widget: the
// panel routes the mouse to it in track coordinates and copies SliderP into its buffer.
// Step s of track t is program parameter 120 + 16 t + s, whose NRPN is the same number.
class SeqTrack : public EditViews::TrackView {
public:
    // Special step values: "RST" on every track, "OFF" on track 1 only.
    static constexpr int StepReset = 126;
    static constexpr int StepOff = 127;
    static constexpr int DragMax = 125;

    // Renders one step into SliderP(step), already sized: the panel's widget draws it.
    using StepPainter = std::function<void(SeqTrack& track, int step)>;

    // Track `index` (0..3): its step edits go to the session; its step pictures are drawn
    // by the painter; the note picker is that of views.
    SeqTrack(EditSession& session, EditorViews& views, StepPainter painter, int index);
    ~SeqTrack() override = default;

    float ScaleWN() const { return scaleWN_; }
    int DrawMode() const { return drawMode_; } // 0 sliders, 1 pen
    void SetDrawMode(int mode) { drawMode_ = mode; }
    int SeqIndex() const { return seqIndex_; } // track 0..3
    // Step of the last press, pen drag or wheel; -1 when none was hit.
    int CurrentCnt() const { return currentCnt_; }
    const std::array<bool, 16>& Selected() const { return selected_; }
    // Place and size in the panel.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Each step's picture and where it lies in the panel.
    const std::array<std::shared_ptr<ZeltPicture>, 16>& SliderP() const { return sliderP_; }
    const std::array<int, 16>& SliderLeft() const { return sliderLeft_; }
    int SliderTop() const { return sliderTop_; }

    virtual void ScaleMe(float factor);
    virtual void PaintME(int step);
    virtual void InitializeMe();
    virtual void SetValue(int step, int value, bool send);
    // SetValue without drawing the step (its panel is not shown).
    void StoreValue(int step, int value, bool send);
    virtual int FindIndex(int x) const;
    virtual void SetBounds(int left, int top, int width, int height);
    virtual void SelectSliders(int first, int last, bool state);
    void SetValueS(const std::array<int, 16>& values, bool send) override;
    virtual bool MouseDown(int x, int y);
    virtual void MouseDrag(int x, int y);
    virtual void MouseUp(int x, int y);
    virtual void RePaint();
    virtual bool MouseWheel(int x, int y, int delta);
    virtual void PopPianoKey();

    // Note display: values drawn as note names; the note area opens the note picker.
    bool KeyMode() const override { return keyMode_; }
    void SetKeyMode(bool on) override { keyMode_ = on; }
    std::array<int, 16> XValue() const override { return values_; }
    int StepValue(int step) const { return step >= 0 && step < 16 ? values_[size_t(step)] : 0; }

    // The parameter index (and NRPN number) of a step of this track.
    int ParamIndex(int step) const { return 120 + 16 * seqIndex_ + step; }

    // Limits a value to what a track holds: 0..127 on track 0, 0..126 on the others.
    static int Clamp(int track, int value);
    // The value a slider drag at track y gives at a scale: 0..125 whatever the scale.
    static int DragValue(float scale, int y);
    // The value a click on the step button leads to from v (bv: the remembered value).
    static int ButtonNext(int track, int v, int bv);

private:
    EditSession* const session_;
    EditorViews& views_;
    StepPainter painter_;
    int seqIndex_;
    float scaleWN_ = 1.0f;
    int drawMode_ = 0;
    int currentCnt_ = 0;
    int stepWidth_ = 28;
    bool slidDown_ = false;
    std::array<int, 16> bValue_{}; // value before the step button switched it to RST
    std::array<bool, 16> selected_{};
    int left_ = 0, top_ = 0;
    int height_ = 158;
    int width_ = 458;
    std::array<std::shared_ptr<ZeltPicture>, 16> sliderP_;
    std::array<int, 16> sliderLeft_{};
    int sliderTop_ = 0;
    std::array<int, 16> values_{};
    bool keyMode_ = false;
};
