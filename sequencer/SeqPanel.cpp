/*
 * Runs the sequencer panel: four step tracks, eight knobs and three buttons per track. EventOpen
 * builds the tracks and knobs; after that, mouse events are routed by the code FindControl
 * returns, and the control pressed is remembered in curControl_ for the drag and release that
 * follow. Values arrive through SeqSetValue and ParSetValue, which store them at once but put off
 * drawing while the surface is hidden, until SurfaceShown catches up. Drawing has two stages: step
 * pictures are copied to the surface first, and then the screen area is refreshed.
 */
#include "sequencer/SeqPanel.h"
#include "model/EditSession.h"

#include "model/RunState.h"
#include "model/ParameterPathsState.h"
#include "model/EditorViews.h"
#include "model/SequencerState.h"

#include <cmath>

namespace {
// Cuts the fraction off instead of rounding: 45 * 1.5 = 67.5 becomes 67.
int T(double v) { return static_cast<int>(std::trunc(v)); }

}

// Gives null for a track outside 0 to 3, and for every track until EventOpen has built them, so
// callers check the result.
SeqTrack* SeqPanel::SeqC(int track)
{
    switch (track) {
    case 0: return track0_.get();
    case 1: return track1_.get();
    case 2: return track2_.get();
    case 3: return track3_.get();
    default: return nullptr;
    }
}

const SeqTrack* SeqPanel::SeqC(int track) const { return const_cast<SeqPanel*>(this)->SeqC(track); }

// Maps a program parameter to its knob, 0 to 7: 108 gives 1 and 105 gives 6. Parameters without a
// knob here, such as 103, give -1.
int SeqPanel::KnobOf(int parameter)
{
    switch (parameter) {
    case 107: case 108: case 109: case 110: return parameter - 107;
    case 101: return 4;
    case 102: return 5;
    case 105: return 6;
    case 106: return 7;
    default: return -1;
    }
}

// Tracks come first because the loops below use them unchecked, and the surface is called last,
// when tracks, buttons and knobs are all there to be painted. The layout here is at scale 1, so
// scaleWN_ is reset to match. Opening again replaces the tracks and knobs with new ones.
void SeqPanel::EventOpen()
{
    scaleWN_ = 1.0f;
    // A panel without its widget draws no step pictures.
    const SeqTrack::StepPainter painter = [this](SeqTrack& track, int step) {
        if (surface_)
            surface_->PaintStep(track, step);
    };
    track0_ = std::make_unique<SeqTrack>(*session_, views_, painter, 0);
    track1_ = std::make_unique<SeqTrack>(*session_, views_, painter, 1);
    track2_ = std::make_unique<SeqTrack>(*session_, views_, painter, 2);
    track3_ = std::make_unique<SeqTrack>(*session_, views_, painter, 3);
    for (int t = 0; t < 4; ++t)
        SeqC(t)->InitializeMe();
    auto setMe = [](TrackButton& b, const char* caption, int code) {
        b.Caption = caption;
        b.CommandFlag = code;
        b.BackColor = 0x293047;
        b.BackColorDn = 0x202020;
        b.ForeColor = 0xFFFFFF;
        b.UpFrame = 0x2D8CBA;
        b.DnFrame = 0x000000;
        b.Style = 0;
    };
    for (int t = 0; t < 4; ++t) {
        setMe(funBut_[size_t(t)], "Functions", FunctionsCode(t));
        setMe(editBut_[size_t(t)], "Edit", EditCode(t));
        setMe(resetBut_[size_t(t)], "Reset", ResetCode(t));
    }
    LayoutButtons(1.0);
    SetInitial();
    for (int t = 0; t < 4; ++t)
        SeqC(t)->SetBounds(137, Row[size_t(t)], 458, 158);
    if (surface_) {
        surface_->ButtonsChanged();
        surface_->SetSize(BaseWidth, BaseHeight);
        surface_->NewBuffer();
        surface_->PaintBUFF();
    }
}

// Places are worked out from the unscaled numbers each time, so cut-off fractions do not add up
// over repeated scaling.
void SeqPanel::LayoutButtons(double f)
{
    for (int j = 0; j < 4; ++j) {
        const int row = Row[size_t(j)];
        auto place = [&](TrackButton& b, int dy) {
            b.Justific = 1;
            b.FontSize = T(10 * f);
            b.LeftOffset = 0;
            b.TopOffset = 1;
            b.Left = T(45 * f);
            b.Top = T((row + dy) * f);
            b.Width = T(60 * f);
            b.Height = T(15 * f);
        };
        place(funBut_[size_t(j)], 80);
        place(resetBut_[size_t(j)], 100);
        place(editBut_[size_t(j)], 120);
    }
}

