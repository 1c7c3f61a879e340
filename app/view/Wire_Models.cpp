/*
 * Points three static hooks at the Desktop variants of parameter set-up, program display and
 * sequencer knobs. Only the display hook holds the session, by reference, so it must outlive that
 * hook.
 */
#include "app/view/Wire_Models.h"

#include "app/App.h"
#include "midi/InstrumentGlobals.h"
#include "edit/ProgramDisplay.h"
#include "midi/MIDI_IO.h"
#include "model/ParameterTable.h"
#include "models/DesktopParamTable.h"
#include "sequencer/SeqPanel.h"
#include "model/EditorViews.h"

void WireModels(EditSession& session)
{
    ParameterTable::SetParametersDK = DesktopParamTable::SetParametersDK;
    ProgramDisplay::DisplayDK = [&session](Program& program) { ProgramDisplay::DisplaySoundDk(session, program, false); };
    SeqPanel::SetParametersDKHook = [](SeqPanel& panel) { panel.ApplyKnobs(DesktopParamTable::SeqKnobs().data()); };
}
