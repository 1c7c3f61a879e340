/*
 * Shows a program's bytes on the editor's panels and on the pop-ups. Follow ties this to the
 * session, so that an announced program change runs Display, while the two DisplayFlash functions
 * fill a pop-up from the edit program. Each route first checks that the program has its 256 bytes
 * and that the model has a layout, then takes a QuietGuard before it touches a control. The layout
 * supplies the byte positions that differ between models.
 */
#include "edit/ProgramDisplay.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "edit/FrontPanelLayout.h"
#include "model/EditViews.h"
#include "model/EditorViews.h"
#include "edit/ParameterPaths.h"
#include "model/LibrarySink.h"
#include <QObject>
#include "midi/ProgramReceive.h"
#include "model/Program.h"

namespace ProgramDisplay {

namespace {

// The program's bytes, or null when it has too few to be shown.
const Bytes* BytesOf(const Program& program)
{
    if (!program.Data() || program.Data()->size() < size_t(256))
        return nullptr;
    // The pointer is borrowed from the program, which must keep its data while the caller reads
    // it.
    return program.Data().get();
}

// The four numbers are byte positions in the program, not values; the graph's stages 0 to 3 take
// them in this order.
void SetGraph(EditViews::EnvelopeGraph* g, const Bytes& d, int attack, int decay, int sustain, int release)
{
    if (!g)
        return;
    g->SetValue(0, d[attack]);
    g->SetValue(1, d[decay]);
    g->SetValue(2, d[sustain]);
    g->SetValue(3, d[release]);
}

using Layout = InstrumentModel::Layout;

void SetGraphs(const Layout& l, EditViews::ProgramPanel& panel, const Bytes& d)
{
    // Only the third envelope moves between models: a start of 66 reads bytes 66 to 69, a start of
    // 65 reads 65 to 68.
    const int env3 = l.Env3Attack();
    SetGraph(panel.FilterEnvelope(), d, 28, 29, 30, 31);
    SetGraph(panel.AmpEnvelope(), d, 36, 37, 38, 39);
    SetGraph(panel.ThirdEnvelope(), d, env3, env3 + 1, env3 + 2, env3 + 3);
}

void SetLabels(EditSession& session, EditViews::ProgramPanel& panel, const Program& program)
{
    // Without a library there are no category names yet (""); a category byte no name stands
    // for (a foreign or damaged dump) shows none rather than stopping the display.
    const int c = program.Cat();
    const std::string category = c >= 0 && c <= 50 ? session.Library().CategoryOf(program) : std::string();
    // The number shown is the session's current bank and program; it is not read from the program
    // passed in.
    panel.SetLabels(program.Name(), category,
                    FrontPanelLayout::NumberLabel(session.Reception().CurrentBank(), session.Reception().CurrentProgram()));
}

// Knobs 4..7 from tempo, clock divide, trigger and switch; then per track its key mode
// (destinations 1..3 are oscillator pitches) before its destination knob.
void SetSequencerKnobs(const Layout& l, EditViews::SequencerPanel& sq, const Bytes& d)
{
    sq.ParSetValue(4, d[size_t(l.Tempo)], false, true);
    sq.ParSetValue(5, d[size_t(l.ClockDivide)], false, true);
    sq.ParSetValue(6, d[size_t(l.Trigger)], false, true);
    sq.ParSetValue(7, d[size_t(l.Sequencer)], false, true);
    for (int t = 0; t < 4; ++t) {
        // A destination of 2 turns key mode on, while 0 or 4 turns it off. The knob is set even if
        // the track has no view.
        const int v = d[size_t(l.FirstDestination) + size_t(t)];
        if (auto* view = sq.SeqC(t))
            view->SetKeyMode(v >= 1 && v <= 3);
        sq.ParSetValue(t, v, false, true);
    }
}

} // namespace

namespace {
void DisplaySound(EditSession& session, EditorViews& views, Program& program, bool sendSteps)
{
    const Bytes* data = BytesOf(program);
    if (!data)
        return;
    const Layout* paths = session.Instrument().Paths();
    if (!paths)
        return;
    const Bytes& d = *data;
    const Layout& l = *paths;
    // Held until the function returns, so the labels, knobs, graphs and steps are all filled under
    // it. Taking it later would leave the first controls outside.
    EditSession::QuietGuard quiet(session);

    auto* ea = views.EditorProgramPanel();
    if (ea)
        SetLabels(session, *ea, program);
    // An open section pop-up gets only its labels here; its knobs and graphs are filled by
    // DisplayFlashEakb.
    if (views.SectionPopupUp())
        if (auto* pop = views.SectionPopupProgramPanel())
            SetLabels(session, *pop, program);
    if (ea) {
        // The last control depends on the model, and control numbers equal program byte positions,
        // so i serves for both.
        for (int i = FrontPanelLayout::FirstControl; i <= l.PanelLast; ++i)
            ea->ParSetValue(i, d[i], false, false);
    }
    if (auto* w = views.ShownEditor())
        w->ReDraw(false);
    if (ea)
        SetGraphs(l, *ea, d);
    // Independent of the program panel: the sequencer is filled even when that one is absent.
    if (auto* sq = views.EditorSequencerPanel()) {
        SetSequencerKnobs(l, *sq, d);
        // The 64 steps are four tracks of 16 from byte 120 on: step 17, the second of the second
        // track, is byte 137. Display passes false for sendSteps, where ResetTrack passes true.
        for (int i = 0; i < 64; ++i)
            sq->SeqSetValue(i, d[120 + i], sendSteps, false);
        sq->ReDraw(false);
    }
}

}

void Display(EditSession& session, EditorViews& views, Program& program, bool)
{
    DisplaySound(session, views, program, false);
}

// Call it once per receiver, as each call adds a connection and the program would be drawn once
// for each. The connection ends with the receiver or the session, but views is held by reference
// and must outlive it.
void Follow(EditSession& session, EditorViews& views, QObject& receiver)
{
    QObject::connect(&session, &EditSession::ProgramChanged, &receiver, [&session, &views](bool show) {
        // A change announced with show false, or without an edit program, leaves the panels as
        // they are.
        if (show && session.EditProgram())
            Display(session, views, *session.EditProgram(), false);
    });
}


// Gives the section pop-up the complete program: labels, knobs and graphs. Without a pop-up panel
// it returns before anything is touched.
void DisplayFlashEakb(EditSession& session, EditorViews& views)
{
    const auto& edit = session.EditProgram();
    const Bytes* data = edit ? BytesOf(*edit) : nullptr;
    if (!data)
        return;
    auto* pop = views.SectionPopupProgramPanel();
    if (!pop)
        return;
    const InstrumentModel::Layout* paths = session.Instrument().Paths();
    if (!paths)
        return;
    EditSession::QuietGuard quiet(session);
    const InstrumentModel::Layout& l = *paths;
    ProgramDisplay::SetLabels(session, *pop, *edit);
    for (int i = FrontPanelLayout::FirstControl; i <= l.PanelLast; ++i)
        pop->ParSetValue(i, (*data)[i], false, false);
    if (auto* w = views.SectionPopup())
        w->ReDraw(false);
    ProgramDisplay::SetGraphs(l, *pop, *data);
}

// The track pop-up's counterpart, with knobs and steps but no labels or graphs. It shares
// SetSequencerKnobs with the main panel, so both follow the same layout.
void DisplayFlashSqkb(EditSession& session, EditorViews& views)
{
    const auto& edit = session.EditProgram();
    const Bytes* data = edit ? ProgramDisplay::BytesOf(*edit) : nullptr;
    if (!data)
        return;
    auto* sq = views.TrackPopupSequencerPanel();
    if (!sq)
        return;
    const InstrumentModel::Layout* paths = session.Instrument().Paths();
    if (!paths)
        return;
    EditSession::QuietGuard quiet(session);
    ProgramDisplay::SetSequencerKnobs(*paths, *sq, *data);
    for (int i = 0; i < 64; ++i)
        sq->SeqSetValue(i, (*data)[120 + i], false, false);
    sq->ReDraw(false);
}

} // namespace ProgramDisplay