void SeqPanel::SetInitial()
{
    for (auto& k : knobs_)
        k = std::make_shared<ParameterControl>();
    // An instrument without a knob table leaves the new knobs uninitialised.
    if (const ParameterTable::ParamRow* knobs = session_->Instrument().SequencerKnobs())
        ApplyKnobs(knobs);
}

// The table must hold at least 8 rows, in knob order.
void SeqPanel::ApplyKnobs(const ParameterTable::ParamRow* rows)
{
    for (int i = 0; i < 8; ++i) {
        const ParameterTable::ParamRow& r = rows[i];
        if (knobs_[size_t(i)])
            knobs_[size_t(i)]->InitializeMe(r.Index, r.Caption, r.Left, r.Top, r.Width, r.Height, r.Min, r.Max,
                                          r.CntType, r.Param, r.LabWidth, r.Group);
    }
    for (int i = 0; i < 8; ++i)
        if (knobs_[size_t(i)])
            knobs_[size_t(i)]->SetNrpn(rows[i].Nrpn);
}

// The value is stored, and sent if asked, before the surface is looked at, so a hidden panel
// misses only the drawing, which knobsUndrawn_ leaves to SurfaceShown. With redraw false the knob
// is drawn but its screen area is not refreshed; a caller setting several can do that once with
// ReDraw.
void SeqPanel::ParSetValue(int knob, int value, bool send, bool redraw)
{
    if (knob < 0 || knob > 7 || !knobs_[size_t(knob)])
        return;
    knobs_[size_t(knob)]->SetValue(*session_, value, send);
    if (surface_ && !surface_->Shown()) {
        // As the steps: a hidden panel's knobs are drawn as it shows.
        knobsUndrawn_ = true;
        return;
    }
    if (surface_)
        surface_->DrawKnob(knob);
    if (redraw) {
        const ParameterControl::Place k = KnobPlace(knob);
        ReDrawRect(k.Left, k.Top, k.Width, k.Height, false);
    }
}

ParameterControl::Place SeqPanel::KnobPlace(int knob) const
{
    if (knob < 0 || knob > 7 || !knobs_[size_t(knob)])
        return {};
    return knobs_[size_t(knob)]->At(scaleWN_);
}

void SeqPanel::ScaleMe(float factor)
{
    if (factor == scaleWN_)
        return;
    scaleWN_ = factor;
    for (int t = 0; t < 4; ++t)
        if (auto* v = SeqC(t))
            v->ScaleMe(factor);
    const double f = factor;
    // The bounds are scaled from the base layout, not from the current bounds: at 0.5, left 137
    // becomes 68 and width 458 becomes 229.
    for (int t = 0; t < 4; ++t)
        if (auto* v = SeqC(t))
            v->SetBounds(T(137 * f), T(Row[size_t(t)] * f), T(458 * f), T(158 * f));
    LayoutButtons(f);
    if (surface_)
        surface_->ButtonsChanged();
    ReDraw(false);
}

// Answers 0 to 7 for a knob, StepArea + track for a track's steps, NoteArea + track for the strip
// below it, or -1. Knobs are tried first and win where areas overlap. The strip is 6 pixels high
// before scaling, edges excluded: under a bottom of 168 at scale 1 it takes y 169 to 173.
int SeqPanel::FindControl(int x, int y) const
{
    for (int i = 0; i < 8; ++i)
        if (KnobPlace(i).Contains(x, y))
            return i;
    for (int t = 0; t < 4; ++t) {
        const SeqTrack* v = SeqC(t);
        if (v && v->Left() < x && x < v->Left() + v->Width() && v->Top() < y && y < v->Top() + v->Height())
            return StepArea + t;
    }
    for (int t = 0; t < 4; ++t) {
        const SeqTrack* v = SeqC(t);
        if (!v || !(v->Left() < x && x < v->Left() + v->Width()))
            continue;
        const int bottom = v->Top() + v->Height();
        if (bottom < y && double(y) < bottom + 6.0 * double(scaleWN_))
            return NoteArea + t;
    }
    return -1;
}

