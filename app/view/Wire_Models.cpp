#include "app/view/Wire_Models.h"

#include "app/App.h"
#include "midi/PGlobals_Module.h"
#include "edit/ProgramDisplay.h"
#include "midi/MIDI_IO.h"
#include "midi/MapModule.h"
#include "model/New_Fun_Module.h"
#include "models/DesktopParamTable.h"
#include "sequencer/SeqAE.h"
#include "sequencer/SeqHooks.h"

void Wire_Models(EditSession& session)
{
    New_Fun_Module::SetParametersDK = DesktopParamTable::SetParametersDK;
    App::Instance().Services.ZidPamDK = MapModule::ZidPamDK;
    ProgramDisplay::DisplayDK = [&session](TQ_Program& program) { ProgramDisplay::Display_SoundDK(session, program, false); };
    SeqHooks::Display_FlashSQDK = [&session] { ProgramDisplay::Display_FlashSQKB(session); };
    SeqAE::SetParametersDKHook = [](SeqAE& panel) { panel.ApplyKnobs(DesktopParamTable::SeqKnobs().data()); };
}
