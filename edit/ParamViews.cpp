/*
 * Brings the editor's panels in line with a changed parameter and guards access to the program's
 * bytes. ShowParameter is the entry point for display: it uses the model's layout to tell envelope
 * stages, track destinations and sequencer knobs apart, updates those special views, and then sets
 * the plain control or step. The origin of the change decides how far the pop-up panels follow.
 * Display and storage are separate, so showing a value here does not store it.
 */
#include "edit/ParamViews.h"
#include "model/ModelPaths.h"
#include <limits>

namespace ParamViews {
namespace {

void SetEnvelopeGraphs(const Panels& p, int index, int value, int env3Attack)
{
    if (!IsDrawnStage(index, env3Attack))
        return;
    int stage = 0;
    // GraphOf returns null for a missing panel, so the main panel and the pop-up are updated
    // independently, and it sets stage for the graph it finds.
    if (auto* g = GraphOf(p.MainEA(), index, stage, env3Attack))
        g->SetValue(stage, value);
    if (auto* g = GraphOf(p.PopEA(), index, stage, env3Attack))
        g->SetValue(stage, value);
}

// The program panels show 0..panelLast, the sequencer panels the steps 120..183.
void SetParameterViews(const Panels& p, int index, int value, int panelLast)
{
    // The two ranges do not overlap: index 135 is step 15 of the sequencer panels. Indexes between
    // panelLast and 120 change nothing here.
    if (index >= 0 && index <= panelLast) {
        if (auto* ea = p.MainEA())
            ea->ParSetValue(index, value, false, true);
        if (auto* pop = p.PopEA())
            pop->ParSetValue(index, value, false, true);
    } else if (index >= 120 && index <= 183) {
        if (auto* sq = p.MainSQ())
            sq->SeqSetValue(index - 120, value, false, true);
        if (auto* pop = p.PopSQ())
            pop->SeqSetValue(index - 120, value, false, true);
    }
}

void SequencerKnob(EditViews::SequencerPanel* sq, int knob, int value)
{
    if (sq)
        sq->ParSetValue(knob, value, false, true);
}

// A track whose destination is an oscillator pitch (1..3) shows its steps as notes. The
// main panel's track follows; the track pop-up's too when popup is set.
void ShowDestinationKeyMode(const Panels& p, int track, int value, bool popup)
{
    const bool wanted = value == 1 || value == 2 || value == 3;
    EditViews::SequencerPanel* sq = p.MainSQ();
    EditViews::TrackView* view = sq ? sq->SeqC(track) : nullptr;
    // The main panel's track decides for both: if it is missing or already in the wanted mode, the
    // pop-up is left alone too. This also saves a refresh when a destination moves from 1 to 2.
    if (!view || view->KeyMode() == wanted)
        return;
    view->SetKeyMode(wanted);
    // The current value is set again after the mode change, before the track is refreshed.
    view->SetValueS(view->XValue(), false);
    sq->RefreshSeq(track);
    if (!popup)
        return;
    if (auto* pop = p.PopSQ()) {
        if (auto* popView = pop->SeqC(track)) {
            popView->SetKeyMode(wanted);
            // The pop-up takes the main track's value, not its own, so both show the same one.
            popView->SetValueS(view->XValue(), false);
        }
        pop->RefreshSeq(track);
    }
}
}

void ShowParameter(const EditSession& session, const Panels& p, int index, int value, int origin)
{
    // Without a layout the index cannot be assigned to a role, so nothing is shown.
    const ModelPaths::Layout* layout = session.Instrument().Paths();
    if (!layout)
        return;
    const ModelPaths::Layout& m = *layout;
    const bool isDestination = index >= m.FirstDestination && index < m.FirstDestination + 4;
    // Meaningful only when isDestination holds; the four destinations then give tracks 0..3, which
    // are also the numbers of their knobs.
    const int track = index - m.FirstDestination;
    if (origin == EditSession::FromPanel) {
        if (ModelPaths::IsEnvelopeIndex(m, index)) {
            SetEnvelopeGraphs(p, index, value, ModelPaths::Env3Attack(m));
        } else if (isDestination) {
            SequencerKnob(p.MainSQ(), track, value);
            SequencerKnob(p.PopSQ(), track, value);
            ShowDestinationKeyMode(p, track, value, true);
        } else {
            // Knobs 0..3 belong to the track destinations, so the shared sequencer settings start
            // at 4. With -1 the parameter has no such knob and goes straight to the plain views.
            const int knob = index == m.Tempo ? 4 : index == m.ClockDivide ? 5 : index == m.Trigger ? 6 : index == m.Sequencer ? 7 : -1;
            if (knob >= 0) {
                SequencerKnob(p.MainSQ(), knob, value);
                SequencerKnob(p.PopSQ(), knob, value);
            }
        }
        SetParameterViews(p, index, value, m.PanelLast);
        return;
    }
    // From the instrument: the sequencer panel's knobs follow on the main window only; on the
    // x4 and the Keyboard the sequencer switch follows on the track pop-up too.
    if (index == m.Tempo)
        SequencerKnob(p.MainSQ(), 4, value);
    else if (index == m.ClockDivide)
        SequencerKnob(p.MainSQ(), 5, value);
    else if (index == m.Trigger)
        SequencerKnob(p.MainSQ(), 6, value);
    else if (index == m.Sequencer) {
        SequencerKnob(p.MainSQ(), 7, value);
        if (ModelProfile::Of(m.Model).PopupSequencer)
            SequencerKnob(p.PopSQ(), 7, value);
    } else if (isDestination) {
        SequencerKnob(p.MainSQ(), track, value);
        // Changes from the instrument pass false, so the note display of the track pop-up is not
        // touched.
        ShowDestinationKeyMode(p, track, value, false);
    } else
        SetEnvelopeGraphs(p, index, value, ModelPaths::Env3Attack(m));
    // On this path the program panels' range ends at 110 whatever the model, while changes from
    // the panel use the layout's PanelLast.
    SetParameterViews(p, index, value, 110);
}

// Finds the graph that draws an index and the point within it: index 38 is stage 2 of the second
// graph. The third graph's start depends on the model and is passed in. When null is returned,
// stage keeps the caller's value.
EditViews::EnvelopeGraph* GraphOf(EditViews::ProgramPanel* panel, int index, int& stage, int env3Attack)
{
    if (!panel)
        return nullptr;
    if (index >= 28 && index <= 31) {
        stage = index - 28;
        return panel->Env0();
    }
    if (index >= 36 && index <= 39) {
        stage = index - 36;
        return panel->Env1();
    }
    if (index >= env3Attack && index <= env3Attack + 3) {
        stage = index - env3Attack;
        return panel->Env2();
    }
    return nullptr;
}

// Must cover the same three ranges as GraphOf; a stage missing here would never reach its graph
// through SetEnvelopeGraphs.
bool IsDrawnStage(int index, int env3Attack)
{
    return (index >= 28 && index <= 31) || (index >= 36 && index <= 39) || (index >= env3Attack && index <= env3Attack + 3);
}

// Gives 0 for a negative index or one too large for int, so the cast below cannot change the
// number.
int ReadByte(const EditSession& session, long long index)
{
    if (index < 0 || index > std::numeric_limits<int>::max())
        return 0;
    return session.Parameter(static_cast<int>(index));
}

void StoreByte(EditSession& session, long long index, long long value, EditSession::Origin origin)
{
    // Checked here too: a wide index must not wrap into the program's bytes.
    if (index < 0 || index > std::numeric_limits<int>::max() || value < 0 || value > 255)
        return;
    // The tests above make both casts exact. Without them an index of 4294967297 would typically
    // wrap to 1 and overwrite that byte.
    session.SetParameter(static_cast<int>(index), static_cast<int>(value), origin);
}

bool MaySend(const EditSession& session)
{
    return !session.Quiet();
}
}