// Gives the track row counted from 1, as the track pop-up expects, or -1. The point is first
// scaled back to the base layout: (100, 400) at scale 2 becomes (50, 200), which is row 2. The
// first row reaches further right than the others.
int SeqPanel::FindFlash(int x, int y) const
{
    if (scaleWN_ <= 0)
        return -1;
    const int X = T(x / double(scaleWN_));
    const int Y = T(y / double(scaleWN_));
    if (7 < X && X < 809 && 1 < Y && Y < 155)
        return 1;
    if (7 < X && X < 619) {
        if (166 < Y && Y < 321)
            return 2;
        if (331 < Y && Y < 486)
            return 3;
        if (496 < Y && Y < 651)
            return 4;
    }
    return -1;
}

bool SeqPanel::EventMouseDown(int x, int y, bool contextual)
{
    // A contextual click only opens the pop-up and leaves curControl_ alone, so it does not start
    // a drag.
    if (contextual) {
        const int n = FindFlash(x, y);
        if (n >= 0)
            FlashMe(n);
        return false;
    }
    const int h = FindControl(x, y);
    if (h < 0)
        return false;
    curControl_ = h;
    if (h >= StepArea && h < StepArea + 4) {
        // FindControl answers a step area only for a track that exists, so the pointer needs no
        // check here.
        SeqTrack* v = SeqC(h - StepArea);
        return v->MouseDown(x - v->Left(), y - v->Top());
    }
    if (h >= NoteArea && h < NoteArea + 4)
        return true;
    const ParameterControl::Place k = KnobPlace(h);
    return surface_ && surface_->KnobMouseDown(h, x - k.Left, y - k.Top);
}

void SeqPanel::EventMouseDrag(int x, int y)
{
    // The control that was pressed keeps the drag even when the pointer leaves it, so the relative
    // position can be negative or beyond its size.
    const int h = curControl_;
    if (h >= StepArea && h < StepArea + 4) {
        SeqTrack* v = SeqC(h - StepArea);
        if (v)
            v->MouseDrag(x - v->Left(), y - v->Top());
    } else if (h >= 0 && h < 8 && knobs_[size_t(h)] && surface_) {
        const ParameterControl::Place k = KnobPlace(h);
        surface_->KnobMouseDrag(h, x - k.Left, y - k.Top);
    }
}

void SeqPanel::EventMouseUp(int x, int y)
{
    const int h = curControl_;
    if (h >= StepArea && h < StepArea + 4) {
        SeqTrack* v = SeqC(h - StepArea);
        if (v)
            v->MouseUp(x - v->Left(), y - v->Top());
    } else if (h >= NoteArea && h < NoteArea + 4) {
        // The note strip acts on release; the press only claimed it.
        if (SeqTrack* v = SeqC(h - NoteArea))
            v->PopPianoKey();
    } else if (h >= 0 && h < 8 && knobs_[size_t(h)] && surface_) {
        const ParameterControl::Place k = KnobPlace(h);
        surface_->KnobMouseUp(h, x - k.Left, y - k.Top);
    }
}

void SeqPanel::EventMouseMove(int x, int y)
{
    mouseX_ = x;
    mouseY_ = y;
}

bool SeqPanel::EventMouseWheel(int, int, int, int deltaY)
{
    // The wheel acts where the mouse last moved.
    const int h = FindControl(mouseX_, mouseY_);
    if (h < 0 || (h >= NoteArea && h < NoteArea + 4))
        return false;
    if (h >= StepArea && h < StepArea + 4) {
        SeqTrack* v = SeqC(h - StepArea);
        return v->MouseWheel(mouseX_ - v->Left(), mouseY_ - v->Top(), deltaY);
    }
    return surface_ && surface_->KnobMouseWheel(h, deltaY);
}

void SeqPanel::FlashMe(int track)
{
    EditorViewEvents& views = session_->EditorEvents();
    // The pop-up is filled before it is shown, so that it opens with current values. For an
    // unknown instrument it is shown without being filled.
    if (session_->Profile().Known())
        emit views.FillTrackPopup();
    emit views.ShowTrackPopup(track);
}

