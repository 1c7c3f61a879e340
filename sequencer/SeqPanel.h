#pragma once
#include "model/ParameterControl.h"
#include "model/ParameterTable.h"
#include "model/EditViews.h"
#include "sequencer/SeqTrack.h"

#include <array>
#include <memory>
#include <string>

// What the panel's widget does for the engine: the offscreen buffer, repaints, its
// own size and its twelve track buttons. Tests put a recording fake here.
class SeqPanelSurface {
public:
    virtual ~SeqPanelSurface() = default;
    // Copies a picture 1:1 into the buffer with its top-left corner at (x, y).
    virtual void DrawPicture(const ZeltPicture& picture, int x, int y) = 0;
    // Composes the whole buffer: background, patches, titles, knobs, steps.
    virtual void PaintBUFF() = 0;
    // A new buffer of the panel's present size.
    virtual void NewBuffer() = 0;
    virtual void ReDraw(bool erase) = 0;
    virtual void ReDrawRect(int x, int y, int width, int height, bool erase) = 0;
    virtual void SetSize(int width, int height) = 0;
    // The button descriptions (SeqPanel::FunBut and its sisters) changed.
    virtual void ButtonsChanged() = 0;
    // Renders one step of a track into its step picture (already sized).
    virtual void PaintStep(SeqTrack& track, int step) = 0;
    // Whether the panel is on screen: steps set while it is not are drawn when it shows.
    virtual bool Shown() const { return true; }
    // The drawn knob k (0..7) of the panel, at the panel's scale: copies its picture, drawn for
    // its present value, into the buffer at its place.
    virtual void DrawKnob(int knob) = 0;
    // The mouse on knob k in the knob's own coordinates (the press's answer: the knob claims it),
    // and the wheel on it.
    virtual bool KnobMouseDown(int knob, int x, int y) = 0;
    virtual void KnobMouseDrag(int knob, int x, int y) = 0;
    virtual void KnobMouseUp(int knob, int x, int y) = 0;
    virtual bool KnobMouseWheel(int knob, int delta) = 0;
};

// The sequencer panel: the four 16-step tracks and the eight sequencer knobs of the
// edit program. This is the panel's logic (layout, hit tests, mouse routing, step and
// knob setters, selection); the widget SeqPanelView draws it and feeds it the mouse.
class SeqPanel : public EditViews::SequencerPanel {
public:
    static constexpr int BaseWidth = 1150;
    static constexpr int BaseHeight = 670;
    // Tops of the four track rows at scale 1.
    static constexpr std::array<int, 4> Row{2, 167, 332, 497};
    // Command codes of the track buttons. The fourth "Edit" button has a code of its
    // own: 503 is the tool bar's genetics command.
    static constexpr int FunctionsCode(int t) { return 300 + t; }
    static constexpr int ResetCode(int t) { return 400 + t; }
    static constexpr int EditTrack4Code = 504;
    static constexpr int EditCode(int t) { return t == 3 ? EditTrack4Code : 500 + t; }

    // Target codes of FindControl.
    static constexpr int StepArea = 1000; // + track
    static constexpr int NoteArea = 1010; // + track

    // One track button ("Functions", "Reset", "Edit") as the panel sets it up.
    struct TrackButton {
        std::string Caption;
        int CommandFlag = 0;
        uint32_t BackColor = 0, BackColorDn = 0, ForeColor = 0, UpFrame = 0, DnFrame = 0;
        int Style = 0;
        int Justific = 0, FontSize = 0, LeftOffset = 0, TopOffset = 0;
        int Left = 0, Top = 0, Width = 0, Height = 0;
    };

    // The pen-mode menu, the note picker and the main window's panel are those of views.
    SeqPanel(EditSession& session, EditorViews& views, SeqPanelSurface* surface = nullptr) : session_(&session), views_(views), surface_(surface) {}
    EditSession& Session() const { return *session_; }

    float ScaleWN() const { return scaleWN_; }
    // Knobs 0..7; empty before opening.
    const std::array<std::shared_ptr<ParameterControl>, 8>& Knobs() const { return knobs_; }
    // What the last press hit (FindControl's answer).
    int CurControl() const { return curControl_; }
    const std::array<TrackButton, 4>& FunBut() const { return funBut_; }
    const std::array<TrackButton, 4>& ResetBut() const { return resetBut_; }
    const std::array<TrackButton, 4>& EditBut() const { return editBut_; }
    ~SeqPanel() override = default;
    // The surface has come on screen: the steps set while it was not are drawn now.
    void SurfaceShown();

    // Opening: track views, buttons, knobs, base size, buffer.
    virtual void EventOpen();

    // Mouse, in panel pixels. contextual: the platform's contextual click.
    virtual bool EventMouseDown(int x, int y, bool contextual);
    virtual void EventMouseDrag(int x, int y);
    virtual void EventMouseUp(int x, int y);
    virtual bool EventMouseWheel(int x, int y, int deltaX, int deltaY);
    virtual void EventMouseMove(int x, int y);

    virtual void SetInitial();
    void CloseMe() override;
    void SelectPenMode(int x, int y) override;
    void ScaleMe(float factor) override;
    void ParSetValue(int knob, int value, bool send, bool redraw) override;
    virtual int FindControl(int x, int y) const;
    // Where knob k (0..7) lies at the panel's scale.
    ParameterControl::Place KnobPlace(int knob) const;
    virtual void FlashMe(int track);
    void SeqSetValue(int index, int value, bool send, bool redraw) override;
    void SelectSteps(int track, int first, int last, bool state) override;
    void RefreshSeq(int track) override;
    void ReDraw(bool erase) override;
    virtual void ReDrawRect(int x, int y, int width, int height, bool erase);
    int FindFlash(int x, int y) const;

    SeqTrack* SeqC(int track) override;
    const SeqTrack* SeqC(int track) const;

    // The knob that shows a parameter (101, 102, 105, 106, 107..110), -1 for others.
    static int KnobOf(int parameter);

    // Defines knobs 0..7 from eight rows (then their NRPN numbers); the models' knob tables
    // come this way.
    void ApplyKnobs(const ParameterTable::ParamRow* rows);

private:
    float scaleWN_ = 0.0f;
    std::array<std::shared_ptr<ParameterControl>, 8> knobs_;
    int curControl_ = 0;
    std::unique_ptr<SeqTrack> track0_, track1_, track2_, track3_;
    std::array<TrackButton, 4> funBut_, resetBut_, editBut_;
    int mouseX_ = 0, mouseY_ = 0; // the last mouse position, for the wheel
    void CopySteps(const SeqTrack& track, int step);
    void LayoutButtons(double f);
    EditSession* const session_;
    EditorViews& views_;
    SeqPanelSurface* const surface_;
    bool stepsUndrawn_ = false;
    bool knobsUndrawn_ = false;
};
