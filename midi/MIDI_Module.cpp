/*
 * Holds shared MIDI state, makes the NRPN queue on demand and forwards show requests to the
 * installed setup window view.
 */
#include "midi/MIDI_Module.h"
#include "base/ModuleState.h"
#include "midi/MIDI_IO_Core.h"
#include "midi/SetupWindowView.h"
#include "midi/InstrumentSysex.h"

namespace MIDI_Module {
State state;
// Assigning in place keeps the header's references to the members valid.
static const ModuleState::Registrar reg("MIDI_Module", [] { state = State{}; });

void CreateQueue()
{
    // A queue already there is kept along with its waiting pairs.
    if (!PRMC)
        PRMC = std::make_unique<NrpnQueue>();
}

void Show_MIDI_Setup(EditSession& session)
{
    if (SetupWindowView* view = SetupWindowView::Installed())
        view->Show(session);
}

void Seq_Start_Stop(int) {}

} // namespace MIDI_Module