void SeqPanel::SelectPenMode(int x, int y)
{
    // A dismissed menu answers -1, which leaves the draw mode as it was.
    const int tag = views_.PenModeMenu(x, y);
    if (tag != 0 && tag != 1)
        return;
    session_->Sequencer().GrMode = tag;
    for (int t = 0; t < 4; ++t)
        if (auto* v = SeqC(t))
            v->SetDrawMode(tag);
}

void SeqPanel::CloseMe()
{
    // The selection lives on the main window's panel, whichever panel is asked.
    EditViews::SequencerPanel* main = views_.EditorSequencerPanel();
    (main ? main : this)->SelectSteps(-1, 0, 15, false);
    emit session_->EditorEvents().HideSeqFun();
}

// Puts a step's rendered picture on the surface without refreshing the screen; the caller does
// that. The step must be 0 to 15, and one without a picture is skipped.
void SeqPanel::CopySteps(const SeqTrack& track, int step)
{
    const auto& p = track.SliderP()[size_t(step)];
    if (surface_ && p)
        surface_->DrawPicture(*p, track.SliderLeft()[size_t(step)], track.SliderTop());
}

// The index runs through all four tracks: 37 is track 2, step 5.
void SeqPanel::SeqSetValue(int index, int value, bool send, bool redraw)
{
    if (index < 0 || index > 63)
        return;
    SeqTrack* v = SeqC(index / 16);
    if (!v)
        return;
    const int step = index % 16;
    if (surface_ && !surface_->Shown()) {
        // Drawing 64 steps of a hidden panel for every received program is wasted: the steps
        // are drawn as the panel shows.
        v->StoreValue(step, value, send);
        stepsUndrawn_ = true;
        return;
    }
    v->SetValue(step, value, send);
    // SetValue comes first because the copy takes the step's picture as it stands.
    CopySteps(*v, step);
    if (redraw) {
        const auto& p = v->SliderP()[size_t(step)];
        ReDrawRect(v->SliderLeft()[size_t(step)], v->SliderTop(), p ? p->Width : 0, p ? p->Height : 0, false);
    }
}

void SeqPanel::SelectSteps(int track, int first, int last, bool state)
{
    // This empty range makes the loops below do nothing for a track other than -1 (all four) or 0
    // to 3.
    int from = 0, to = -1;
    if (track == -1) {
        from = 0;
        to = 3;
    } else if (track >= 0 && track <= 3) {
        from = to = track;
    }
    for (int t = from; t <= to; ++t)
        if (auto* v = SeqC(t))
            v->SelectSliders(first, last, state);
    for (int t = from; t <= to; ++t)
        if (auto* v = SeqC(t))
            v->RePaint();
    // Copying waits until the tracks have repainted, or the old highlight would be copied; one
    // refresh then covers all the steps.
    for (int i = 0; i < 16; ++i)
        for (int t = from; t <= to; ++t)
            if (auto* v = SeqC(t))
                CopySteps(*v, i);
    ReDraw(false);
}

void SeqPanel::SurfaceShown()
{
    if (knobsUndrawn_) {
        knobsUndrawn_ = false;
        for (int k = 0; k < 8; ++k)
            if (knobs_[size_t(k)])
                surface_->DrawKnob(k);
        // When steps are waiting too, the refresh at the end covers the knobs as well.
        if (!stepsUndrawn_)
            ReDraw(false);
    }
    if (!stepsUndrawn_)
        return;
    stepsUndrawn_ = false;
    // One flag stands for all 64 steps and does not tell which changed, so every track is rendered
    // again before its pictures are copied.
    for (int t = 0; t < 4; ++t)
        if (auto* v = SeqC(t)) {
            v->RePaint();
            for (int i = 0; i < 16; ++i)
                CopySteps(*v, i);
        }
    ReDraw(false);
}

void SeqPanel::RefreshSeq(int track)
{
    const SeqTrack* v = SeqC(track);
    if (!v)
        return;
    // The track re-rendered its steps itself (a destination switching note names and
    // numbers); the screen shows the buffer, so they go there first.
    for (int i = 0; i < 16; ++i)
        CopySteps(*v, i);
    ReDrawRect(v->Left(), v->Top(), v->Width(), v->Height(), false);
}

void SeqPanel::ReDraw(bool erase)
{
    if (surface_)
        surface_->ReDraw(erase);
}

void SeqPanel::ReDrawRect(int x, int y, int width, int height, bool erase)
{
    if (surface_)
        surface_->ReDrawRect(x, y, width, height, erase);
}
