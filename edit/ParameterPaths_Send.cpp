#include "edit/ParameterPaths.h"
#include "model/EditSession.h"

#include "model/ParameterControl.h"
#include "model/EditorViews.h"
#include "model/ModelPaths.h"
#include "edit/ParamViews.h"
#include "model/ValueCaptions.h"

#include <algorithm>
#include <cmath>

using namespace ParamViews;

namespace ParameterPaths {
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

// Places the note picker under the note control and shows it. The control's place on the
// program panel already carries the panel's scale; only the fixed offsets are scaled.
void ShowNotePicker(const EditSession& session, const ModelPaths::Layout& m, int index)
{
    EditorViews& views = EditorViews::Required();
    EditViews::NotePicker* picker = views.NotePicker();
    if (!picker)
        return;
    EditViews::MainWindow* win = views.ShownEditor();
    if (win && session.Control(m.NoteControl)) {
        const ParameterControl::Place note = win->ControlPlace(m.NoteControl);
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
bool ValueMenu(EditSession& session, const ModelPaths::Layout& m, int index, int captionKind, int& value)
{
    if (captionKind == 111) {
        ShowNotePicker(session, m, index);
        return false;
    }
    int64_t chosen = -1;
    const auto destination = std::find_if(m.DestinationMenus.begin(), m.DestinationMenus.end(),
                                          [captionKind](const ModelPaths::DestinationMenu& d) { return d.CaptionKind == captionKind; });
    if (destination != m.DestinationMenus.end()) {
        chosen = ValueCaptions::DestinationMenu(session, destination->MenuFlag, 0, 0);
    } else if (captionKind == 105) {
        chosen = ValueCaptions::AssignMenu(0, 0);
    } else if (captionKind == 999) {
        // A dismissed clock menu ends the request like every other menu: going on
        // would store and send the control's highest value, which nobody chose.
        chosen = ValueCaptions::ClockMenu(0, 0);
    } else {
        chosen = ValueCaptions::ParameterMenus(session, 0, 0, captionKind, value);
    }
    if (chosen < 0)
        return false;
    value = static_cast<int>(chosen);
    return true;
}

// The send path of every model; the layout gives the indexes where they differ.
void SendWith(EditSession& session, const ModelPaths::Layout& m, int source, int index, int captionKind, int nrpn, int value, bool flag,
              void (*syncOsc)(EditSession&, int, int, int, int, bool),
              void (*syncEnv)(EditSession&, int, int, int, int, bool))
{
    const bool onlyNrpn = index == 999 && m.SendsWithoutParameter;
    // The edit program has 256 bytes; no control has an index outside them.
    if (!onlyNrpn && (index < 0 || index > 255))
        return;
    if (source == 99 && !ValueMenu(session, m, index, captionKind, value))
        return;
    if (onlyNrpn) {
        if (MaySend(session))
            session.SendNrpn(nrpn, value);
        return;
    }
    if (session.SyncOsc() && IsOscillatorIndex(index)) {
        syncOsc(session, index, captionKind, nrpn, value, flag);
        return;
    }
    if (session.SyncEnv() && ModelPaths::IsEnvelopeIndex(m, index)) {
        syncEnv(session, index, captionKind, nrpn, value, flag);
        return;
    }
    // The panels show the stored value from the session's announcement.
    if (index == m.Arpeggiator || index == m.Sequencer)
        ClearExcludedSwitch(session, m, index, value);
    session.EditParameter(index, value, nrpn);
}
}

void SendParamChange(EditSession& session, int source, int index, int captionKind, int nrpn, int value, bool flag)
{
    // Unknown models do nothing.
    const auto* m = session.Instrument().Paths();
    if (!m)
        return;
    // The Desktop's sync pairs have its third envelope at 62..68.
    if (m->Model == ModelId::Desktop)
        SendWith(session, *m, source, index, captionKind, nrpn, value, flag, SyncOscDk, SyncEnvDk);
    else
        SendWith(session, *m, source, index, captionKind, nrpn, value, flag, SyncOscKb, SyncEnvKb);
}

void ClearExcludedSwitch(EditSession& session, const ModelPaths::Layout& m, int index, int value)
{
    if (value != 1)
        return;
    // The other switch goes off first, through its own send path.
    if (index == m.Arpeggiator)
        SendParamChange(session, 1, m.Sequencer, 0, m.SequencerNrpn, 0, true);
    else if (index == m.Sequencer)
        SendParamChange(session, 1, m.Arpeggiator, 0, m.ArpeggiatorNrpn, 0, true);
}

}
