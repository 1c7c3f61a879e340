#include "edit/ModuleNew.h"

#include "model/Module_GenSupport.h"
#include "model/ZeltVirCont.h"
#include "model/EditViews.h"
#include "edit/ParamViews.h"
#include "midi/MIDI_Module.h"
#include "model/CaptionModule.h"

#include <cmath>

using namespace ParamViews;

namespace ModuleNew {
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

bool IsEnvelopeIndex(int index)
{
    return (index >= 25 && index <= 31) || (index >= 33 && index <= 39) || (index >= 63 && index <= 69);
}

// Places the note picker under the note control and shows it. The control's
// rectangle already carries the panel's scale; only the fixed offsets are scaled.
void ShowNotePicker(int index)
{
    if (!EditViews::SplitW)
        return;
    EditViews::NotePicker* picker = EditViews::SplitW();
    if (!picker)
        return;
    EditViews::MainWindow* win = EditViews::EditX ? EditViews::EditX() : nullptr;
    const std::shared_ptr<ZeltVirCont>& control = Module_GenSupport::ParV[96];
    if (win && control) {
        const ZeltVirCont& note = *control;
        const double scale = static_cast<double>(win->ScaleWN());
        const double top = static_cast<double>(win->Top()) + note.Top + note.Height + scale * 22.0;
        const double left = static_cast<double>(win->Left()) + note.Left - scale * 610.0;
        picker->SetTop(static_cast<int>(std::trunc(top)));
        picker->SetLeft(static_cast<int>(std::trunc(left)));
    }
    picker->ShowMe(index);
}

// The value-menu step. Returns false when the request ends here; otherwise the
// chosen entry replaces value.
bool ValueMenu(int index, int captionKind, int& value)
{
    if (captionKind == 111) {
        ShowNotePicker(index);
        return false;
    }
    int64_t chosen = -1;
    switch (captionKind) {
    case 400: case 401: case 403:
        MenuFlag = captionKind;
        chosen = CaptionModule::DestinationMenu(0, 0);
        break;
    case 105:
        chosen = CaptionModule::AssignMenu(0, 0);
        break;
    case 999:
        // A dismissed clock menu ends the request like every other menu: going on
        // would store and send the control's highest value, which nobody chose.
        chosen = CaptionModule::ClockMenu(0, 0);
        break;
    default:
        chosen = CaptionModule::ParameterMenus(0, 0, captionKind, value);
        break;
    }
    if (chosen < 0)
        return false;
    value = static_cast<int>(chosen);
    return true;
}

void SequencerKnob(int knob, int value)
{
    if (auto* sq = MainSQ())
        sq->Par_SetValue(knob, value, false, true);
    if (auto* pop = PopSQ())
        pop->Par_SetValue(knob, value, false, true);
}

// Tempo, clock divide, trigger and the two switches that exclude each other.
void SwitchStep(int index, int value)
{
    switch (index) {
    case 101: SequencerKnob(4, value); break;
    case 102: SequencerKnob(5, value); break;
    case 105: SequencerKnob(6, value); break;
    case 104:
        ClearExcludedSwitch(index, value);
        break;
    case 106:
        ClearExcludedSwitch(index, value);
        SequencerKnob(7, value);
        break;
    default:
        break;
    }
}

// A track whose destination is an oscillator pitch shows its steps as notes.
void DestinationStep(int index, int value)
{
    const int track = index - 107;
    SequencerKnob(track, value);
    ShowDestinationKeyMode(track, value, true);
}
}

void SendParamChange(int source, int index, int captionKind, int nrpn, int value, bool flag)
{
    // The Desktop's own copy (0x25) is not part of this build; unknown models do nothing.
    if (VIRIR_MODEL == 0x27 || VIRIR_MODEL == 0x29)
        SendParamChangeKB(source, index, captionKind, nrpn, value, flag);
}

void SendParamChangeKB(int source, int index, int captionKind, int nrpn, int value, bool flag)
{
    // The edit program has 256 bytes; no control has an index outside them.
    if (index < 0 || index > 255)
        return;
    if (source == 99 && !ValueMenu(index, captionKind, value))
        return;
    if (SYNCosc && IsOscillatorIndex(index)) {
        SYNC_OSC_KB(index, captionKind, nrpn, value, flag);
        return;
    }
    if (IsEnvelopeIndex(index)) {
        if (SYNCenv) {
            SYNC_ENV_KB(index, captionKind, nrpn, value, flag);
            return;
        }
        if (IsDrawnStage(index))
            SetEnvelopeGraphs(index, value);
    } else if (index == 101 || index == 102 || index == 104 || index == 105 || index == 106) {
        SwitchStep(index, value);
    } else if (index >= 107 && index <= 110) {
        DestinationStep(index, value);
    }
    SetParameterViews(index, value);
    StoreByte(index, value);
    if (MaySend())
        MIDI_Module::Send_NRPN(nrpn, value);
}
}
