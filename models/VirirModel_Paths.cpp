#include "models/VirirModel.h"
#include "model/EditSession.h"
#include "model/EditViews.h"
#include "model/ParameterControl.h"
#include "model/RunState.h"
#include "model/ValueCaptions.h"
#include "model/ValueMenus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

// The parameter paths of every Virir model; the layout gives the indexes where they differ.

namespace {

bool IsOscillatorIndex(int index)
{
    switch (index) {
    case 0: case 1: case 2: case 3: case 5:
    case 6: case 7: case 8: case 9: case 11:
        return true;
    default:
        return false;
    }
}

// Stores one edit-program byte, announced with its origin. A byte the program lacks, or a
// value that does not fit a byte, is not stored: no memory outside the block is touched.
void StoreByte(EditSession& session, long long index, long long value, EditSession::Origin origin)
{
    if (index < 0 || index > std::numeric_limits<int>::max() || value < 0 || value > 255)
        return;
    session.SetParameter(static_cast<int>(index), static_cast<int>(value), origin);
}

// ---- Sync editing: the linked parameters move by the same delta ----

struct Member {
    int Index;
    int Nrpn;
};

// The same parameter of oscillator 1 and oscillator 2.
constexpr std::array<std::array<Member, 2>, 5> OscPairs{{
    {{{0, 0}, {6, 5}}},
    {{{1, 1}, {7, 6}}},
    {{{2, 2}, {8, 7}}},
    {{{3, 3}, {9, 8}}},
    {{{5, 114}, {11, 115}}},
}};

// Stage 0..6 of the filter envelope, the amplifier envelope and envelope 3 (which starts at
// the layout's Env3First; its numbers are the same on every model).
std::array<Member, 3> EnvStage(const InstrumentModel::Layout& m, int stage)
{
    return {{{25 + stage, 20 + stage}, {33 + stage, 30 + stage}, {m.Env3First + stage, 58 + stage}}};
}

long long Clamp(const RunState::State& run, long long v, int index)
{
    if (v < 0)
        v = 0;
    const long long max = run.ValueMaxima[static_cast<size_t>(index)];
    if (v > max)
        v = max;
    return v;
}

// Moves every member by the edited member's delta, each clamped on its own, and
// returns the new values in member order.
template <size_t N>
std::array<int, N> SameDelta(EditSession& session, const std::array<Member, N>& members, int index, int value)
{
    const long long delta = static_cast<long long>(value) - session.Parameter(index);
    std::array<int, N> out{};
    for (size_t i = 0; i < N; ++i) {
        const long long v = members[i].Index == index ? value : session.Parameter(members[i].Index) + delta;
        out[i] = static_cast<int>(Clamp(session.Run(), v, members[i].Index));
    }
    return out;
}

// The panels and graphs show each stored member from the session's announcement.
template <size_t N>
void StoreAndSend(EditSession& session, const std::array<Member, N>& members, const std::array<int, N>& values)
{
    for (size_t i = 0; i < N; ++i)
        StoreByte(session, members[i].Index, values[i], EditSession::FromPanel);
    if (session.Quiet())
        return;
    for (size_t i = 0; i < N; ++i)
        session.SendNrpn(members[i].Nrpn, values[i]);
}

void SyncOsc(EditSession& session, int index, int value)
{
    const auto pair = std::find_if(OscPairs.begin(), OscPairs.end(), [index](const auto& p) {
        return p[0].Index == index || p[1].Index == index;
    });
    if (pair != OscPairs.end())
        StoreAndSend(session, *pair, SameDelta(session, *pair, index, value));
}

void SyncEnv(EditSession& session, const InstrumentModel::Layout& m, int index, int value)
{
    for (int stage = 0; stage < 7; ++stage) {
        const std::array<Member, 3> members = EnvStage(m, stage);
        if (std::any_of(members.begin(), members.end(), [index](const Member& e) { return e.Index == index; })) {
            StoreAndSend(session, members, SameDelta(session, members, index, value));
            return;
        }
    }
}

// ---- The value menus ----

// The value-menu step. Returns false when the request ends here; otherwise the
// chosen entry replaces value.
bool ValueMenu(EditSession& session, const InstrumentModel::Layout& m, int index, int captionKind, int& value)
{
    if (captionKind == 111) {
        emit session.EditorEvents().ShowNotePicker(index);
        return false;
    }
    int64_t chosen = -1;
    const auto destination = std::find_if(m.DestinationMenus.begin(), m.DestinationMenus.end(),
                                          [captionKind](const InstrumentModel::DestinationMenu& d) { return d.CaptionKind == captionKind; });
    if (destination != m.DestinationMenus.end()) {
        chosen = ValueCaptions::DestinationMenu(session.ValueMenus(), session.Profile(), destination->MenuFlag, 0, 0);
    } else if (captionKind == 105) {
        chosen = ValueCaptions::AssignMenu(session.ValueMenus(), 0, 0);
    } else if (captionKind == 999) {
        // A dismissed clock menu ends the request like every other menu: going on
        // would store and send the control's highest value, which nobody chose.
        chosen = ValueCaptions::ClockMenu(session.ValueMenus(), 0, 0);
    } else {
        chosen = ValueCaptions::ParameterMenus(session.ValueMenus(), session.Profile(), 0, 0, captionKind, value);
    }
    if (chosen < 0)
        return false;
    value = static_cast<int>(chosen);
    return true;
}

// Arpeggiator on and sequencer on exclude each other: a value of 1 at one turns the other
// off first, through the send path (stored, shown, and sent unless sending is off).
void ClearExcludedSwitch(const InstrumentModel& model, EditSession& session, const InstrumentModel::Layout& m, int index, int value)
{
    if (value != 1)
        return;
    if (index == m.Arpeggiator)
        model.Edit(session, 1, m.Sequencer, 0, m.SequencerNrpn, 0, true);
    else if (index == m.Sequencer)
        model.Edit(session, 1, m.Arpeggiator, 0, m.ArpeggiatorNrpn, 0, true);
}

// ---- Showing a stored byte ----

// Attack, decay, sustain and release of the three envelopes: drawn on the graphs.
bool IsDrawnStage(int index, int env3Attack)
{
    return (index >= 28 && index <= 31) || (index >= 36 && index <= 39) || (index >= env3Attack && index <= env3Attack + 3);
}

// Graph of an envelope stage index on a panel; null for any other index. stage receives the
// graph stage 0..3.
EditViews::EnvelopeGraph* GraphOf(EditViews::ProgramPanel* panel, int index, int& stage, int env3Attack)
{
    if (!panel)
        return nullptr;
    if (index >= 28 && index <= 31) {
        stage = index - 28;
        return panel->FilterEnvelope();
    }
    if (index >= 36 && index <= 39) {
        stage = index - 36;
        return panel->AmpEnvelope();
    }
    if (index >= env3Attack && index <= env3Attack + 3) {
        stage = index - env3Attack;
        return panel->ThirdEnvelope();
    }
    return nullptr;
}

void SetEnvelopeGraphs(const EditViews::Panels& p, int index, int value, int env3Attack)
{
    if (!IsDrawnStage(index, env3Attack))
        return;
    int stage = 0;
    if (auto* g = GraphOf(p.MainProgramPanel(), index, stage, env3Attack))
        g->SetValue(stage, value);
    if (auto* g = GraphOf(p.PopupProgramPanel(), index, stage, env3Attack))
        g->SetValue(stage, value);
}

// The program panels show 0..panelLast, the sequencer panels the steps 120..183.
void SetParameterViews(const EditViews::Panels& p, int index, int value, int panelLast)
{
    if (index >= 0 && index <= panelLast) {
        if (auto* ea = p.MainProgramPanel())
            ea->ParSetValue(index, value, false, true);
        if (auto* pop = p.PopupProgramPanel())
            pop->ParSetValue(index, value, false, true);
    } else if (index >= 120 && index <= 183) {
        if (auto* sq = p.MainSequencerPanel())
            sq->SeqSetValue(index - 120, value, false, true);
        if (auto* pop = p.PopupSequencerPanel())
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
void ShowDestinationKeyMode(const EditViews::Panels& p, int track, int value, bool popup)
{
    const bool wanted = value == 1 || value == 2 || value == 3;
    EditViews::SequencerPanel* sq = p.MainSequencerPanel();
    EditViews::TrackView* view = sq ? sq->SeqC(track) : nullptr;
    if (!view || view->KeyMode() == wanted)
        return;
    view->SetKeyMode(wanted);
    view->SetValueS(view->XValue(), false);
    sq->RefreshSeq(track);
    if (!popup)
        return;
    if (auto* pop = p.PopupSequencerPanel()) {
        if (auto* popView = pop->SeqC(track)) {
            popView->SetKeyMode(wanted);
            popView->SetValueS(view->XValue(), false);
        }
        pop->RefreshSeq(track);
    }
}
}

void VirirModel::Edit(EditSession& session, int source, int index, int captionKind, int nrpn, int value, bool) const
{
    const Layout* layout = Paths();
    if (!layout)
        return;
    const Layout& m = *layout;
    const bool onlyNrpn = index == 999 && m.SendsWithoutParameter;
    // The edit program has 256 bytes; no control has an index outside them.
    if (!onlyNrpn && (index < 0 || index > 255))
        return;
    if (source == 99 && !ValueMenu(session, m, index, captionKind, value))
        return;
    if (onlyNrpn) {
        if (!session.Quiet())
            session.SendNrpn(nrpn, value);
        return;
    }
    if (session.SyncOsc() && IsOscillatorIndex(index)) {
        SyncOsc(session, index, value);
        return;
    }
    if (session.SyncEnv() && m.IsEnvelopeIndex(index)) {
        SyncEnv(session, m, index, value);
        return;
    }
    // The panels show the stored value from the session's announcement.
    if (index == m.Arpeggiator || index == m.Sequencer)
        ClearExcludedSwitch(*this, session, m, index, value);
    session.EditParameter(index, value, nrpn);
}

void VirirModel::ReceiveParameter(EditSession& session, long long index, long long value) const
{
    const Layout* layout = Paths();
    if (!layout)
        return;
    // Wire values index nothing unchecked: a change outside the 256 program bytes (999 names
    // none), or a value that does not fit a byte, is ignored.
    if (index < 0 || index > 255 || value < 0 || value > 255)
        return;
    const int i = static_cast<int>(index);
    const int v = static_cast<int>(value);
    // Clearing the other switch goes through the send path; the receiver's do-not-send flag
    // keeps it off the wire.
    if (layout->ReceivedSwitchesExclude && (i == layout->Arpeggiator || i == layout->Sequencer))
        ClearExcludedSwitch(*this, session, *layout, i, v);
    StoreByte(session, i, v, EditSession::FromInstrument);
}

void VirirModel::ShowParameter(const EditSession&, const EditViews::Panels& p, int index, int value, int origin) const
{
    const Layout* layout = Paths();
    if (!layout)
        return;
    const Layout& m = *layout;
    const bool isDestination = index >= m.FirstDestination && index < m.FirstDestination + 4;
    const int track = index - m.FirstDestination;
    if (origin == EditSession::FromPanel) {
        if (m.IsEnvelopeIndex(index)) {
            SetEnvelopeGraphs(p, index, value, m.Env3Attack());
        } else if (isDestination) {
            SequencerKnob(p.MainSequencerPanel(), track, value);
            SequencerKnob(p.PopupSequencerPanel(), track, value);
            ShowDestinationKeyMode(p, track, value, true);
        } else {
            const int knob = index == m.Tempo ? 4 : index == m.ClockDivide ? 5 : index == m.Trigger ? 6 : index == m.Sequencer ? 7 : -1;
            if (knob >= 0) {
                SequencerKnob(p.MainSequencerPanel(), knob, value);
                SequencerKnob(p.PopupSequencerPanel(), knob, value);
            }
        }
        SetParameterViews(p, index, value, m.PanelLast);
        return;
    }
    // From the instrument: the sequencer panel's knobs follow on the main window only; where
    // the pop-up has its own sequencer switch, the switch follows there too.
    if (index == m.Tempo)
        SequencerKnob(p.MainSequencerPanel(), 4, value);
    else if (index == m.ClockDivide)
        SequencerKnob(p.MainSequencerPanel(), 5, value);
    else if (index == m.Trigger)
        SequencerKnob(p.MainSequencerPanel(), 6, value);
    else if (index == m.Sequencer) {
        SequencerKnob(p.MainSequencerPanel(), 7, value);
        if (Profile().PopupSequencer)
            SequencerKnob(p.PopupSequencerPanel(), 7, value);
    } else if (isDestination) {
        SequencerKnob(p.MainSequencerPanel(), track, value);
        ShowDestinationKeyMode(p, track, value, false);
    } else
        SetEnvelopeGraphs(p, index, value, m.Env3Attack());
    SetParameterViews(p, index, value, 110);
}
