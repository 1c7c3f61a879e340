#include "edit/ParamViews.h"
#include <limits>
#include "model/EditSession.h"

#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "edit/ModuleNew.h"
#include "model/TQ_Program.h"

namespace ParamViews {

EditViews::ProgramPanel* MainEA()
{
    return EditViews::EditX_EA ? EditViews::EditX_EA() : nullptr;
}

EditViews::SequencerPanel* MainSQ()
{
    return EditViews::EditX_SQ ? EditViews::EditX_SQ() : nullptr;
}

EditViews::ProgramPanel* PopEA()
{
    if (ModuleNew::Win_FlashEA != 1 || !EditViews::FlashEA_EA)
        return nullptr;
    return EditViews::FlashEA_EA();
}

EditViews::SequencerPanel* PopSQ()
{
    if (ModuleNew::Win_FlashSQ != 1 || !EditViews::FlashSQ_SQ)
        return nullptr;
    return EditViews::FlashSQ_SQ();
}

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

bool IsDrawnStage(int index, int env3Attack)
{
    return (index >= 28 && index <= 31) || (index >= 36 && index <= 39) || (index >= env3Attack && index <= env3Attack + 3);
}

void SetEnvelopeGraphs(int index, int value, int env3Attack)
{
    if (!IsDrawnStage(index, env3Attack))
        return;
    int stage = 0;
    if (auto* g = GraphOf(MainEA(), index, stage, env3Attack))
        g->SetValue(stage, value);
    if (auto* g = GraphOf(PopEA(), index, stage, env3Attack))
        g->SetValue(stage, value);
}

int ReadByte(long long index)
{
    if (index < 0 || index > std::numeric_limits<int>::max())
        return 0;
    return EditSession::Current().Parameter(static_cast<int>(index));
}

void StoreByte(long long index, long long value, EditSession::Origin origin)
{
    // Checked here too: a wide index must not wrap into the program's bytes.
    if (index < 0 || index > std::numeric_limits<int>::max() || value < 0 || value > 255)
        return;
    EditSession::Current().SetParameter(static_cast<int>(index), static_cast<int>(value), origin);
}

bool MaySend()
{
    return !EditSession::Current().Quiet();
}

void SetParameterViews(int index, int value, int panelLast)
{
    if (index >= 0 && index <= panelLast) {
        if (auto* ea = MainEA())
            ea->Par_SetValue(index, value, false, true);
        if (auto* pop = PopEA())
            pop->Par_SetValue(index, value, false, true);
    } else if (index >= 120 && index <= 183) {
        if (auto* sq = MainSQ())
            sq->Seq_SetValue(index - 120, value, false, true);
        if (auto* pop = PopSQ())
            pop->Seq_SetValue(index - 120, value, false, true);
    }
}

void ClearExcludedSwitch(int index, int value, int arpeggiator, int sequencer)
{
    if (value != 1)
        return;
    if (index == arpeggiator) {
        // The sequencer goes off first, through its own send path.
        if (auto* sq = MainSQ())
            sq->Par_SetValue(7, 0, true, true);
        StoreByte(sequencer, 0);
        if (auto* pop = PopSQ())
            pop->Par_SetValue(7, 0, false, true);
    } else if (index == sequencer) {
        if (auto* ea = MainEA())
            ea->Par_SetValue(arpeggiator, 0, true, true);
        StoreByte(arpeggiator, 0);
    }
}

void ShowDestinationKeyMode(int track, int value, bool popup)
{
    const bool wanted = value == 1 || value == 2 || value == 3;
    EditViews::SequencerPanel* sq = MainSQ();
    EditViews::TrackView* view = sq ? sq->SeqC(track) : nullptr;
    if (!view || view->KeyMode() == wanted)
        return;
    view->SetKeyMode(wanted);
    view->SetValueS(view->xValue(), false);
    sq->RefreshSeq(track);
    if (!popup)
        return;
    if (auto* pop = PopSQ()) {
        if (auto* popView = pop->SeqC(track)) {
            popView->SetKeyMode(wanted);
            popView->SetValueS(view->xValue(), false);
        }
        pop->RefreshSeq(track);
    }
}
}
