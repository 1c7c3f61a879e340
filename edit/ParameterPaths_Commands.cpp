/*
 * Turns the command codes of the editor's drawn buttons and LEDs into actions and lays out the
 * main window's panels. SendCommandMessage leads each known code to a menu or window reached
 * through links, an event emitted by the session, a panel change or a sync setting. SwitchPrgSeq
 * arranges the window for a requested view at the current scale, while ScaleALL sets a new scale
 * and arranges the view already chosen. Both take their rectangles from MainWindowLayout, and the
 * scale ScaleALL stores is the one SwitchPrgSeq reads later.
 */
#include "model/RunState.h"
#include "model/EditSession.h"
#include "edit/EditorCommand.h"
#include "model/EditViews.h"
#include "model/EditorViews.h"
#include "edit/EditorCommands.h"
#include "edit/MainWindowLayout.h"
#include "edit/ParameterPaths.h"
#include "model/Program.h"
#include <cmath>

namespace ParameterPaths {

namespace {

// Rounds toward zero, not down: 37.9 gives 37 and -37.9 gives -37.
int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

// presetMode is the mode to leave, not the one wanted, because SwitchPanels flips the mode it
// finds. Setting it first makes a command end in the same view whichever one was showing; without
// it a repeated command would toggle back.
void PanelSwitch(EditorViews& views, int presetMode)
{
    if (auto* w = views.Editor()) {
        w->SetPanelMode(presetMode);
        w->SwitchPanels();
    }
}

void ShowPenModeMenu(EditorViews& views)
{
    auto* w = views.Editor();
    if (!w)
        return;
    // The menu opens at the left edge of bar item 10, just under its bottom. With the window at
    // 200, 100 and the item at left 300, top 5, height 20, that is 500, 125.
    const EditorHooks::ControlBounds b = w->TBarBounds(10);
    w->SequencerPanelPickPenMode(w->WindowLeft() + b.Left, w->WindowTop() + b.Top + b.Height);
}

// Changes no parameter itself: the send path reads the flag at the next edit and then moves the
// linked parameters together. Codes other than SyncOsc count as the envelope one, so pass only
// those two.
void SyncEditing(EditSession& session, EditorViews& views, int code, int value)
{
    const bool on = value != 0;
    if (code == EditorCommand::SyncOsc)
        session.SetSyncOsc(on);
    else
        session.SetSyncEnv(on);
    // The main panel's LED shows the state, also when the pop-up's LED was clicked.
    if (auto* ea = views.EditorProgramPanel())
        ea->SetSyncLed(static_cast<int>(code), static_cast<int>(value));
}

} // namespace

// value matters only to the two sync codes. Track codes are consecutive, so subtracting the first
// one gives a track counted from 0: SeqFunTrack1 + 2 gives 2.
void SendCommandMessage(EditSession& session, EditorLinks& links, EditorViews& views, int, int code, int, int value)
{
    switch (code) {
    case EditorCommand::SendProgram: EditorCommands::EditorsListMenu(session, links, "Send"); break;
    case EditorCommand::ReceiveProgram: EditorCommands::EditorsListMenu(session, links, "Receive"); break;
    case EditorCommand::PenModeMenu: ShowPenModeMenu(views); break;
    case EditorCommand::ProgramView: PanelSwitch(views, 1); break; // SwitchPanels flips 1 to 0: the program view
    case EditorCommand::SequencerView: PanelSwitch(views, 0); break; // and 0 to 1: the sequencer view
    case EditorCommand::Banks: EditorCommands::EditorsListMenu(session, links, "Banks"); break;
    case EditorCommand::WriteProgram: EditorCommands::EditorsListMenu(session, links, "Write"); break;
    case EditorCommand::Globals: EditorCommands::EditorsListMenu(session, links, "Global"); break;
    case EditorCommand::Piano: EditorCommands::EditorsListMenu(session, links, "Piano"); break;
    case EditorCommand::SeqFunTrack1: case EditorCommand::SeqFunTrack1 + 1:
    case EditorCommand::SeqFunTrack1 + 2: case EditorCommand::SeqFunTrack1 + 3:
        emit session.EditorEvents().ShowSeqFun(static_cast<int>(code - EditorCommand::SeqFunTrack1));
        break;
    case EditorCommand::ResetTrack1: case EditorCommand::ResetTrack1 + 1:
    case EditorCommand::ResetTrack1 + 2: case EditorCommand::ResetTrack1 + 3:
        ResetTrack(session, views, code - EditorCommand::ResetTrack1);
        break;
    case EditorCommand::EditTrack1: case EditorCommand::EditTrack1 + 1: case EditorCommand::EditTrack1 + 2:
        emit session.EditorEvents().ShowSeqEdit(0, static_cast<int>(code - EditorCommand::EditTrack1));
        break;
    // Track 4 has a code constant of its own, so its number, 3, is written out instead of
    // computed.
    case EditTrack4Code:
        emit session.EditorEvents().ShowSeqEdit(0, 3);
        break;
    case EditorCommand::Genetics: case EditorCommand::Morpher: case EditorCommand::PhantomBanks:
    case EditorCommand::SeqTemplates: case EditorCommand::XYPad: case EditorCommand::AddSnapshot:
        EditorCommands::AccessPRO(session, links, static_cast<int>(code), 0, 0);
        break;
    case EditorCommand::SyncOsc: case EditorCommand::SyncEnv: SyncEditing(session, views, code, value); break;
    default: break; // unknown codes, 0 and negative ones do nothing
    }
}

void ResetTrack(EditSession& session, EditorViews& views, long long track)
{
    if (track < 0 || track > 3)
        return;
    const auto& edit = session.EditProgram();
    // The steps are bytes 120 to 183, four tracks of 16, so 184 bytes are needed to read the last
    // one. Track 3 starts at step 48, which is byte 168.
    if (!edit || !edit->Data() || edit->Data()->size() < 184)
        return;
    auto* sq = views.EditorSequencerPanel();
    if (!sq)
        return;
    const int first = static_cast<int>(16 * track);
    // One step above 0 is enough to clear the whole track; only a track with all 16 steps at 0
    // goes to the maxima.
    bool anySet = false;
    for (int j = first; j < first + 16; ++j)
        if ((*edit->Data())[120 + j] > 0) {
            anySet = true;
            break;
        }
    // anySet is settled before the first step changes, so the loop cannot alter its own decision.
    // The panel counts steps from 0 to 63, the maxima go by program byte, hence the 120.
    for (int j = first; j < first + 16; ++j)
        sq->SeqSetValue(j, anySet ? 0 : session.Run().ValueMaxima[120 + j], true, false);
    sq->ReDraw(false);
}

void SwitchPrgSeq(EditSession& session, EditorHooks::MainWindow& window, long long view)
{
    if (view != EditorCommand::ProgramView && view != EditorCommand::SequencerView)
        return;
    EditorHooks::MainWindow* w = &window;
    const double S = w->ScaleWN();
    // Here the wood width is scaled before it goes to the layout, and is 0 without wood panels;
    // ScaleALL hands over the unscaled width instead.
    const int W = session.Run().WoodPanels ? Trunc(S * RunState::Wood_Width) : 0;
    const bool seq = view == EditorCommand::SequencerView;
    const MainWindowLayout::Panels p = MainWindowLayout::ForSwitch(seq, S, W);
    if (seq) {
        w->TBarSetVisible(9, true);
        w->TBarSetVisible(10, true);
        // The button gets the caption and command of the other view, so that the next click leads
        // back.
        w->TBarSeqSet("VOICE", EditorCommand::ProgramView);
        w->SequencerPanelSetLeft(p.Sequencer.Left);
        w->SequencerPanelSetBounds(p.Sequencer.Left, p.Sequencer.Top, p.Sequencer.Width, p.Sequencer.Height);
        w->SequencerPanelScale(w->ScaleWN());
        w->SequencerPanelSetVisible(true);
        // Hidden while it is moved and rescaled, then shown again at the end: this view keeps both
        // panels up, the program panel at a scale of its own.
        w->ProgramPanelSetVisible(false);
        w->ProgramPanelSetBounds(p.Program.Left, p.Program.Top, p.Program.Width, p.Program.Height);
        w->ProgramPanelScale(p.ProgramScale);
        const EditorHooks::ControlBounds b = w->TBarBounds(10);
        w->StatLabSetLeft(b.Left + b.Width + 4);
        w->ProgramPanelSetVisible(true);
    } else {
        w->TBarSetVisible(9, false);
        w->TBarSetVisible(10, false);
        w->TBarSeqSet("SEQUENCER", EditorCommand::SequencerView);
        w->SequencerPanelLeave();
        // Moves the panel out by its own width instead of hiding it: at width 800 its left is -800
        // and its right edge 0.
        w->SequencerPanelSetLeft(-w->SequencerPanelWidth());
        w->ProgramPanelSetLeft(p.Program.Left);
        w->ProgramPanelSetVisible(false);
        w->ProgramPanelSetBounds(p.Program.Left, p.Program.Top, p.Program.Width, p.Program.Height);
        w->ProgramPanelScale(w->ScaleWN());
        // Item 10 has just been hidden, so the label follows item 13 here, with the same gap of 4:
        // left 300 and width 40 put it at 344.
        const EditorHooks::ControlBounds b = w->TBarBounds(13);
        w->StatLabSetLeft(b.Left + b.Width + 4);
        w->ProgramPanelSetVisible(true);
    }
}

void ScaleALL(EditSession& session, EditorHooks::MainWindow& window, float width)
{
    EditorHooks::MainWindow* w = &window;
    const bool wood = session.Run().WoodPanels;
    const int ww = RunState::Wood_Width;
    const float s = MainWindowLayout::ScaleFor(width, wood, ww);
    w->SetScaleWN(s);
    // Mode 1 is the sequencer view. The mode is only read here, so rescaling keeps the current
    // view.
    const bool seq = w->PanelMode() == 1;
    const MainWindowLayout::Panels p = MainWindowLayout::ForScale(seq, s, wood, ww);
    if (seq) {
        w->SequencerPanelSetBounds(p.Sequencer.Left, p.Sequencer.Top, p.Sequencer.Width, p.Sequencer.Height);
        w->SequencerPanelScale(p.SequencerScale);
    } else {
        w->SequencerPanelSetVisible(false);
    }
    w->ProgramPanelSetBounds(p.Program.Left, p.Program.Top, p.Program.Width, p.Program.Height);
    w->ProgramPanelScale(p.ProgramScale);
    if (wood) {
        w->WoodLScaleMe(s);
        w->WoodRScaleMe(s);
        // The right wood piece needs a new position as well as a new scale, since its place
        // depends on the scaled width of what lies before it.
        w->WoodRSetLeft(MainWindowLayout::RightWoodLeft(s, ww));
    }
}

} // namespace ParameterPaths
