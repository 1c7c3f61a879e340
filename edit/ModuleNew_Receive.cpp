#include "edit/ModuleNew.h"

#include "model/EditViews.h"
#include "edit/ModelPaths.h"
#include "edit/ParamViews.h"

using namespace ParamViews;

namespace ModuleNew {
namespace {

void MainKnob(int knob, long long value)
{
    if (auto* sq = MainSQ())
        sq->Par_SetValue(knob, static_cast<int>(value), false, true);
}

// Received destination: the main sequencer panel only.
void ReceivedDestination(int track, int value)
{
    MainKnob(track, value);
    ShowDestinationKeyMode(track, value, false);
}
}

void GetParamChangeKB(long long index, long long value)
{
    // Wire values index nothing unchecked: a change outside the 256 program bytes,
    // or a value that does not fit a byte, is ignored.
    if (index < 0 || index > 255 || value < 0 || value > 255)
        return;
    const int i = static_cast<int>(index);
    const int v = static_cast<int>(value);

    switch (i) {
    case 101: MainKnob(4, v); break;
    case 102: MainKnob(5, v); break;
    case 105: MainKnob(6, v); break;
    case 104:
        // Clearing the other switch goes through the send path; the caller's
        // do-not-send flag keeps it off the wire.
        ClearExcludedSwitch(i, v);
        break;
    case 106:
        MainKnob(7, v);
        ClearExcludedSwitch(i, v);
        if (auto* pop = PopSQ())
            pop->Par_SetValue(7, v, false, true);
        break;
    case 107: case 108: case 109: case 110:
        ReceivedDestination(i - 107, v);
        break;
    default:
        if (IsDrawnStage(i))
            SetEnvelopeGraphs(i, v);
        break;
    }

    SetParameterViews(i, v);
    StoreByte(i, v, EditSession::FromInstrument);
}

void GetParamChangeX4(long long index, long long value)
{
    GetParamChangeKB(index, value);
}

void GetParamChangeDK(long long index, long long value)
{
    // 999 names no parameter; the rest as on the x4: only the 256 program bytes.
    if (index < 0 || index > 255 || value < 0 || value > 255)
        return;
    const ModelPaths::Layout& m = *ModelPaths::For(0x25);
    const int i = static_cast<int>(index);
    const int v = static_cast<int>(value);

    // The sequencer panel's knobs follow on the main window only; the two switches
    // do not clear each other here.
    if (i == m.Tempo)
        MainKnob(4, v);
    else if (i == m.ClockDivide)
        MainKnob(5, v);
    else if (i == m.Trigger)
        MainKnob(6, v);
    else if (i == m.Sequencer)
        MainKnob(7, v);
    else if (i >= m.FirstDestination && i < m.FirstDestination + 4)
        ReceivedDestination(i - m.FirstDestination, v);
    else
        SetEnvelopeGraphs(i, v, ModelPaths::Env3Attack(m));

    SetParameterViews(i, v);
    StoreByte(i, v, EditSession::FromInstrument);
}

void GetParamChange(long long index, long long value)
{
    if (const auto* m = ModelPaths::Current())
        m->Receive(index, value);
}
}
